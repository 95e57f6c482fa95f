import QtQuick
import QtQuick.Controls
import QtTest
import Tesmor

// The confirmation dialogs and the network dialogs as a user meets them.
Item {
    id: root
    width: 900
    height: 700

    Component { id: cancelDialog; CancelConfirmationDialog {} }
    Component { id: deleteDialog; DeleteConfirmationDialog {} }
    Component { id: actionDialog; ActionConfirmationDialog {} }
    Component { id: networkDialog; NetworkAlertDialog {} }
    Component { id: confirmedSpy; SignalSpy { signalName: "confirmed" } }

    TestCase {
        name: "ConfirmationDialogs"
        when: windowShown

        function init_data() {
            return [
                { tag: "cancel", component: cancelDialog, title: "Confirmation.", confirm: "I know, Continue" },
                { tag: "delete", component: deleteDialog, title: "Delete Confirmation.", confirm: "Delete" },
                { tag: "action", component: actionDialog, title: "Confirmation.", confirm: "Confirm" }
            ]
        }

        function openDialog(data) {
            const dialog = createTemporaryObject(data.component, root, { message: "Cancel booking TSM-1?", itemId: 42 })
            verify(dialog)
            const spy = createTemporaryObject(confirmedSpy, root, { target: dialog })
            dialog.open()
            tryCompare(dialog, "opened", true)
            return { dialog: dialog, spy: spy }
        }

        function test_close_never_confirms_data() { return init_data() }
        function test_close_never_confirms(data) {
            const d = openDialog(data)
            compare(d.dialog.title, data.title)
            const close = findChild(d.dialog.footer, "closeAction")
            compare(close.text, "Close")
            mouseClick(close)
            tryCompare(d.dialog, "visible", false)
            compare(d.spy.count, 0)
        }

        function test_confirm_reports_once_and_closes_data() { return init_data() }
        function test_confirm_reports_once_and_closes(data) {
            const d = openDialog(data)
            const confirm = findChild(d.dialog.footer, "confirmAction")
            compare(confirm.text, data.confirm)
            // A double click lands twice before the closing animation ends.
            mouseClick(confirm)
            mouseClick(confirm)
            tryCompare(d.dialog, "visible", false)
            compare(d.spy.count, 1)
            compare(d.spy.signalArguments[0][0], 42)

            // Opened again, it confirms again: the guard belongs to one showing only.
            d.dialog.open()
            tryCompare(d.dialog, "opened", true)
            mouseClick(findChild(d.dialog.footer, "confirmAction"))
            tryCompare(d.dialog, "visible", false)
            compare(d.spy.count, 2)
        }
    }

    TestCase {
        name: "NetworkDialogs"
        when: windowShown

        function test_kinds_data() {
            return [
                { tag: "failed", kind: "failed", title: "The Request Failed", icon: "warning" },
                { tag: "error", kind: "error", title: "An error occurred", icon: "report" }
            ]
        }
        function test_kinds(data) {
            const dialog = createTemporaryObject(networkDialog, root, { kind: data.kind, message: "No such employee" })
            dialog.open()
            tryCompare(dialog, "opened", true)
            compare(dialog.title, data.title)
            compare(dialog.iconName, data.icon)
            const close = findChild(dialog.footer, "closeAction")
            compare(close.text, "Close")
            mouseClick(close)
            tryCompare(dialog, "visible", false)
        }

        function test_return_closes() {
            const dialog = createTemporaryObject(networkDialog, root, { kind: "failed", message: "x" })
            dialog.open()
            tryCompare(dialog, "opened", true)
            keyClick(Qt.Key_Return)
            tryCompare(dialog, "visible", false)
        }

        function test_outside_tap_dismisses() {
            const dialog = createTemporaryObject(networkDialog, root, { kind: "error", message: "x" })
            dialog.open()
            tryCompare(dialog, "opened", true)
            mouseClick(root, 5, 5)
            tryCompare(dialog, "visible", false)
        }
    }
}
