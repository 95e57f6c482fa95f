import QtQuick
import QtQuick.Controls
import QtTest
import Tesmor

// The home page's parts with a list in TicketsData: the upcoming cards (four on the desktop, two
// on a phone), the bookings page showing every ticket in both forms, the desktop list, the rate
// strips and their sheet, the booking-data chip, and the ticket view asked for by a card tap.
Item {
    id: root
    width: 1500
    height: 900

    Component { id: upcomingDesktop; UpcomingDesktop { width: 900; height: 400 } }
    Component { id: upcomingMobile; UpcomingMobile { width: 460 } }
    Component { id: ticketsPage; Tickets { width: 1400; height: 800 } }
    Component { id: desktopList; DesktopTickets { width: 500; height: 800 } }
    Component { id: desktopStrip; RatesWrapperDesktop { width: 900 } }
    Component { id: mobileStrip; RatesWrapperMobile { width: 460 } }
    Component { id: bookingData; BookingData { width: 700 } }
    Component { id: spy; SignalSpy {} }
    // One spy on the navigator for the whole run: a spy per test would linger until deleted.
    SignalSpy { id: asked; target: Navigator; signalName: "ticketRequested" }

    function tickets(count) {
        const list = []
        for (let i = 1; i <= count; ++i)
            list.push({ id: i, identity: "C" + i, status: i % 2 ? "pending" : "checked-in",
                        stayDuration: "2", stayStartDate: "2024-05-01 12:00:00",
                        stayEndDate: "2024-05-03 10:00:00", room: { name: "Room " + i },
                        rate: { id: 1, name: "Standard", price: "85000", images: [] } })
        return list
    }
    function rates(count) {
        const list = []
        for (let i = 1; i <= count; ++i)
            list.push({ id: i, name: "rate " + i, price: "45000.00",
                        roomsData: { availableRooms: i - 1, activeRooms: 5 } })
        return list
    }

    TestCase {
        name: "HomeParts"
        when: windowShown

        function init() {
            TicketsData.updateTicketsData(tickets(7))
            asked.clear()
        }

        function test_upcoming_shows_the_first_tickets() {
            const desk = createTemporaryObject(upcomingDesktop, root)
            const grid = findChild(desk, "upcomingGrid")
            tryCompare(grid, "count", 4)
            const mobile = createTemporaryObject(upcomingMobile, root)
            waitForRendering(mobile)
            const cards = []
            for (let i = 0; i < mobile.children.length; ++i)
                if (mobile.children[i].ticket !== undefined)
                    cards.push(mobile.children[i].ticket.identity)
            compare(cards, ["C1", "C2"])
        }

        function test_bookings_page_shows_every_ticket_in_both_forms() {
            TicketsData.updateTicketsData(tickets(10))
            const desk = createTemporaryObject(ticketsPage, root, { form: "desktop", height: 300 })
            const grid = findChild(desk, "ticketsGrid")
            verify(grid.visible)
            compare(grid.count, 10)
            // Three columns, cells at most 3.8 times as wide as high (taller where a card needs it).
            // Three columns beside the scroll bar's lane.
            compare(Math.round(grid.cellWidth), Math.round((grid.width - grid.ScrollBar.vertical.width) / 3))
            verify(grid.cellWidth / grid.cellHeight <= 3.8 + 1e-6)
            // The grid scrolls to its last card.
            grid.positionViewAtEnd()
            verify(grid.contentY > 0)
            verify(!findChild(desk, "ticketsBackButton").visible)
            compare(findChild(desk, "ticketsDate").text.charAt(0), " ")

            const phone = createTemporaryObject(ticketsPage, root, { form: "mobile", width: 460 })
            compare(findChild(phone, "ticketsList").count, 10)
            verify(findChild(phone, "ticketsBackButton").visible)

            const list = createTemporaryObject(desktopList, root)
            compare(list.count, 10)
        }

        // The delegates that exist (shown or pooled for reuse) in a list or grid.
        function made(view) {
            const children = view.contentItem.children
            let n = 0
            for (let i = 0; i < children.length; ++i)
                if (children[i].ticket !== undefined)
                    ++n
            return n
        }

        function test_two_thousand_tickets_stay_light() {
            TicketsData.updateTicketsData(tickets(2000))
            const page = createTemporaryObject(ticketsPage, root, { form: "desktop", height: 700 })
            const grid = findChild(page, "ticketsGrid")
            compare(grid.count, 2000)
            verify(made(grid) < 60, "grid cells made: " + made(grid))
            grid.positionViewAtEnd()
            tryVerify(() => grid.itemAtIndex(1999) !== null)
            for (let i = 0; i < 20; ++i)
                grid.contentY = (i % 2 ? 0.3 : 0.7) * (grid.contentHeight - grid.height)
            verify(made(grid) < 90, "grid cells after scrolling: " + made(grid))

            const list = createTemporaryObject(desktopList, root)
            compare(list.count, 2000)
            verify(made(list) < 30, "cards made: " + made(list))
            list.positionViewAtEnd()
            tryVerify(() => list.itemAtIndex(1999) !== null)
            compare(list.itemAtIndex(1999).ticket.identity, "C2000")
        }

        function test_lists_redraw_when_the_shared_list_changes() {
            const list = createTemporaryObject(desktopList, root)
            compare(list.count, 7)
            const changed = tickets(7)
            changed[0].status = "canceled"
            TicketsData.updateTicketsData(changed)
            compare(list.count, 7)
            const card = list.itemAtIndex(0)
            compare(findChild(card, "status").text, "Canceled")
            TicketsData.updateTicketsData([])
            compare(list.count, 0)
        }

        function test_card_tap_asks_for_the_ticket_view() {
            const list = createTemporaryObject(desktopList, root)
            waitForRendering(list)
            mouseClick(list.itemAtIndex(2))
            compare(asked.count, 1)
            compare(asked.signalArguments[0][0], "desktop")
            compare(TicketData.ticket.identity, "C3")
        }

        function test_desktop_strip_data() {
            return [
                { tag: "no rates", count: 0, cards: 0, more: "0 Available" },
                { tag: "three rates", count: 3, cards: 3, more: "3 Available" },
                { tag: "five rates", count: 5, cards: 3, more: "5 Available" }
            ]
        }
        function test_desktop_strip(data) {
            const strip = createTemporaryObject(desktopStrip, root, { rates: rates(data.count) })
            compare(findChild(strip, "desktopRateCards").count, data.cards)
            const tile = findChild(strip, "moreRatesTile")
            compare(findChild(tile, "blockTitle").text, "More Rates")
            compare(findChild(tile, "blockSubtitle").text, data.more)
        }

        function test_rate_card_tap_and_sheet_of_all_rates() {
            const strip = createTemporaryObject(mobileStrip, root, { rates: rates(3) })
            const chosen = createTemporaryObject(spy, root, { target: strip, signalName: "rateChosen" })
            const cards = findChild(strip, "mobileRateCards")
            compare(cards.count, 2)
            waitForRendering(strip)
            // A rate with no free room opens the booking form like any other.
            mouseClick(cards.itemAt(0))
            compare(chosen.count, 1)
            compare(chosen.signalArguments[0][0].name, "rate 1")
            const bar = findChild(strip, "allRatesBar")
            verify(bar.visible)
            compare(findChild(bar, "allRatesText").text, " 3 rates available")
            mouseClick(bar)
            const sheetCards = findChild(Overlay.overlay, "allRateCards")
            verify(sheetCards)
            tryCompare(sheetCards, "count", 3)
            waitForRendering(sheetCards.itemAt(2))
            mouseClick(sheetCards.itemAt(2))
            compare(chosen.count, 2)
            compare(chosen.signalArguments[1][0].name, "rate 3")

            const two = createTemporaryObject(mobileStrip, root, { rates: rates(2) })
            verify(!findChild(two, "allRatesBar").visible)
        }

        function test_chip_opens_the_first_ticket() {
            const data = createTemporaryObject(bookingData, root, { homeData: { available: 4, booked: 2 }, form: "mobile" })
            compare(findChild(data, "availableText").text, "4 Available")
            compare(findChild(data, "bookedText").text, "2 Booked")
            const chip = findChild(data, "firstTicketChip")
            verify(chip.visible)
            compare(findChild(chip, "chipRoom").text, "Room 1")
            compare(findChild(chip, "chipCode").text, "C1")
            waitForRendering(data)
            mouseClick(chip)
            compare(asked.count, 1)
            compare(asked.signalArguments[0][0], "mobile")
            compare(TicketData.ticket.identity, "C1")
            TicketsData.updateTicketsData([])
            verify(!chip.visible)
        }
    }
}
