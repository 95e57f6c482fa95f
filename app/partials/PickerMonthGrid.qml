import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tesmor

// The day grid of the date pickers: weekday names and the shown month of a DatePickerState.
// Days that cannot be picked are faint and take no tap; today is ringed; the picked days are
// filled, the days between the two ends of a range tinted; the keyboard's day is outlined.
ColumnLayout {
    id: monthView

    required property DatePickerState picker

    spacing: 0

    // Week rows and names follow en_US (weeks start on Sunday) whatever the system locale.
    Component.onCompleted: {
        const usLocale = Qt.locale("en_US")
        grid.locale = usLocale
        weekDays.locale = usLocale
    }

    // Qt 6.4's MonthGrid sets a context property on each cell, which bound components refuse;
    // the cells reach the ids the unbound way.
    // qmllint disable unqualified
    DayOfWeekRow {
        id: weekDays
        Layout.fillWidth: true
        delegate: Text {
            required property string shortName
            text: shortName
            color: Theme.tertiary
            font.pixelSize: Theme.unit / 1.2
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    MonthGrid {
        id: grid
        objectName: "pickerGrid"
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.unit * 2.2 * 6
        month: monthView.picker.shownMonth
        year: monthView.picker.shownYear
        spacing: 0

        delegate: Item {
            id: cell
            required property int day
            required property int month
            required property int year
            readonly property int flags: picker.revision >= 0 ? picker.dayFlags(year, month, day) : 0
            readonly property bool selectable: (flags & DatePickerState.Selectable) !== 0
            readonly property bool today: (flags & DatePickerState.Today) !== 0
            readonly property bool endpoint: (flags & DatePickerState.Endpoint) !== 0
            readonly property bool inRange: (flags & DatePickerState.InRange) !== 0
            readonly property bool focused: (flags & DatePickerState.Focused) !== 0
            readonly property bool shown: (flags & DatePickerState.InShownMonth) !== 0

            objectName: "day-" + year + "-" + (month + 1) + "-" + day
            implicitHeight: Theme.unit * 2.2
            Accessible.role: Accessible.Button
            Accessible.name: day

            Rectangle {
                anchors.fill: parent
                anchors.topMargin: 2
                anchors.bottomMargin: 2
                visible: cell.inRange && cell.shown
                color: Theme.alpha(Theme.primary, 0.18)
            }
            Rectangle {
                anchors.centerIn: parent
                width: Math.min(parent.width, parent.height) - 4
                height: width
                radius: width / 2
                color: cell.endpoint && cell.shown ? Theme.primary
                                                   : Theme.alpha(Theme.primary, hover.containsMouse && cell.selectable ? 0.15 : 0)
                border.width: cell.today || cell.focused ? 2 : 0
                border.color: cell.focused ? Theme.tertiary : Theme.primaryText
            }
            Text {
                anchors.centerIn: parent
                text: cell.day
                color: cell.endpoint && cell.shown ? Theme.primaryContent
                                                   : cell.today ? Theme.primaryText : Theme.tertiary
                opacity: !cell.shown ? 0.25 : cell.selectable ? 1 : 0.35
                font.pixelSize: Theme.unit * 0.95
                font.weight: cell.today || cell.endpoint ? Font.Bold : Font.Normal
            }
            MouseArea {
                id: hover
                anchors.fill: parent
                hoverEnabled: true
                enabled: cell.shown && cell.selectable
                cursorShape: Qt.PointingHandCursor
                onClicked: picker.tap(cell.year, cell.month, cell.day)
            }
        }
    }
    // qmllint enable unqualified
}
