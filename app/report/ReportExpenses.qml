import QtQuick
import QtQuick.Layouts
import Tesmor

// The expenses summary: the number of entries and their total; on the phone a "View List" link
// that asks for the list in a sheet.
ColumnLayout {
    id: root

    required property ReportState report
    /// "desktop" or "mobile".
    property string mode: "desktop"

    signal viewListRequested()

    spacing: Theme.unit * 0.5

    Text {
        text: qsTr("Expenses")
        color: Theme.primaryText
        font.pixelSize: Theme.headingSize
        font.bold: true
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.unit * 0.6

        component SummaryBox: Rectangle {
            id: box
            property string text
            property string name
            Layout.preferredHeight: label.implicitHeight + Theme.unit
            Layout.preferredWidth: label.implicitWidth + Theme.unit * 1.6
            radius: Theme.unit * 0.5
            color: Theme.secondary
            Text {
                id: label
                objectName: box.name
                anchors.centerIn: parent
                text: box.text
                color: Theme.tertiary
                font.pixelSize: Theme.bodySize
                font.bold: true
            }
        }

        SummaryBox { text: root.report.expensesCountText; name: "expensesCount" }
        SummaryBox { text: root.report.expensesValueText; name: "expensesTotal" }
        Item { Layout.fillWidth: true }
        Row {
            objectName: "viewListLink"
            visible: root.mode === "mobile"
            spacing: Theme.unit * 0.2
            Text {
                text: qsTr("View List")
                color: Theme.primaryText
                font.pixelSize: Theme.bodySize
                font.bold: true
                anchors.verticalCenter: parent.verticalCenter
            }
            MaterialIcon {
                name: "arrow_forward"
                color: Theme.primaryText
                size: Theme.unit * 1.2
            }
            TapHandler { onTapped: root.viewListRequested() }
        }
    }
}
