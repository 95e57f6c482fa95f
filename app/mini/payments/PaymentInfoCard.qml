pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tesmor

// One booking with its charges: the booking panel (code, nights, charge, status and stay), then
// one box per payment record. A record whose status is "Pending" is red-marked and offers
// "Collect Payment"; any other is blue-marked.
Rectangle {
    id: card

    /// The payments entry: {"booking", "tickets"}.
    property var cardEntry: ({})
    readonly property PaymentInfoCardState texts: cardTexts

    /// "Collect Payment" on a pending record.
    signal collectRequested(var record)

    implicitHeight: column.implicitHeight + Theme.unit * 1.6
    radius: Theme.unit * 0.8
    color: "transparent"
    border.width: 1
    border.color: Theme.alpha(Theme.tertiary, 0.3)

    PaymentInfoCardState {
        id: cardTexts
        entry: card.cardEntry
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.unit * 0.8
        spacing: Theme.unit * 0.4

        Text {
            objectName: "bookingIdentity"
            Layout.fillWidth: true
            text: cardTexts.identityText
            color: Theme.tertiary
            font.pixelSize: Theme.headingSize
            font.weight: Font.Black
            elide: Text.ElideRight
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.alpha(Theme.tertiary, 0.25)
        }
        RowLayout {
            Layout.fillWidth: true
            Text {
                Layout.fillWidth: true
                text: cardTexts.nightsText
                color: Theme.tertiary
                font.pixelSize: Theme.smallSize
                elide: Text.ElideRight
            }
            Text {
                objectName: "bookingCharge"
                text: cardTexts.chargeText
                color: Theme.tertiary
                font.pixelSize: Theme.smallSize
                font.bold: true
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.unit * 0.4
            BookingStatusIndicator {
                ticket: cardTexts.booking
            }
            Text {
                Layout.fillWidth: true
                text: cardTexts.statusText
                color: Theme.tertiary
                font.pixelSize: Theme.smallSize
                elide: Text.ElideRight
            }
            MaterialIcon {
                name: "calendar_month"
                size: Theme.unit
                color: Theme.tertiary
            }
            Text {
                text: cardTexts.datesText
                color: Theme.tertiary
                font.pixelSize: Theme.smallSize
            }
        }

        // A booking has a handful of charges at most.
        Repeater {
            model: cardTexts.records
            delegate: PaymentRecordBox {
                required property var modelData
                Layout.fillWidth: true
                Layout.topMargin: Theme.unit * 0.2
                record: modelData
                onCollectRequested: card.collectRequested(modelData.record)
            }
        }
    }
}
