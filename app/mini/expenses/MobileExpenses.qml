import QtQuick
import QtQuick.Layouts
import Tesmor

// The expenses on a phone: the bar "My Expenses", the day with "Add Expense", then the cards
// one under another.
Item {
    id: root

    required property ExpensesState expenses
    property bool pushed: false

    objectName: "mobileExpenses"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.unit * 0.8
        spacing: Theme.unit * 0.6

        MiniAppBar {
            Layout.fillWidth: true
            title: qsTr("My Expenses")
            pushed: root.pushed
        }
        ExpensesDayBar {
            Layout.fillWidth: true
            spread: true
            expenses: root.expenses
        }
        ListView {
            id: list
            objectName: "expenseList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: Theme.unit * 0.6
            boundsBehavior: Flickable.StopAtBounds
            model: root.expenses.expenses

            Text {
                objectName: "noExpensesText"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                visible: root.expenses.emptyText.length > 0
                text: root.expenses.emptyText
                color: Theme.tertiary
                font.pixelSize: Theme.bodySize
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                topPadding: Theme.unit * 2
            }
            delegate: ExpensesInfoCard {
                required property var modelData
                width: ListView.view ? ListView.view.width : 0
                expense: modelData
                mode: "expenses"
                onDeleteRequested: (caption, expenseId) => root.expenses.confirmExpenseDeletion(caption, expenseId)
            }
        }
    }
}
