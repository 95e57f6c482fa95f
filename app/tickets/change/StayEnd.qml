import QtQuick
import QtQuick.Layouts
import Tesmor

// One end of a stay in the stay box: its label over the date and the time or note.
ColumnLayout {
    id: end

    property string label
    property string date
    property string note

    spacing: 0

    Text {
        text: end.label
        color: Theme.greyText
        font.pixelSize: Theme.smallSize
    }
    Text {
        objectName: "endDate"
        text: end.date
        color: Theme.tertiary
        font.pixelSize: Theme.bodySize
        font.bold: true
    }
    Text {
        objectName: "endNote"
        text: end.note
        color: Theme.tertiary
        font.pixelSize: Theme.smallSize
    }
}
