import QtQuick
import QtQuick.Layouts
import Tesmor

// The first two tickets of the list, one under the other; "All Bookings" pushes the bookings
// page.
ColumnLayout {
    id: root

    spacing: Theme.unit * 0.6

    UpcomingHeader {
        Layout.fillWidth: true
        onAllBookingsClicked: Navigator.push("Tickets", { form: "mobile" })
    }

    Repeater {
        model: TicketListModel {
            tickets: TicketsData.tickets
            limit: 2
        }
        delegate: BookingTicketCard {
            required ticket
            Layout.fillWidth: true
            form: "mobile"
        }
    }
}
