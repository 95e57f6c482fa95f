import QtQuick
import QtQuick.Controls
import QtTest
import Tesmor

// A lodge from nothing to its first sale, through the screens, against the real server: the
// owner of a facility made by the server's create-facility command finds what to do next on the
// home page and in the rates mini-app, adds a rate, a run of three rooms and a picture (scaled
// before sending), the home page then offers the rate as 3/3, and a night is sold from its card.
// Also the new sheets opened again after closing, at each width, and the facility's details.
TestCase {
    id: test
    name: "FacilitySetup"
    when: windowShown
    visible: true
    width: 1575
    height: 900

    // The window's fill, as the application's root draws it (the dark pictures need it).
    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Component {
        id: ratesComponent
        Rates {}
    }
    Component {
        id: homeComponent
        Home {
            bookingFormComponent: Component { CreateBooking {} }
        }
    }
    Component {
        id: accountComponent
        Account {}
    }
    Component { id: spy; SignalSpy {} }
    Component {
        id: signInState
        AuthenticationState { app: App }
    }

    function initTestCase() {
        const login = createTemporaryObject(signInState, test)
        login.phoneNumber = setupOwner.phone
        login.password = setupOwner.password
        login.login()
        tryCompare(login, "loading", false, 20000)
        verify(EmployeeData.employee.token !== undefined)
    }

    function child(root, name) {
        let found = null
        tryVerify(() => (found = findChild(root, name)) !== null, 5000, name)
        return found
    }

    // With TESMOR_SHOTS set, the screens are saved there as pictures for the README.
    function shoot(item, name) {
        if (shotFolder.length === 0)
            return
        waitForRendering(item)
        wait(400)
        grabImage(item).save(shotFolder + "/" + name + "-" + (Theme.dark ? "dark" : "light") + ".png")
    }

    function makeRates(width) {
        const rates = createTemporaryObject(ratesComponent, test, { width: width, height: test.height })
        tryCompare(child(rates, "ratesState"), "loading", false, 20000)
        return rates
    }

    function makeHome(width) {
        const home = createTemporaryObject(homeComponent, test, { width: width, height: test.height })
        tryCompare(child(home, "homeState"), "loading", false, 20000)
        // Every answer in: the rates decide the strip.
        tryVerify(() => child(home, "homeState").rates.length > 0 || child(home, "homeState").noRates, 20000)
        return home
    }

    function test_1_emptyFacilityToFirstSale() {
        // Nothing yet: every form of the home page and of the mini-app says what to do next.
        for (const form of [ { name: "desktop", width: 1575 }, { name: "tablet", width: 900 },
                             { name: "mobile", width: 480 } ]) {
            const emptyHome = makeHome(form.width)
            verify(child(emptyHome, "noRatesNote").visible)
            compare(child(emptyHome, "noRatesText").text,
                    "No rates yet. Add a rate and its rooms in Account → Rates.")
            shoot(emptyHome, "setup-home-empty-" + form.name)
            emptyHome.destroy()
            const emptyRates = makeRates(form.width)
            verify(child(emptyRates, "emptyRates").visible)
            verify(child(emptyRates, "addRateHeaderButton").visible)
            shoot(emptyRates, "setup-rates-empty-" + form.name)
            emptyRates.destroy()
        }
        let home = null

        const rates = makeRates(1575)
        const state = child(rates, "ratesState")
        verify(state.empty)
        verify(child(rates, "emptyRates").visible)

        // The rate, from the empty page's own button.
        mouseClick(child(rates, "emptyAddRateButton"))
        const rateSheet = child(rates, "addRateSheet")
        tryCompare(rateSheet, "opened", true)
        const rateForm = child(rateSheet.contentItem, "addRateForm")
        child(rateForm, "newRateNameField").text = "Garden View"
        child(rateForm, "newRatePriceField").text = "65000"
        shoot(test, "setup-add-rate-desktop")
        mouseClick(child(rateForm, "addRateButton"))
        tryCompare(rateSheet, "visible", false, 20000)
        tryCompare(state, "empty", false, 20000)
        tryCompare(state, "loading", false, 20000)
        compare(state.rates.length, 1)
        compare(state.rates[0].name, "Garden View")

        // Three rooms in one run, from the rate card.
        mouseClick(child(rates, "rateAddRoomsButton"))
        const roomsSheet = child(rates, "addRoomsSheet")
        tryCompare(roomsSheet, "opened", true)
        const roomsForm = child(roomsSheet.contentItem, "addRoomsForm")
        child(roomsForm, "firstRoomField").text = "101"
        child(roomsForm, "lastRoomField").text = "103"
        compare(child(roomsForm, "roomRunText").text, "Adds 3 rooms: 101 to 103.")
        shoot(test, "setup-add-rooms-desktop")
        mouseClick(child(roomsForm, "addRoomsButton"))
        tryCompare(roomsSheet, "visible", false, 20000)
        tryVerify(() => !state.loading && state.rates.length === 1 && state.rates[0].rooms.length === 3, 20000)

        // A picture for the rate: a photograph's size, scaled before it is sent.
        const strip = child(child(rates, "pictureStrip_rate"), "pictureStripState")
        verify(child(child(rates, "pictureStrip_rate"), "picturePlaceholder").visible)
        strip.addPicture(setupOwner.picture)
        tryCompare(strip, "busy", false, 20000)
        compare(strip.pictures.length, 1)
        // A room's panel: its move, its service and its pictures.
        mouseClick(child(child(rates, "roomCard_102"), "manageButton"))
        tryVerify(() => findChild(rates, "roomActions") !== null)
        tryCompare(child(rates, "roomCalendarState"), "loading", false, 20000)
        shoot(rates, "setup-rates-desktop")
        rates.destroy()

        // The home page offers the rate: three rooms free of three.
        home = makeHome(1575)
        verify(!child(home, "noRatesNote").visible)
        shoot(home, "setup-home-desktop")
        const card = child(home, "rateAvailability")
        compare(card.text, "3/3")

        // A night sold from the rate's card.
        mouseClick(card)
        const bookingSheet = child(home, "bookingSheet")
        tryCompare(bookingSheet, "opened", true)
        const form = child(bookingSheet.contentItem, "createBooking")
        const booking = child(form, "createBookingState")
        tryCompare(booking, "roomsLoading", false, 20000)
        compare(booking.rooms.length, 3)
        child(form, "phoneField").text = "255713000222"
        child(form, "nameField").text = "Baraka Mollel"
        mouseClick(child(form, "selectPayment"))
        const payment = child(form, "paymentOptions")
        tryCompare(payment, "opened", true)
        mouseClick(child(payment.contentItem, "paymentContinue"))
        tryCompare(payment, "visible", false)
        mouseClick(child(form, "bookingContinue"))
        tryCompare(bookingSheet, "visible", false, 20000)
        tryVerify(() => TicketsData.tickets.length > 0 && TicketsData.tickets[0].customerName === "Baraka Mollel", 20000)
    }

    // Each new sheet as the screens make it: opened, closed, opened again with a fresh form.
    function test_2_sheetsOpenTwice_data() {
        return [ { tag: "desktop", width: 1575 }, { tag: "tablet", width: 900 }, { tag: "phone", width: 480 } ]
    }
    function test_2_sheetsOpenTwice(data) {
        const rates = makeRates(data.width)
        const state = child(rates, "ratesState")
        verify(!state.empty)
        if (data.tag !== "desktop")
            shoot(rates, "setup-rates-" + data.tag)
        const rateSheet = child(rates, "addRateSheet")
        const roomsSheet = child(rates, "addRoomsSheet")
        for (let round = 0; round < 2; ++round) {
            mouseClick(child(rates, "addRateHeaderButton"))
            tryCompare(rateSheet, "opened", true)
            const rateForm = child(rateSheet.contentItem, "addRateForm")
            compare(child(rateForm, "newRateNameField").text, "")
            // A price of nothing is refused under its field; the sheet stays.
            child(rateForm, "newRateNameField").text = "Sea View"
            child(rateForm, "newRatePriceField").text = "0"
            mouseClick(child(rateForm, "addRateButton"))
            compare(child(rateForm, "newRatePriceField").errorText, "The price of a night must be more than 0")
            verify(rateSheet.opened)
            rateSheet.close()
            tryCompare(rateSheet, "visible", false)

            mouseClick(child(rates, "rateAddRoomsButton"))
            tryCompare(roomsSheet, "opened", true)
            const roomsForm = child(roomsSheet.contentItem, "addRoomsForm")
            compare(child(roomsForm, "firstRoomField").text, "")
            child(roomsForm, "firstRoomField").text = "108"
            child(roomsForm, "lastRoomField").text = "101"
            mouseClick(child(roomsForm, "addRoomsButton"))
            compare(child(roomsForm, "lastRoomField").errorText, "The last room must come after the first.")
            roomsSheet.close()
            tryCompare(roomsSheet, "visible", false)
        }
    }

    function test_3_facilityDetails() {
        const account = createTemporaryObject(accountComponent, test, { width: 1575, height: 900 })
        const menuButton = child(account, "facilityMenuButton")
        tryVerify(() => menuButton.visible, 20000)
        const sheet = child(account, "editFacilitySheet")
        for (let round = 0; round < 2; ++round) {
            mouseClick(menuButton)
            const item = child(account, "editFacilityItem")
            tryVerify(() => item.visible)
            mouseClick(item)
            tryCompare(sheet, "opened", true)
            const form = child(sheet.contentItem, "editFacilityForm")
            if (round === 0)
                shoot(test, "setup-edit-facility-desktop")
            compare(child(form, "facilityNameField").text, round === 0 ? "Mwambao Lodge" : "Mwambao Beach Lodge")
            if (round === 0) {
                child(form, "facilityNameField").text = "Mwambao Beach Lodge"
                mouseClick(child(form, "saveFacilityButton"))
                tryCompare(sheet, "visible", false, 20000)
                tryCompare(child(account, "facilityName"), "text", "Mwambao Beach Lodge")
            } else {
                sheet.close()
                tryCompare(sheet, "visible", false)
            }
        }
    }

    // Taking a room out of service asks first, names the room, and the page reloads with it out.
    function test_4_roomOutOfServiceAsksFirst() {
        const rates = makeRates(1575)
        const state = child(rates, "ratesState")
        mouseClick(child(child(rates, "roomCard_102"), "manageButton"))
        const actions = child(rates, "roomActions")
        // The facility's only rate: nowhere to move the room to.
        compare(actions.targets.length, 0)
        mouseClick(child(actions, "roomOutOfServiceButton"))
        const dialog = child(actions, "roomServiceDialog")
        tryCompare(dialog, "opened", true)
        verify(dialog.message.startsWith("Take room 102 out of service?"))
        dialog.confirm()
        tryVerify(() => !state.loading && state.rates.length === 1
                  && state.rates[0].rooms.find(room => room.name === "102").status === "inactive", 20000)
        // The rate's card names the room's state; the other rooms stay in service.
        verify(state.rates[0].rooms.filter(room => room.status === "active").length === 2)
    }

    // "Add Picture" opens the file dialog (no error notice) in the user's pictures, again after a
    // cancel; a file that is not a picture is refused in the application with a clear notice,
    // and nothing is sent.
    function test_5_pictureDialogAndAFileThatIsNoPicture() {
        const shown = createTemporaryObject(spy, test, { target: Notices, signalName: "noticeShown" })
        const rates = makeRates(1575)
        const strip = child(rates, "pictureStrip_rate")
        const dialog = child(strip, "pictureDialog")
        // It starts among the user's pictures (or at home), not where the program was started.
        compare(dialog.currentFolder, FileDialogs.picturesFolder())
        verify(String(dialog.currentFolder) !== String(Qt.resolvedUrl(".")).replace(/\/$/, ""))
        for (let round = 0; round < 2; ++round) {
            mouseClick(child(strip, "addPictureButton"))
            tryVerify(() => dialog.visible)
            dialog.reject()
            tryVerify(() => !dialog.visible)
        }
        compare(shown.count, 0)
        const pictures = child(strip, "pictureStripState")
        const before = pictures.pictures.length
        pictures.addPicture(Qt.resolvedUrl("tst_setup.qml"))
        tryCompare(shown, "count", 1, 10000)
        compare(shown.signalArguments[0][0], "This file is not a JPEG or PNG picture.")
        compare(shown.signalArguments[0][1], "error")
        tryCompare(pictures, "busy", false)
        compare(pictures.pictures.length, before)
    }
}
