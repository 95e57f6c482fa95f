import QtQuick
import Tesmor

// The animated dialog the room change opens in, centred in the window: as wide as its form asks
// and two thirds of the window high. The room change is made for the ticket in focus when the
// dialog opens and dropped when it closes, so every opening fetches the rooms afresh.
AnimatedDialog {
    id: roomDialog

    property string form: "desktop"
    /// The ticket in focus when the dialog opened.
    property var ticket: ({})

    function openFor(form) {
        roomDialog.form = form
        roomDialog.ticket = TicketData.ticket // qmllint disable type
        roomDialog.open()
    }

    objectName: "reassignRoomDialog"
    width: content.item ? Math.min((content.item as ReassignRoom).dialogWidth, parent.width) : 0
    height: parent ? parent.height / 1.5 : 0
    y: parent ? (parent.height - height) / 2 : 0
    transformOrigin: Item.Center

    onAboutToShow: content.sourceComponent = roomComponent
    onClosed: content.sourceComponent = null

    // The room change gets its ticket, form and dialog when it is made: a component that named
    // them itself could not be made by the popup's loader.
    Loader {
        id: content
        anchors.fill: parent
        onLoaded: {
            const change = content.item as ReassignRoom
            change.ticket = roomDialog.ticket
            change.form = roomDialog.form
            change.dialog = roomDialog
            change.dialogState.getRooms()
        }
    }

    Component {
        id: roomComponent
        ReassignRoom {}
    }
}
