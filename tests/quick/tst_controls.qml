import QtQuick
import QtQuick.Controls
import QtQuick.Window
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
            property alias card: card
            SheetCard {
                id: card
                objectName: "sheetCard"
                width: sheet.width
                implicitHeight: column.implicitHeight + 2 * padding
                Column {
                    id: column
                    width: parent.width
                    SheetBar { id: bar; width: parent.width; title: "New Expense"; sheet: sheet; backButton: true }
                    // A form's own success closes the sheet the way the password forms do.
                    MainButton { objectName: "submitButton"; text: "Save"; onClicked: sheet.close() }
                }
            }
        }
    }
    // A sheet whose form is taller than a short window.
    Component {
        id: shortWindow
        Window {
            property alias sheet: tallSheet
            width: 400
            height: 300
            BottomSheet {
                id: tallSheet
                SheetCard {
                    width: tallSheet.width
                    implicitHeight: tallColumn.implicitHeight + 2 * padding
                    Column {
                        id: tallColumn
                        width: parent.width
                        spacing: 10
                        SheetBar { width: parent.width; title: "Reset Password"; sheet: tallSheet }
                        Repeater {
                            model: 8
                            InputField { width: parent.width; label: "Field " + index }
                        }
                        MainButton { objectName: "lastButton"; text: "Reset Password" }
                    }
                }
            }
        }
    }
    // Three password fields under one flag, wired the way the change-password form wires them.
    Component {
        id: passwordForm
        Column {
            property bool passwordsHidden: true
            width: 300
            spacing: 8
            Repeater {
                model: 3
                InputField {
                    required property int index
                    objectName: "password" + index
                    width: parent.width
                    label: "Password " + index
                    password: true
                    revealed: !parent.passwordsHidden
                    onRevealToggled: parent.passwordsHidden = !parent.passwordsHidden
                }
            }
        }
    }
    Component { id: loader; FadingLoader {} }
    Component { id: image; NetworkImage { width: 60; height: 60 } }
    Component { id: field; InputField { width: 300; label: "Password"; iconName: "lock"; password: true } }
    Component { id: calendar; Calendar { width: 330 } }
    Component { id: notices; NoticeLayer {} }
    // A window-sized host: a surface that counts the presses reaching it, the notices above.
    Component {
        id: noticeHost
        Item {
            property alias notices: layerItem
            property alias presses: under.presses
            height: 700
            MouseArea {
                id: under
                property int presses: 0
                anchors.fill: parent
                onPressed: presses += 1
            }
            NoticeLayer { id: layerItem }
        }
    }
    Component { id: bell; NotificationBell {} }
    Component { id: spy; SignalSpy {} }
    Component {
        id: noticeModel
        ListModel {
            // As the Notices model does: a tapped banner leaves at once.
            function dismiss(noticeId) {
                for (let i = 0; i < count; ++i) {
                    if (get(i).noticeId === noticeId) {
                        remove(i)
                        return
                    }
                }
            }
        }
    }

    TestCase {
        name: "BottomSheet"
        when: windowShown

        function openSheet(sheet) {
            sheet.open()
            tryCompare(sheet, "opened", true)
            // At rest: its lower edge on the window's, its card drawn.
            fuzzyCompare(sheet.y + sheet.height, root.height, 0.5)
            verify(sheet.card.visible && sheet.card.height > 0)
            const top = sheet.card.mapToItem(root, 0, 0).y
            verify(top >= 0 && top < root.height, "the card is on screen (top at " + top + ")")
        }

        function closeSheet(sheet, way) {
            switch (way) {
            case "close button": mouseClick(findChild(sheet.bar, "sheetCloseButton")); break
            case "back arrow": mouseClick(findChild(sheet.bar, "sheetBackButton")); break
            case "escape": keyClick(Qt.Key_Escape); break
            case "barrier tap": mouseClick(root, root.width / 2, 5); break
            case "submit": mouseClick(findChild(sheet.card, "submitButton")); break
            }
            tryCompare(sheet, "visible", false)
        }

        function test_opens_again_after_closing_data() {
            return [
                { tag: "close button" }, { tag: "back arrow" }, { tag: "escape" },
                { tag: "barrier tap" }, { tag: "submit" }
            ]
        }
        function test_opens_again_after_closing(data) {
            const sheet = createTemporaryObject(sheetWithBar, root)
            for (let round = 0; round < 3; ++round) {
                openSheet(sheet)
                closeSheet(sheet, data.tag)
            }
            openSheet(sheet)
        }

        function test_header_buttons_report_closing() {
            const sheet = createTemporaryObject(sheetWithBar, root)
            const closed = createTemporaryObject(spy, root, { target: sheet.bar, signalName: "closeRequested" })
            openSheet(sheet)
            closeSheet(sheet, "close button")
            openSheet(sheet)
            closeSheet(sheet, "back arrow")
            compare(closed.count, 2)
        }

        function test_scrolls_in_a_short_window() {
            const win = createTemporaryObject(shortWindow, root)
            win.show()
            tryCompare(win, "visible", true)
            const sheet = win.sheet
            sheet.open()
            tryCompare(sheet, "opened", true)
            // The sheet keeps within the window and its room above the top gap.
            verify(sheet.y >= sheet.topGap - 0.5, "top at " + sheet.y)
            fuzzyCompare(sheet.y + sheet.height, win.height, 0.5)
            verify(sheet.scrolls)
            const scroller = findChild(sheet, "sheetScroller")
            verify(scroller.contentHeight > win.height)
            const last = findChild(sheet, "lastButton")
            verify(last.mapToItem(win.contentItem, 0, 0).y > win.height, "the last button starts out of view")
            // A user scrolls the rest of the form into view.
            for (let i = 0; i < 10; ++i)
                mouseWheel(scroller, scroller.width / 2, scroller.height / 2, 0, -120)
            tryVerify(() => !scroller.moving && scroller.contentY > 0)
            tryVerify(() => {
                const bottom = last.mapToItem(win.contentItem, 0, last.height).y
                return bottom <= win.height + 0.5
            }, 3000, "the last button scrolls into view")
            sheet.close()
            tryCompare(sheet, "visible", false)
            // Opened again, the form starts from its top.
            sheet.open()
            tryCompare(sheet, "opened", true)
            compare(scroller.contentY, 0)
        }

        function test_short_content_does_not_scroll() {
            const sheet = createTemporaryObject(sheetWithBar, root)
            openSheet(sheet)
            verify(!sheet.scrolls)
            fuzzyCompare(sheet.height, sheet.card.height, 0.5)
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

        // Taps on different eyes: whichever eye is tapped, all three fields follow the one flag.
        function test_one_flag_rules_every_eye() {
            const form = createTemporaryObject(passwordForm, root)
            const fields = [0, 1, 2].map(i => findChild(form, "password" + i))
            function expectShown(shown) {
                for (const f of fields) {
                    compare(f.field.echoMode, shown ? TextInput.Normal : TextInput.Password, f.label)
                    compare(findChild(f, "eyeIcon").filled, shown, f.label)
                }
            }
            expectShown(false)
            mouseClick(findChild(fields[1], "revealButton"))
            expectShown(true)
            mouseClick(findChild(fields[0], "revealButton"))
            expectShown(false)
            mouseClick(findChild(fields[2], "revealButton"))
            expectShown(true)
            mouseClick(findChild(fields[2], "revealButton"))
            expectShown(false)
            compare(form.passwordsHidden, true)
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
            verify(grid)
            // 1 March 2025 is a Saturday: its row starts on Sunday 23 February, not a day earlier.
            verify(findChild(grid, "day-2025-2-23"))
            verify(!findChild(grid, "day-2025-2-22"))
            verify(findChild(grid, "day-2025-4-5"))
            verify(!findChild(grid, "day-2025-4-6"))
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

    // A dialog of tall content, as the ticket view opens, with the notices in the overlay above
    // it as the root window puts them.
    Component {
        id: tallDialog
        AnimatedDialog {
            property alias flick: scroller
            Flickable {
                id: scroller
                implicitWidth: 300
                implicitHeight: 2000
                anchors.fill: parent
                contentHeight: 2000
                clip: true
                Rectangle { width: 300; height: 2000; color: "transparent" }
            }
        }
    }
    Component {
        id: overlayNotices
        NoticeLayer { z: 1 }
    }

    TestCase {
        name: "NoticesOverDialogs"
        when: windowShown

        function test_a_dialog_under_the_notices_scrolls_with_the_wheel_data() {
            return [ { tag: "no notice", notices: 0 }, { tag: "a notice shown", notices: 1 } ]
        }
        function test_a_dialog_under_the_notices_scrolls_with_the_wheel(data) {
            const model = createTemporaryObject(noticeModel, root)
            createTemporaryObject(overlayNotices, root, { parent: root.Overlay.overlay, model: model })
            for (let i = 0; i < data.notices; ++i)
                model.append({ noticeId: i + 1, text: "Saved", kind: "success" })
            const dialog = createTemporaryObject(tallDialog, root)
            dialog.open()
            tryCompare(dialog, "opened", true)
            const flick = dialog.flick
            verify(flick.height < flick.contentHeight)
            // Low in the dialog, clear of any banner at the top.
            mouseWheel(flick, flick.width / 2, flick.height - 20, 0, -120)
            tryVerify(() => flick.contentY > 0, 2000, "the wheel scrolls the dialog")
            dialog.close()
            tryCompare(dialog, "visible", false)
        }
    }

    TestCase {
        name: "NoticeText"
        when: windowShown

        // Longer than one line of even the widest window.
        readonly property string longText: "If this phone number belongs to an employee, a new password has been sent to it by text message. Sign in with it within a day; until then the current password stays valid, and nothing changes for anybody else who uses this phone number at the facility's front desk."

        function banners(host, texts) {
            const model = createTemporaryObject(noticeModel, root)
            host.notices.model = model
            for (let i = 0; i < texts.length; ++i)
                model.append({ noticeId: i + 1, text: texts[i], kind: "success" })
            const list = findChild(host.notices, "noticeList")
            tryCompare(list, "count", texts.length)
            wait(500) // let the arrivals finish sliding in
            return list
        }

        function test_whole_text_wraps_within_the_window_data() {
            return [ { tag: "phone", width: 480, margin: 8 }, { tag: "tablet", width: 900, margin: Theme.unit },
                     { tag: "desktop", width: 1575, margin: Theme.unit } ]
        }
        function test_whole_text_wraps_within_the_window(data) {
            const host = createTemporaryObject(noticeHost, root, { width: data.width })
            const list = banners(host, [longText, "Saved"])
            const wide = list.itemAtIndex(0)
            const small = list.itemAtIndex(1)
            const label = findChild(wide, "noticeText")
            // Never wider than the window less its margins, on as many lines as it takes.
            verify(wide.width <= data.width - 2 * data.margin + 0.5, "width " + wide.width)
            verify(!label.truncated)
            compare(label.text, longText)
            verify(label.lineCount >= 2, label.lineCount + " lines")
            verify(label.y >= 0 && label.y + label.height <= wide.height + 0.5)
            // A short text gets a banner its own size, centred.
            verify(small.width < wide.width)
            compare(findChild(small, "noticeText").lineCount, 1)
            const centre = small.mapToItem(host, small.width / 2, 0).x
            fuzzyCompare(centre, data.width / 2, 1)
        }

        function test_wide_forms_keep_the_tab_row_clear() {
            // The drawn title bar with the tabs is three units high on a desktop, four on a tablet.
            for (const form of [{ width: 1575, bar: 3 }, { width: 900, bar: 4 }]) {
                const host = createTemporaryObject(noticeHost, root, { width: form.width })
                const list = banners(host, ["Saved"])
                const top = list.itemAtIndex(0).mapToItem(host, 0, 0).y
                verify(top >= Theme.unit * form.bar, form.width + ": top at " + top)
            }
        }

        function test_presses_beside_and_between_banners_pass_through() {
            const host = createTemporaryObject(noticeHost, root, { width: 900 })
            const list = banners(host, ["Saved", "Booking cancelled"])
            const first = list.itemAtIndex(0)
            const second = list.itemAtIndex(1)
            // Beside the first banner, on its row, twelve units right of the window's centre
            // (a short text's banner ends well before that).
            const row = first.mapToItem(host, 0, first.height / 2)
            const beside = Qt.point(host.width / 2 + Theme.unit * 12, row.y)
            verify(beside.x > row.x + first.width, "the point lies beside the banner")
            mouseClick(host, beside.x, beside.y)
            compare(host.presses, 1)
            // In the gap between the two banners.
            const gap = first.mapToItem(host, first.width / 2, first.height + 4)
            mouseClick(host, gap.x, gap.y)
            compare(host.presses, 2)
            compare(list.count, 2)
            // On a banner: it goes, and nothing beneath is pressed.
            const on = second.mapToItem(host, second.width / 2, second.height / 2)
            mouseClick(host, on.x, on.y)
            compare(host.presses, 2)
            tryCompare(list, "count", 1)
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
