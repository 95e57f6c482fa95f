import QtQuick
import QtQuick.Controls
import QtTest
import Tesmor

// The application in Swahili against the real server, at the three widths: the sign-in, home,
// a booking sheet and the account page show no English text that has a Swahili one, and no
// text is cut (an elided label shows whole, a one-line label fits its box); switching back to
// English on the account page keeps the session.
TestCase {
    id: test
    name: "Swahili"
    when: windowShown
    visible: true
    width: 1575
    height: 900

    Component {
        id: signInScreen
        Authentication {}
    }
    Component {
        id: homeComponent
        Home {
            bookingFormComponent: Component { CreateBooking {} }
        }
    }
    Component {
        id: shellComponent
        Wrapper {}
    }
    Component {
        id: signInState
        AuthenticationState { app: App }
    }

    function widths() {
        return [
            { tag: "desktop", width: 1575 },
            { tag: "tablet", width: 900 },
            { tag: "phone", width: 480 }
        ]
    }

    function child(root, name) {
        const found = findChild(root, name)
        verify(found, name)
        return found
    }

    readonly property var names: ["facilityName", "employeeName", "chipRoom"]

    function isText(item) {
        return item.truncated !== undefined && item.elide !== undefined
               && typeof item.text === "string" && item.lineCount !== undefined
    }

    // The texts a user sees under `item`: shown, not see-through, not an icon's ligature.
    function shownTexts(item, out) {
        if (!item || !item.visible || item.opacity === 0)
            return out
        if (isText(item) && item.text.length > 0 && item.font.family !== Theme.iconFont)
            out.push(item)
        for (let i = 0; i < item.children.length; ++i)
            shownTexts(item.children[i], out)
        return out
    }

    function where(text) {
        return "\"" + text.text + "\" (" + (text.objectName || text.parent.objectName || "?") + ")"
    }

    // Nothing cut, nothing left in English.
    function checkTexts(root, what) {
        const texts = shownTexts(root, [])
        verify(texts.length > 0, what + ": no text shown")
        for (const text of texts) {
            verify(translatedEnglish.indexOf(text.text) < 0, what + ": English left: " + where(text))
            // Names of people, facilities and rooms are the owners' own: elided in a narrow box
            // in either language (the booked chip's room gives way to its code by design).
            if (names.indexOf(text.objectName) < 0)
                verify(!text.truncated, what + ": cut: " + where(text))
            if (text.wrapMode === Text.NoWrap && text.elide === Text.ElideNone && text.width > 0)
                verify(text.implicitWidth <= text.width + 1,
                       what + ": wider than its box: " + where(text) + " "
                       + text.implicitWidth + " > " + text.width)
            // The drawn line stays inside the item that holds it (a label that outgrows its
            // button or chip spills over its neighbours).
            const holder = text.parent
            if (holder && holder.width > 0 && text.lineCount === 1) {
                const left = text.mapToItem(holder, 0, 0).x
                        + (text.horizontalAlignment === Text.AlignRight ? text.width - text.contentWidth
                           : text.horizontalAlignment === Text.AlignHCenter ? (text.width - text.contentWidth) / 2 : 0)
                verify(left >= -1 && left + text.contentWidth <= holder.width + 1,
                       what + ": outside its box: " + where(text) + " " + left + ".."
                       + (left + text.contentWidth) + " in " + holder.width)
            }
        }
        return texts.length
    }

    // With TESMOR_SHOTS set, the screens are saved there as pictures for the README.
    function shot(item, name, tag) {
        if (shotFolder.length === 0)
            return
        const form = tag === "phone" ? "mobile" : tag
        waitForRendering(item)
        wait(400)
        grabImage(item).save(shotFolder + "/sw-" + name + "-" + (Theme.dark ? "dark" : "light")
                             + "-" + form + ".png")
    }

    function init() {
        App.language.choose("sw")
        compare(App.language.code, "sw")
    }

    function initTestCase() {
        App.language.choose("sw")
        const login = createTemporaryObject(signInState, test)
        login.phoneNumber = demoOwner.phone
        login.password = demoOwner.password
        login.login()
        tryCompare(login, "loading", false, 20000)
        verify(EmployeeData.employee.token !== undefined)
    }

    function cleanupTestCase() {
        App.language.choose("en")
    }

    function test_signIn_data() { return widths() }
    function test_signIn(data) {
        const view = createTemporaryObject(signInScreen, test, { width: data.width, height: test.height })
        const phone = child(view, "phoneField")
        compare(phone.label, "Namba ya Simu")
        mouseClick(child(view, "continueButton"))
        compare(phone.errorText, "Namba hii ya simu ina tatizo: hakikisha ina tarakimu 12!")
        compare(child(view, "passwordField").errorText, "Sehemu hii isiachwe wazi")
        checkTexts(view, data.tag + " sign-in")
        shot(view, "signin", data.tag)
    }

    function test_homeAndBookingSheet_data() { return widths() }
    function test_homeAndBookingSheet(data) {
        const home = createTemporaryObject(homeComponent, test, { width: data.width, height: test.height })
        const state = child(home, "homeState")
        tryCompare(state, "loading", false, 20000)
        tryVerify(() => state.rates.length > 0, 20000)
        wait(50)
        checkTexts(home, data.tag + " home")
        shot(home, "home", data.tag)

        const rate = state.rates.find(r => Number(r.roomsData.availableRooms) > 0)
        verify(rate !== undefined)
        const sheet = child(home, "bookingSheet")
        // Opened twice: the second opening makes its form afresh.
        for (let round = 0; round < 2; ++round) {
            state.createBooking(rate, data.width)
            tryCompare(sheet, "opened", true)
            let form = null
            tryVerify(() => (form = findChild(sheet.contentItem, "createBooking")) !== null)
            tryCompare(form.bookingState, "roomsLoading", false, 20000)
            compare(child(form, "stayNights").text, "Usiku 1")
            compare(child(form, "roomNights").text, "Siku 1")
            wait(50)
            checkTexts(sheet.contentItem, data.tag + " booking sheet")
            sheet.close()
            tryCompare(sheet, "visible", false)
        }
    }

    function accountTab(shell) {
        return findChild(shell, "tabAccount") || findChild(shell, "navAccount")
    }

    function openAccount(shell) {
        tryVerify(() => accountTab(shell) !== null, 20000)
        mouseClick(accountTab(shell))
        tryVerify(() => findChild(shell, "languageChoice") !== null
                        && findChild(shell, "languageChoice").visible, 20000)
        const pages = findChild(shell, "shellPages")
        if (pages)
            tryVerify(() => !pages.sliding)
    }

    function test_accountPage_data() { return widths() }
    function test_accountPage(data) {
        const shell = createTemporaryObject(shellComponent, test, { width: data.width, height: test.height })
        openAccount(shell)
        const choice = child(shell, "languageChoice")
        compare(child(choice, "languageLabel").text, "Lugha")
        compare(child(choice, "languageCurrent").text, "Kiswahili")
        wait(50)
        checkTexts(shell, data.tag + " account page")
        shot(shell, "account", data.tag)
    }

    // Back to English from the account page's own menu: every screen follows at once and the
    // employee stays signed in.
    function test_switchBackToEnglish_data() { return widths() }
    function test_switchBackToEnglish(data) {
        const shell = createTemporaryObject(shellComponent, test, { width: data.width, height: test.height })
        openAccount(shell)
        const token = EmployeeData.employee.token
        const tab = accountTab(shell)
        verify(shownTexts(tab, []).some(t => t.text === "Akaunti"))

        mouseClick(child(shell, "languageChoice"))
        const english = child(shell, "languageItem_en")
        tryCompare(english, "visible", true)
        compare(english.text, "English")
        compare(child(shell, "languageItem_sw").text, "Kiswahili")
        mouseClick(english)

        tryCompare(App.language, "code", "en")
        // The tabs are made again with their new labels.
        tryVerify(() => shownTexts(accountTab(shell), []).some(t => t.text === "Account"))
        compare(child(child(shell, "languageChoice"), "languageLabel").text, "Language")
        compare(child(child(shell, "languageChoice"), "languageCurrent").text, "English")
        compare(EmployeeData.employee.token, token)
        verify(findChild(shell, "languageChoice").visible)
    }
}
