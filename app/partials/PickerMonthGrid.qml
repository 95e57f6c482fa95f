pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tesmor

// The day grid of the date pickers: weekday names and the shown month of a DatePickerState.
// Days that cannot be picked are faint and take no tap; today is ringed; the picked days are
// filled, the days between the two ends of a range tinted; the keyboard's day is outlined.
ColumnLayout {
    id: monthView

    required property DatePickerState picker

    spacing: 0

    // Weeks start on Sunday whatever the system locale (CalendarDays lays the month out).
    // Drawn with repeaters rather than Qt Quick's DayOfWeekRow and MonthGrid: Qt 6.4's grids
    // set a context property on each cell, which bound components refuse.
    Row {
        id: weekDays
        Layout.fillWidth: true
        topPadding: 6
        bottomPadding: 6
        spacing: 6
        Repeater {
            model: CalendarDays.weekdayNames(App.language.code)
            delegate: Text {
                required property string modelData
                width: (weekDays.width - 6 * weekDays.spacing) / 7
                text: modelData
                color: Theme.tertiary
                font.pixelSize: Theme.unit / 1.2
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    Grid {
        id: grid
        objectName: "pickerGrid"
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.unit * 2.2 * 6
        columns: 7
        spacing: 0

        Repeater {
            model: CalendarDays.monthCells(monthView.picker.shownYear, monthView.picker.shownMonth)
            delegate: Item {
                id: cell
                required property var modelData
                readonly property int day: modelData.day
                readonly property int month: modelData.month
                readonly property int year: modelData.year
                readonly property int flags: monthView.picker.revision >= 0
                                             ? monthView.picker.dayFlags(year, month, day) : 0
                readonly property bool selectable: (flags & DatePickerState.Selectable) !== 0
                readonly property bool today: (flags & DatePickerState.Today) !== 0
                readonly property bool endpoint: (flags & DatePickerState.Endpoint) !== 0
                readonly property bool inRange: (flags & DatePickerState.InRange) !== 0
                readonly property bool focused: (flags & DatePickerState.Focused) !== 0
                readonly property bool shown: (flags & DatePickerState.InShownMonth) !== 0

                objectName: "day-" + year + "-" + (month + 1) + "-" + day
                width: grid.width / 7
                height: grid.height / 6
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
                    onClicked: monthView.picker.tap(cell.year, cell.month, cell.day)
                }
            }
        }
    }
}
