import QtQuick
import QtQuick.Controls
import Tesmor

// The day's expense entries as cards without "Delete". In "mobile" mode (the "View List" sheet)
// it starts with the sheet header "Expenses List"; in "desktop" mode with a small gap.
ListView {
    id: root

    /// The expense records.
    property var expenses: []
    /// "desktop" or "mobile".
    property string mode: "desktop"
    /// The sheet the list sits in (mobile), closed by the header.
    property var sheet: null

    clip: true
    reuseItems: true
    spacing: Theme.unit * 0.6
    boundsBehavior: Flickable.StopAtBounds
    model: expenses
    // The cards leave the scroll bar a lane of its own: their amounts are right-aligned.
    ScrollBar.vertical: ScrollBar { id: scrollBar }

    header: Item {
        width: ListView.view ? ListView.view.width : 0
        height: root.mode === "mobile" ? bar.implicitHeight : Theme.unit * 0.6 // qmllint disable unqualified
        SheetBar {
            id: bar
            objectName: "expensesListBar"
            visible: root.mode === "mobile" // qmllint disable unqualified
            width: parent.width
            title: "Expenses List"
            sheet: root.sheet // qmllint disable unqualified
        }
    }

    // An empty day says so instead of leaving a blank area.
    footer: Text {
        objectName: "noExpensesText"
        width: ListView.view ? ListView.view.width : 0
        height: visible ? implicitHeight + Theme.unit * 0.6 : 0
        visible: root.count === 0 // qmllint disable unqualified
        text: "No expenses recorded on this day."
        color: Theme.tertiary
        font.pixelSize: Theme.bodySize
        wrapMode: Text.Wrap
    }

    delegate: ExpensesInfoCard {
        required property var modelData
        width: ListView.view.width - scrollBar.width // qmllint disable unqualified
        expense: modelData
        mode: "reports"
    }
}
