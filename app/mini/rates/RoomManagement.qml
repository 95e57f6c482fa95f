import QtQuick
import QtQuick.Layouts
import Tesmor

// What the room page and the room panel hold under their title: the room update form, then by
// `content` the room's calendar, the request to activate the room, or nothing.
ColumnLayout {
    id: root

    property var room: ({})
    /// The rate the room belongs to.
    property var rate: ({})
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

    RoomActions {
        Layout.fillWidth: true
        visible: root.content !== "none" && root.ratesState !== null
        room: root.room
        rate: root.rate
        ratesState: root.ratesState
        inService: root.content === "calendar"
    }

    PictureStrip {
        Layout.fillWidth: true
        visible: root.content !== "none"
        target: "room"
        targetId: root.room.id
        images: root.room.images || []
    }

    // The calendar is made for the room the page or panel was made for.
    Loader {
        id: calendarLoader
        objectName: "roomCalendarLoader"
        Layout.fillWidth: true
        onLoaded: (item as RoomBookingCalendar).bookingsReturned.connect(root.bookingsReturned)
    }
    function remakeCalendar() {
        if (root.content === "calendar")
            calendarLoader.setSource("RoomBookingCalendar.qml", { room: root.room, form: root.form })
        else
            calendarLoader.source = ""
    }
    onContentChanged: remakeCalendar()
    Component.onCompleted: remakeCalendar()

    Text {
        objectName: "activateRoomText"
        Layout.fillWidth: true
        Layout.topMargin: Theme.unit * 2
        visible: root.content === "activate"
        text: qsTr("Please Activate This Room")
        horizontalAlignment: Text.AlignHCenter
        color: Theme.alpha(Theme.tertiary, 0.5)
        font.pixelSize: Theme.bodySize
        wrapMode: Text.Wrap
    }
}
