import QtQuick
import QtQuick.Layouts
import Tesmor

// The card of one room: its name, then its availability, a dot green for a room in service and
// red otherwise, its status, and "Manage".
Rectangle {
    id: card

    /// The room's entry of RateInfoCardState.rooms.
    property var entry: ({})

    signal manageClicked()

    objectName: "roomCard_" + (entry.title || "")
    implicitHeight: column.implicitHeight + 1.2 * Theme.unit
    radius: Theme.unit * 0.6
    color: Theme.background

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.unit * 0.6 }
        anchors.leftMargin: Theme.unit * 0.9
        spacing: Theme.unit * 0.3

        Text {
            Layout.fillWidth: true
            text: card.entry.title || ""
            color: Theme.tertiary
            font.pixelSize: Theme.bodySize
            font.bold: true
            elide: Text.ElideRight
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.alpha(Theme.tertiary, 0.2)
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.unit * 0.5
            Text {
                Layout.fillWidth: true
                text: card.entry.availabilityText || ""
                color: Theme.tertiary
                font.pixelSize: Theme.smallSize
                elide: Text.ElideRight
            }
            Rectangle {
                objectName: "statusDot"
                Layout.preferredWidth: Theme.unit * 0.6
                Layout.preferredHeight: Theme.unit * 0.6
                radius: width / 2
                color: card.entry.active ? Theme.markGreen : Theme.red
            }
            Text {
                text: card.entry.statusText || ""
                color: Theme.tertiary
                font.pixelSize: Theme.smallSize
            }
            IconTextButton {
                objectName: "manageButton"
                text: qsTr("Manage")
                onClicked: card.manageClicked()
            }
        }
    }
}
