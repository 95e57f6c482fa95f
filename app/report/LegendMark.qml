import QtQuick
import Tesmor

// One entry of a chart legend: a coloured square or dot and its label.
Row {
    id: mark

    property color colour
    property string label
    property bool round: false

    spacing: Theme.unit * 0.3

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.unit * 0.7
        height: width
        radius: mark.round ? width / 2 : 2
        color: mark.colour
    }
    Text {
        text: mark.label
        color: Theme.tertiary
        font.pixelSize: Theme.tinySize
    }
}
