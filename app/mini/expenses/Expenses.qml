import QtQuick
import Tesmor

// The expenses mini-app: the facility's expense book for one day (today until a day is
// picked), the form to record an expense, and deletion of one's own expenses after a
// confirmation. Tablets get the desktop form.
Rectangle {
    id: root

    property bool pushed: false
    readonly property ExpensesState expensesState: expenses

    objectName: "miniApp_Expenses"
    color: Theme.background

    ExpensesState {
        id: expenses
        objectName: "expensesState"
        app: App
        onDatesSelectorRequested: (initial) => {
            dayPicker.initialDate = initial
            dayPicker.open()
        }
        onAddExpenseRequested: addSheet.open()
        onDeleteConfirmationRequested: (message, expenseId) => {
            confirmation.message = message
            confirmation.itemId = expenseId
            confirmation.open()
        }
    }
    Component.onCompleted: expenses.getData()

    FadingLoader {
        anchors.centerIn: parent
        visible: expenses.loading
    }

    ResponsiveLayout {
        anchors.fill: parent
        visible: !expenses.loading
        formProperties: ({ expenses: expenses, pushed: root.pushed })
        mobile: Component { MobileExpenses {} }
        tablet: Component { DesktopExpenses {} }
        desktop: Component { DesktopExpenses {} }
    }

    DatePicker {
        id: dayPicker
        objectName: "expenseDayPicker"
        firstDate: expenses.firstDay
        lastDate: expenses.lastDay
        onPicked: (day) => expenses.pickDay(day)
    }

    AddExpenseForm {
        id: addSheet
        employee: expenses.employee
        onAdded: expenses.refreshExpenses()
    }

    DeleteConfirmationDialog {
        id: confirmation
        objectName: "expenseConfirmation"
        onConfirmed: (id) => expenses.destroyExpense(id)
    }
}
