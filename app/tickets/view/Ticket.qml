import QtQuick
import QtQuick.Dialogs
import Tesmor

// The ticket view: always the ticket in focus (TicketData). In its dialog, the desktop form (a
// panel of a third and a half of the window, as wide as a phone allows) with the close button
// that closes the dialog: on a phone too, where the view opens in a dialog above a sheet that
// stays open (the conflict report of the booking form). A pushed page is always the mobile form,
// whatever the width: it has the page's back arrow, where the desktop panel's close button would
// have no dialog to close. Holds the state with its actions, the two confirmation dialogs and the
// receipt's save dialog.
// No "pragma ComponentBehavior: Bound" here: Qt 6.4's Loader refuses to make a bound form once
// the view itself was made by a component (the dialog). The loader therefore makes the forms
// from their files with their properties handed in.
Item {
    id: root

    /// The animated dialog the view was opened in (desktop); null for a pushed page.
    property var dialog: null

    implicitWidth: loader.implicitWidth
    implicitHeight: loader.implicitHeight

    TicketState {
        id: viewState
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
            receiptDialog.currentFolder = FileDialogs.saveFolder()
            receiptDialog.selectedFile = viewState.receiptProposal
            receiptDialog.show()
        }
        onReassignRoomRequested: form => reassignDialog.openFor(form)
        onExtendStayRequested: extendSheet.open()
        onRescheduleRequested: rescheduleSheet.open()
    }

    TicketTexts {
        id: viewTexts
        ticket: viewState.ticket
    }

    Loader {
        id: loader
        anchors.fill: parent
    }

    // The form gets the state and texts as it is made (its required properties): the phone's
    // page without a dialog, the desktop panel in one. A new dialog for the panel is handed on.
    property bool formWanted: false
    function makeForm() {
        if (!formWanted)
            return
        const panel = loader.item as DesktopTicket
        if (root.dialog !== null && panel !== null) {
            panel.dialog = root.dialog
            return
        }
        if (root.dialog === null)
            loader.setSource("MobileTicket.qml", { ticketState: viewState, texts: viewTexts })
        else
            loader.setSource("DesktopTicket.qml",
                             { ticketState: viewState, texts: viewTexts, dialog: root.dialog })
    }
    onDialogChanged: makeForm()
    Component.onCompleted: {
        formWanted = true
        makeForm()
    }

    ActionConfirmationDialog {
        id: checkOutDialog
        objectName: "checkOutDialog"
        onConfirmed: viewState.checkOut()
    }

    CancelConfirmationDialog {
        id: cancelDialog
        objectName: "cancelDialog"
        onConfirmed: viewState.cancelBooking()
    }

    ReassignRoomDialog {
        id: reassignDialog
    }

    TicketChangeSheet {
        id: extendSheet
        objectName: "extendStaySheet"
        form: Component {
            ExtendStay {}
        }
    }

    TicketChangeSheet {
        id: rescheduleSheet
        objectName: "rescheduleSheet"
        form: Component {
            RescheduleBooking {}
        }
    }

    AppFileDialog {
        id: receiptDialog
        objectName: "receiptDialog"
        title: qsTr("Save the receipt")
        purpose: qsTr("save the receipt")
        fileMode: FileDialog.SaveFile
        defaultSuffix: "pdf"
        nameFilters: [qsTr("PDF documents (*.pdf)")]
        onAccepted: viewState.saveReceipt(selectedFile)
    }
}
