import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tesmor

// The phone form, one scrolling column: the header, the revenue panel, the expenses summary
// ("View List" opens the entries in a sheet) and the day's bookings as cards. The bookings are
// the list's own rows, so a long day scrolls as lightly as a short one.
ListView {
    id: root
    objectName: "mobileReport"

    required property ReportState report

    clip: true
    reuseItems: true
    spacing: Theme.unit * 0.8
    boundsBehavior: Flickable.StopAtBounds
    leftMargin: Theme.unit
    rightMargin: Math.max(Theme.unit, scrollBar.width)
    model: report.bookingModel
    ScrollBar.vertical: ScrollBar { id: scrollBar }

    /// Opens the day's expenses in the sheet ("View List").
    function openExpenses() { expensesSheet.open() }

    // The header and footer reach the list through the attached ListView.view.
    header: ColumnLayout {
        id: heading
        readonly property MobileReport list: ListView.view as MobileReport
        width: ListView.view ? ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin : 0
        spacing: Theme.unit
        ReportHeader {
            Layout.fillWidth: true
            report: heading.list ? heading.list.report : null
        }
        InfoPanel {
            objectName: "infoPanel"
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.unit * 30
            report: heading.list ? heading.list.report : null
        }
        ReportExpenses {
            Layout.fillWidth: true
            report: heading.list ? heading.list.report : null
            mode: "mobile"
            onViewListRequested: if (heading.list) heading.list.openExpenses()
        }
        Text {
            objectName: "bookingHeader"
            text: qsTr("Bookings")
            color: Theme.primaryText
            font.pixelSize: Theme.headingSize
            font.bold: true
            bottomPadding: Theme.unit * 0.8
        }
    }

    footer: Text {
        objectName: "noBookingsText"
        width: ListView.view ? ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin : 0
        height: visible ? implicitHeight + Theme.unit : 0
        visible: ListView.view ? ListView.view.count === 0 : false
        text: qsTr("No bookings on this day.")
        color: Theme.tertiary
        font.pixelSize: Theme.bodySize
        wrapMode: Text.Wrap
    }

    delegate: BookingTicketCard {
        required ticket
        // The scroll bar lies in the right margin, beside the cards.
        width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
        form: "mobile"
    }

    BottomSheet {
        id: expensesSheet
        objectName: "expensesSheet"
        SheetCard {
            width: parent.width
            ReportExpensesList {
                width: parent.width
                height: Math.min(contentHeight + Theme.unit, expensesSheet.windowHeight * 0.7)
                expenses: root.report.expenses
                mode: "mobile"
                sheet: expensesSheet
            }
        }
    }
}
