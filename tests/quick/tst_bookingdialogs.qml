import QtQuick
import QtQuick.Controls
import QtTest
import Tesmor

// The room chooser and the conflict report as the booking form opens them: the lists are copied
// when they open; the availability reads in title case; the report shows a card per booking.
Item {
    id: root
    width: 1000
    height: 900

    Component { id: chooserComponent; ChangeRoom {} }
    Component { id: reportComponent; CalenderRoomBooked {} }
    Component { id: panelComponent; PaymentOptionPanel {} }
    Component { id: spyComponent; SignalSpy {} }

    function ticket(id, code) {
        return { id: id, identity: code, status: "pending", stayDuration: "2", rate: { name: "Standard Single", images: [] },
                 room: { id: 9, name: "S101" }, stayStartDate: "2027-08-05 10:00:00", stayEndDate: "2027-08-07 10:00:00",
                 customerName: "Asha", phoneNumber: "255700000001", chargeAmount: "90000.00", totalCost: "90000.00" }
    }

    TestCase {
        name: "BookingDialogs"
        when: windowShown

        function test_chooser_copies_the_rooms_when_it_opens() {
            const rooms = [{ id: 1, name: "S101", availability: "available   now" },
                           { id: 2, name: "S102", availability: "booked until Mar 07" }]
            const chooser = createTemporaryObject(chooserComponent, root, { rate: { name: "Standard Single" }, rooms: rooms })
            const chosen = createTemporaryObject(spyComponent, root, { target: chooser, signalName: "chosen" })
            chooser.open()
            tryCompare(chooser, "opened", true)
            compare(findChild(chooser.contentItem, "sheetTitle").text, "Available Rooms: Standard Single")
            // The host fetches again while the chooser is open: what is offered stays.
            chooser.rooms = [{ id: 3, name: "S103", availability: "available now" }]
            const list = findChild(chooser.contentItem, "roomList")
            tryCompare(list, "count", 2)
            const first = findChild(list, "roomTile-0")
            compare(findChild(first, "roomAvailability").text, "Available Now")
            mouseClick(findChild(list, "roomTile-1"))
            compare(chosen.count, 1)
            compare(chosen.signalArguments[0][0].id, 2)
            verify(chooser.opened) // the host closes it
            chooser.close()
            tryCompare(chooser, "visible", false)
            chooser.open()
            tryCompare(list, "count", 1) // a new opening copies again
        }

        function test_report_shows_one_card_per_booking() {
            const report = createTemporaryObject(reportComponent, root, { bookings: [ticket(41, "AAAA1")] })
            report.open()
            tryCompare(report, "opened", true)
            const list = findChild(report.contentItem, "conflictList")
            tryCompare(list, "count", 1)
            verify(findChild(list, "conflictCard-0"))
            compare(findChild(list, "conflictCard-0").form, "mobile")
            // The one card sits between the two dividers, and the card is drawn.
            verify(findChild(list, "conflictDividerTop") !== null)
            verify(findChild(list, "conflictDividerBottom") !== null)
            verify(findChild(list, "conflictCard-0").height > 0)
            mouseClick(findChild(report.contentItem, "conflictClose"))
            tryCompare(report, "visible", false)
        }

        // The booking sheet stays open under the report: a tapped booking opens above it, in a
        // dialog, not as a page beneath.
        function test_report_card_opens_its_ticket_above() {
            const report = createTemporaryObject(reportComponent, root, { bookings: [ticket(41, "AAAA1")] })
            const requested = createTemporaryObject(spyComponent, root, { target: Navigator, signalName: "ticketRequested" })
            report.open()
            tryCompare(report, "opened", true)
            const list = findChild(report.contentItem, "conflictList")
            tryCompare(list, "count", 1)
            mouseClick(findChild(list, "conflictCard-0"))
            compare(requested.count, 1)
            compare(requested.signalArguments[0][0], "desktop")
            compare(TicketData.ticket.identity, "AAAA1")
            tryCompare(report, "visible", false)
        }

        function test_panel_lines() {
            const split = { cash: { amount: "100000", mode: "Partial Payment", selection: true },
                            mobile: { amount: "0", mode: "Partial Payment", selection: true },
                            card: { amount: "0.0", mode: "Partial Payment", selection: true },
                            debt: { amount: "35000", mode: "Partial Payment", selection: false } }
            const panel = createTemporaryObject(panelComponent, root, { width: 400, split: split })
            const lines = findChild(panel, "paymentLines")
            compare(lines.count, 2)
            compare(lines.itemAt(0).children[2].text, "TZS 100,000")
            compare(lines.itemAt(1).children[2].text, "TZS 0")
            panel.split = ({})
            compare(lines.count, 0)
        }
    }
}
