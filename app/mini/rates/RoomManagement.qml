import QtQuick
import QtQuick.Layouts
import Tesmor

// What the room page and the room panel hold under their title: the room update form, then by
// `content` the room's calendar, the request to activate the room, or nothing.
ColumnLayout {
    id: root

    property var room: ({})
    property RatesState ratesState: null
    /// "calendar", "activate" or "none" (RoomPanelState.content).
    property string content: "none"
    /// The calendar's form: "desktop" hands a day's bookings on, "mobile" lists them itself.
    property string form: "desktop"

    signal bookingsReturned(var bookings)

    spacing: Theme.unit

    UpdateRoom {
        Layout.fillWidth: true
        room: root.room
        ratesState: root.ratesState
    }

    Loader {
        objectName: "roomCalendarLoader"
        Layout.fillWidth: true
        active: root.content === "calendar"
        sourceComponent: RoomBookingCalendar {
            room: root.room // qmllint disable unqualified
            form: root.form // qmllint disable unqualified
            onBookingsReturned: bookings => root.bookingsReturned(bookings)
        }
    }

    Text {
        objectName: "activateRoomText"
        Layout.fillWidth: true
        Layout.topMargin: Theme.unit * 2
        visible: root.content === "activate"
        text: "Please Activate This Room"
        horizontalAlignment: Text.AlignHCenter
        color: Theme.alpha(Theme.tertiary, 0.5)
        font.pixelSize: Theme.bodySize
        wrapMode: Text.Wrap
    }
}
