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
        // A figure is shown whole, never cut with an ellipsis: the type shrinks to fit the
        // column, down to small print, and a figure still too wide then breaks onto a second line.
        Text {
            objectName: figure.valueName
            Layout.fillWidth: true
            text: figure.value
            color: Theme.tertiary
            readonly property bool fitsOneLine: smallest.advanceWidth <= width
            font.pixelSize: fitsOneLine ? Theme.headingSize : Math.floor(Theme.smallSize)
            font.bold: true
            fontSizeMode: fitsOneLine ? Text.HorizontalFit : Text.FixedSize
            minimumPixelSize: Math.floor(Theme.smallSize)
            wrapMode: fitsOneLine ? Text.NoWrap : Text.WrapAtWordBoundaryOrAnywhere
            TextMetrics {
                id: smallest
                text: figure.value
                font.pixelSize: Math.floor(Theme.smallSize)
                font.bold: true
            }
        }
    }

    Figure { label: qsTr("Revenue"); value: grid.report.revenueText; valueName: "revenueValue" }
    Figure { label: qsTr("Bookings"); value: grid.report.bookingsText; valueName: "bookingsValue" }
    Figure { label: qsTr("Profit"); value: grid.report.profitText; valueName: "profitValue" }
    Figure { label: qsTr("Expenses"); value: grid.report.expensesText; valueName: "expensesValue" }
}
