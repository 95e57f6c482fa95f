import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tesmor

// Not "pragma ComponentBehavior: Bound": with it, Qt 6.4 leaves this list's header, footer and
// entries unmade ("Component is not ready") and the dialog shows an empty box. So they reach no
// outer id: the list's parent is this item, which they find through the attached ListView.view.
// The room change: the free rooms of the booking's rate for its own dates; one tap on a room
// moves the booking there, without asking again. Only the spinner while a request is out. Its host
// sets the ticket and then asks for the rooms (`dialogState.getRooms()`).
Item {
    id: root

    /// The booking to move (the ticket in focus when the dialog opened).
    property var ticket: ({})
    /// The form of the ticket view that opened it: "desktop" or "mobile".
    property string form: "desktop"
    /// The dialog to close after the move.
    property var dialog: null
    readonly property ReassignRoomState dialogState: roomState
    /// The width of the dialog it sits in, by its form.
    readonly property real dialogWidth: roomState.widthFor(form, Window.width, Theme.unit)

    objectName: "reassignRoom"

    ReassignRoomState {
        id: roomState
        app: App
        ticket: root.ticket
        form: root.form
        onCloseRequested: {
            if (root.dialog)
                root.dialog.close()
        }
    }

    FadingLoader {
        objectName: "reassignLoader"
        anchors.centerIn: parent
        visible: roomState.loading
    }

    ListView {
        id: list
        objectName: "reassignRooms"
        anchors.fill: parent
        visible: !roomState.loading
        clip: true
        spacing: Theme.unit * 0.6
        boundsBehavior: Flickable.StopAtBounds
        model: roomState.rooms
        ScrollIndicator.vertical: ScrollIndicator {}

        header: SheetBar {
            readonly property ReassignRoom host: ListView.view ? ListView.view.parent as ReassignRoom : null
            width: ListView.view.width
            title: host ? host.dialogState.title : ""
            sheet: host ? host.dialog : null
        }

        delegate: RoomEntry {
            required property var modelData
            required property int index
            width: ListView.view.width
            objectName: "room_" + modelData.name
            title: modelData.title
            availability: modelData.availability
            onChosen: (ListView.view.parent as ReassignRoom).dialogState.changeRoom(index)
        }
    }
}
