import QtQuick
import Tesmor

// The bottom sheet of "Add Rate": the form is made when the sheet opens and dropped when it
// closes, so every opening starts empty.
BottomSheet {
    id: sheet

    property RatesState refresh: null

    onAboutToShow: content.setSource("AddRate.qml", { refresh: sheet.refresh, sheet: sheet })
    onClosed: content.source = ""

    Loader {
        id: content
        objectName: "addRateLoader"
        width: parent.width
    }
}
