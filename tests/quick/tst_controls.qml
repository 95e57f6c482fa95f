import QtQuick
import QtQuick.Controls
import QtTest
import Tesmor

// Shared controls: sheet header, spinner, network image, input field, calendar card,
// notice banners, bell.
Item {
    id: root
    width: 900
    height: 700

    Component {
        id: sheetWithBar
        BottomSheet {
            id: sheet
            property alias bar: bar
            SheetCard {
                width: sheet.width
                SheetBar { id: bar; width: parent.width; title: "New Expense"; sheet: sheet }
            }
        }
    }
    Component { id: loader; FadingLoader {} }
    Component { id: image; NetworkImage { width: 60; height: 60 } }
    Component { id: field; InputField { width: 300; label: "Password"; iconName: "lock"; password: true } }
    Component { id: calendar; Calendar { width: 330 } }
    Component { id: notices; NoticeLayer {} }
    Component { id: bell; NotificationBell {} }
    Component { id: spy; SignalSpy {} }
    Component { id: noticeModel; ListModel {} }

    TestCase {
        name: "SheetBar"
        when: windowShown

        function test_cancel_closes_the_sheet() {
            const sheet = createTemporaryObject(sheetWithBar, root)
            const closed = createTemporaryObject(spy, root, { target: sheet.bar, signalName: "closeRequested" })
            sheet.open()
            tryCompare(sheet, "opened", true)
            mouseClick(findChild(sheet.bar, "sheetCloseButton"))
            compare(closed.count, 1)
            tryCompare(sheet, "visible", false)
        }

        function test_barrier_tap_closes_the_sheet() {
            const sheet = createTemporaryObject(sheetWithBar, root)
            sheet.open()
            tryCompare(sheet, "opened", true)
            verify(sheet.y > 10)
            mouseClick(root, root.width / 2, 5)
            tryCompare(sheet, "visible", false)
        }
    }

    TestCase {
        name: "Spinner"
        when: windowShown

        function test_twelve_dots_that_turn() {
            const spinner = createTemporaryObject(loader, root)
            compare(spinner.size, 30)
            compare(spinner.implicitWidth, 30)
            const start = spinner.phase
            tryVerify(function() { return spinner.phase !== start })
            spinner.size = 15
            compare(spinner.implicitHeight, 15)
        }
    }

    TestCase {
        name: "NetworkImage"
        when: windowShown

        function test_unknown_address_shows_the_error_box() {
            const picture = createTemporaryObject(image, root, { source: "file:///nonexistent/tesmor/none.webp" })
            tryCompare(picture, "status", Image.Error)
            const box = findChild(picture, "placeholder")
            verify(box.visible)
            verify(Qt.colorEqual(box.color, "#FFCDD2"))
        }

        function test_loaded_image_hides_the_box() {
            const picture = createTemporaryObject(image, root, { source: "qrc:/assets/icons/bill.png" })
            tryCompare(picture, "status", Image.Ready)
            verify(!findChild(picture, "placeholder").visible)
        }
    }

    TestCase {
        name: "InputField"
        when: windowShown

        function test_one_flag_reveals_every_password_field() {
            const first = createTemporaryObject(field, root)
            const second = createTemporaryObject(field, root, { y: 100 })
            second.revealed = Qt.binding(function() { return first.revealed })
            compare(first.field.echoMode, TextInput.Password)
            mouseClick(findChild(first, "revealButton"))
            compare(first.field.echoMode, TextInput.Normal)
            compare(second.field.echoMode, TextInput.Normal)
        }

        function test_error_text_shows_under_the_field() {
            const input = createTemporaryObject(field, root, { password: false, label: "Phone Number" })
            const error = findChild(input, "errorLabel")
            verify(!error.visible)
            const height = input.height
            input.errorText = "Enter a phone number of 12 digits"
            verify(error.visible)
            verify(input.height > height)
            verify(error.y >= input.height - error.height - 1)
        }

        function test_typing_reaches_the_text() {
            const input = createTemporaryObject(field, root, { password: false })
            mouseClick(input, 20, 10)
            keyClick("2"); keyClick("5"); keyClick("5")
            compare(input.text, "255")
        }
    }

    TestCase {
        name: "Calendar"
        when: windowShown

        function test_greyed_days_focus_the_month_edges() {
            const card = createTemporaryObject(calendar, root, { shownYear: 2025, shownMonth: 2 })
            const picked = createTemporaryObject(spy, root, { target: card, signalName: "dateSelected" })
            card.pick(2025, 1, 23)      // 23 February, greyed in March
            card.pick(2025, 2, 7)
            card.pick(2025, 3, 3)       // 3 April, greyed in March
            compare(picked.count, 3)
            const days = picked.signalArguments.map(function(a) { return [a[0].getFullYear(), a[0].getMonth(), a[0].getDate(), a[0].getHours()] })
            compare(days[0], [2025, 2, 1, 0])
            compare(days[1], [2025, 2, 7, 0])
            compare(days[2], [2025, 2, 31, 0])
        }

        function test_weeks_start_on_sunday() {
            const card = createTemporaryObject(calendar, root, { shownYear: 2025, shownMonth: 2 })
            const grid = findChild(card, "monthGrid")
            compare(grid.locale.firstDayOfWeek, 0) // QML counts Sunday as 0
        }

        function test_month_stops_at_the_offered_range() {
            const card = createTemporaryObject(calendar, root, { shownYear: 1972, shownMonth: 0 })
            card.showMonth(-1)
            compare([card.shownYear, card.shownMonth], [1972, 0])
            card.showMonth(1)
            compare([card.shownYear, card.shownMonth], [1972, 1])
        }
    }

    TestCase {
        name: "Notices"
        when: windowShown

        function test_banners_stack_eight_pixels_apart() {
            const model = createTemporaryObject(noticeModel, root)
            const layer = createTemporaryObject(notices, root, { model: model })
            model.append({ noticeId: 1, text: "Booking created", kind: "success" })
            model.append({ noticeId: 2, text: "Booking cancelled", kind: "warning" })
            model.append({ noticeId: 3, text: "A checked-in booking cannot be cancelled", kind: "error" })
            const list = findChild(layer, "noticeList")
            tryCompare(list, "count", 3)
            wait(500) // let the arrivals finish sliding in
            for (let i = 1; i < 3; ++i) {
                const above = list.itemAtIndex(i - 1)
                const below = list.itemAtIndex(i)
                compare(below.y, above.y + above.height + 8)
            }
            verify(Qt.colorEqual(list.itemAtIndex(0).tone, "#2E7D32"))
            verify(Qt.colorEqual(list.itemAtIndex(2).tone, "#C62828"))
            compare(findChild(list.itemAtIndex(1), "noticeText").text, "Booking cancelled")
            // Centred across the top on a desktop-wide window.
            fuzzyCompare(list.x + list.width / 2, layer.width / 2, 1)
        }
    }

    TestCase {
        name: "NotificationBell"
        when: windowShown

        function test_badge_shows_the_count() {
            const b = createTemporaryObject(bell, root)
            compare(findChild(b, "badgeText").text, "0")
            b.count = 3
            compare(findChild(b, "badgeText").text, "3")
        }
    }
}
