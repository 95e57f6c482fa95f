import QtQuick
import QtQuick.Controls
import Tesmor

// The bookings panel: the heading "Bookings" and a ticket card per record. A list view makes
// only the cards in sight (and a little beyond) and reuses them as it scrolls, so a day of
// thousands of bookings costs what a screenful does.
// This file has no "pragma ComponentBehavior: Bound": with it, Qt 6.4's ListView makes no header
// at all. The footer and the cards therefore reach the panel through the attached ListView.view.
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
    /// The width the cards leave to the scroll bar.
    readonly property real scrollBarLane: scrollBar.width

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
        readonly property BookingPanel panel: ListView.view as BookingPanel
        width: panel ? panel.width : 0
        height: visible ? implicitHeight : 0
        visible: panel !== null && panel.count === 0 && !panel.loading
        text: "No bookings on this day."
        color: Theme.tertiary
        font.pixelSize: Theme.bodySize
        wrapMode: Text.Wrap
    }

    delegate: BookingTicketCard {
        required ticket
        readonly property BookingPanel panel: ListView.view as BookingPanel
        width: panel ? panel.width - panel.scrollBarLane : 0
        form: panel ? panel.mode : "desktop"
    }
}
