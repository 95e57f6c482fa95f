pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tesmor

// Every ticket of the shared list, in list order, as desktop cards in a scrolling column. Only
// the cards in sight are made, and they are reused while the list scrolls.
ListView {
    id: root

    objectName: "desktopTickets"
    clip: true
    spacing: Theme.unit * 0.8
    reuseItems: true
    boundsBehavior: Flickable.StopAtBounds
    // The cards leave the scroll bar a lane of its own, so it never covers their right edge.
    ScrollBar.vertical: ScrollBar { id: scrollBar }

    SharedTicketList {
        id: shared
        app: App
    }

    model: shared.model

    delegate: BookingTicketCard {
        required ticket
        width: ListView.view.width - scrollBar.width
        form: "desktop"
    }
}
