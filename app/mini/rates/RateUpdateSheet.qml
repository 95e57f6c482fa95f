import QtQuick
import Tesmor

// The bottom sheet of a rate's "Update": the rate update form is made when the sheet opens and
// dropped when it closes, so every opening starts from the rate's stored values.
BottomSheet {
    id: rateSheet

    property var rate: ({})
    property RatesState refresh: null

    function openFor(rate) {
        rateSheet.rate = rate
        rateSheet.open()
    }

    onAboutToShow: content.sourceComponent = form
    onClosed: content.sourceComponent = null

    Loader {
        id: content
        objectName: "rateFormLoader"
        width: parent.width
    }

    Component {
        id: form
        UpdateRate {
            rate: rateSheet.rate // qmllint disable unqualified
            refresh: rateSheet.refresh // qmllint disable unqualified
            sheet: rateSheet // qmllint disable unqualified
        }
    }
}
