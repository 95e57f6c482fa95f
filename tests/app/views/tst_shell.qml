import QtQuick
import QtQuick.Controls
import QtTest
import Tesmor

// The shell and the account page as a signed-in user sees them: the tabs, the bell, the
// calendar panel, the account cards, the launcher's tiles and sign-out.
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

    // Taps a tab and waits until its page has slid into place.
    function openTab(shell, name) {
        mouseClick(child(shell, name))
        const pages = child(shell, "shellPages")
        tryVerify(() => !pages.sliding)
    }

    function child(root, name) {
        const found = findChild(root, name)
        verify(found, name)
        return found
    }

    function test_desktopShellAndAccount() {
        const shell = createTemporaryObject(shellComponent, test, { width: test.width, height: test.height })
        compare(child(shell, "notificationBell").count, 0)
        // The tab row keeps its own width; the drag areas around it take the rest of the bar.
        fuzzyCompare(child(shell, "shellTabs").width, Theme.unit * 30, 1)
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

    function test_mobileShell() {
        const shell = createTemporaryObject(shellComponent, test, { width: 420, height: 800 })
        verify(findChild(shell, "navHome"))
        verify(findChild(shell, "tabHome") === null)
        mouseClick(child(shell, "navAccount"))
        tryVerify(() => findChild(shell, "tile_expenses") !== null, 20000)
    }

    function test_changePasswordSheet() {
        const shell = createTemporaryObject(shellComponent, test, { width: test.width, height: test.height })
        openTab(shell, "tabAccount")
        tryVerify(() => findChild(shell, "accountMenuButton") !== null && findChild(shell, "accountMenuButton").visible, 20000)
        mouseClick(child(shell, "accountMenuButton"))
        const item = child(shell, "changePasswordItem")
        tryVerify(() => item.visible)
        mouseClick(item)
        const overlay = shell.Overlay.overlay
        tryVerify(() => findChild(overlay, "confirmPasswordField") !== null)
        const fields = ["currentPasswordField", "newPasswordField", "confirmPasswordField"].map(n => findChild(overlay, n))
        for (const f of fields)
            verify(!f.revealed)
        // The eye of one field shows all three.
        mouseClick(findChild(fields[1], "revealButton"))
        for (const f of fields)
            tryVerify(() => f.revealed)
        fields[0].text = "x"
        fields[1].text = "Secret-1"
        fields[2].text = "secret-1"
        mouseClick(findChild(overlay, "changePasswordButton"))
        compare(fields[2].errorText, "Password miss match!")
    }

    function test_zz_signOut() {
        const shell = createTemporaryObject(shellComponent, test, { width: test.width, height: test.height })
        openTab(shell, "tabAccount")
        tryVerify(() => findChild(shell, "accountMenuButton") !== null, 20000)
        tryVerify(() => child(shell, "accountMenuButton").visible)
        mouseClick(child(shell, "accountMenuButton"))
        const logout = child(shell, "logoutItem")
        tryVerify(() => logout.visible)
        mouseClick(logout)
        tryCompare(Navigator, "screen", "SplashScreen")
        compare(Object.keys(EmployeeData.employee).length, 0)
    }
}
