import QtQuick
import QtQuick.Controls
import QtTest
import Tesmor

// On a phone the conflict report lies over the booking sheet, which stays open with what was
// typed: a booking tapped in the report opens its ticket in the ticket's dialog above the sheet,
// where the employee sees it, not as a page pushed beneath the sheet.
Item {
    id: root
    width: 480
    height: 900

    StackView { id: stack; anchors.fill: parent; initialItem: Item {} }
    TicketOpener { id: opener; stack: stack }

    BottomSheet {
        id: bookingSheet
        Rectangle { width: parent.width; height: 400; color: Theme.secondary }
    }

    CalenderRoomBooked { id: report }

    readonly property var booking: ({
        id: 41, identity: "AAAA1", status: "pending", stayDuration: "2",
        rate: { name: "Standard Single", images: [] }, room: { id: 9, name: "S101" },
        stayStartDate: "2027-08-05 10:00:00", stayEndDate: "2027-08-07 10:00:00",
        customerName: "Asha", phoneNumber: "255700000001", chargeAmount: "90000.00",
        totalCost: "90000.00", from: "None", to: "None", checkinTime: "waiting",
        checkedOutTime: "waiting", created_at: "2027-08-01 14:07:09", employee: null
    })

    TestCase {
        name: "ConflictOnAPhone"
        when: windowShown

        function test_tapped_booking_opens_above_the_sheet() {
            bookingSheet.open()
            tryCompare(bookingSheet, "opened", true)
            report.bookings = [root.booking]
            report.open()
            tryCompare(report, "opened", true)
            const list = findChild(report.contentItem, "conflictList")
            tryCompare(list, "count", 1)
            mouseClick(findChild(list, "conflictCard-0"))
            tryCompare(report, "visible", false)

            let dialog = null
            tryVerify(() => (dialog = findChild(opener, "ticketDialog")) !== null && dialog.opened)
            compare(stack.depth, 1) // no page beneath the sheet
            verify(bookingSheet.opened)
            const form = findChild(dialog.contentItem, "desktopTicket")
            verify(form !== null)
            compare(findChild(form, "sheetTitle").text, "Booking: AAAA1")
            // Inside the phone's window.
            verify(dialog.x >= 0 && dialog.x + dialog.width <= root.width)
            mouseClick(findChild(form, "sheetCloseButton"))
            tryVerify(() => findChild(opener, "ticketDialog") === null)
            // Back on the sheet, as it was.
            verify(bookingSheet.opened)
            bookingSheet.close()
            tryCompare(bookingSheet, "visible", false)
        }
    }
}
