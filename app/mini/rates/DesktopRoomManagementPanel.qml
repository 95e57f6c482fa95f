import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tesmor

// The room column of the desktop form: "Room: " and the room's name, its update form, then its
// calendar (an active room), the request to activate it, or nothing (a room without a name).
Flickable {
    id: panel

    required property var room
    required property var rate
    required property RatesState ratesState

    /// The bookings of the day tapped in the calendar.
    signal bookingsReturned(var bookings)

    objectName: "roomPanel"
    clip: true
    contentWidth: width
    contentHeight: column.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    ScrollIndicator.vertical: ScrollIndicator {}

    RoomPanelState {
        id: panelState
        room: panel.room
    }

    ColumnLayout {
        id: column
        width: panel.width
        spacing: Theme.unit

        Text {
            objectName: "roomPanelTitle"
            Layout.fillWidth: true
            text: panelState.title
            color: Theme.tertiary
            font.pixelSize: Theme.headingSize
            font.bold: true
            elide: Text.ElideRight
        }

        RoomManagement {
            Layout.fillWidth: true
            room: panel.room
            rate: panel.rate
            ratesState: panel.ratesState
            content: panelState.content
            form: "desktop"
            onBookingsReturned: bookings => panel.bookingsReturned(bookings)
        }
    }
}
