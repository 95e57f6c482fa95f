import QtQuick
import Tesmor

// One title-bar button: an icon that turns white on a coloured square under the mouse.
Rectangle {
    id: button

    property string iconName
    /// One of Theme.sizeButtonColors / Theme.closeButtonColors.
    property var colors: Theme.sizeButtonColors

    signal clicked()

    readonly property bool lit: mouse.containsMouse || mouse.pressed

    implicitHeight: Theme.unit * 3
    implicitWidth: implicitHeight * 1.5
    color: lit ? (mouse.pressed ? Qt.darker(colors.backgroundHover, 1.12) : colors.backgroundHover)
               : colors.background
    Accessible.role: Accessible.Button
    Accessible.onPressAction: button.clicked()

    Behavior on color { ColorAnimation { duration: 90 } }

    MaterialIcon {
        anchors.centerIn: parent
        name: button.iconName
        color: button.lit ? button.colors.iconHover : button.colors.icon
        size: Math.round(button.height * 0.5)
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
}
