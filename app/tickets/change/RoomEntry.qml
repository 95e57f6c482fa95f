import QtQuick
import QtQuick.Layouts
import Tesmor

// One room offered by the room change: "Room: " and its name, its availability in words under
// it and a forward arrow, on a rounded card; a tap chooses the room.
Rectangle {
    id: entry

    property string title
    property string availability

    signal chosen()

    implicitHeight: column.implicitHeight + 1.6 * Theme.unit
    radius: Theme.unit
    color: mouse.containsMouse || entry.activeFocus ? Qt.darker(Theme.secondary, Theme.dark ? 0.85 : 1.05)
                                                   : Theme.secondary
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: entry.chosen()
    Keys.onReturnPressed: entry.chosen()
    Keys.onEnterPressed: entry.chosen()
    Keys.onSpacePressed: entry.chosen()

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: arrow.left
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: Theme.unit
        anchors.rightMargin: Theme.unit * 0.5
        spacing: Theme.unit * 0.2

        Text {
            objectName: "roomTitle"
            Layout.fillWidth: true
            text: entry.title
            color: Theme.tertiary
            font.pixelSize: Theme.bodySize
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
        Text {
            objectName: "roomAvailability"
            Layout.fillWidth: true
            text: entry.availability
            color: Theme.greyText
            font.pixelSize: Theme.smallSize
            wrapMode: Text.Wrap
        }
    }

    MaterialIcon {
        id: arrow
        anchors.right: parent.right
        anchors.rightMargin: Theme.unit
        anchors.verticalCenter: parent.verticalCenter
        name: "arrow_forward"
        color: Theme.primaryText
        size: Theme.unit * 1.3
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: entry.chosen()
    }
}
