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

    onAboutToShow: content.setSource("UpdateRate.qml",
                                     { rate: rateSheet.rate, refresh: rateSheet.refresh, sheet: rateSheet })
    onClosed: content.source = ""

    Loader {
        id: content
        objectName: "rateFormLoader"
        width: parent.width
    }
}
