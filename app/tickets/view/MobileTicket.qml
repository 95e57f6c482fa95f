import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tesmor

// The ticket view's mobile form: a page with the bar "Booking", the code in bold and its status
// dot, and the sections scrolling below.
Page {
    id: root

    required property TicketState ticketState
    required property TicketTexts texts

    objectName: "mobileTicket"
    background: Rectangle { color: Theme.background }

    header: ToolBar {
        Material.background: Theme.background
        Material.elevation: 0
        RowLayout {
            anchors.fill: parent
            anchors.rightMargin: Theme.unit
            spacing: Theme.unit * 0.5

            IconButton {
                objectName: "backButton"
                iconName: "arrow_back"
                Accessible.name: qsTr("Back")
                onClicked: Navigator.pop()
            }
            Text {
                Layout.fillWidth: true
                text: qsTr("Booking")
                color: Theme.tertiary
                font.pixelSize: Theme.headingSize
                font.bold: true
            }
            Text {
                objectName: "barIdentity"
                text: root.texts.identity
                color: Theme.tertiary
                font.pixelSize: Theme.bodySize
                font.bold: true
            }
            BookingStatusIndicator {
                objectName: "barDot"
                ticket: root.ticketState.ticket
            }
        }
    }

    Flickable {
        id: flick
        anchors.fill: parent
        anchors.margins: Theme.unit
        contentHeight: sections.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        TicketSections {
            id: sections
            width: flick.width
            ticketState: root.ticketState
            texts: root.texts
            form: "mobile"
        }
    }
}
