import QtQuick
import QtQuick.Layouts
import Tesmor

// A section heading of the ticket view followed by a thin rule.
ColumnLayout {
    id: root

    property alias text: heading.text

    Layout.fillWidth: true
    Layout.topMargin: Theme.unit * 0.4
    spacing: Theme.unit * 0.3

    Text {
        id: heading
        color: Theme.tertiary
        font.pixelSize: Theme.bodySize
        font.bold: true
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Theme.grey
    }
}
