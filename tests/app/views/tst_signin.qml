import QtQuick
import QtQuick.Controls
import QtTest
import Tesmor

// The sign-in screen as a user meets it, in each of its three forms: the prefilled country
// code, the field messages, "Register" doing nothing, the footer year, the window's own
// buttons, the reset sheet opened again and again, and a real sign-in.
TestCase {
    id: test
    name: "SignIn"
    when: windowShown
    // Shown, so that clicks reach the screens as they reach a user.
    visible: true
    width: 1575
    height: 900

    readonly property string phoneMessage: "Something is not right with this phone number, Make sure it has 12 digits!"

    Component {
        id: screen
        Authentication {}
    }

    function field(root, name) {
        const found = findChild(root, name)
        verify(found, name)
        return found
    }

    function formsData() {
        return [
            { tag: "desktop", width: 1575 },
            { tag: "tablet", width: 900 },
            { tag: "phone", width: 480 }
        ]
    }

    function test_fields_data() { return formsData() }
    function test_fields(data) {
        const view = createTemporaryObject(screen, test, { width: data.width, height: test.height })
        const phone = field(view, "phoneField")
        const password = field(view, "passwordField")
        compare(phone.text, "255")

        mouseClick(field(view, "continueButton"))
        compare(phone.errorText, phoneMessage)
        compare(password.errorText, "This field must not be empty")

        mouseClick(field(view, "registerButton"))
        compare(Navigator.screen, "")

        verify(field(view, "footerText").text.indexOf(String(new Date().getFullYear())) >= 0)

        // The frameless window can be moved and closed in every form.
        for (const name of ["titleBarDragArea", "minimizeButton", "maximizeButton", "closeButton"])
            verify(field(view, name).visible, name)
        const close = field(view, "closeButton")
        const corner = close.mapToItem(view, close.width, 0)
        fuzzyCompare(corner.x, data.width, 1)
        compare(corner.y, 0)

        // The eye shows and hides the password, and stays in step with the state each time.
        const eye = field(password, "revealButton")
        password.text = "pass"
        compare(password.field.echoMode, TextInput.Password)
        mouseClick(eye)
        compare(password.field.echoMode, TextInput.Normal)
        mouseClick(eye)
        compare(password.field.echoMode, TextInput.Password)
    }

    // The reset sheet as a user opens it: the phone field has the focus, Enter submits,
    // and every way of closing leaves a sheet that opens again with a fresh form.
    function test_resetSheetOpensAgain_data() { return formsData() }
    function test_resetSheetOpensAgain(data) {
        const view = createTemporaryObject(screen, test, { width: data.width, height: test.height })
        const overlay = view.Overlay.overlay
        const ways = ["close button", "escape", "barrier tap", "close button"]
        for (const way of ways) {
            mouseClick(field(view, "resetPasswordButton"))
            tryVerify(() => findChild(overlay, "resetPhoneField") !== null)
            const resetPhone = findChild(overlay, "resetPhoneField")
            const card = findChild(overlay, "resetPasswordForm")
            // Up and on screen, with a fresh form whose field takes the typing.
            tryVerify(() => resetPhone.field.activeFocus, 2000, way + ": the field has the focus")
            const top = card.mapToItem(view, 0, 0).y
            verify(top > 0 && top < view.height - card.height / 2, way + ": the sheet is on screen")
            compare(resetPhone.text, "255")
            // Enter submits: a short number is refused under the field, nothing is sent.
            keyClick("7")
            compare(resetPhone.text, "2557")
            keyClick(Qt.Key_Return)
            compare(resetPhone.errorText, phoneMessage)
            compare(App.network.pending, 0)

            switch (way) {
            case "close button": mouseClick(findChild(overlay, "sheetCloseButton")); break
            case "escape": keyClick(Qt.Key_Escape); break
            case "barrier tap": mouseClick(view, view.width / 2, 5); break
            }
            tryVerify(() => findChild(overlay, "resetPhoneField") === null, 2000, way + ": the sheet closes")
        }
    }

    function test_signIn() {
        const view = createTemporaryObject(screen, test, { width: test.width, height: test.height })
        const phone = field(view, "phoneField")
        const password = field(view, "passwordField")
        phone.text = demoOwner.phone
        password.text = demoOwner.password
        mouseClick(field(view, "continueButton"))
        // The button gives way to the spinner while the request is out.
        verify(!field(view, "continueButton").visible)
        tryCompare(Navigator, "screen", "Wrapper", 20000)
        compare(EmployeeData.employee.phoneNumber, demoOwner.phone)
    }
}
