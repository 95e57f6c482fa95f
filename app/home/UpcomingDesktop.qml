import QtQuick
import QtQuick.Layouts
import Tesmor

// The first four tickets of the list in a two-column grid; "All Bookings" opens the bookings
// page in a dialog near the top of the window.
// Not "pragma ComponentBehavior: Bound": Qt 6.4 will not make a bound inline component from a
// Loader inside a popup, so the components below reach no outer id: the cells size themselves
// through the attached GridView.view.
ColumnLayout {
    id: root

    spacing: Theme.unit * 0.6

    SharedTicketList {
        id: upcoming
        app: App
        limit: 4
    }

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
        model: upcoming.model
        delegate: TicketCell {
            readonly property GridView view: GridView.view as GridView
            width: view ? view.cellWidth : 0
            height: view ? view.cellHeight : 0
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
        Loader {
            id: content
            anchors.fill: parent
            active: false
            sourceComponent: Tickets {
                form: "desktop"
            }
        }
    }
}
