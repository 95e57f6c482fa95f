pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tesmor

// The expenses on a desktop (and a tablet): "My Expenses" with the day and "Add Expense", then
// the cards three to a row.
Item {
    id: root

    required property ExpensesState expenses
    property bool pushed: false

    objectName: "desktopExpenses"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.unit
        spacing: Theme.unit * 0.8

        MiniAppBar {
            Layout.fillWidth: true
            // In line with the right edge of the cards.
            Layout.rightMargin: Theme.unit * 0.8
            title: qsTr("My Expenses")
            pushed: root.pushed
            ExpensesDayBar {
                expenses: root.expenses
            }
        }
        GridView {
            id: grid
            objectName: "expenseGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            cellWidth: width / 3
            cellHeight: Theme.unit * 8.4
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
            delegate: Item {
                id: cell
                required property var modelData
                width: grid.cellWidth
                height: grid.cellHeight
                ExpensesInfoCard {
                    anchors.fill: parent
                    anchors.rightMargin: Theme.unit * 0.8
                    anchors.bottomMargin: Theme.unit * 0.8
                    expense: cell.modelData
                    mode: "expenses"
                    onDeleteRequested: (caption, expenseId) => root.expenses.confirmExpenseDeletion(caption, expenseId)
                }
            }
        }
    }
}
