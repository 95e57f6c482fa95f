import QtQuick
import QtQuick.Layouts
import Tesmor

// The page's header in every form: "Reports", the day, the calendar button that picks another
// day, and the export of the day's report as a CSV file.
RowLayout {
    id: header

    required property ReportState report

    spacing: Theme.unit * 0.6

    Text {
        text: qsTr("Reports")
        color: Theme.tertiary
        font.pixelSize: Theme.headingSize * 1.2
        font.bold: true
    }
    Text {
        objectName: "reportDay"
        text: header.report.dayShown
        color: Theme.tertiary
        font.pixelSize: Theme.bodySize
    }
    IconButton {
        objectName: "reportDateButton"
        iconName: "calendar_month"
        iconColor: Theme.primary
        Accessible.name: qsTr("Pick a day")
        onClicked: header.report.showDatesSelector()
    }
    Item { Layout.fillWidth: true }
    Rectangle {
        objectName: "reportExportButton"
        visible: header.report.hasReport
        Layout.preferredHeight: exportRow.implicitHeight + Theme.unit * 0.8
        Layout.preferredWidth: exportRow.implicitWidth + Theme.unit * 1.6
        radius: Theme.unit * 0.5
        color: exportMouse.containsMouse ? Theme.alpha(Theme.primary, 0.12) : "transparent"
        border.width: 1
        border.color: Theme.primaryText
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Export CSV")
        Row {
            id: exportRow
            anchors.centerIn: parent
            spacing: Theme.unit * 0.4
            MaterialIcon {
                name: "file_download"
                color: Theme.primaryText
                size: Theme.unit * 1.2
            }
            Text {
                text: qsTr("Export CSV")
                color: Theme.primaryText
                font.pixelSize: Theme.smallSize
                font.bold: true
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        MouseArea {
            id: exportMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: header.report.requestExport()
        }
    }
}
