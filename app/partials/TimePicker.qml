import QtQuick
import QtQuick.Layouts
import Tesmor

// A time of day (24 hours): a clock icon, the label, and an hour and a minute drop-down.
RowLayout {
    id: picker

    property string label
    /// "HH:MM"; written by the picker as the user chooses.
    property alias time: choice.time

    spacing: Theme.unit * 0.4

    TimeChoice {
        id: choice
    }

    MaterialIcon { name: "schedule"; color: Theme.tertiary }
    Text {
        Layout.fillWidth: true
        text: picker.label
        color: Theme.tertiary
        font.pixelSize: Theme.bodySize
        elide: Text.ElideRight
    }
    ChoiceBox {
        id: hourBox
        objectName: "hourChoice"
        Layout.preferredWidth: Theme.unit * 5
        model: choice.hours
        currentIndex: choice.hourIndex
        onActivated: index => choice.choose(index, minuteBox.currentIndex)
        Accessible.name: qsTr("%1 hour").arg(picker.label)
    }
    Text {
        text: ":"
        color: Theme.tertiary
        font.pixelSize: Theme.bodySize
        font.bold: true
    }
    ChoiceBox {
        id: minuteBox
        objectName: "minuteChoice"
        Layout.preferredWidth: Theme.unit * 5
        model: choice.minutes
        currentIndex: choice.minuteIndex
        onActivated: index => choice.choose(hourBox.currentIndex, index)
        Accessible.name: qsTr("%1 minute").arg(picker.label)
    }
}
