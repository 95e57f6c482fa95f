import QtQuick
import QtQuick.Layouts
import Tesmor

// Under the room update form: move the room to another rate, and take a room in service out of
// it (a room out of service comes back through the update form above).
Rectangle {
    id: card

    required property var room
    required property var rate
    required property RatesState ratesState
    /// Whether the room is in service (it can be taken out).
    required property bool inService

    readonly property var targets: ratesState.moveTargets(rate)

    objectName: "roomActions"
    implicitHeight: column.implicitHeight + 2 * Theme.unit
    radius: Theme.unit
    color: Theme.secondary

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.unit }
        spacing: Theme.unit * 0.6

        Text {
            text: qsTr("Move to Another Rate")
            color: Theme.tertiary
            font.pixelSize: Theme.bodySize
            font.weight: Font.DemiBold
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.unit * 0.5
            visible: card.targets.length > 0
            ChoiceBox {
                id: targetChoice
                objectName: "moveRateChoice"
                Layout.fillWidth: true
                model: card.targets.map(target => target.name)
                font.pixelSize: Theme.smallSize
            }
            IconTextButton {
                objectName: "moveRoomButton"
                text: qsTr("Move")
                iconName: "swap_horiz"
                enabled: targetChoice.currentIndex >= 0
                onClicked: {
                    const target = card.targets[targetChoice.currentIndex]
                    card.ratesState.moveRoom(card.room, target.id, target.name)
                }
            }
        }
        Text {
            Layout.fillWidth: true
            visible: card.targets.length === 0
            text: qsTr("The facility has no other rate to move this room to.")
            color: Theme.tertiary
            font.pixelSize: Theme.smallSize
            wrapMode: Text.Wrap
        }

        IconTextButton {
            objectName: "roomOutOfServiceButton"
            visible: card.inService
            text: qsTr("Take Out of Service")
            iconName: "block"
            onClicked: {
                outOfServiceDialog.message = card.ratesState.roomOutOfServiceQuestion(card.room)
                outOfServiceDialog.open()
            }
        }
    }

    ActionConfirmationDialog {
        id: outOfServiceDialog
        objectName: "roomServiceDialog"
        confirmText: qsTr("Take Out of Service")
        onConfirmed: card.ratesState.takeRoomOutOfService(card.room)
    }
}
