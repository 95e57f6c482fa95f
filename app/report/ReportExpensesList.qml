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
    /// The width the cards leave to the scroll bar.
    readonly property real scrollBarLane: scrollBar.width

    // The header, footer and cards reach the list through the attached ListView.view.
    header: Item {
        id: heading
        readonly property ReportExpensesList list: ListView.view as ReportExpensesList
        readonly property bool mobile: list !== null && list.mode === "mobile"
        width: ListView.view ? ListView.view.width : 0
        height: mobile ? bar.implicitHeight : Theme.unit * 0.6
        SheetBar {
            id: bar
            objectName: "expensesListBar"
            visible: heading.mobile
            width: parent.width
            title: qsTr("Expenses List")
            sheet: heading.list ? heading.list.sheet : null
        }
    }

    // An empty day says so instead of leaving a blank area.
    footer: Text {
        objectName: "noExpensesText"
        width: ListView.view ? ListView.view.width : 0
        height: visible ? implicitHeight + Theme.unit * 0.6 : 0
        visible: ListView.view ? ListView.view.count === 0 : false
        text: qsTr("No expenses recorded on this day.")
        color: Theme.tertiary
        font.pixelSize: Theme.bodySize
        wrapMode: Text.Wrap
    }

    delegate: ExpensesInfoCard {
        required property var modelData
        readonly property ReportExpensesList list: ListView.view as ReportExpensesList
        width: list ? list.width - list.scrollBarLane : 0
        expense: modelData
        mode: "reports"
    }
}
