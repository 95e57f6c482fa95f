import QtQuick
import Tesmor

// The bookings of the conflict report (CalenderRoomBooked), each a ticket card in the "mobile"
// form between two dividers. Not "pragma ComponentBehavior: Bound": with it, Qt 6.4 leaves a
// list's header, footer and entries unmade inside a dialog. The entries reach the list through
// the attached ListView.view.
ListView {
    id: list

    /// A ticket of the list was opened (in its own dialog, above the report).
    signal ticketOpened()

    clip: true
    spacing: Theme.unit * 0.6
    reuseItems: true

    header: Column {
        width: ListView.view.width
        bottomPadding: Theme.unit * 0.6
        spacing: Theme.unit * 0.4
        Text {
            text: qsTr("Current Bookings.")
            color: Theme.tertiary
            font.pixelSize: Theme.bodySize
            font.weight: Font.DemiBold
        }
        Rectangle {
            objectName: "conflictDividerTop"
            width: parent.width
            height: 1
            color: Theme.alpha(Theme.tertiary, 0.3)
        }
    }
    footer: Item {
        width: ListView.view.width
        height: Theme.unit * 1.2
        Rectangle {
            objectName: "conflictDividerBottom"
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.alpha(Theme.tertiary, 0.3)
        }
    }

    delegate: BookingTicketCard {
        required property var modelData
        required property int index
        objectName: "conflictCard-" + index
        width: ListView.view.width
        ticket: modelData
        form: "mobile"
        // The booking sheet under this report stays open with what was typed: a page
        // pushed beneath it would not be seen, so the ticket opens in its dialog above,
        // on a phone as well.
        openForm: "desktop"
        onOpened: (ListView.view as ConflictList).ticketOpened()
    }
}
