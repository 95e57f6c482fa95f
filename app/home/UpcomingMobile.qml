pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tesmor

// The first two tickets of the list, one under the other; "All Bookings" pushes the bookings
// page.
ColumnLayout {
    id: root

    spacing: Theme.unit * 0.6

    SharedTicketList {
        id: upcoming
        app: App
        limit: 2
    }

    UpcomingHeader {
        Layout.fillWidth: true
        onAllBookingsClicked: Navigator.push("Tickets", { form: "mobile" })
    }

    Repeater {
        model: upcoming.model
        delegate: BookingTicketCard {
            required ticket
            Layout.fillWidth: true
            form: "mobile"
        }
    }
}
