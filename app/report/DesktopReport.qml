import QtQuick
import QtQuick.Layouts
import Tesmor

// The desktop form: two halves of equal width, the figures and charts on the left, the
// expenses and the calendar panel on the right.
Item {
    id: root
    objectName: "desktopReport"

    required property ReportState report

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.unit * 1.5
        anchors.rightMargin: Theme.unit * 1.5
        anchors.bottomMargin: Theme.unit
        spacing: Theme.unit * 1.5

        ReportLeftHalf {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            report: root.report
        }
        ReportRightHalf {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            report: root.report
        }
    }
}
