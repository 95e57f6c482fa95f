import QtQuick
import QtQuick.Dialogs
import QtQuick.Window
import Tesmor

// The ticket view: always the ticket in focus (TicketData). The mobile form below 500 pixels of
// window width, the desktop form (a panel of a third and a half of the window) above, tablet
// included. Holds the state with its actions, the two confirmation dialogs and the receipt's
// save dialog.
Item {
    id: root

    /// The animated dialog the view was opened in (desktop); null for a pushed page.
    property var dialog: null
    readonly property string layoutForm: LayoutChooser.form(Window.width > 0 ? Window.width : width)
    readonly property Item form: loader.item

    implicitWidth: loader.implicitWidth
    implicitHeight: loader.implicitHeight

    TicketState {
        id: ticketState
        app: App
        onCheckOutConfirmationRequested: message => {
            checkOutDialog.message = message
            checkOutDialog.open()
        }
        onCancelConfirmationRequested: message => {
            cancelDialog.message = message
            cancelDialog.open()
        }
        onReceiptRequested: {
            receiptDialog.selectedFile = ticketState.receiptProposal
            receiptDialog.open()
        }
    }

    TicketTexts {
        id: texts
        ticket: ticketState.ticket
    }

    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: root.layoutForm === "mobile" ? mobileForm : desktopForm
    }

    Component {
        id: desktopForm
        DesktopTicket {
            ticketState: ticketState
            texts: texts
            dialog: root.dialog
        }
    }

    Component {
        id: mobileForm
        MobileTicket {
            ticketState: ticketState
            texts: texts
        }
    }

    ActionConfirmationDialog {
        id: checkOutDialog
        objectName: "checkOutDialog"
        onConfirmed: ticketState.checkOut()
    }

    CancelConfirmationDialog {
        id: cancelDialog
        objectName: "cancelDialog"
        onConfirmed: ticketState.cancelBooking()
    }

    FileDialog {
        id: receiptDialog
        objectName: "receiptDialog"
        title: "Save the receipt"
        fileMode: FileDialog.SaveFile
        defaultSuffix: "pdf"
        nameFilters: ["PDF documents (*.pdf)"]
        onAccepted: ticketState.saveReceipt(selectedFile)
    }
}
