import QtQuick
import QtQuick.Layouts
import Tesmor

// The four key figures in two rows: Revenue and Bookings, Profit and Expenses.
GridLayout {
    id: grid

    required property ReportState report

    columns: 2
    columnSpacing: Theme.unit
    rowSpacing: Theme.unit * 0.6

    component Figure: ColumnLayout {
        id: figure
        property string label
        property string value
        property string valueName
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: Theme.unit * 0.15
        Text {
            text: figure.label
            color: Theme.primaryText
            font.pixelSize: Theme.smallSize
            font.bold: true
        }
        Text {
            objectName: figure.valueName
            Layout.fillWidth: true
            text: figure.value
            color: Theme.tertiary
            font.pixelSize: Theme.headingSize
            font.bold: true
            elide: Text.ElideRight
        }
    }

    Figure { label: "Revenue"; value: grid.report.revenueText; valueName: "revenueValue" }
    Figure { label: "Bookings"; value: grid.report.bookingsText; valueName: "bookingsValue" }
    Figure { label: "Profit"; value: grid.report.profitText; valueName: "profitValue" }
    Figure { label: "Expenses"; value: grid.report.expensesText; valueName: "expensesValue" }
}
