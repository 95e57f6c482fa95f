import QtQuick
import QtQuick.Controls
import QtTest
import Tesmor

// The whole application (MyApp, its window, stack, dialogs and notices) against the real
// server, as a new user meets it: the splash, the sign-in screen, a password reset that ends
// in a notice, a refused sign-in and its failure dialog, the shell, a tab chosen while a notice
// is up, and sign-out back to the sign-in screen.
TestCase {
    id: test
    name: "WholeApplication"
    when: windowShown
    width: 200
    height: 100

    Component {
        id: appComponent
        MyApp {}
    }

    function child(root, name) {
        const found = findChild(root, name)
        verify(found, name)
        return found
    }

    // The screen on top of the stack shows `name` (an object that only that screen has).
    function waitForScreen(stack, name, timeout) {
        tryVerify(() => stack.currentItem && findChild(stack.currentItem, name) !== null
                        && !stack.busy, timeout, "the screen with " + name)
        compare(stack.depth, 1)
        return stack.currentItem
    }

    // The home page asks for its data as the shell opens: every request is answered, and no
    // alert comes over the shell.
    function homeLoadsWithoutAlerts(app) {
        tryVerify(() => Network.pending === 0, 20000)
        wait(100)
        const alert = findChild(app.contentItem, "networkAlert")
        verify(!alert || !alert.opened, alert ? alert.message : "")
    }

    function test_fromSplashToShellAndBack_data() {
        return [
            { tag: "desktop", width: 1575, resetPhone: "255700000101" },
            { tag: "phone", width: 480, resetPhone: "255700000102" }
        ]
    }
    function test_fromSplashToShellAndBack(data) {
        const app = createTemporaryObject(appComponent, test, {
            maximumWidth: data.width, width: data.width, maximumHeight: 900, height: 900
        })
        tryCompare(app, "visible", true)
        waitForRendering(app.contentItem)
        const stack = child(app.contentItem, "navigationStack")
        const overlay = app.Overlay.overlay
        // The notices live in the overlay, above dialogs.
        const noticeList = child(child(overlay, "noticeLayer"), "noticeList")

        // The splash, then (nobody is stored) the sign-in screen after its three seconds.
        verify(findChild(stack.currentItem, "tryAgainButton") !== null, "the splash comes first")
        let screen = waitForScreen(stack, "phoneField", 10000)

        // A reset typed and sent with Enter: the server's own words come back as a notice.
        mouseClick(child(screen, "resetPasswordButton"))
        tryVerify(() => findChild(overlay, "resetPhoneField") !== null
                        && findChild(overlay, "resetPhoneField").field.activeFocus)
        for (const digit of data.resetPhone.slice(3))
            keyClick(digit)
        compare(findChild(overlay, "resetPhoneField").text, data.resetPhone)
        keyClick(Qt.Key_Return)
        tryVerify(() => findChild(overlay, "resetPhoneField") === null, 20000, "the sheet closes")
        tryCompare(noticeList, "count", 1)
        const banner = noticeList.itemAtIndex(0)
        const noticeText = child(banner, "noticeText")
        verify(noticeText.text.length > 0)
        verify(!noticeText.truncated)
        verify(banner.width <= app.width, "the banner fits the window")

        // A refused sign-in: "The Request Failed" with the server's message; the form stays.
        child(screen, "phoneField").text = demoOwner.phone
        child(screen, "passwordField").text = "certainly not the password"
        mouseClick(child(screen, "continueButton"))
        tryVerify(() => findChild(app.contentItem, "networkAlert") !== null
                        && findChild(app.contentItem, "networkAlert").opened, 20000)
        const alert = findChild(app.contentItem, "networkAlert")
        compare(alert.title, "The Request Failed")
        verify(alert.message.length > 0)
        mouseClick(child(alert.footer, "closeAction"))
        tryVerify(() => findChild(app.contentItem, "networkAlert") === null)
        compare(stack.currentItem, screen)
        compare(child(screen, "phoneField").text, demoOwner.phone)

        // The right password opens the shell, with nothing below it.
        child(screen, "passwordField").text = demoOwner.password
        mouseClick(child(screen, "continueButton"))
        const tabbed = data.width >= 1100
        screen = waitForScreen(stack, tabbed ? "shellTabs" : "navHome", 20000)
        homeLoadsWithoutAlerts(app)

        // A notice over the shell leaves the tabs and the bottom bar usable.
        Notices.success("Your password was updated successfully. Do not share your tesmor password with any one.")
        tryCompare(noticeList, "count", 2)
        if (tabbed) {
            mouseClick(child(screen, "tabReports"))
            tryCompare(child(screen, "shellTabs"), "currentIndex", 1)
            compare(noticeList.count, 2)
            mouseClick(child(screen, "tabAccount"))
            tryVerify(() => !child(screen, "shellPages").sliding)
        } else {
            mouseClick(child(screen, "navAccount"))
        }
        compare(noticeList.count, 2)

        // Sign-out leads through the splash back to the sign-in screen, once the banners have
        // gone (a long one lies over the desktop's account menu while it shows).
        tryCompare(noticeList, "count", 0, 20000)
        tryVerify(() => findChild(screen, "accountMenuButton") !== null
                        && findChild(screen, "accountMenuButton").visible, 20000)
        mouseClick(child(screen, "accountMenuButton"))
        const logout = child(screen, "logoutItem")
        tryVerify(() => logout.visible)
        mouseClick(logout)
        tryVerify(() => findChild(stack.currentItem, "tryAgainButton") !== null, 5000, "the splash")
        waitForScreen(stack, "phoneField", 10000)
        compare(Object.keys(EmployeeData.employee).length, 0)
    }
}
