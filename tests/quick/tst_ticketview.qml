import QtQuick
import QtQuick.Controls
import QtTest
import Tesmor

// Opening the ticket view: "desktop" makes the animated dialog at the top centre with the
// desktop form, "mobile" pushes the mobile page; a card of the bookings panel opens it; the view
// and its menu follow the ticket in focus.
Item {
    id: root
    width: 1575
    height: 900

    StackView { id: stack; anchors.fill: parent; initialItem: Item {} }
    TicketOpener { id: opener; stack: stack }

    readonly property var sample: ({
        id: 41, identity: "bk7qz", status: "held", stayDuration: "2",
        stayStartDate: "2024-03-05T00:00:00.000", stayEndDate: "2024-03-07T00:00:00.000",
        chargeAmount: "150000.00", totalCost: "180000.00",
        rate: { id: 3, name: "deluxe double", price: "90000.00", images: [] },
        room: { id: 9, name: "room 12" }, rate_id: 3, checkoutTime: "10:00", customerName: "None", phoneNumber: "255712345678",
        from: "None", to: "None", checkinTime: "waiting", checkedOutTime: "waiting",
        created_at: "2024-03-01T14:07:09.000", employee: null
    })

    function withStatus(status) {
        return Object.assign({}, sample, { status: status })
    }

    TestCase {
        name: "TicketView"
        when: windowShown

        function openDialog() {
            TicketData.updateTicketData(sample)
            Navigator.openTicket("desktop")
            let dialog = null
            tryVerify(() => (dialog = findChild(opener, "ticketDialog")) !== null
                            && dialog.opened)
            return dialog
        }

        function test_desktop_opens_the_dialog_at_the_top_centre() {
            const dialog = openDialog()
            const form = findChild(dialog.contentItem, "desktopTicket")
            verify(form !== null)
            fuzzyCompare(dialog.x + dialog.width / 2, root.width / 2, 1)
            verify(dialog.y < root.height / 10)
            verify(dialog.width >= root.width / 3.5)
            compare(findChild(form, "sheetTitle").text, "Booking: bk7qz")
            compare(findChild(form, "identityUpper").text, "BK7QZ")
            compare(stack.depth, 1)
            // The view follows the ticket in focus: a check-in answered elsewhere shows here.
            TicketData.updateTicketData(withStatus("checked-in"))
            compare(findChild(form, "statusText").text, "Checked-in")
            compare(findChild(form, "infoDot").color, Qt.color("#2196F3"))
            const menu = findChild(form, "ticketMenu")
            findChild(form, "ticketMenuButton").clicked()
            tryVerify(() => menu.opened)
            compare(menu.count, 5)
            compare(menu.itemAt(0).text, "Check-Out")
            compare(menu.itemAt(2).text, "Extend Stay")
            menu.close()
            // A pending booking's longest entry, "Reschedule Booking", is shown whole.
            TicketData.updateTicketData(withStatus("pending"))
            findChild(form, "ticketMenuButton").clicked()
            tryVerify(() => menu.opened)
            compare(menu.itemAt(2).text, "Reschedule Booking")
            for (let i = 0; i < menu.count; ++i) {
                const entry = menu.itemAt(i)
                verify(entry.contentItem.implicitWidth <= entry.availableWidth + 0.5,
                       entry.text + " is cut: " + entry.contentItem.implicitWidth + " > "
                       + entry.availableWidth)
            }
            menu.close()
            findChild(form, "sheetCloseButton").clicked()
            tryVerify(() => findChild(opener, "ticketDialog") === null)
            // Closing leaves the ticket in focus.
            compare(TicketData.ticket.identity, "bk7qz")
        }

        // The desktop panel scrolls with the wheel (and a touchpad's pixel steps), reaches its
        // last section inside the dialog, and its scroll bar lies beside the sections, never over
        // their right-aligned amounts.
        function test_desktop_view_scrolls_with_the_wheel() {
            // Larger type, as on a tall screen, makes the sections taller than the dialog.
            const savedHeight = Theme.viewHeight
            Theme.viewHeight = 1700
            const dialog = openDialog()
            const form = findChild(dialog.contentItem, "desktopTicket")
            const flick = findChild(form, "ticketScroller")
            const sections = findChild(form, "ticketSections")
            waitForRendering(form)
            verify(dialog.y + dialog.height <= root.height + 0.5, "the dialog ends in the window")
            const flickBottom = flick.mapToItem(root, 0, flick.height).y
            verify(flickBottom <= dialog.y + dialog.height + 0.5, "the sections end in the dialog")
            verify(flick.contentHeight > flick.height + 10, "taller than the dialog: "
                   + flick.contentHeight + " in " + flick.height)
            compare(flick.contentY, 0)
            mouseWheel(flick, flick.width / 2, flick.height / 2, 0, -120)
            tryVerify(() => flick.contentY > 0, 2000, "a wheel step scrolls")
            const afterWheel = flick.contentY
            // A touchpad sends pixel steps.
            mouseWheel(flick, flick.width / 2, flick.height / 2, 0, 0, Qt.NoButton, Qt.NoModifier, -1, 0, -40)
            tryVerify(() => flick.contentY > afterWheel, 2000, "a touchpad step scrolls")
            for (let i = 0; i < 40 && !flick.atYEnd; ++i) {
                mouseWheel(flick, flick.width / 2, flick.height / 2, 0, -120)
                wait(20)
            }
            tryVerify(() => flick.atYEnd, 3000)
            // The activities, last of all, come fully into view.
            const activities = findChild(form, "activitiesArea")
            const end = activities.mapToItem(flick, 0, activities.height).y
            verify(end <= flick.height + 0.5, "activities end at " + end + " of " + flick.height)
            // The bar lies to the right of the sections.
            const bar = flick.ScrollBar.vertical
            verify(bar.visible || bar.policy !== ScrollBar.AlwaysOff)
            const sectionsRight = sections.mapToItem(flick, sections.width, 0).x
            const barLeft = bar.mapToItem(flick, 0, 0).x
            verify(sectionsRight <= barLeft + 0.5, "sections end at " + sectionsRight + ", bar at " + barLeft)
            dialog.close()
            tryVerify(() => findChild(opener, "ticketDialog") === null)
            Theme.viewHeight = savedHeight
        }

        function cleanup() {
            Theme.viewHeight = 900
            const dialog = findChild(opener, "ticketDialog")
            if (dialog)
                dialog.close()
            tryVerify(() => findChild(opener, "ticketDialog") === null)
            stack.pop(null, StackView.Immediate)
        }

        function test_mobile_pushes_the_page() {
            TicketData.updateTicketData(withStatus("canceled"))
            Navigator.openTicket("mobile")
            tryCompare(stack, "depth", 2)
            verify(findChild(opener, "ticketDialog") === null)
            // A pushed page is the mobile form even in a wide window: its back arrow leads back,
            // where the desktop panel's close button would have no dialog to close.
            const view = stack.currentItem
            compare(view.objectName, "ticketView")
            verify(findChild(view, "mobileTicket") !== null)
            verify(findChild(view, "desktopTicket") === null)
            const menuButton = findChild(view, "ticketMenuButton")
            compare(findChild(view, "ticketMenu").count, 1) // "Receipt" only
            compare(menuButton.iconColor, Theme.tertiary)
            stack.pop(null, StackView.Immediate)
            compare(stack.depth, 1)
        }

        function runEntry(view, key) {
            const menu = findChild(view, "ticketMenu")
            findChild(view, "ticketMenuButton").clicked()
            tryVerify(() => menu.opened)
            let entry = null
            for (let i = 0; i < menu.count; ++i) {
                if (menu.itemAt(i).objectName === "menu_" + key)
                    entry = menu.itemAt(i)
            }
            verify(entry !== null, key + " is offered")
            entry.triggered()
            menu.close()
        }

        function test_change_room_opens_the_centred_dialog_by_form_data() {
            return [
                { tag: "desktop", form: "desktop", width: 450 },
                { tag: "mobile", form: "mobile", width: 1575 / 1.2 },
            ]
        }
        function test_change_room_opens_the_centred_dialog_by_form(data) {
            TicketData.updateTicketData(withStatus("pending"))
            Navigator.openTicket(data.form)
            let view = null
            if (data.form === "desktop") {
                let ticketDialog = null
                tryVerify(() => (ticketDialog = findChild(opener, "ticketDialog")) !== null
                                && ticketDialog.opened)
                // The desktop form sits in the view's loader.
                view = findChild(ticketDialog.contentItem, "desktopTicket").parent.parent
            } else {
                tryCompare(stack, "depth", 2)
                view = stack.currentItem
            }
            for (let round = 0; round < 2; ++round) {
                runEntry(view, "changeRoom")
                const dialog = findChild(view, "reassignRoomDialog")
                tryVerify(() => dialog.opened)
                fuzzyCompare(dialog.width, data.width, 1)
                fuzzyCompare(dialog.height, root.height / 1.5, 1)
                fuzzyCompare(dialog.y + dialog.height / 2, root.height / 2, 1)
                fuzzyCompare(dialog.x + dialog.width / 2, root.width / 2, 1)
                // No server here: the rooms request fails, the header stays.
                const content = findChild(dialog.contentItem, "reassignRoom")
                tryVerify(() => !content.dialogState.loading)
                compare(content.dialogState.title, "Available Rooms: deluxe double")
                // The list's header is made (a component that cannot be made leaves it out).
                verify(findChild(content, "reassignRooms").headerItem !== null)
                dialog.close()
                tryVerify(() => !dialog.visible)
            }
            if (data.form === "desktop") {
                findChild(opener, "ticketDialog").close()
                tryVerify(() => findChild(opener, "ticketDialog") === null)
            } else {
                stack.pop(null, StackView.Immediate)
            }
        }

        function test_extend_stay_starts_afresh_each_time() {
            TicketData.updateTicketData(withStatus("checked-in"))
            Navigator.openTicket("mobile")
            tryCompare(stack, "depth", 2)
            const view = stack.currentItem
            const sheet = findChild(view, "extendStaySheet")
            for (let round = 0; round < 2; ++round) {
                runEntry(view, "extendStay")
                tryVerify(() => sheet.opened)
                const form = sheet.formItem
                compare(form.sheetState.days, 1)
                compare(findChild(form, "totalText").text, "90,000")
                compare(findChild(form, "extendRate").text, "Current Rate: deluxe double Price: ")
                findChild(form, "daysPlus").clicked()
                compare(findChild(form, "daysText").text, "2")
                compare(findChild(form, "totalText").text, "180,000")
                findChild(form, "sheetCloseButton").clicked()
                tryVerify(() => !sheet.visible)
            }
            stack.pop(null, StackView.Immediate)
        }
            function test_reschedule_starts_from_the_ticket_each_time() {
            TicketData.updateTicketData(withStatus("pending"))
            Navigator.openTicket("mobile")
            tryCompare(stack, "depth", 2)
            const view = stack.currentItem
            const sheet = findChild(view, "rescheduleSheet")
            for (let round = 0; round < 2; ++round) {
                runEntry(view, "reschedule")
                tryVerify(() => sheet.opened)
                // The quick single night of the booked rate, started once the ticket is known.
                const state = sheet.formItem.state
                compare(state.rateName, "deluxe double")
                compare(state.price, "90000.00")
                compare(state.nights, "1")
                compare(state.checkOutTimeText, "10:00AM")
                findChild(sheet.formItem, "sheetCloseButton").clicked()
                tryVerify(() => !sheet.visible)
            }
            stack.pop(null, StackView.Immediate)
        }
    }
}
