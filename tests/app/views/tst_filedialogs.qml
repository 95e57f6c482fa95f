import QtQuick
import QtQuick.Controls
import QtTest
import Tesmor

// The three file dialogs as the screens open them, against the demo server: the report's
// "Export CSV", the ticket view's "Receipt" and the scanner's "Open Picture". Each is made and
// shown (no error notice), the save dialogs start in a folder that exists and save there, the
// picture dialog among the user's pictures.
TestCase {
    id: test
    name: "FileDialogs"
    when: windowShown
    visible: true
    width: 1575
    height: 900

    StackView { id: stack; anchors.fill: parent; initialItem: Item {} }
    TicketOpener { id: opener; stack: stack }

    Component { id: reportComponent; Report {} }
    Component { id: expressComponent; ExpressCheck { width: 700 } }
    Component { id: ticketsComponent; TicketsState { app: App } }
    Component {
        id: signInState
        AuthenticationState { app: App }
    }
    Component { id: spy; SignalSpy {} }

    function initTestCase() {
        const login = createTemporaryObject(signInState, test)
        login.phoneNumber = demoOwner.phone
        login.password = demoOwner.password
        login.login()
        tryCompare(login, "loading", false, 20000)
        verify(EmployeeData.employee.token !== undefined)
    }

    function child(root, name) {
        const found = findChild(root, name)
        verify(found, name)
        return found
    }

    // The newest notice of `kind` since `since` notices were shown, or "".
    function noticeSince(shown, since, kind) {
        for (let i = shown.count - 1; i >= since; --i) {
            if (shown.signalArguments[i][1] === kind)
                return shown.signalArguments[i][0]
        }
        return ""
    }

    function test_reportExportSavesInAFolderThatExists() {
        const shown = createTemporaryObject(spy, test, { target: Notices, signalName: "noticeShown" })
        const page = createTemporaryObject(reportComponent, test, { width: test.width, height: test.height })
        const report = child(page, "reportState")
        tryVerify(() => !report.loading && report.hasReport, 20000)
        const dialog = child(page, "reportSaveDialog")
        for (let round = 0; round < 2; ++round) {
            const before = shown.count
            // The header's "Export CSV" asks the state, which asks the page for the dialog.
            report.requestExport()
            tryVerify(() => dialog.visible)
            compare(noticeSince(shown, before, "error"), "")
            // The folder the dialog opens in exists (these tests have no Documents folder).
            compare(dialog.currentFolder, FileDialogs.saveFolder())
            verify(String(dialog.selectedFile).startsWith(String(FileDialogs.saveFolder()) + "/"))
            if (round === 0) {
                dialog.reject()
                tryVerify(() => !dialog.visible)
                continue
            }
            dialog.accept()
            tryVerify(() => !dialog.visible)
            tryVerify(() => noticeSince(shown, before, "success").startsWith("Report saved as "))
        }
    }

    function test_receiptSavesInAFolderThatExists() {
        const tickets = createTemporaryObject(ticketsComponent, test)
        tickets.getTickets()
        tryVerify(() => !tickets.loading && TicketsData.tickets.length > 0, 20000)
        TicketData.updateTicketData(TicketsData.tickets[0])
        const shown = createTemporaryObject(spy, test, { target: Notices, signalName: "noticeShown" })
        Navigator.openTicket("desktop")
        let ticketDialog = null
        tryVerify(() => (ticketDialog = findChild(opener, "ticketDialog")) !== null && ticketDialog.opened)
        const view = findChild(ticketDialog.contentItem, "desktopTicket").parent.parent
        const dialog = child(view, "receiptDialog")
        for (let round = 0; round < 2; ++round) {
            const before = shown.count
            const menu = child(view, "ticketMenu")
            child(view, "ticketMenuButton").clicked()
            tryVerify(() => menu.opened)
            let entry = null
            for (let i = 0; i < menu.count; ++i) {
                if (menu.itemAt(i).objectName === "menu_receipt")
                    entry = menu.itemAt(i)
            }
            verify(entry !== null, "Receipt is offered")
            entry.triggered()
            menu.close()
            tryVerify(() => dialog.visible)
            compare(noticeSince(shown, before, "error"), "")
            compare(dialog.currentFolder, FileDialogs.saveFolder())
            verify(String(dialog.selectedFile).startsWith(String(FileDialogs.saveFolder()) + "/"))
            if (round === 0) {
                dialog.reject()
                tryVerify(() => !dialog.visible)
                continue
            }
            dialog.accept()
            tryVerify(() => !dialog.visible)
            tryCompare(shown, "count", before + 1)
            compare(noticeSince(shown, before, "success"), "The receipt was saved")
        }
        ticketDialog.close()
        tryVerify(() => findChild(opener, "ticketDialog") === null)
    }

    // The scanner opens in its dialog from the express check panel; without a camera it offers
    // a picture file. Pressing inside the file dialog leaves the scanner (and the dialog) alive.
    function test_scannerOpensThePictureDialog() {
        const shown = createTemporaryObject(spy, test, { target: Notices, signalName: "noticeShown" })
        const express = createTemporaryObject(expressComponent, test)
        const scannerDialog = child(express, "scannerDialog")
        for (let round = 0; round < 2; ++round) {
            mouseClick(child(express, "qrButton"))
            tryVerify(() => scannerDialog.opened)
            let scanner = null
            tryVerify(() => (scanner = findChild(scannerDialog.contentItem, "bookingIdScanner")) !== null)
            const dialog = scanner.pictureDialog
            if (round === 0)
                compare(dialog.currentFolder, FileDialogs.picturesFolder())
            mouseClick(child(scanner, "openPictureButton"))
            tryVerify(() => dialog.visible)
            compare(shown.count, 0)
            // A press in the middle of the window lands on the file dialog.
            mousePress(test, test.width / 2, test.height / 2)
            mouseRelease(test, test.width / 2, test.height / 2)
            wait(50)
            verify(dialog.visible)
            dialog.reject()
            tryVerify(() => !dialog.visible)
            scannerDialog.close()
            tryVerify(() => !scannerDialog.visible)
        }
    }
}
