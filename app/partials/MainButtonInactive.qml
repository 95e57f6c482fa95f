import QtQuick
import Tesmor

// The main button while its action is not allowed yet: grey, always "Continue", inert.
Rectangle {
    id: button

    implicitWidth: parent ? parent.width : 200
    implicitHeight: Math.max(label.implicitHeight, glyph.implicitHeight) + 30
    radius: 13
    // Each theme's grey keeps its text colour readable.
    color: Theme.inactive
    border.width: 1
    border.color: Theme.tertiary
    Accessible.role: Accessible.Button
    Accessible.name: label.text

    Text {
        id: label
        anchors.left: parent.left
        anchors.leftMargin: 15
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Continue")
        color: Theme.tertiary
        font.pixelSize: Theme.bodySize
        font.weight: Font.DemiBold
    }

    MaterialIcon {
        id: glyph
        anchors.right: parent.right
        anchors.rightMargin: 15
        anchors.verticalCenter: parent.verticalCenter
        name: "arrow_forward"
        color: Theme.tertiary
        size: Theme.unit * 1.3
    }

    // Swallows taps so nothing underneath reacts either.
    MouseArea {
        anchors.fill: parent
    }
}
