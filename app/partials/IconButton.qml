import QtQuick
import Tesmor

// A round, borderless button showing one icon, with a soft hover halo.
Item {
    id: button

    property string iconName
    property color iconColor: Theme.tertiary
    property real iconSize: Theme.unit * 1.4

    signal clicked()

    implicitWidth: iconSize * 1.8
    implicitHeight: iconSize * 1.8
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.onPressAction: button.clicked()

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: button.iconColor
        opacity: mouse.pressed ? 0.18 : (mouse.containsMouse || button.activeFocus) ? 0.1 : 0
        Behavior on opacity { NumberAnimation { duration: 100 } }
    }

    MaterialIcon {
        anchors.centerIn: parent
        name: button.iconName
        color: button.iconColor
        size: button.iconSize
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }

    Keys.onReturnPressed: button.clicked()
    Keys.onSpacePressed: button.clicked()
}
