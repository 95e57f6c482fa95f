import QtQuick
import Tesmor

// The red round close button of sheets and dialogs: a white cross on a red disc. The cross is
// drawn on the disc rather than cut out of it (as the "cancel" glyph is), so it reads in both
// themes instead of showing the page's own colour through the red.
Item {
    id: button

    property real iconSize: Theme.unit * 1.6
    /// The disc and the cross: readable colours of the palette.
    readonly property color fillColor: Theme.dangerFill
    readonly property color crossColor: Theme.dangerContent

    signal clicked()

    implicitWidth: iconSize * 1.8
    implicitHeight: iconSize * 1.8
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Close")
    Accessible.onPressAction: button.clicked()

    // The hover halo.
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: button.fillColor
        opacity: mouse.pressed ? 0.18 : (mouse.containsMouse || button.activeFocus) ? 0.1 : 0
        Behavior on opacity { NumberAnimation { duration: 100 } }
    }

    Rectangle {
        objectName: "closeDisc"
        anchors.centerIn: parent
        width: button.iconSize
        height: width
        radius: width / 2
        color: button.fillColor

        MaterialIcon {
            objectName: "closeCross"
            anchors.centerIn: parent
            name: "close"
            color: button.crossColor
            size: button.iconSize * 0.75
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }

    Keys.onSpacePressed: button.clicked()
    Keys.onReturnPressed: button.clicked()
}
