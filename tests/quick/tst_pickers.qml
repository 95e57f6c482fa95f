import QtQuick
import QtQuick.Controls
import QtTest
import Tesmor

// The date pickers as the desk uses them: opened, driven by the keyboard or the mouse, and
// opened again; the days come back at local midnight.
Item {
    id: root
    width: 900
    height: 900

    Component {
        id: rangeComponent
        DateRangePicker {
            firstDate: new Date(2024, 2, 10)
            lastDate: new Date(2030, 11, 31)
            currentDate: new Date(2024, 2, 12)
            initialFirst: new Date(2024, 2, 12, 14, 7)
            initialLast: new Date(2024, 2, 13, 14, 7)
        }
    }
    Component {
        id: dayComponent
        DatePicker {
            firstDate: new Date(2024, 2, 10)
            lastDate: new Date(2024, 2, 31)
            currentDate: new Date(2024, 2, 12)
            initialDate: new Date(2024, 2, 12)
        }
    }
    Component { id: spyComponent; SignalSpy {} }

    TestCase {
        name: "Pickers"
        when: windowShown

        function spyOn(target, signalName) {
            return createTemporaryObject(spyComponent, root, { target: target, signalName: signalName })
        }

        function openPicker(component) {
            const picker = createTemporaryObject(component, root)
            verify(picker)
            picker.open()
            tryCompare(picker, "opened", true)
            return picker
        }

        // The grid's cells are its children.
        function dayCell(grid, name) {
            const cells = grid.children
            for (let i = 0; i < cells.length; ++i)
                if (cells[i].objectName === name)
                    return cells[i]
            return null
        }

        function sameDay(value, year, month0, day) {
            compare(value.getFullYear(), year)
            compare(value.getMonth(), month0)
            compare(value.getDate(), day)
            compare(value.getHours(), 0)
            compare(value.getMinutes(), 0)
        }

        function test_keyboard_picks_a_range() {
            const picker = openPicker(rangeComponent)
            const picked = spyOn(picker, "rangePicked")
            const canceled = spyOn(picker, "canceled")
            compare(findChild(picker.contentItem, "pickerSelection").text, "Mar 12, 2024 – Mar 13, 2024")
            keyClick(Qt.Key_Right)           // 13 March
            keyClick(Qt.Key_Return)          // first day
            compare(picked.count, 0)
            keyClick(Qt.Key_Down)            // 20 March
            keyClick(Qt.Key_Right)           // 21 March
            keyClick(Qt.Key_Return)          // last day: picked and closed
            tryCompare(picker, "visible", false)
            compare(picked.count, 1)
            compare(canceled.count, 0)
            sameDay(picked.signalArguments[0][0], 2024, 2, 13)
            sameDay(picked.signalArguments[0][1], 2024, 2, 21)
        }

        function test_second_day_earlier_comes_first() {
            const picker = openPicker(rangeComponent)
            const picked = spyOn(picker, "rangePicked")
            keyClick(Qt.Key_Return)          // 12 March
            keyClick(Qt.Key_Left)            // 11 March
            keyClick(Qt.Key_Left)            // 10 March, the first day offered
            keyClick(Qt.Key_Left)            // stays on 10 March
            keyClick(Qt.Key_Enter)
            tryCompare(picker, "visible", false)
            sameDay(picked.signalArguments[0][0], 2024, 2, 10)
            sameDay(picked.signalArguments[0][1], 2024, 2, 12)
        }

        function test_escape_cancels_and_reopens_fresh() {
            const picker = openPicker(rangeComponent)
            const picked = spyOn(picker, "rangePicked")
            const canceled = spyOn(picker, "canceled")
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Escape)
            tryCompare(picker, "visible", false)
            compare(canceled.count, 1)
            compare(picked.count, 0)
            picker.open()
            tryCompare(picker, "opened", true)
            compare(findChild(picker.contentItem, "pickerSelection").text, "Mar 12, 2024 – Mar 13, 2024")
            keyClick(Qt.Key_Escape)
            tryCompare(canceled, "count", 2)
        }

        function test_mouse_picks_a_day() {
            const picker = openPicker(dayComponent)
            const picked = spyOn(picker, "picked")
            const grid = findChild(picker.contentItem, "pickerGrid")
            verify(grid)
            const before = dayCell(grid, "day-2024-3-9")
            verify(before)
            mouseClick(before)               // before the first day: nothing happens
            compare(findChild(picker.contentItem, "pickerSelection").text, "Mar 12, 2024")
            mouseClick(dayCell(grid, "day-2024-3-20"))
            compare(picked.count, 0)         // OK confirms
            mouseClick(findChild(picker.contentItem, "pickerOk"))
            tryCompare(picker, "visible", false)
            compare(picked.count, 1)
            sameDay(picked.signalArguments[0][0], 2024, 2, 20)
        }
    }
}
