import QtQuick
import QtQuick.Controls
import QtTest
import Tesmor

// The home page against the real server, in each form: it leaves its loader, shows the desktop
// arrangement, the phone one, and at tablet width the one that fits (never an empty box); the
// typed search's boxes, focus and search; the scanner without a camera.
TestCase {
    id: test
    name: "Home"
    when: windowShown
    visible: true
    width: 1575
    height: 900

    Component {
        id: homeComponent
        Home {}
    }
    Component {
        id: homeWithFormComponent
        Home {
            bookingFormComponent: Component { CreateBooking {} }
        }
    }
    Component {
        id: signInState
        AuthenticationState { app: App }
    }
    Component {
        id: checkerComponent
        IdChecker { width: 500; height: 60 }
    }
    Component {
        id: scannerComponent
        BookingIdScanner {}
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

    function test_forms_data() {
        return [
            { tag: "desktop", width: 1575, height: 900, shown: "desktopHome" },
            // 900 px high: the desktop arrangement needs 1560 px, so a tablet gets the phone one.
            { tag: "tablet, tall", width: 1000, height: 900, shown: "mobileHome" },
            // 600 px high: it needs 1040 px and gets them.
            { tag: "tablet, short", width: 1090, height: 600, shown: "desktopHome" },
            { tag: "phone", width: 480, height: 900, shown: "mobileHome" }
        ]
    }
    function test_forms(data) {
        Theme.viewHeight = data.height
        const home = createTemporaryObject(homeComponent, test, { width: data.width, height: data.height })
        const state = findChild(home, "homeState")
        verify(state.started)
        tryCompare(state, "loading", false, 20000)
        verify(findChild(home, "homeForms").visible)
        tryVerify(() => findChild(home, data.shown) !== null)
        const other = data.shown === "desktopHome" ? "mobileHome" : "desktopHome"
        verify(findChild(home, other) === null)
        Theme.viewHeight = 900
    }

    // The dialogs of the desktop form: the scanner (no camera here) and the bookings page.
    function test_desktop_dialogs_open() {
        const home = createTemporaryObject(homeComponent, test, { width: 1575, height: 900 })
        const state = findChild(home, "homeState")
        tryCompare(state, "loading", false, 20000)
        tryVerify(() => findChild(home, "desktopHome") !== null)
        waitForRendering(home)

        mouseClick(findChild(home, "qrButton"))
        const scannerDialog = findChild(home, "scannerDialog")
        tryCompare(scannerDialog, "opened", true)
        tryVerify(() => findChild(scannerDialog.contentItem, "noCamera") !== null)
        verify(findChild(scannerDialog.contentItem, "noCamera").visible)
        mouseClick(findChild(scannerDialog.contentItem, "scannerCancel"))
        tryCompare(scannerDialog, "visible", false)

        mouseClick(findChild(home, "allBookingsButton"))
        const ticketsDialog = findChild(home, "ticketsDialog")
        tryCompare(ticketsDialog, "opened", true)
        const grid = findChild(ticketsDialog.contentItem, "ticketsGrid")
        verify(grid)
        verify(grid.visible)
        // The page fills the dialog: three columns across its width, not a squeezed corner.
        verify(grid.width > ticketsDialog.width * 0.8)
        verify(grid.height > ticketsDialog.height * 0.6)
        compare(grid.count, TicketsData.tickets.length)
        ticketsDialog.close()
        tryCompare(ticketsDialog, "visible", false)
    }

    // A rate opens the booking form in its sheet: a quick night with its free rooms; the payment
    // split chosen in its sheet shows in the panel; the sheet opens again from the start.
    function test_rate_opens_the_booking_form() {
        const home = createTemporaryObject(homeWithFormComponent, test, { width: 1575, height: 900 })
        const state = findChild(home, "homeState")
        tryCompare(state, "loading", false, 20000)
        // A rate with a room free tonight.
        const rate = state.rates.find(r => Number(r.roomsData.availableRooms) > 0)
        verify(rate !== undefined)
        const sheet = findChild(home, "bookingSheet")
        for (let round = 0; round < 2; ++round) {
            state.createBooking(rate, 1575)
            tryCompare(sheet, "opened", true)
            let form = null
            tryVerify(() => (form = findChild(sheet.contentItem, "createBooking")) !== null)
            const booking = form.bookingState
            tryCompare(booking, "roomsLoading", false, 20000)
            verify(booking.rooms.length > 0)
            compare(findChild(form, "stayNights").text, "1 Night")
            compare(findChild(form, "roomNights").text, "1 Day")
            compare(findChild(form, "phoneField").text, "255")
            compare(Object.keys(booking.paymentOptions).length, 0)

            const payment = findChild(form, "paymentOptions")
            mouseClick(findChild(form, "selectPayment"))
            tryCompare(payment, "opened", true)
            mouseClick(findChild(payment.contentItem, "paymentContinue"))
            tryCompare(payment, "visible", false)
            compare(findChild(form, "paymentLines").count, 1)

            // The stay choice, then the range picker, dismissed: the stay is kept.
            const choice = findChild(form, "stayChoice")
            mouseClick(findChild(form, "stayBox"))
            tryCompare(choice, "opened", true)
            mouseClick(findChild(choice.contentItem, "rangeChoice"))
            tryCompare(choice, "visible", false)
            const picker = findChild(form, "stayRangePicker")
            tryCompare(picker, "opened", true)
            // The picker reaches years ahead of today, past the end of 2030.
            verify(picker.picker.lastDate > new Date(2030, 11, 31))
            verify(picker.picker.lastDate.getFullYear() >= new Date().getFullYear() + 5)
            keyClick(Qt.Key_Escape)
            tryCompare(picker, "visible", false)
            compare(booking.nightsText, "1")
            compare(findChild(form, "paymentLines").count, 1)

            sheet.close()
            tryCompare(sheet, "visible", false)
        }
    }

    function test_typed_code_moves_box_to_box_and_searches_at_the_fifth() {
        const checker = createTemporaryObject(checkerComponent, test)
        const state = findChild(checker, "idCheckerState")
        const input = findChild(checker, "codeInput")
        mouseClick(findChild(checker, "codeBox0"))
        verify(input.activeFocus)
        compare(findChild(checker, "codeBox0").active, true)
        keyClick(Qt.Key_Q)
        keyClick(Qt.Key_W)
        compare(state.text, "qw")
        verify(findChild(checker, "codeBox2").active)
        keyClick(Qt.Key_Backspace)
        compare(state.text, "q")
        verify(findChild(checker, "codeBox1").active)
        keyClick(Qt.Key_W)
        keyClick(Qt.Key_E)
        keyClick(Qt.Key_R)
        compare(state.loading, false)
        keyClick(Qt.Key_T)
        // The fifth character gives up the focus and searches at once.
        compare(state.text, "qwert")
        verify(!input.activeFocus)
        verify(state.loading)
        tryCompare(state, "loading", false, 20000)
        // No booking has this code: the boxes keep it.
        compare(state.text, "qwert")
        compare(Object.keys(state.answer).length, 0)
    }

    function test_scanner_without_camera_offers_a_picture() {
        const scanner = createTemporaryObject(scannerComponent, test)
        const state = findChild(scanner, "scannerState")
        compare(state.cameraAvailable, false)
        verify(findChild(scanner, "noCamera").visible)
        verify(findChild(scanner, "openPictureButton").visible)
        const closing = createTemporaryObject(spy, test, { target: scanner, signalName: "closeRequested" })
        const searching = createTemporaryObject(spy, test, { target: scanner, signalName: "search" })
        mouseClick(findChild(scanner, "scannerCancel"))
        compare(closing.count, 1)
        compare(searching.count, 0)
    }
}
