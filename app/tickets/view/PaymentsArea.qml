pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tesmor

// Charges and payments: the rate charge, the duration and the charge (the total struck through
// when discounted), then one line pair per payment record.
ColumnLayout {
    id: root

    required property TicketTexts texts

    spacing: Theme.unit * 0.5

    SectionHeading { text: qsTr("Charges") }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.unit

        LabelledValue {
            Layout.fillWidth: true
            value: root.texts.chargeRateText
            label: qsTr("Rate")
        }
        LabelledValue {
            value: root.texts.durationText
            label: qsTr("Duration")
        }
        ColumnLayout {
            spacing: Theme.unit * 0.15
            RowLayout {
                spacing: Theme.unit * 0.4
                Text {
                    objectName: "totalCost"
                    visible: root.texts.discounted
                    text: root.texts.totalCostText
                    color: Theme.greyText
                    font.pixelSize: Theme.smallSize
                    font.strikeout: true
                }
                Text {
                    objectName: "charge"
                    text: root.texts.chargeText
                    color: Theme.tertiary
                    font.pixelSize: Theme.smallSize
                    font.bold: true
                }
            }
            Text {
                objectName: "chargeLabel"
                text: root.texts.chargeLabel
                color: Theme.greyText
                font.pixelSize: Theme.tinySize
            }
        }
    }

    SectionHeading { text: qsTr("Payments") }

    Repeater {
        model: root.texts.payments

        ColumnLayout {
            id: tile
            required property var modelData
            Layout.fillWidth: true
            spacing: Theme.unit * 0.1

            RowLayout {
                Layout.fillWidth: true
                Text { Layout.fillWidth: true; text: tile.modelData.statusLine; color: Theme.tertiary; font.pixelSize: Theme.smallSize; elide: Text.ElideRight }
                Text { text: tile.modelData.amountText; color: Theme.tertiary; font.pixelSize: Theme.smallSize; font.bold: true }
            }
            RowLayout {
                Layout.fillWidth: true
                Text { Layout.fillWidth: true; text: tile.modelData.channelText; color: Theme.greyText; font.pixelSize: Theme.tinySize; elide: Text.ElideRight }
                Text { text: tile.modelData.identity; color: Theme.greyText; font.pixelSize: Theme.tinySize }
            }
        }
    }
}
