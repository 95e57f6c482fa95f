import QtQuick
import QtQuick.Layouts
import Tesmor

// The room update form: a rounded card with the room's name or number and "Update". Updating is
// also how a room out of service is put back in service.
Rectangle {
    id: card

    property var room: ({})
    property RatesState ratesState: null

    objectName: "updateRoomForm"
    implicitHeight: column.implicitHeight + 2 * Theme.unit
    radius: Theme.unit
    color: Theme.secondary

    UpdateRoomState {
        id: roomState
        objectName: "updateRoomState"
        app: App
        room: card.room
        refresh: card.ratesState
    }

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.unit }
        spacing: Theme.unit * 0.8

        Text {
            text: qsTr("Update Room Name")
            color: Theme.tertiary
            font.pixelSize: Theme.bodySize
            font.weight: Font.DemiBold
        }

        InputField {
            id: nameField
            objectName: "roomNameField"
            Layout.fillWidth: true
            label: qsTr("Room Name/Number")
            iconName: roomState.loading ? "" : "bed"
            inputMethodHints: Qt.ImhEmailCharactersOnly
            text: roomState.nameText
            errorText: roomState.nameError
            onAccepted: roomState.updateRoomName(nameField.text)
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: updateButton.implicitHeight
            FadingLoader { anchors.centerIn: parent; visible: roomState.loading }
            MainButton {
                id: updateButton
                objectName: "updateRoomButton"
                width: parent.width
                visible: !roomState.loading
                text: qsTr("Update")
                iconName: "update"
                onClicked: roomState.updateRoomName(nameField.text)
            }
        }
    }
}
