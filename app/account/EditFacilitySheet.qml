import QtQuick
import Tesmor

// The bottom sheet of the facility card's "Edit": the form is made with the facility as it is
// when the sheet opens and dropped when it closes.
BottomSheet {
    id: sheet

    property AccountState account: null

    onAboutToShow: content.setSource("EditFacility.qml", { account: sheet.account, sheet: sheet })
    onClosed: content.source = ""

    Loader {
        id: content
        objectName: "editFacilityLoader"
        width: parent.width
    }
}
