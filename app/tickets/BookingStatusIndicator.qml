import QtQuick
import Tesmor

// The 10 × 10 status dot of a ticket; follows the ticket it is given.
Rectangle {
    id: dot

    property var ticket: ({})

    width: 10
    height: 10
    radius: 5
    color: state.color

    BookingStatusIndicatorState {
        id: state
        ticket: dot.ticket
    }
}
