import QtQuick
import QtQuick.Layouts
import Tesmor

// The coloured block of a rate card and of the "More Rates" tile: five units high, in the
// primary colour, with a bold title and a bold second line at its bottom left.
Rectangle {
    id: block

    property string title
    property string subtitle

    implicitHeight: Theme.unit * 5
    radius: Theme.unit
    color: Theme.primary

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.unit * 0.7
        spacing: 0
        Text {
            objectName: "blockTitle"
            Layout.fillWidth: true
            text: block.title
            color: Theme.primaryContent
            font.pixelSize: Theme.bodySize
            font.bold: true
            elide: Text.ElideRight
        }
        Text {
            objectName: "blockSubtitle"
            Layout.fillWidth: true
            text: block.subtitle
            color: Theme.primaryContent
            font.pixelSize: Theme.smallSize
            font.bold: true
            elide: Text.ElideRight
        }
    }
}
