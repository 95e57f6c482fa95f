pragma ComponentBehavior: Bound
import QtQuick
import Tesmor

// The bookings panel: the heading "Bookings" and one ticket card per record.
Column {
    id: root

    property var bookings: []
    /// The form handed to each card: "desktop" or "mobile".
    property string mode: "desktop"

    spacing: Theme.unit * 0.8

    Text {
        text: "Bookings"
        color: Theme.primary
        font.pixelSize: Theme.headingSize
        font.bold: true
    }

    Repeater {
        model: root.bookings
        BookingTicketCard {
            required property var modelData
            width: root.width
            ticket: modelData
            form: root.mode
        }
    }
}
