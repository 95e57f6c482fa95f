import QtQuick
import QtQuick.Controls
import QtTest
import Tesmor

// How the screens look to a signed-in user, against the demo server: the tablet bar keeps its
// tabs, bell and window buttons on screen at every width, a pushed mini-app keeps the window's
// buttons, key figures are shown whole, empty days say so, the account column shows the whole
// e-mail, chart tooltips leave with the pointer, and the payment split's unchosen methods do not
// look ticked.
TestCase {
    id: test
    name: "Looks"
    when: windowShown
    visible: true
    width: 1575
    height: 900

    // An old day with no record of the demo's, for the empty day and the largest figure.
    readonly property date emptyDay: new Date(2023, 0, 9)
    readonly property date largestDay: new Date(2024, 1, 10)

    Component { id: shellComponent; Wrapper {} }
    Component { id: appComponent; MyApp {} }
    Component { id: expensesComponent; Expenses {} }
    Component { id: reportComponent; Report {} }
    Component { id: splitComponent; PaymentOptions {} }
    Component { id: ratesComponent; Rates {} }
    Component {
        id: signInState
        AuthenticationState { app: App }
    }
    Component {
        id: expenseForm
        AddExpenseFormState { app: App }
    }

    function initTestCase() {
        const login = createTemporaryObject(signInState, test)
        login.phoneNumber = demoOwner.phone
        login.password = demoOwner.password
        login.login()
        tryCompare(login, "loading", false, 20000)
        verify(EmployeeData.employee.token !== undefined)
        Theme.viewHeight = test.height
    }

    function child(root, name) {
        const found = findChild(root, name)
        verify(found, name)
        return found
    }

    // The item's box in `root`'s coordinates.
    function boxIn(item, root) {
        const p = item.mapToItem(root, 0, 0)
        return { left: p.x, top: p.y, right: p.x + item.width, bottom: p.y + item.height }
    }

    // --- The tablet bar ---

    function test_tabletBarKeepsEverythingOnScreen_data() {
        return [{ tag: "500", width: 500 }, { tag: "640", width: 640 }, { tag: "720", width: 720 },
                { tag: "900", width: 900 }, { tag: "1099", width: 1099 }]
    }
    function test_tabletBarKeepsEverythingOnScreen(data) {
        const shell = createTemporaryObject(shellComponent, test, { width: data.width, height: test.height })
        const names = ["tabHome", "tabReports", "tabAccount", "notificationBell",
                       "minimizeButton", "maximizeButton", "closeButton"]
        tryVerify(() => child(shell, "tabHome").width > 0 && child(shell, "closeButton").width > 0)
        waitForRendering(shell)
        let previous = null
        for (const name of names) {
            const item = child(shell, name)
            verify(item.visible, name)
            const box = boxIn(item, shell)
            verify(box.left >= -0.5 && box.right <= data.width + 0.5,
                   name + " lies at " + box.left + "…" + box.right + " of " + data.width)
            verify(item.width > 0, name + " has room")
            // Left to right, none over another.
            if (previous)
                verify(box.left >= previous.right - 0.5, name + " overlaps the one before")
            previous = box
        }
        // A tab is still wide enough for its label.
        const account = child(shell, "tabAccount")
        verify(account.width >= Theme.unit * 3, "Account tab of " + account.width)
        // The tab takes the click.
        mouseClick(account)
        tryVerify(() => !child(shell, "shellPages").sliding)
        tryVerify(() => findChild(shell, "accountMenuButton") !== null, 20000)
    }

    // --- A pushed mini-app keeps the window's buttons ---

    function test_pushedScreenKeepsTheWindowButtons_data() {
        return [{ tag: "phone", width: 480 }, { tag: "tablet", width: 640 }]
    }
    function test_pushedScreenKeepsTheWindowButtons(data) {
        const app = createTemporaryObject(appComponent, test, {
            maximumWidth: data.width, width: data.width, maximumHeight: 900, height: 900
        })
        tryCompare(app, "visible", true)
        const stack = child(app.contentItem, "navigationStack")
        // The stored session leads from the splash to the shell.
        tryVerify(() => stack.currentItem && findChild(stack.currentItem, "shellPages") !== null
                        || stack.currentItem && findChild(stack.currentItem, "mobilePage") !== null,
                  20000)
        const bar = child(app.contentItem, "pushedTitleBar")
        verify(!bar.visible, "no extra bar over the shell")
        for (const screen of ["Expenses", "Payments", "Rates", "Employees"]) {
            Navigator.push(screen, {})
            tryVerify(() => stack.depth === 2 && !stack.busy)
            verify(bar.visible, screen)
            for (const name of ["minimizeButton", "maximizeButton", "closeButton"]) {
                const button = child(bar, name)
                verify(button.visible, name)
                const box = boxIn(button, app.contentItem)
                verify(box.right <= data.width + 0.5 && box.left >= 0, screen + ": " + name)
                verify(box.top >= 0)
            }
            // The pushed screen starts below the bar: its back arrow is not covered.
            const back = child(stack.currentItem, "backButton")
            verify(boxIn(back, app.contentItem).top >= bar.height - 0.5, screen)
            Navigator.pop()
            tryVerify(() => stack.depth === 1 && !stack.busy)
            verify(!bar.visible)
        }
        tryVerify(() => Network.pending === 0, 20000)
    }

    // --- Key figures are shown whole ---

    function recordExpense(day, item, amount) {
        const form = createTemporaryObject(expenseForm, test)
        form.employee = EmployeeData.employee
        form.begin()
        form.pickDate(day)
        verify(form.submitExpense(item, amount, "", ""))
        tryVerify(() => !form.loading, 20000)
        compare(form.amountError, "")
    }

    function shownWhole(text) {
        verify(text.visible, text.objectName)
        verify(!text.truncated, text.objectName + " is cut: " + text.text)
        // Nothing reaches past the column: every line fits its width.
        verify(text.contentWidth <= text.width + 0.5,
               text.objectName + " is " + text.contentWidth + " wide in " + text.width)
    }

    function test_largestFigureShownWhole_data() {
        return [{ tag: "desktop 1575", width: 1575 }, { tag: "desktop 1100", width: 1100 },
                { tag: "tablet 900", width: 900 }, { tag: "phone 480", width: 480 }]
    }
    function test_largestFigureShownWhole(data) {
        // Ten expenses of the largest amount the server takes, on a day without bookings: the
        // day's profit is their negative, a longer figure than any real day shows.
        if (data.tag === "desktop 1575") {
            for (let i = 0; i < 10; ++i)
                recordExpense(largestDay, "New wing " + (i + 1), "1000000000")
        }
        const page = createTemporaryObject(reportComponent, test, { width: data.width, height: test.height })
        const report = child(page, "reportState")
        tryVerify(() => !report.loading, 20000)
        report.pickDay(largestDay)
        tryVerify(() => !report.loading && report.hasReport, 20000)
        compare(report.profitText, "TZS -10,000,000,000")
        compare(report.expensesText, "TZS 10,000,000,000")
        let profit = null
        tryVerify(() => (profit = findChild(page, "profitValue")) !== null && profit.width > 0)
        waitForRendering(page)
        for (const name of ["revenueValue", "bookingsValue", "profitValue", "expensesValue"])
            shownWhole(child(page, name))
        // Still a figure to read, not small print in a corner.
        verify(profit.font.pixelSize >= Math.floor(Theme.smallSize), profit.font.pixelSize)
    }

    // --- An empty day says so ---

    function test_emptyDaySaysSo_data() {
        return [{ tag: "desktop", width: 1575 }, { tag: "phone", width: 480 }]
    }
    function test_emptyDaySaysSo(data) {
        const expenses = createTemporaryObject(expensesComponent, test, { width: data.width, height: test.height })
        tryVerify(() => !expenses.expensesState.loading, 20000)
        expenses.expensesState.pickDay(emptyDay)
        tryVerify(() => !expenses.expensesState.loading, 20000)
        compare(expenses.expensesState.count, 0)
        const none = child(expenses, "noExpensesText")
        tryVerify(() => none.visible)
        compare(none.text, "No expenses recorded on 9/1/2023.")
        verify(none.height > 0 && none.width > 0)

        const page = createTemporaryObject(reportComponent, test, { width: data.width, height: test.height })
        const report = child(page, "reportState")
        tryVerify(() => !report.loading, 20000)
        report.pickDay(emptyDay)
        tryVerify(() => !report.loading && report.hasReport, 20000)
        if (data.tag === "desktop") {
            const list = child(page, "expensesList")
            tryVerify(() => list.footerItem && list.footerItem.visible)
            compare(list.footerItem.text, "No expenses recorded on this day.")
        }
        const bookings = data.tag === "desktop" ? child(page, "bookingPanel") : child(page, "mobileReport")
        if (data.tag === "phone") {
            tryVerify(() => bookings.footerItem && bookings.footerItem.visible)
            compare(bookings.footerItem.text, "No bookings on this day.")
        }
    }

    // --- The account column shows the whole e-mail ---

    function test_accountColumnShowsTheWholeEmail_data() {
        return [{ tag: "1575", width: 1575 }, { tag: "1100", width: 1100 }]
    }
    function test_accountColumnShowsTheWholeEmail(data) {
        const shell = createTemporaryObject(shellComponent, test, { width: data.width, height: test.height })
        mouseClick(child(shell, "tabAccount"))
        tryVerify(() => findChild(shell, "employeeEmail") !== null && findChild(shell, "employeeEmail").text.length > 0, 20000)
        const email = child(shell, "employeeEmail")
        compare(email.text, EmployeeData.employee.email)
        waitForRendering(shell)
        for (const name of ["employeeName", "employeePhone", "employeeEmail", "employeeLevel"])
            shownWhole(child(shell, name))
    }

    // --- The payment split: only chosen methods are ticked ---

    function test_unchosenMethodsAreNotTicked() {
        const sheet = createTemporaryObject(splitComponent, test, { total: 90000 })
        for (let round = 0; round < 2; ++round) {
            sheet.open()
            tryVerify(() => sheet.opened)
            let chosen = 0
            for (const method of ["cash", "mobile", "card", "debt"]) {
                const box = child(sheet.contentItem, "method-" + method)
                const toggle = child(box, "methodToggle")
                compare(toggle.iconName, box.selected ? "check_circle" : "radio_button_unchecked", method)
                verify(!Qt.colorEqual(toggle.iconColor, Theme.primaryText) || box.selected, method)
                if (box.selected)
                    ++chosen
            }
            compare(chosen, 1)
            // Choosing another method ticks it.
            const card = child(child(sheet.contentItem, "method-card"), "methodToggle")
            mouseClick(card)
            tryCompare(card, "iconName", "check_circle")
            // The method's whole heading chooses it too, not only its small circle.
            const mobile = child(sheet.contentItem, "method-mobile")
            verify(!mobile.selected)
            mouseClick(child(mobile, "methodTitle"))
            tryVerify(() => mobile.selected)
            // Its drop-down draws the highlighted entry as the primary fill, in both themes.
            const mode = child(mobile, "methodMode")
            mouseClick(mode)
            tryVerify(() => mode.popup.opened)
            keyClick(Qt.Key_Down)
            tryCompare(mode, "highlightedIndex", 1)
            const entry = findChild(mode.popup.contentItem, "choice_1")
            verify(entry !== null)
            verify(Qt.colorEqual(entry.background.color, Theme.primary))
            keyClick(Qt.Key_Escape)
            tryVerify(() => !mode.popup.visible)
            sheet.close()
            tryVerify(() => !sheet.visible)
        }
    }

    // --- A chart tooltip leaves with the pointer ---

    function test_chartTooltipLeavesAfterAClickElsewhere() {
        const page = createTemporaryObject(reportComponent, test, { width: 1575, height: test.height })
        const report = child(page, "reportState")
        tryVerify(() => !report.loading && report.hasReport, 20000)
        let chart = null
        tryVerify(() => (chart = findChild(page, "dailyChart")) !== null && chart.plotArea.width > 0, 5000)
        waitForRendering(page)
        const tip = child(page, "dailyTooltip")
        // Over the middle of the plot: the day there is named.
        const y = chart.plotArea.y + chart.plotArea.height / 2
        // Across the plot until a day is under the pointer.
        for (let step = 0; step <= 20 && !tip.visible; ++step) {
            mouseMove(chart, chart.plotArea.x + chart.plotArea.width * step / 20, y)
            wait(20)
        }
        verify(tip.visible, "the tooltip shows over the chart")
        // A click on the page header, far from the chart.
        const header = child(page, "reportDay")
        mouseClick(header)
        tryVerify(() => !tip.visible, 2000, "the tooltip leaves")
        // Coming back over the chart's edge, off the plot, shows nothing old.
        mouseMove(chart, 2, 2)
        wait(50)
        verify(!tip.visible)
    }
    // --- "Rate Description": a click on any line puts the cursor there ---

    function test_clickOnALowerLinePlacesTheCursor() {
        const rates = createTemporaryObject(ratesComponent, test, { width: 1181, height: test.height })
        tryCompare(child(rates, "ratesState"), "loading", false, 20000)
        const sheet = child(rates, "rateUpdateSheet")
        for (let round = 0; round < 2; ++round) {
            mouseClick(child(rates, "rateUpdateButton"))
            tryCompare(sheet, "opened", true)
            const field = child(sheet.contentItem, "rateDescriptionField")
            const area = child(field, "descriptionArea")
            // Four lines: as many as the field shows before it scrolls.
            area.text = "First line of the rate\nSecond line\nThird line here\nFourth line"
            waitForRendering(field)
            for (const line of ["Second line", "Third line here", "Fourth line"]) {
                const start = area.text.indexOf(line)
                area.cursorPosition = 0
                const rect = area.positionToRectangle(start + 2)
                verify(rect.y + rect.height <= area.height + 0.5, line + " lies in the field")
                mouseClick(area, rect.x + 2, rect.y + rect.height / 2)
                verify(area.activeFocus, line)
                verify(area.cursorPosition >= start + 2 && area.cursorPosition <= start + 3,
                       line + ": cursor at " + area.cursorPosition + ", line starts at " + start)
            }
            sheet.close()
            tryCompare(sheet, "visible", false)
        }
    }
}
