import QtQuick
import QtQuick.Layouts
import Tesmor

// The collection sheet of one pending charge: the charge, the split of it over cash, mobile
// money and card (the payment options sheet in its "pay debt" mode) and "Collect Payment".
// It starts with an empty split every time it opens; it closes after a collection, and stays
// open with its split when the server refuses.
BottomSheet {
    id: sheet

    readonly property PayDebtState debtState: debt

    /// The changed payments entry for the entry at `index`.
    signal collected(int index, var entry)

    objectName: "payDebt"
    maximumWidth: Theme.unit * 46

    /// Opens the sheet for a pending record of the entry at `index`.
    function openFor(record, index) {
        debt.begin(record, index)
        sheet.open()
    }

    PayDebtState {
        id: debt
        objectName: "payDebtState"
        app: App
        onCollected: (index, entry) => sheet.collected(index, entry)
        onCloseRequested: sheet.close()
    }

    SheetCard {
        width: parent.width

        ColumnLayout {
            width: parent.width
            spacing: Theme.unit * 0.8

            SheetBar {
                Layout.fillWidth: true
                title: qsTr("Collect Payment")
                sheet: sheet
            }
            Text {
                Layout.fillWidth: true
                text: qsTr("Select the payment option")
                color: Theme.tertiary
                font.pixelSize: Theme.bodySize
                font.weight: Font.Light
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "currentCharge"
                Layout.fillWidth: true
                text: qsTr("Current Ticket charge: TZS %1").arg(debt.amountText)
                color: Theme.tertiary
                font.pixelSize: Theme.bodySize
                font.bold: true
                wrapMode: Text.Wrap
            }
            PaymentOptionPanel {
                Layout.fillWidth: true
                split: debt.paymentOptions
                onSelectRequested: options.open()
            }
            Item {
                Layout.fillWidth: true
                Layout.topMargin: Theme.unit * 0.4
                implicitHeight: collect.implicitHeight

                FadingLoader {
                    anchors.centerIn: parent
                    visible: debt.loading
                }
                MainButton {
                    id: collect
                    objectName: "collectPaymentButton"
                    width: parent.width
                    visible: !debt.loading
                    text: qsTr("Collect Payment")
                    iconName: "payments"
                    onClicked: debt.collectPayment()
                }
            }
        }
    }

    PaymentOptions {
        id: options
        mode: debt.mode
        total: debt.amount
        onSubmitted: (split) => debt.addToPaymentOptions(split)
    }
}
