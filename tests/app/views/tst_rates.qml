import QtQuick
import QtQuick.Controls
import QtTest
import Tesmor

// The rates mini-app against the real server: the form each width gets (never an empty box),
// "Manage" on a desktop with the room's panel and calendar, the page made anew after a room
// update, and the rate update sheet opened twice.
TestCase {
    id: test
    name: "Rates"
    when: windowShown
    visible: true
    width: 1575
    height: 900

    Component {
        id: ratesComponent
        Rates {}
    }
    Component { id: spy; SignalSpy {} }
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

    function makeRates(width) {
        const rates = createTemporaryObject(ratesComponent, test, { width: width, height: test.height })
        const state = child(rates, "ratesState")
        tryCompare(state, "loading", false, 20000)
        verify(state.rates.length > 0)
        return rates
    }

    function test_forms_data() {
        return [
            { tag: "desktop", width: 1181, shown: "desktopRate", absent: "mobileRates" },
            { tag: "tablet, wide", width: 1090, shown: "desktopRate", absent: "mobileRates" },
            { tag: "tablet, narrow", width: 900, shown: "mobileRates", absent: "desktopRate" },
            { tag: "phone", width: 480, shown: "mobileRates", absent: "desktopRate" }
        ]
    }
    function test_forms(data) {
        const rates = makeRates(data.width)
        tryVerify(() => findChild(rates, data.shown) !== null)
        verify(findChild(rates, data.absent) === null)
        if (data.shown === "mobileRates")
            compare(child(rates, "rateTabs").count, child(rates, "ratesState").rates.length)
    }

    function test_manageAndResetAfterAnUpdate() {
        const rates = makeRates(1181)
        const desktop = child(rates, "desktopRateState")
        verify(!desktop.hasSelection)
        verify(findChild(rates, "roomPanel") === null)

        // The suite is the last rate: its card is made once the column scrolls to it.
        const column = child(rates, "ratesColumn")
        column.positionViewAtEnd()
        tryVerify(() => findChild(rates, "roomCard_K402") !== null)
        waitForRendering(column)
        mouseClick(child(child(rates, "roomCard_K402"), "manageButton"))
        verify(desktop.hasSelection)
        compare(desktop.selectedRoom.name, "K402")
        tryVerify(() => findChild(rates, "roomPanel") !== null)
        compare(child(rates, "roomPanelTitle").text, "Room: K402")
        const calendar = child(rates, "roomCalendarState")
        tryCompare(calendar, "loading", false, 20000)
        verify(calendar.cells.length >= 28)

        // A room out of service asks to be activated instead of showing a calendar.
        column.positionViewAtIndex(1, ListView.Beginning)
        tryVerify(() => findChild(rates, "roomCard_D205") !== null)
        waitForRendering(column)
        mouseClick(child(child(rates, "roomCard_D205"), "manageButton"))
        tryVerify(() => findChild(rates, "activateRoomText") !== null
                  && findChild(rates, "activateRoomText").visible)
        verify(findChild(rates, "roomCalendarState") === null)

        // Updating the room reloads the page: a new desktop form with nothing selected.
        const field = child(rates, "roomNameField")
        field.text = "D205"
        const reloads = createTemporaryObject(spy, test,
                                              { target: child(rates, "ratesState"), signalName: "loadingChanged" })
        mouseClick(child(rates, "updateRoomButton"))
        tryCompare(reloads, "count", 2, 20000)
        tryVerify(() => findChild(rates, "desktopRateState") !== null)
        verify(!findChild(rates, "desktopRateState").hasSelection)
        verify(findChild(rates, "roomPanel") === null)
    }

    function test_rateSheetOpensTwice() {
        const rates = makeRates(1181)
        const sheet = child(rates, "rateUpdateSheet")
        for (let round = 0; round < 2; ++round) {
            mouseClick(findChild(rates, "rateUpdateButton"))
            tryCompare(sheet, "opened", true)
            const form = child(sheet.contentItem, "updateRateForm")
            compare(child(form, "rateNameField").text, "Standard Single")
            // A wrong price is refused under its field and the sheet stays.
            child(form, "ratePriceField").text = "45 000"
            mouseClick(child(form, "updateRateButton"))
            compare(child(form, "ratePriceField").errorText,
                    "This is not a correct price point check for . and spaces")
            verify(sheet.opened)
            sheet.close()
            tryCompare(sheet, "visible", false)
        }
    }
}
