import QtQuick
import QtTest
import Tesmor

// The bookings panel with a busy day: only the cards in sight exist, they are reused while the
// list scrolls, a changed ticket redraws its card in place; and rounded pictures are cut without
// a layer, transparent outside their corners.
Item {
    id: root
    width: 420
    height: 600

    Component { id: panel; BookingPanel { width: 400; height: 560 } }
    Component { id: model; TicketListModel {} }
    Component { id: picture; NetworkImage { width: 60; height: 60 } }

    function tickets(count) {
        const statuses = ["pending", "held", "checked-in", "checked-out", "canceled"]
        const list = []
        for (let i = 0; i < count; ++i) {
            list.push({
                id: i + 1, identity: "BD" + String(i + 1).padStart(5, "0"), status: statuses[i % 5],
                stayDuration: "1", stayStartDate: "2024-05-01 14:00:00", stayEndDate: "2024-05-02 10:00:00",
                rate: { id: 1, name: "Deluxe", price: "75000", images: [] }
            })
        }
        return list
    }

    // The cards that exist, shown or pooled for reuse.
    function cards(list) {
        const found = []
        const children = list.contentItem.children
        for (let i = 0; i < children.length; ++i) {
            if (children[i].ticket !== undefined)
                found.push(children[i])
        }
        return found
    }

    TestCase {
        name: "BookingPanel"
        when: windowShown

        // The card showing `identity` in the list's viewport (pooled cards keep their old place).
        function cardOf(list, identity) {
            return cards(list).find(c => c.y + c.height > list.contentY && c.y < list.contentY + list.height
                                         && findChild(c, "identity").text === identity)
        }

        // An empty day says so, and the note lays out without a binding loop however the panel
        // changes around it.
        function test_an_empty_day_says_so() {
            failOnWarning(/Binding loop/)
            const none = createTemporaryObject(model, root, { tickets: [] })
            const list = createTemporaryObject(panel, root, { bookings: none })
            let note = null
            tryVerify(() => (note = findChild(list, "noBookingsText")) !== null && note.visible)
            const footer = note.parent
            const oneLine = footer.height
            verify(oneLine > 0)
            list.loading = true
            tryCompare(footer, "height", 0)
            verify(!note.visible)
            list.loading = false
            tryCompare(footer, "height", oneLine)
            list.width = 90
            tryVerify(() => footer.height > oneLine)
            list.width = 400
            tryCompare(footer, "height", oneLine)
            list.bookings = createTemporaryObject(model, root, { tickets: tickets(3) })
            tryCompare(footer, "height", 0)
            verify(!note.visible)
        }

        function test_a_busy_day_makes_only_the_cards_in_sight() {
            const records = createTemporaryObject(model, root, { tickets: tickets(2000) })
            compare(records.count, 2000)
            const list = createTemporaryObject(panel, root, { bookings: records })
            tryVerify(() => cardOf(list, "BD00001") !== undefined)
            compare(findChild(list, "bookingHeader").text, "Bookings")
            // A card is some 90 px high: a 560 px list shows about six.
            const made = cards(list).length
            verify(made > 3 && made < 30, "cards made: " + made)

            list.positionViewAtEnd()
            tryVerify(() => cardOf(list, "BD02000") !== undefined)
            verify(cardOf(list, "BD00001") === undefined)
            // Scrolling back and forth reuses the cards it made.
            for (let i = 0; i < 20; ++i)
                list.contentY = (i % 2 ? 0.3 : 0.7) * (list.contentHeight - list.height)
            list.positionViewAtBeginning()
            tryVerify(() => cardOf(list, "BD00001") !== undefined)
            verify(cards(list).length < 40, "cards after scrolling: " + cards(list).length)
        }

        function test_a_changed_ticket_redraws_its_card_in_place() {
            const list0 = tickets(300)
            const records = createTemporaryObject(model, root, { tickets: list0 })
            const list = createTemporaryObject(panel, root, { bookings: records })
            list.positionViewAtIndex(150, ListView.Beginning)
            tryVerify(() => cardOf(list, "BD00151") !== undefined)
            const y = list.contentY
            const changed = list0.slice()
            changed[150] = Object.assign({}, changed[150], { status: "checked-in" })
            records.tickets = changed
            const card = cardOf(list, "BD00151")
            compare(findChild(card, "status").text, "Checked-in")
            verify(Qt.colorEqual(findChild(card, "statusDot").color, "#2196F3"))
            compare(list.contentY, y)
        }
    }

    TestCase {
        name: "RoundedPicture"
        when: windowShown

        // The cut itself is checked pixel by pixel in tst_ticketcard.
        function test_the_picture_is_made_for_its_box_without_a_layer() {
            const image = createTemporaryObject(picture, root, { source: "qrc:/assets/icons/bill.png", radius: 20 })
            tryCompare(image, "status", Image.Ready)
            let inner = null
            for (let i = 0; i < image.children.length; ++i) {
                if (image.children[i].sourceSize !== undefined)
                    inner = image.children[i]
            }
            verify(!inner.layer.enabled)
            compare(inner.sourceSize.width, 60)
            compare(inner.sourceSize.height, 60)
        }
    }
}
