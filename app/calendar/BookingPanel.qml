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
        text: qsTr("Bookings")
        color: Theme.primaryText
        font.pixelSize: Theme.headingSize
        font.bold: true
        bottomPadding: Theme.unit * 0.8
    }

    // An empty day says so instead of leaving a blank column.
    // The note sits in an item that takes its height, so the note's own height is never set
    // from its implicit height (a binding loop while the panel lays out).
    footer: Item {
        id: footerItem
        readonly property BookingPanel panel: ListView.view as BookingPanel
        readonly property bool empty: panel !== null && panel.count === 0 && !panel.loading
        width: panel ? panel.width : 0
        height: empty ? note.implicitHeight : 0

        Text {
            id: note
            objectName: "noBookingsText"
            width: footerItem.width
            visible: footerItem.empty
            text: qsTr("No bookings on this day.")
            color: Theme.tertiary
            font.pixelSize: Theme.bodySize
            wrapMode: Text.Wrap
        }
    }

    delegate: BookingTicketCard {
        required ticket
        readonly property BookingPanel panel: ListView.view as BookingPanel
        width: panel ? panel.width - panel.scrollBarLane : 0
        form: panel ? panel.mode : "desktop"
    }
}
