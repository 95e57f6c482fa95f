pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tesmor

// The "Bookings" page: every ticket of the shared list, as a three-column grid ("desktop", in a
// dialog) or one column ("mobile", a pushed page); "Refresh" fetches the list again.
Item {
    id: root

    /// "desktop" or "mobile".
    property string form: "desktop"
    /// Whether the page was pushed (a back arrow leads back).
    property bool pushed: form !== "desktop"

    signal closeRequested()

    implicitWidth: Theme.unit * 40
    implicitHeight: Theme.unit * 40

    TicketsState {
        id: state
        objectName: "ticketsState"
        app: App
        form: root.form
    }

    SharedTicketList {
        id: tickets
        app: App
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
        visible: root.pushed
    }

    RowLayout {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: Theme.unit
        anchors.rightMargin: Theme.unit
        height: Theme.unit * 3.6
        spacing: Theme.unit * 0.6

        IconButton {
            objectName: "ticketsBackButton"
            visible: root.pushed
            iconName: "arrow_back"
            iconColor: Theme.primaryText
            iconSize: Theme.unit * 1.6
            Accessible.name: qsTr("Back")
            onClicked: {
                root.closeRequested()
                Navigator.pop()
            }
        }
        Text {
            Layout.fillWidth: true
            text: qsTr("Bookings")
            color: Theme.tertiary
            font.pixelSize: Theme.headingSize
            font.bold: true
            elide: Text.ElideRight
        }
        Text {
            objectName: "ticketsDate"
            text: state.dateText
            color: Theme.tertiary
            font.pixelSize: Theme.smallSize
        }
        AbstractButton {
            id: refresh
            objectName: "refreshButton"
            Accessible.name: qsTr("Refresh")
            leftPadding: Theme.unit * 0.5
            rightPadding: Theme.unit * 0.5
            implicitHeight: Theme.unit * 2.2
            onClicked: state.getTickets()
            background: Rectangle {
                radius: Theme.unit * 0.5
                color: refresh.hovered ? Theme.alpha(Theme.primary, 0.12) : "transparent"
            }
            contentItem: RowLayout {
                spacing: Theme.unit * 0.3
                MaterialIcon {
                    name: "refresh"
                    color: Theme.primaryText
                    size: Theme.unit * 1.2
                }
                Text {
                    text: qsTr("Refresh")
                    color: Theme.primaryText
                    font.pixelSize: Theme.smallSize
                    font.bold: true
                }
            }
        }
    }

    FadingLoader {
        objectName: "ticketsLoader"
        anchors.centerIn: body
        visible: state.loading
    }

    Item {
        id: body
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.margins: Theme.unit * 0.5
        visible: !state.loading

        GridView {
            id: grid
            objectName: "ticketsGrid"
            anchors.fill: parent
            visible: root.form === "desktop"
            clip: true
            reuseItems: true
            boundsBehavior: Flickable.StopAtBounds
            // The cells leave the scroll bar a lane of its own beside the last column.
            ScrollBar.vertical: ScrollBar { id: gridBar }
            cellWidth: (width - gridBar.width) / 3
            // 3.8 times as wide as high, but never lower than a card.
            cellHeight: Math.max(cellWidth / 3.8, Theme.unit * 8.4)
            model: root.form === "desktop" ? tickets.model : null
            delegate: TicketCell {
                width: grid.cellWidth
                height: grid.cellHeight
            }
        }

        ListView {
            id: column
            objectName: "ticketsList"
            anchors.fill: parent
            visible: root.form !== "desktop"
            clip: true
            spacing: Theme.unit * 0.8
            reuseItems: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { id: listBar }
            model: root.form !== "desktop" ? tickets.model : null
            delegate: BookingTicketCard {
                required ticket
                width: ListView.view.width - listBar.width
                form: root.form
            }
        }
    }
}
