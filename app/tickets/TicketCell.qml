import QtQuick
import Tesmor

// One cell of a ticket grid: a desktop ticket card with a small gap around it.
Item {
    id: cell

    required property var ticket
    property string form: "desktop"

    BookingTicketCard {
        anchors.fill: parent
        anchors.margins: Theme.unit * 0.35
        ticket: cell.ticket
        form: cell.form
    }
}
