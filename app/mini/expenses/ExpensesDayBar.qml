import QtQuick
import QtQuick.Layouts
import Tesmor

// The day of the list and the actions beside it: the calendar button that picks the day, the
// day shown ("Today" or d/m/yyyy) and "Add Expense".
RowLayout {
    id: bar

    required property ExpensesState expenses
    /// Puts "Add Expense" at the far end (a phone's row of its own).
    property bool spread: false

    spacing: Theme.unit * 0.5

    IconButton {
        objectName: "expenseCalendar"
        iconName: "calendar_month"
        iconColor: Theme.primaryText
        Accessible.name: qsTr("Pick the day")
        onClicked: bar.expenses.showDatesSelector()
    }
    Text {
        objectName: "expenseDay"
        text: bar.expenses.dayShown
        color: Theme.tertiary
        font.pixelSize: Theme.bodySize
        font.weight: Font.DemiBold
    }
    Item { Layout.preferredWidth: Theme.unit * 0.5; Layout.fillWidth: bar.spread }
    MiniAppAction {
        objectName: "addExpense"
        text: qsTr("Add Expense")
        iconName: "add"
        filled: true
        onClicked: bar.expenses.addExpense()
    }
}
