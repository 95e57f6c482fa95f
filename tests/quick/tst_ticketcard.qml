import QtQuick
import QtTest
import Tesmor

// The ticket card redraws with its ticket, and a tap puts the ticket in focus.
Item {
    id: root
    width: 600
    height: 400

    Component { id: card; BookingTicketCard { width: 420 } }
    Component { id: spy; SignalSpy {} }

    function ticket(status, duration, images) {
        return {
            id: 11, identity: "TSM-0011", status: status, stayDuration: duration,
            stayStartDate: "2024-05-01 12:00:00", stayEndDate: "2024-05-04 10:00:00",
            rate: { id: 1, name: "Standard", price: "85000", images: images }
        }
    }

    TestCase {
        name: "BookingTicketCard"
        when: windowShown

        function test_texts_and_dot_follow_the_ticket() {
            const c = createTemporaryObject(card, root, { ticket: ticket("pending", "1", []) })
            compare(findChild(c, "identity").text, "TSM-0011")
            compare(findChild(c, "nights").text, "One night")
            compare(findChild(c, "rate").text, "Standar... - Tsh 85,000")
            compare(findChild(c, "status").text, "Pending")
            compare(findChild(c, "dates").text, "May 01 - May 04")
            verify(Qt.colorEqual(findChild(c, "statusDot").color, "#43A047"))
            verify(!findChild(c, "pictures").visible)

            c.ticket = ticket("checked-in", "3", [{ optimizedImage: "a.webp" }])
            compare(findChild(c, "nights").text, "Three nights")
            compare(findChild(c, "status").text, "Checked-in")
            verify(Qt.colorEqual(findChild(c, "statusDot").color, "#2196F3"))
            verify(findChild(c, "pictures").visible)
            compare(findChild(c, "pictures").count, 1)
        }

        function test_tap_puts_the_ticket_in_focus() {
            const t = ticket("held", "2", [])
            const c = createTemporaryObject(card, root, { ticket: t, form: "mobile" })
            const opened = createTemporaryObject(spy, root, { target: c, signalName: "opened" })
            mouseClick(c)
            compare(opened.count, 1)
            compare(opened.signalArguments[0][1], "mobile")
            compare(TicketData.ticket.identity, "TSM-0011")
            compare(TicketData.ticket.status, "held")
        }
    }
}
