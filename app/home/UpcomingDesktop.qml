import QtQuick
import QtQuick.Layouts
import Tesmor

// The first four tickets of the list in a two-column grid; "All Bookings" opens the bookings
// page in a dialog near the top of the window.
ColumnLayout {
    id: root

    spacing: Theme.unit * 0.6

    UpcomingHeader {
        Layout.fillWidth: true
        onAllBookingsClicked: ticketsDialog.open()
    }

    GridView {
        id: grid
        objectName: "upcomingGrid"
        Layout.fillWidth: true
        Layout.fillHeight: true
        interactive: false
        clip: true
        cellWidth: width / 2
        cellHeight: cellWidth / 2.7
        model: TicketListModel {
            tickets: TicketsData.tickets
            limit: 4
        }
        delegate: TicketCell {
            width: grid.cellWidth
            height: grid.cellHeight
        }
    }

    AnimatedDialog {
        id: ticketsDialog
        objectName: "ticketsDialog"
        topMargin: Theme.unit
        maximumWidth: Theme.unit * 95
        implicitWidth: maximumWidth
        implicitHeight: parent ? parent.height * 0.9 : 0
        onAboutToShow: content.active = true
        onClosed: content.active = false
        contentItem: Loader {
            id: content
            active: false
            sourceComponent: Tickets {
                form: "desktop"
                onCloseRequested: ticketsDialog.close()
            }
        }
    }
}
