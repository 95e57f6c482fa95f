import QtQuick
import QtQuick.Layouts
import Tesmor

// The extend-stay sheet: extra days at the booked rate, their total, the payment split of that
// total and "Continue", which sends the extension.
SheetCard {
    id: root

    /// The booking to extend (the ticket in focus when the sheet opened).
    property var ticket: ({})
    /// The sheet to close after the extension.
    property var sheet: null
    readonly property ExtendStayState sheetState: extendState

    objectName: "extendStay"
    width: parent ? parent.width : implicitWidth

    ExtendStayState {
        id: extendState
        app: App
        ticket: root.ticket
        onCloseRequested: {
            if (root.sheet)
                root.sheet.close()
        }
    }

    ColumnLayout {
        width: root.width - 2 * root.padding
        spacing: Theme.unit

        SheetBar {
            Layout.fillWidth: true
            title: qsTr("Extend Stay")
            sheet: root.sheet
        }

        Text {
            Layout.fillWidth: true
            text: qsTr("Enter number of days the guest will be staying")
            color: Theme.tertiary
            font.pixelSize: Theme.bodySize
            font.weight: Font.Light
            wrapMode: Text.Wrap
        }

        Flow {
            Layout.fillWidth: true
            spacing: Theme.unit * 0.3
            Text {
                objectName: "extendRate"
                text: qsTr("Current Rate: %1 Price: ").arg(extendState.rateName)
                color: Theme.tertiary
                font.pixelSize: Theme.bodySize
                font.bold: true
            }
            Text {
                text: "TZS"
                color: Theme.tertiary
                font.pixelSize: Theme.tinySize
                height: parent.children[0].height
                verticalAlignment: Text.AlignBottom
            }
            Text {
                objectName: "extendPrice"
                text: extendState.priceText
                color: Theme.tertiary
                font.pixelSize: Theme.bodySize
            }
        }

        DaysBox {
            Layout.fillWidth: true
            extendState: extendState
        }

        PaymentOptionPanel {
            objectName: "extendPaymentPanel"
            Layout.fillWidth: true
            split: extendState.paymentSplit
            onSelectRequested: {
                paymentOptions.total = extendState.total
                paymentOptions.open()
            }
        }

        Item {
            Layout.fillWidth: true
            implicitHeight: continueButton.implicitHeight

            MainButton {
                id: continueButton
                objectName: "extendContinue"
                width: parent.width
                visible: !extendState.sending
                text: qsTr("Continue")
                onClicked: extendState.extendTheStay()
            }
            FadingLoader {
                anchors.centerIn: parent
                visible: extendState.sending
            }
        }
    }

    PaymentOptions {
        id: paymentOptions
        mode: "extend stay"
        onSubmitted: split => extendState.paymentSplit = split
    }
}
