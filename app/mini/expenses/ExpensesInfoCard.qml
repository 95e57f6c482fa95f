import QtQuick
import QtQuick.Layouts
import Tesmor

// The card of one expense: the amount, the item, and when and by whom it was recorded. In the
// expense book ("expenses") the employee's own expenses offer "Delete"; in the reports
// ("reports") no card does.
Item {
    id: card

    property var expense: ({})
    /// "expenses" or "reports".
    property string mode: "expenses"

    signal deleteRequested(string caption, var expenseId)

    readonly property bool canDelete: mode === "expenses" && expense
                                      && typeof expense.employee_id === "string"
                                      && expense.employee_id === Format.text(App.employeeData.employee.id)

    implicitWidth: Theme.unit * 20
    implicitHeight: column.implicitHeight + Theme.unit * 1.6

    Rectangle {
        anchors.fill: parent
        radius: Theme.unit
        color: Theme.secondary
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.unit * 0.8
        spacing: Theme.unit * 0.4

        RowLayout {
            Layout.fillWidth: true
            Text {
                objectName: "expenseAmount"
                Layout.fillWidth: true
                text: "Tsh  " + Format.fc(card.expense ? card.expense.amount : "")
                color: Theme.tertiary
                font.pixelSize: Theme.bodySize
                font.bold: true
                elide: Text.ElideRight
            }
            Text {
                objectName: "expenseDelete"
                visible: card.canDelete
                text: "Delete"
                color: Theme.dangerText
                font.pixelSize: Theme.smallSize
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: card.deleteRequested(Format.text(card.expense.amount) + " - "
                                                    + Format.text(card.expense.item), card.expense.id)
                }
            }
        }
        Text {
            objectName: "expenseItem"
            Layout.fillWidth: true
            text: Format.text(card.expense ? card.expense.item : "")
            color: Theme.tertiary
            font.pixelSize: Theme.bodySize
            wrapMode: Text.Wrap
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.alpha(Theme.tertiary, 0.2)
        }
        RowLayout {
            Layout.fillWidth: true
            Text {
                Layout.fillWidth: true
                text: card.expense ? Format.mdTime(card.expense.created_at) + " - " + Format.md(card.expense.created_at) : ""
                color: Theme.tertiary
                font.pixelSize: Theme.smallSize
                elide: Text.ElideRight
            }
            Text {
                text: card.expense && card.expense.employee ? Format.text(card.expense.employee.name) : ""
                color: Theme.tertiary
                font.pixelSize: Theme.smallSize
            }
        }
    }
}
