import QtQuick
import QtQuick.Layouts
import Tesmor

// The discount sheet of the booking form: the payable amount and a "New Price" field. A price
// not above the cost is applied and the sheet closes; otherwise the sheet stays open.
BottomSheet {
    id: sheet

    required property CreateBookingState booking

    objectName: "discountSheet"

    onAboutToShow: newPrice.text = ""

    SheetCard {
        width: parent.width

        ColumnLayout {
            width: parent.width
            spacing: Theme.unit * 0.8

            SheetBar {
                Layout.fillWidth: true
                title: qsTr("Discount Room Price")
                sheet: sheet
            }
            Text {
                Layout.fillWidth: true
                text: qsTr("Enter new discounted price, price can not exceed current costs, check with your properties policies in regards to discount offerings")
                color: Theme.tertiary
                font.pixelSize: Theme.bodySize
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "payableAmount"
                Layout.fillWidth: true
                text: qsTr("Payable Amount: TZS %1").arg(sheet.booking.costText)
                color: Theme.tertiary
                font.pixelSize: Theme.bodySize
                font.bold: true
            }
            InputField {
                id: newPrice
                objectName: "newPriceField"
                Layout.fillWidth: true
                label: qsTr("New Price")
                iconName: "sell"
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                errorText: sheet.booking.discountError
                onAccepted: apply.clicked()
            }
            Item {
                Layout.fillWidth: true
                implicitHeight: apply.implicitHeight
                FadingLoader {
                    anchors.centerIn: parent
                    visible: sheet.booking.bookingLoading
                }
                MainButton {
                    id: apply
                    objectName: "discountContinue"
                    width: parent.width
                    visible: !sheet.booking.bookingLoading
                    text: qsTr("Continue")
                    iconName: "arrow_forward"
                    onClicked: if (sheet.booking.makeTheDiscount(newPrice.text)) sheet.close()
                }
            }
        }
    }
}
