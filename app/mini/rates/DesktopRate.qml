import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tesmor

// The rates mini-app on a desktop: a header and three columns of equal width: the rates, the
// selected room's panel and the bookings of the day tapped in its calendar. "Manage" shows the
// spinner in the two right-hand columns for a moment, then a panel made for the new room.
ColumnLayout {
    id: ratesForm
    objectName: "desktopRate"

    required property RatesState ratesState
    property bool pushed: false

    spacing: Theme.unit

    DesktopRateState {
        id: desktopRate
        objectName: "desktopRateState"
    }

    /// Whether the room column shows a panel (a room is selected and no transition runs).
    readonly property bool panelShown: desktopRate.hasSelection && !desktopRate.transition
    onPanelShownChanged: remakeRoomPanel()

    // Every selection gets a panel made for it: the one of a previous room is dropped while the
    // spinner shows, never updated in place.
    function remakeRoomPanel() {
        if (ratesForm.panelShown)
            roomPanelLoader.setSource("DesktopRoomManagementPanel.qml",
                                      { room: desktopRate.selectedRoom, rate: desktopRate.selectedRate,
                                        ratesState: ratesForm.ratesState })
        else
            roomPanelLoader.source = ""
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: Theme.unit
        Layout.rightMargin: Theme.unit
        Layout.topMargin: Theme.unit
        spacing: Theme.unit * 0.5
        IconButton {
            objectName: "backButton"
            visible: ratesForm.pushed
            iconName: "arrow_back"
            Accessible.name: qsTr("Back")
            onClicked: Navigator.pop()
        }
        Text {
            Layout.fillWidth: true
            text: qsTr("Rates & Rooms Management")
            color: Theme.tertiary
            font.pixelSize: Theme.headingSize
            font.bold: true
        }
        IconTextButton {
            objectName: "addRateHeaderButton"
            text: qsTr("Add Rate")
            iconName: "add"
            onClicked: ratesForm.ratesState.addRate()
        }
    }

    EmptyRates {
        Layout.fillWidth: true
        Layout.margins: Theme.unit * 2
        visible: ratesForm.ratesState.empty
        ratesState: ratesForm.ratesState
    }

    Item {
        Layout.fillHeight: true
        visible: ratesForm.ratesState.empty
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: !ratesForm.ratesState.empty
        Layout.leftMargin: Theme.unit
        Layout.rightMargin: Theme.unit
        Layout.bottomMargin: Theme.unit
        spacing: Theme.unit

        DesktopRateRate {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            ratesState: ratesForm.ratesState
            desktopRate: desktopRate
        }

        Item {
            objectName: "roomColumn"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1

            FadingLoader {
                anchors.centerIn: parent
                visible: desktopRate.transition
            }
            Loader {
                id: roomPanelLoader
                objectName: "roomPanelLoader"
                anchors.fill: parent
                // The day's bookings tapped in the new panel's calendar fill the third column.
                onLoaded: (item as DesktopRoomManagementPanel).bookingsReturned.connect(desktopRate.returnedBookings)
            }
        }

        Item {
            objectName: "bookingsColumn"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1

            FadingLoader {
                anchors.centerIn: parent
                visible: desktopRate.transition
            }
            ListView {
                objectName: "dayBookings"
                anchors.fill: parent
                visible: desktopRate.hasSelection && !desktopRate.transition
                clip: true
                spacing: Theme.unit * 0.8
                topMargin: Theme.unit * 0.3
                bottomMargin: Theme.unit * 0.3
                model: desktopRate.bookings
                boundsBehavior: Flickable.StopAtBounds
                ScrollIndicator.vertical: ScrollIndicator {}
                delegate: BookingTicketCard {
                    required property var modelData
                    x: Theme.unit * 0.3
                    width: Math.min(implicitWidth, ListView.view.width - Theme.unit * 0.6)
                    ticket: modelData
                    form: "desktop"
                }
            }
        }
    }
}
