import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tesmor

// The room page pushed from a room card's "Manage" on a phone: "Room: " and the name it was
// opened with, a back arrow, and the room's update form with its calendar below, scrolling
// together. On a wider window the same column stays centred at a readable width. It stays open
// when the rates list underneath reloads.
Rectangle {
    id: page

    property var room: ({})
    /// The rate the room belongs to.
    property var rate: ({})
    property RatesState ratesState: null

    objectName: "roomPage"
    color: Theme.background

    RoomPanelState {
        id: panelState
        room: page.room
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.unit * 0.5
            spacing: Theme.unit * 0.5
            IconButton {
                objectName: "backButton"
                iconName: "arrow_back"
                Accessible.name: qsTr("Back")
                onClicked: Navigator.pop()
            }
            Text {
                objectName: "roomPageTitle"
                Layout.fillWidth: true
                text: panelState.title
                color: Theme.tertiary
                font.pixelSize: Theme.headingSize
                font.bold: true
                elide: Text.ElideRight
            }
        }

        Flickable {
            id: scroller
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: width
            contentHeight: management.implicitHeight + 2 * Theme.unit
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}

            RoomManagement {
                id: management
                width: Math.min(scroller.width - 2 * Theme.unit, Theme.unit * 40)
                x: (scroller.width - width) / 2
                y: Theme.unit
                room: page.room
                rate: page.rate
                ratesState: page.ratesState
                content: panelState.content
                form: "mobile"
            }
        }
    }
}
