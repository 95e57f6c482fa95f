import QtQuick
import QtQuick.Controls
import QtTest
import Tesmor

// The back-office mini-apps as the account page shows them, against the demo server: the
// collection sheet opened, closed and opened again (fresh each time), the owner's card refused
// before any dialog, "Add Employee" and the phone report's "View List" opening their sheets in
// every form, and the expense book of today with "Delete" on one's own expenses only.
TestCase {
    id: test
    name: "BackOffice"
    when: windowShown
    visible: true
    width: 1200
    height: 900

    Component { id: paymentsComponent; Payments {} }
    Component { id: employeesComponent; Employees {} }
    Component { id: expensesComponent; Expenses {} }
    Component { id: reportComponent; Report {} }
    Component {
        id: otherDesk
        PayDebtState { app: App }
    }
    Component {
        id: signInState
        AuthenticationState { app: App }
    }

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

    function make(component) {
        return createTemporaryObject(component, test, { width: test.width, height: test.height })
    }

    // The first visible "Collect Payment" of the cards on screen.
    function firstCollect(item) {
        for (let i = 0; i < 30; ++i) {
            const card = findChild(item, "paymentCard_" + i)
            if (!card)
                continue
            // A settled record has the action too, hidden: look in a pending one.
            const pending = findChild(card, "pendingRecord")
            const action = pending ? findChild(pending, "collectPayment") : null
            if (action && action.visible)
                return action
        }
        return null
    }

    function test_collectionSheetOpensFreshEachTime() {
        // The split sheet's list of methods is read while it is made: reading it must not
        // announce a change of it.
        failOnWarning(/Binding loop/)
        const payments = make(paymentsComponent)
        tryVerify(() => !payments.paymentsState.loading, 20000)
        verify(payments.paymentsState.count > 0)
        const overlay = payments.Overlay.overlay
        let action = null
        tryVerify(() => (action = firstCollect(payments)) !== null, 5000)

        const sheet = child(payments, "payDebt")
        const notices = Notices.count
        mouseClick(action)
        // Clicks wait until the sheet has risen into place.
        tryVerify(() => sheet.opened)
        verify(child(overlay, "currentCharge").text.startsWith("Current Ticket charge: TZS "))
        // No split yet: the hint, nothing sent.
        mouseClick(child(overlay, "collectPaymentButton"))
        compare(Notices.count, notices + 1)
        compare(Network.pending, 0)
        compare(child(overlay, "paymentOptionPanel").split, ({}))

        // A split chosen, then the sheet closed without collecting: it opens again empty.
        mouseClick(child(overlay, "selectPayment"))
        const options = child(sheet, "paymentOptions")
        tryVerify(() => options.opened)
        mouseClick(child(overlay, "paymentContinue"))
        tryVerify(() => findChild(overlay, "paymentContinue") === null)
        tryVerify(() => Object.keys(child(overlay, "paymentOptionPanel").split).length === 4)
        mouseClick(child(overlay, "sheetCloseButton"))
        tryVerify(() => !sheet.visible)

        mouseClick(action)
        tryVerify(() => sheet.opened)
        compare(Object.keys(child(overlay, "paymentOptionPanel").split).length, 0)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !sheet.visible)
    }

    // The record box on screen of the charge `identity`, or null.
    function recordBox(item, identity) {
        for (let i = 0; i < 60; ++i) {
            const card = findChild(item, "paymentCard_" + i)
            if (!card)
                continue
            for (const name of ["pendingRecord", "settledRecord"]) {
                const box = findChild(card, name)
                if (box && box.record.identity === identity)
                    return box
            }
        }
        return null
    }

    // A charge collected at another desk: the mini-app still shows it pending until "Refresh"
    // fetches the list again (a collection there is refused with "Refresh the list to see it.").
    function test_refreshShowsAChargeCollectedElsewhere_data() {
        return [
            { tag: "desktop", width: 1200 },
            { tag: "phone", width: 480 },
        ]
    }
    function test_refreshShowsAChargeCollectedElsewhere(data) {
        const payments = createTemporaryObject(paymentsComponent, test,
                                               { width: data.width, height: test.height })
        tryVerify(() => !payments.paymentsState.loading, 20000)
        let action = null
        tryVerify(() => (action = firstCollect(payments)) !== null, 5000)
        let box = action
        while (box && box.objectName !== "pendingRecord")
            box = box.parent
        const identity = box.record.identity
        verify(identity !== undefined)

        const desk = createTemporaryObject(otherDesk, test)
        desk.begin(box.record.record)
        desk.addToPaymentOptions({
            cash: { amount: String(desk.amount), mode: "Full Amount", selection: true },
            mobile: { amount: "0", mode: "Partial Payment", selection: false },
            card: { amount: "0", mode: "Partial Payment", selection: false },
            debt: { amount: "0", mode: "Partial Payment", selection: false },
        })
        desk.collectPayment()
        tryCompare(Network, "pending", 0, 20000)
        compare(recordBox(payments, identity).objectName, "pendingRecord")

        mouseClick(child(payments, "refreshPayments"))
        verify(payments.paymentsState.loading) // the list is asked for again
        tryVerify(() => !payments.paymentsState.loading, 20000)
        wait(200)
        // The charge is no longer offered for collection.
        const after = recordBox(payments, identity)
        verify(after === null || after.objectName === "settledRecord")
    }

    function test_ownerCardIsRefusedBeforeAnyDialog() {
        const employees = make(employeesComponent)
        tryVerify(() => !employees.employeesState.loading && employees.employeesState.count > 0, 20000)
        const ownerCard = child(employees, "employeeCard_" + demoOwner.phone)
        const notices = Notices.count
        mouseClick(child(ownerCard, "employeeMenuButton"))
        const overlay = employees.Overlay.overlay
        tryVerify(() => findChild(overlay, "menu_block") !== null && findChild(overlay, "menu_block").visible)
        compare(child(overlay, "menu_block").height, 48)
        mouseClick(child(overlay, "menu_block"))
        tryCompare(Notices, "count", notices + 1)
        verify(!child(employees, "employeeConfirmation").visible)
        compare(Network.pending, 0)
    }

    // --- Sheets opened from inside a form of the page ---

    function closeSheet(sheet) {
        sheet.close()
        tryVerify(() => !sheet.visible)
    }

    function test_addEmployeeOpensTheFormInEveryForm_data() {
        return [{ tag: "phone", width: 480 }, { tag: "tablet", width: 900 }, { tag: "desktop", width: 1200 }]
    }
    function test_addEmployeeOpensTheFormInEveryForm(data) {
        const employees = createTemporaryObject(employeesComponent, test, { width: data.width, height: test.height })
        tryVerify(() => !employees.employeesState.loading && employees.employeesState.count > 0, 20000)
        const sheet = child(employees, "addEmployeeForm")
        for (let round = 0; round < 2; ++round) {
            const button = child(employees, "addEmployee")
            tryVerify(() => button.visible && button.width > 0)
            mouseClick(button)
            tryVerify(() => sheet.opened, 5000, "opening " + (round + 1))
            compare(child(sheet, "employeePhoneField").text, "255")
            closeSheet(sheet)
        }
    }

    function test_phoneReportHeaderReadsTheReportAndOpensTheExpenses() {
        const page = createTemporaryObject(reportComponent, test, { width: 480, height: test.height })
        const report = child(page, "reportState")
        tryVerify(() => !report.loading && report.hasReport, 20000)
        const list = child(page, "mobileReport")
        tryVerify(() => list.headerItem !== null)
        const panel = child(list.headerItem, "infoPanel")
        compare(panel.report, report)
        const sheet = child(page, "expensesSheet")
        for (let round = 0; round < 2; ++round) {
            const viewList = child(list.headerItem, "viewListLink")
            mouseClick(viewList)
            tryVerify(() => sheet.opened, 5000, "opening " + (round + 1))
            closeSheet(sheet)
        }
    }

    function test_expensesOfToday() {
        const expenses = make(expensesComponent)
        tryVerify(() => !expenses.expensesState.loading, 20000)
        compare(child(expenses, "expenseDay").text, "Today")
        const own = String(EmployeeData.employee.id)
        const list = expenses.expensesState.expenses
        for (let i = 0; i < list.length; ++i)
            compare(typeof list[i].employee_id, "string")
        // Every card on screen offers "Delete" exactly when the expense is one's own.
        tryVerify(() => findChild(expenses, "expenseCard") !== null || list.length === 0)
        const grid = child(expenses, "expenseGrid")
        for (let i = 0; i < grid.count; ++i) {
            grid.currentIndex = i
            const cell = grid.currentItem
            if (!cell)
                continue
            const card = findChild(cell, "expenseCard")
            compare(child(card, "expenseDelete").visible, card.expense.employee_id === own, card.expense.item)
        }
    }
}
