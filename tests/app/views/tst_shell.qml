import QtQuick
import QtQuick.Controls
import QtTest
import Tesmor

// The shell and the account page as a signed-in user sees them, in each form: the tabs or the
// bottom bar, the bell, the window's own buttons, the calendar panel, the account cards, the
// launcher's tiles, the change-password sheet and sign-out.
TestCase {
    id: test
    name: "Shell"
    when: windowShown
    // Shown, so that clicks reach the screens as they reach a user.
    visible: true
    width: 1575
    height: 900

    Component {
        id: shellComponent
        Wrapper {}
    }
    Component {
        id: signInState
        AuthenticationState { app: App }
    }

    function initTestCase() {
        // Sign in through the real sign-in state, so the store holds a real record.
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

    function makeShell(width) {
        return createTemporaryObject(shellComponent, test, { width: width, height: test.height })
    }

    // Taps a tab and waits until its page has slid into place.
    function openTab(shell, name) {
        mouseClick(child(shell, name))
        const pages = child(shell, "shellPages")
        tryVerify(() => !pages.sliding)
    }

    // Opens the account page of any form and waits for its menu button.
    function openAccount(shell) {
        if (findChild(shell, "tabAccount"))
            openTab(shell, "tabAccount")
        else
            mouseClick(child(shell, "navAccount"))
        tryVerify(() => findChild(shell, "accountMenuButton") !== null
                        && findChild(shell, "accountMenuButton").visible, 20000)
    }

    function test_forms_data() {
        return [
            { tag: "desktop", width: 1575, tabs: true, badge: false },
            { tag: "tablet", width: 900, tabs: true, badge: true },
            { tag: "phone", width: 480, tabs: false, badge: true }
        ]
    }
    function test_forms(data) {
        const shell = makeShell(data.width)
        compare(findChild(shell, "tabHome") !== null, data.tabs)
        compare(findChild(shell, "navHome") !== null, !data.tabs)
        const bell = child(shell, "notificationBell")
        compare(bell.count, 0)
        compare(child(bell, "badge").visible, data.badge)
        if (data.badge)
            compare(child(bell, "badgeText").text, "0")
        if (data.tabs)
            fuzzyCompare(child(shell, "shellTabs").width, Theme.unit * 30, 1)
        // The frameless window can be moved and closed in every form; its buttons sit in the
        // top right corner.
        for (const name of ["minimizeButton", "maximizeButton", "closeButton"])
            verify(child(shell, name).visible, name)
        const close = child(shell, "closeButton")
        const corner = close.mapToItem(shell, close.width, 0)
        fuzzyCompare(corner.x, data.width, 1)
        compare(corner.y, 0)
    }

    function test_phoneLogoIsAFifteenthOfTheHeight() {
        const saved = Theme.viewHeight
        Theme.viewHeight = 900
        const shell = makeShell(480)
        const logo = child(shell, "barLogo")
        tryVerify(() => Math.abs(logo.width - 60) < 0.5, 1000, "60 px at 900")
        Theme.viewHeight = 750
        tryVerify(() => Math.abs(logo.width - 50) < 0.5, 1000, "50 px at 750")
        Theme.viewHeight = saved
    }

    function test_pagesSlide() {
        const shell = makeShell(1575)
        const pages = child(shell, "shellPages")
        const home = child(pages, "shellPage0")
        const report = child(pages, "shellPage1")
        verify(home.active)
        verify(!report.active)
        mouseClick(child(shell, "tabReports"))
        // Part way: both pages are made, side by side, the new one coming in from the right.
        tryVerify(() => home.x < -10 && home.x > -pages.width + 10, 1000)
        verify(report.active)
        fuzzyCompare(report.x, home.x + pages.width, 0.5)
        tryVerify(() => !pages.sliding)
        compare(report.x, 0)
        verify(!home.active)
    }

    function test_desktopShellAndAccount() {
        const shell = makeShell(1575)
        tryVerify(() => child(shell, "bookingCount").text.match(/^\d+ Bookings?$/) !== null)

        openTab(shell, "tabAccount")
        tryVerify(() => findChild(shell, "facilityName") && findChild(shell, "facilityName").text.length > 0, 20000)
        compare(child(shell, "employeeName").text, EmployeeData.employee.name)

        const names = ["expenses", "payments", "rates", "employees"]
        let lastX = -1, lastY = -1
        for (const name of names) {
            const tile = child(shell, "tile_" + name)
            const p = tile.mapToItem(shell, 0, 0)
            verify(p.y > lastY || (p.y === lastY && p.x > lastX), name + " comes after the previous tile")
            lastX = p.x; lastY = p.y
        }

        verify(findChild(shell, "mainAccount"))
        mouseClick(child(shell, "tile_rates"))
        tryVerify(() => findChild(shell, "miniApp_Rates") !== null)
        mouseClick(child(shell, "tile_payments"))
        tryVerify(() => findChild(shell, "miniApp_Payments") !== null)
        tryVerify(() => findChild(shell, "miniApp_Rates") === null)
    }

    function test_accountPageInNarrowForms_data() {
        return [ { tag: "tablet", width: 900 }, { tag: "phone", width: 420 } ]
    }
    function test_accountPageInNarrowForms(data) {
        const shell = makeShell(data.width)
        openAccount(shell)
        tryVerify(() => findChild(shell, "tile_expenses") !== null, 20000)
        compare(child(shell, "employeeName").text, EmployeeData.employee.name)
        // One column: the property card below the user card, the tiles below both.
        const user = child(shell, "employeeName").mapToItem(shell, 0, 0).y
        const facility = child(shell, "facilityName").mapToItem(shell, 0, 0).y
        const tile = child(shell, "tile_expenses").mapToItem(shell, 0, 0).y
        verify(user < facility && facility < tile)
    }

    function openChangeSheet(shell) {
        mouseClick(child(shell, "accountMenuButton"))
        const item = child(shell, "changePasswordItem")
        tryVerify(() => item.visible)
        const menuFill = child(shell, "accountMenuFill")
        verify(menuFill.border.width >= 1, "the menu has an edge")
        mouseClick(item)
        const overlay = shell.Overlay.overlay
        tryVerify(() => findChild(overlay, "confirmPasswordField") !== null)
        const form = child(overlay, "changePasswordForm")
        const fields = ["currentPasswordField", "newPasswordField", "confirmPasswordField"].map(n => child(overlay, n))
        // Up, on screen, empty and hidden, with the first field taking the typing.
        tryVerify(() => fields[0].field.activeFocus, 2000, "the current password has the focus")
        const top = form.mapToItem(shell, 0, 0).y
        verify(top > 0 && top < shell.height - form.height / 2, "the sheet is on screen")
        for (const f of fields) {
            compare(f.text, "")
            compare(f.field.echoMode, TextInput.Password)
        }
        return { overlay: overlay, fields: fields }
    }

    function test_changePasswordSheet_data() {
        return [ { tag: "desktop", width: 1575 }, { tag: "tablet", width: 900 }, { tag: "phone", width: 480 } ]
    }
    function test_changePasswordSheet(data) {
        const shell = makeShell(data.width)
        openAccount(shell)

        let sheet = openChangeSheet(shell)
        const fields = sheet.fields
        function expectShown(shown) {
            for (const f of fields) {
                compare(f.field.echoMode, shown ? TextInput.Normal : TextInput.Password, f.label)
                compare(child(f, "eyeIcon").filled, shown, f.label)
            }
        }
        // Taps on different eyes: one flag rules all three fields at every tap.
        mouseClick(child(fields[1], "revealButton"))
        expectShown(true)
        mouseClick(child(fields[0], "revealButton"))
        expectShown(false)
        mouseClick(child(fields[2], "revealButton"))
        expectShown(true)

        fields[0].text = "x"
        fields[1].text = "Secret-1"
        fields[2].text = "secret-1"
        mouseClick(child(sheet.overlay, "changePasswordButton"))
        compare(fields[2].errorText, "Password miss match!")

        // Every way of closing leaves a sheet that opens again, fresh.
        const ways = ["sheetBackButton", "sheetCloseButton", "escape", "barrier"]
        for (const way of ways) {
            if (way === "escape")
                keyClick(Qt.Key_Escape)
            else if (way === "barrier")
                mouseClick(shell, shell.width / 2, 5)
            else
                mouseClick(child(sheet.overlay, way))
            tryVerify(() => findChild(sheet.overlay, "confirmPasswordField") === null, 2000, way)
            sheet = openChangeSheet(shell)
        }
        keyClick(Qt.Key_Escape)
        tryVerify(() => findChild(sheet.overlay, "confirmPasswordField") === null)
    }

    function test_zz_signOut() {
        const shell = makeShell(1575)
        openAccount(shell)
        mouseClick(child(shell, "accountMenuButton"))
        const logout = child(shell, "logoutItem")
        tryVerify(() => logout.visible)
        mouseClick(logout)
        tryCompare(Navigator, "screen", "SplashScreen")
        compare(Object.keys(EmployeeData.employee).length, 0)
    }
}
