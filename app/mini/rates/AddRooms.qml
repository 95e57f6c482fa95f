import QtQuick
import QtQuick.Layouts
import Tesmor

// The "Add Rooms" form of a rate: one room, or a run from the first to the last (101 to 108),
// with the number of rooms the run adds shown as it is typed.
SheetCard {
    id: root
    objectName: "addRoomsForm"

    required property var rate
    required property RatesState refresh
    /// The sheet this form sits in.
    required property var sheet

    implicitHeight: column.implicitHeight + 2 * padding

    AddRoomsState {
        id: roomsState
        objectName: "addRoomsState"
        app: App
        rate: root.rate
        refresh: root.refresh
        onCloseRequested: root.sheet.close()
    }

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top }
        spacing: Theme.unit

        SheetBar {
            Layout.fillWidth: true
            title: roomsState.title
            sheet: root.sheet
        }

        Text {
            Layout.fillWidth: true
            text: qsTr("One room: its name or number. Several: the first and the last of the run.")
            color: Theme.tertiary
            font.pixelSize: Theme.smallSize
            wrapMode: Text.Wrap
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.unit * 0.6
            InputField {
                id: firstField
                objectName: "firstRoomField"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                label: qsTr("First Room")
                iconName: "bed"
                maximumLength: 50
                errorText: roomsState.firstError
            }
            InputField {
                id: lastField
                objectName: "lastRoomField"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                label: qsTr("Last Room (optional)")
                iconName: "bed"
                maximumLength: 50
                errorText: roomsState.lastError
            }
        }

        Text {
            objectName: "roomRunText"
            Layout.fillWidth: true
            text: roomsState.runText(firstField.text, lastField.text)
            // Its line is kept while empty: the fields stay where they are as one types.
            color: Theme.primaryText
            font.pixelSize: Theme.smallSize
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: addButton.implicitHeight
            FadingLoader { anchors.centerIn: parent; visible: roomsState.loading }
            MainButton {
                id: addButton
                objectName: "addRoomsButton"
                width: parent.width
                visible: !roomsState.loading
                text: qsTr("Add Rooms")
                iconName: "add"
                onClicked: roomsState.addRooms(firstField.text, lastField.text)
            }
        }
    }
}
