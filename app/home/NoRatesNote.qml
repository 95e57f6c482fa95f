import QtQuick
import QtQuick.Layouts
import Tesmor

// In place of the rate strip while the facility has no rates: what to do next.
Rectangle {
    id: note

    property string text

    objectName: "noRatesNote"
    implicitHeight: row.implicitHeight + Theme.unit * 1.6
    radius: Theme.unit
    color: Theme.secondary

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: Theme.unit * 0.8
        spacing: Theme.unit * 0.6
        MaterialIcon {
            name: "info"
            color: Theme.primaryText
            size: Theme.unit * 1.6
        }
        Text {
            objectName: "noRatesText"
            Layout.fillWidth: true
            text: note.text
            color: Theme.tertiary
            font.pixelSize: Theme.bodySize
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
        }
    }
}
