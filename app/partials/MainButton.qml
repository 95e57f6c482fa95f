import QtQuick
import Tesmor

// The main action of a form: full width, primary fill, label at the left and icon at the right.
Rectangle {
    id: button

    property string text
    property string iconName: "arrow_forward"
    /// Colour of the label and icon.
    property color contentColor: Theme.primaryContent

    signal clicked()

    implicitWidth: parent ? parent.width : label.implicitWidth + 60
    implicitHeight: Math.max(label.implicitHeight, glyph.implicitHeight) + 30
    radius: 13
    color: mouse.pressed ? Qt.darker(Theme.primary, 1.15)
                         : mouse.containsMouse ? Qt.lighter(Theme.primary, 1.08) : Theme.primary
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: button.clicked()

    Behavior on color { ColorAnimation { duration: 120 } }

    Text {
        id: label
        anchors.left: parent.left
        anchors.leftMargin: 15
        anchors.right: glyph.left
        anchors.rightMargin: 15
        anchors.verticalCenter: parent.verticalCenter
        text: button.text
        color: button.contentColor
        elide: Text.ElideRight
        font.pixelSize: Theme.bodySize
        font.weight: Font.DemiBold
    }

    MaterialIcon {
        id: glyph
        anchors.right: parent.right
        anchors.rightMargin: 15
        anchors.verticalCenter: parent.verticalCenter
        name: button.iconName
        color: button.contentColor
        size: Theme.unit * 1.3
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: parent.radius + 3
        color: "transparent"
        border.width: 2
        border.color: Theme.alpha(Theme.primary, 0.5)
        visible: button.activeFocus
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }

    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()
    Keys.onSpacePressed: button.clicked()
}
