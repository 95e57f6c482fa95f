pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tesmor

// The month calendar card: opens on the current month, marks today, draws weekends in the
// primary colour and keeps no selection. A tap reports the focused day through dateSelected.
Item {
    id: card

    property real unit: Theme.unit
    /// Month shown, counted from 0, and its year.
    property int shownMonth: new Date().getMonth()
    property int shownYear: new Date().getFullYear()

    signal dateSelected(date date)

    implicitWidth: 22 * unit
    implicitHeight: column.implicitHeight + 2 * unit

    function showMonth(delta) {
        const next = new Date(shownYear, shownMonth + delta, 1)
        if (!CalendarDays.offersMonth(next.getFullYear(), next.getMonth()))
            return
        shownYear = next.getFullYear()
        shownMonth = next.getMonth()
    }

    function pick(year, month0, day) {
        card.dateSelected(CalendarDays.focusedMidnight(year, month0, day, shownYear, shownMonth))
    }

    SoftShadow {
        anchors.fill: background
        boxRadius: background.radius
        offsetY: 2
    }

    Rectangle {
        id: background
        anchors.fill: parent
        radius: card.unit
        color: Theme.secondary
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: card.unit
        spacing: card.unit * 0.4

        RowLayout {
            Layout.fillWidth: true

            Text {
                Layout.fillWidth: true
                Layout.leftMargin: card.unit * 0.4
                text: CalendarDays.monthTitle(card.shownYear, card.shownMonth, App.language.code)
                color: Theme.tertiary
                font.pixelSize: card.unit * 1.1
                font.weight: Font.DemiBold
            }
            IconButton {
                objectName: "previousMonth"
                iconName: "chevron_left"
                iconSize: card.unit * 1.5
                Accessible.name: qsTr("Previous month")
                onClicked: card.showMonth(-1)
            }
            IconButton {
                objectName: "nextMonth"
                iconName: "chevron_right"
                iconSize: card.unit * 1.5
                Accessible.name: qsTr("Next month")
                onClicked: card.showMonth(1)
            }
        }

        // Weeks start on Sunday whatever the system locale (CalendarDays lays the month out).
        // Drawn with repeaters rather than Qt Quick's DayOfWeekRow and MonthGrid: Qt 6.4's
        // grids set a context property on each cell, which bound components refuse.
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
                    font.pixelSize: card.unit / 1.2
                    font.weight: Font.DemiBold
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }

        Grid {
            id: grid
            objectName: "monthGrid"
            Layout.fillWidth: true
            Layout.preferredHeight: card.unit * 2.2 * 6
            columns: 7
            spacing: 0

            Repeater {
                model: CalendarDays.monthCells(card.shownYear, card.shownMonth)
                delegate: Item {
                    id: cell
                    required property var modelData
                    readonly property int day: modelData.day
                    readonly property int month: modelData.month
                    readonly property int year: modelData.year
                    readonly property bool inMonth: month === card.shownMonth
                    readonly property bool today: CalendarDays.isToday(year, month, day)
                    readonly property bool weekend: CalendarDays.isWeekend(year, month, day)

                    objectName: "day-" + year + "-" + (month + 1) + "-" + day
                    width: grid.width / 7
                    height: grid.height / 6

                    Rectangle {
                        anchors.centerIn: parent
                        width: Math.min(parent.width, parent.height) - 4
                        height: width
                        radius: card.unit / 2
                        color: cell.today ? Theme.todayMark
                                          : Theme.alpha(Theme.primary, hover.containsMouse ? 0.15 : 0)
                    }
                    Text {
                        anchors.centerIn: parent
                        text: cell.day
                        color: cell.today ? Theme.todayText : cell.weekend ? Theme.primaryText : Theme.tertiary
                        opacity: cell.inMonth ? 1 : 0.35
                        font.pixelSize: card.unit * 0.95
                        font.weight: cell.today ? Font.Bold : Font.Normal
                    }
                    MouseArea {
                        id: hover
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        // The cell's own numbers decide the day, not a Date object that a
                        // time-zone offset could move across midnight.
                        onClicked: card.pick(cell.year, cell.month, cell.day)
                    }
                }
            }
        }
    }
}
