pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tesmor

// A room's month: the month and year between "Previous" and "Next", the weekdays, and one cell
// per day (placeholders first) with a bar per booking coloured by its status. A tap marks a day
// and hands its bookings on; the phone's form lists them under the month.
ColumnLayout {
    id: calendar

    required property var room
    /// "desktop" or "mobile".
    required property string form

    signal bookingsReturned(var bookings)

    objectName: "roomCalendar"
    spacing: Theme.unit * 0.6

    RoomBookingCalendarState {
        id: calendarState
        objectName: "roomCalendarState"
        app: App
        room: calendar.room
        onBookingsReturned: bookings => calendar.bookingsReturned(bookings)
    }

    Component.onCompleted: calendarState.calendarDates()

    function barColor(role) {
        return Theme.shade(role)
    }

    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.unit * 6
        visible: calendarState.loading
        FadingLoader { anchors.centerIn: parent }
    }

    RowLayout {
        Layout.fillWidth: true
        visible: !calendarState.loading
        IconTextButton {
            objectName: "previousMonthButton"
            text: qsTr("Previous")
            iconName: "arrow_back"
            onClicked: calendarState.previousMonth()
        }
        Text {
            objectName: "monthTitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: calendarState.monthTitle
            color: Theme.tertiary
            font.pixelSize: Theme.bodySize
            font.bold: true
            elide: Text.ElideRight
        }
        IconTextButton {
            objectName: "nextMonthButton"
            text: qsTr("Next")
            iconName: "arrow_forward"
            iconAfter: true
            onClicked: calendarState.nextMonth()
        }
    }

    GridLayout {
        id: grid
        Layout.fillWidth: true
        visible: !calendarState.loading
        columns: 7
        columnSpacing: Theme.unit * 0.3
        rowSpacing: Theme.unit * 0.3
        readonly property real cellWidth: Math.floor((calendar.width - 6 * columnSpacing) / 7)

        Repeater {
            model: calendarState.weekdays
            Text {
                required property string modelData
                Layout.preferredWidth: grid.cellWidth
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                color: Theme.tertiary
                font.pixelSize: Theme.smallSize
                font.weight: Font.DemiBold
            }
        }

        Repeater {
            model: calendarState.cells
            Rectangle {
                id: cell
                required property var modelData
                required property int index
                readonly property bool selected: index === calendarState.selectedIndex
                Layout.preferredWidth: grid.cellWidth
                Layout.preferredHeight: Math.max(Theme.unit * 3.4, dayColumn.implicitHeight + Theme.unit * 0.6)
                radius: Theme.unit * 0.3
                border.width: modelData.framed ? 1 : 0
                border.color: Theme.alpha(Theme.tertiary, 0.6)
                color: !modelData.framed ? "transparent"
                       : selected ? Theme.alpha(Theme.primary, 0.2)
                       : modelData.today ? Theme.alpha(Theme.tertiary, Theme.dark ? 0.12 : 0.2) : Theme.secondary

                Column {
                    id: dayColumn
                    anchors.top: parent.top
                    anchors.topMargin: Theme.unit * 0.3
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: Theme.unit * 0.3
                    anchors.rightMargin: Theme.unit * 0.3
                    spacing: 2
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: cell.modelData.dayText
                        color: Theme.primaryText
                        font.pixelSize: Theme.bodySize
                        font.bold: true
                    }
                    Repeater {
                        model: cell.modelData.bars
                        Rectangle {
                            required property string modelData
                            width: dayColumn.width
                            height: 2
                            color: calendar.barColor(modelData)
                        }
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: calendarState.selectCell(cell.index)
                }
            }
        }
    }

    IconTextButton {
        objectName: "thisMonthButton"
        Layout.alignment: Qt.AlignHCenter
        visible: !calendarState.loading && calendarState.showThisMonth
        text: qsTr("This Month")
        iconName: "arrow_upward"
        onClicked: calendarState.thisMonth()
    }

    // The phone lists the marked day's bookings here (a room has a few a day).
    Repeater {
        model: calendar.form === "mobile" && !calendarState.loading ? calendarState.selectedBookings : []
        BookingTicketCard {
            required property var modelData
            Layout.fillWidth: true
            ticket: modelData
            form: "mobile"
        }
    }
}
