import QtQuick
import Tesmor

// The bottom sheet of a rate card's "Add Rooms": the form is made for the rate when the sheet
// opens and dropped when it closes.
BottomSheet {
    id: sheet

    property var rate: ({})
    property RatesState refresh: null

    function openFor(rate) {
        sheet.rate = rate
        sheet.open()
    }

    onAboutToShow: content.setSource("AddRooms.qml",
                                     { rate: sheet.rate, refresh: sheet.refresh, sheet: sheet })
    onClosed: content.source = ""

    Loader {
        id: content
        objectName: "addRoomsLoader"
        width: parent.width
    }
}
