import QtQuick
import QtQuick.Controls
import Tesmor

// The bookings panel: the heading "Bookings" and a ticket card per record. A list view makes
// only the cards in sight (and a little beyond) and reuses them as it scrolls, so a day of
// thousands of bookings costs what a screenful does.
// This file has no "pragma ComponentBehavior: Bound": with it, Qt 6.4's ListView makes no header
// at all. The delegate therefore reaches the panel's `mode` through an unbound id.
ListView {
    id: root

    /// The records: a TicketListModel (role "ticket").
    property alias bookings: root.model
    /// The form handed to each card: "desktop" or "mobile".
    property string mode: "desktop"

    clip: true
    spacing: Theme.unit * 0.8 // the header's bottomPadding matches
    reuseItems: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    header: Text {
        objectName: "bookingHeader"
        text: "Bookings"
        color: Theme.primaryText
        font.pixelSize: Theme.headingSize
        font.bold: true
        bottomPadding: Theme.unit * 0.8
    }

    delegate: BookingTicketCard {
        required ticket
        width: ListView.view.width
        form: root.mode // qmllint disable unqualified
    }
}
