import QtQuick
import Tesmor

// A flat text button in the primary colour (its readable shade for text).
Text {
    id: root

    signal clicked()

    color: Theme.primaryText
    font.pixelSize: Theme.bodySize
    padding: Theme.unit * 0.4
    Accessible.role: Accessible.Button
    Accessible.name: text

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
