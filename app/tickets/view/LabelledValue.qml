import QtQuick
import QtQuick.Layouts
import Tesmor

// A value with a small label under it (the charges line).
ColumnLayout {
    id: root

    property string value
    property string label

    spacing: Theme.unit * 0.15

    Text {
        Layout.fillWidth: true
        text: root.value
        color: Theme.tertiary
        font.pixelSize: Theme.smallSize
        font.bold: true
        wrapMode: Text.WordWrap
    }
    Text {
        text: root.label
        color: Theme.greyText
        font.pixelSize: Theme.tinySize
    }
}
