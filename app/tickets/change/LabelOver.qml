import QtQuick
import QtQuick.Layouts
import Tesmor

// A small grey label over its value, aligned to the right.
ColumnLayout {
    id: pair

    property string label
    property string value

    spacing: 0

    Text {
        Layout.alignment: Qt.AlignRight
        text: pair.label
        color: Theme.greyText
        font.pixelSize: Theme.smallSize
    }
    Text {
        objectName: "value"
        Layout.alignment: Qt.AlignRight
        text: pair.value
        color: Theme.tertiary
        font.pixelSize: Theme.bodySize
        font.bold: true
    }
}
