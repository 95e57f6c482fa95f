import QtQuick
import QtQuick.Layouts
import Tesmor

// The right half of the wide forms: the expenses summary over the day's expense cards, and the
// calendar side panel.
RowLayout {
    id: half

    required property ReportState report

    spacing: Theme.unit * 1.5

    ColumnLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        spacing: 0
        ReportExpenses {
            Layout.fillWidth: true
            report: half.report
            mode: "desktop"
        }
        ReportExpensesList {
            objectName: "expensesList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            expenses: half.report.expenses
            mode: "desktop"
        }
    }

    CalendarArea {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
    }
}
