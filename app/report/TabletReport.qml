import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tesmor

// The tablet form: the desktop halves stacked, scrolling as one page. The left half keeps the
// height the desktop gives it, so the panels and the 2.2 chart read as on the desktop; the
// expenses and the calendar panel follow below, side by side.
Flickable {
    id: root
    objectName: "tabletReport"

    required property ReportState report

    contentWidth: width
    contentHeight: column.implicitHeight + Theme.unit
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    ColumnLayout {
        id: column
        x: Theme.unit * 1.5
        width: root.width - Theme.unit * 3
        spacing: Theme.unit * 1.5

        ReportLeftHalf {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.unit * 22 + column.width / 2.2 + Theme.unit * 8
            report: root.report
        }
        ReportRightHalf {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.unit * 44
            report: root.report
        }
    }
}
