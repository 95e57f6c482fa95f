import QtQuick
import QtQuick.Layouts
import Tesmor

// A text button with an icon before or after its label, in the primary text colour ("Update",
// "Manage", "Previous", "Next", "This Month").
Item {
    id: button

    property string text
    property string iconName
    /// The icon after the label rather than before it.
    property bool iconAfter: false
    property real size: Theme.smallSize

    signal clicked()

    implicitWidth: row.implicitWidth + Theme.unit * 0.8
    implicitHeight: row.implicitHeight + Theme.unit * 0.6
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: button.clicked()
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
    Keys.onSpacePressed: button.clicked()

    Rectangle {
        anchors.fill: parent
        radius: Theme.unit * 0.4
        color: Theme.primaryText
        opacity: mouse.pressed ? 0.16 : (mouse.containsMouse || button.activeFocus) ? 0.08 : 0
    }

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: Theme.unit * 0.3
        layoutDirection: button.iconAfter ? Qt.RightToLeft : Qt.LeftToRight

        MaterialIcon {
            name: button.iconName
            visible: button.iconName.length > 0
            color: Theme.primaryText
            size: button.size * 1.2
        }
        Text {
            text: button.text
            color: Theme.primaryText
            font.pixelSize: button.size
            font.weight: Font.DemiBold
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
