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
    /// While the day's bookings are on their way the panel does not yet say there are none.
    property bool loading: false

    clip: true
    spacing: Theme.unit * 0.8 // the header's bottomPadding matches
    reuseItems: true
    boundsBehavior: Flickable.StopAtBounds
    // The cards leave the scroll bar a lane of its own, so it never covers their right edge.
    ScrollBar.vertical: ScrollBar { id: scrollBar }

    header: Text {
        objectName: "bookingHeader"
        text: "Bookings"
        color: Theme.primaryText
        font.pixelSize: Theme.headingSize
        font.bold: true
        bottomPadding: Theme.unit * 0.8
    }

    // An empty day says so instead of leaving a blank column.
    footer: Text {
        objectName: "noBookingsText"
        width: ListView.view ? ListView.view.width : 0
        height: visible ? implicitHeight : 0
        visible: root.count === 0 && !root.loading // qmllint disable unqualified
        text: "No bookings on this day."
        color: Theme.tertiary
        font.pixelSize: Theme.bodySize
        wrapMode: Text.Wrap
    }

    delegate: BookingTicketCard {
        required ticket
        width: ListView.view.width - scrollBar.width // qmllint disable unqualified
        form: root.mode // qmllint disable unqualified
    }
}
