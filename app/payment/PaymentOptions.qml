pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tesmor

// The payment split sheet: how `total` is paid over cash, mobile money, card and (except when
// paying a debt) debt. It starts afresh every time it opens; a confirmed split is handed back
// through `submitted` and the sheet closes; amounts that do not add up leave it open.
BottomSheet {
    id: sheet

    /// "new booking", "extend stay" or "pay debt".
    property string mode: "new booking"
    /// The amount to split.
    property real total: 0
    readonly property PaymentOptionsState options: optionsState

    /// The split map: "cash", "mobile", "card", "debt", each {"amount", "mode", "selection"}.
    signal submitted(var split)

    objectName: "paymentOptions"
    maximumWidth: Theme.unit * 46

    onAboutToShow: {
        optionsState.mode = sheet.mode
        optionsState.total = sheet.total
        optionsState.initialTexts()
    }

    PaymentOptionsState {
        id: optionsState
        app: App
        onSubmitted: (split) => {
            sheet.close()
            sheet.submitted(split)
        }
    }

    SheetCard {
        width: parent.width

        ColumnLayout {
            width: parent.width
            spacing: Theme.unit * 0.8

            SheetBar {
                Layout.fillWidth: true
                title: qsTr("Select Payment Option")
                sheet: sheet
            }
            Text {
                Layout.fillWidth: true
                text: qsTr("Select payment options and split payment across different payment methods")
                color: Theme.tertiary
                font.pixelSize: Theme.bodySize
                wrapMode: Text.Wrap
            }
            RowLayout {
                spacing: Theme.unit * 0.3
                Text {
                    Layout.alignment: Qt.AlignBaseline
                    text: qsTr("Payable Amount: ")
                    color: Theme.tertiary
                    font.pixelSize: Theme.bodySize
                    font.bold: true
                }
                Text {
                    Layout.alignment: Qt.AlignBaseline
                    text: "TZS"
                    color: Theme.tertiary
                    font.pixelSize: Theme.tinySize
                }
                Text {
                    Layout.alignment: Qt.AlignBaseline
                    objectName: "payableAmount"
                    text: optionsState.totalText
                    color: Theme.tertiary
                    font.pixelSize: Theme.bodySize
                    font.bold: true
                }
            }

            Repeater {
                model: optionsState.methods.length
                delegate: PaymentMethodBox {
                    required property int index
                    Layout.fillWidth: true
                    options: optionsState
                    entry: optionsState.methods[index]
                }
            }

            MainButton {
                objectName: "paymentContinue"
                Layout.fillWidth: true
                Layout.topMargin: Theme.unit * 0.5
                text: qsTr("Continue")
                iconName: "arrow_forward"
                onClicked: optionsState.submitPaymentOptions()
            }
        }
    }
}
