import QtQuick
import Tesmor

// One action button of an alert dialog: bold label of size 12, optionally on a filled pill.
Rectangle {
    id: action

    property string text
    property color labelColor: Theme.tertiary
    /// "transparent" for a text-only action.
    property color fillColor: "transparent"

    signal clicked()

    implicitWidth: label.implicitWidth + 32
    implicitHeight: 36
    radius: height / 2
    color: fillColor.a > 0 ? (mouse.pressed ? Qt.darker(fillColor, 1.15) : fillColor)
                           : (mouse.containsMouse ? Theme.alpha(labelColor, 0.08) : "transparent")
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: action.clicked()

    Text {
        id: label
        anchors.centerIn: parent
        text: action.text
        color: action.labelColor
        font.pixelSize: 12
        font.bold: true
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: action.clicked()
    }

    Keys.onReturnPressed: action.clicked()
    Keys.onSpacePressed: action.clicked()
}
