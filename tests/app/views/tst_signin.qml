import QtQuick
import QtQuick.Controls
import QtTest
import Tesmor

// The sign-in screen as a user meets it: the prefilled country code, the field messages,
// "Register" doing nothing, the footer year and a real sign-in.
TestCase {
    id: test
    name: "SignIn"
    when: windowShown
    // Shown, so that clicks reach the screens as they reach a user.
    visible: true
    width: 1575
    height: 900

    Component {
        id: screen
        Authentication { width: test.width; height: test.height }
    }

    function field(root, name) {
        const found = findChild(root, name)
        verify(found, name)
        return found
    }

    function test_fieldsAndSignIn() {
        const view = createTemporaryObject(screen, test)
        const phone = field(view, "phoneField")
        const password = field(view, "passwordField")
        compare(phone.text, "255")

        mouseClick(field(view, "continueButton"))
        compare(phone.errorText, "Something is not right with this phone number, Make sure it has 12 digits!")
        compare(password.errorText, "This field must not be empty")

        mouseClick(field(view, "registerButton"))
        compare(Navigator.screen, "")

        verify(field(view, "footerText").text.indexOf(String(new Date().getFullYear())) >= 0)

        // "Reset Password" opens its sheet; the phone rule applies there too; closing discards.
        mouseClick(field(view, "resetPasswordButton"))
        const overlay = view.Overlay.overlay
        tryVerify(() => findChild(overlay, "resetPhoneField") !== null)
        const resetPhone = findChild(overlay, "resetPhoneField")
        compare(resetPhone.text, "255")
        resetPhone.text = "2557"
        mouseClick(findChild(overlay, "resetButton"))
        compare(resetPhone.errorText, "Something is not right with this phone number, Make sure it has 12 digits!")
        mouseClick(findChild(overlay, "sheetCloseButton"))
        tryVerify(() => findChild(overlay, "resetPhoneField") === null)

        phone.text = demoOwner.phone
        password.text = demoOwner.password
        mouseClick(field(view, "continueButton"))
        // The button gives way to the spinner while the request is out.
        verify(!field(view, "continueButton").visible)
        tryCompare(Navigator, "screen", "Wrapper", 20000)
        compare(EmployeeData.employee.phoneNumber, demoOwner.phone)
    }
}
