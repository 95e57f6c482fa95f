import QtQuick
import QtQuick.Layouts
import Tesmor

// Booking info: the rate's pictures as on the ticket card, the stay's dates, the nights and the
// booking's charge, the status with its dot and the room.
Item {
    id: root

    required property var ticket
    required property TicketTexts texts

    implicitHeight: Math.max(pictures.visible ? pictures.implicitHeight : 0, lines.implicitHeight)
                    + 1.6 * Theme.unit

    BookingTicketCardState {
        id: card
        ticket: root.ticket
        imageBase: App.settings.imageBase
    }

    SoftShadow {
        anchors.fill: panel
        boxRadius: panel.radius
        offsetY: 2
    }

    Rectangle {
        id: panel
        anchors.fill: parent
        radius: Theme.unit
        color: Theme.secondary
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.unit * 0.8
        spacing: Theme.unit * 0.9

        StackedImages {
            id: pictures
            Layout.alignment: Qt.AlignVCenter
            count: card.imageCount
            first: card.firstImage
            second: card.secondImage
            visible: card.imageCount > 0
        }

        ColumnLayout {
            id: lines
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: Theme.unit * 0.35

            Text {
                objectName: "stayDates"
                Layout.fillWidth: true
                text: root.texts.stayText
                color: Theme.tertiary
                font.pixelSize: Theme.bodySize
                font.bold: true
                elide: Text.ElideRight
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.unit * 0.5
                Text {
                    text: root.texts.nightsText
                    color: Theme.tertiary
                    font.pixelSize: Theme.smallSize
                }
                Text {
                    objectName: "rateCharge"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignRight
                    text: root.texts.rateChargeText
                    color: Theme.tertiary
                    font.pixelSize: Theme.smallSize
                    elide: Text.ElideRight
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.unit * 0.4
                BookingStatusIndicator {
                    objectName: "infoDot"
                    ticket: root.ticket
                }
                Text {
                    objectName: "statusText"
                    Layout.fillWidth: true
                    text: root.texts.statusText
                    color: Theme.tertiary
                    font.pixelSize: Theme.smallSize
                }
                MaterialIcon {
                    name: "hotel"
                    color: Theme.primaryText
                    size: Theme.unit
                }
                Text {
                    text: root.texts.roomText
                    color: Theme.tertiary
                    font.pixelSize: Theme.smallSize
                }
            }
        }
    }
}
