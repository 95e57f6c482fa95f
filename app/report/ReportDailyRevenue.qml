import QtQuick
import QtQuick.Layouts
import Tesmor

// The daily panel: its title, the legend of the three lines and the chart of the seven days.
PanelCard {
    id: panel

    required property ReportState report

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.unit * 0.5

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.unit * 0.8
            Text {
                text: qsTr("Reports by daily bookings count")
                color: Theme.tertiary
                font.pixelSize: Theme.bodySize
                font.bold: true
            }
            LegendMark { colour: Theme.chartTotal; label: qsTr("Total"); round: true }
            LegendMark { colour: Theme.chartWalkIn; label: qsTr("Offline"); round: true }
            LegendMark { colour: Theme.chartOnline; label: qsTr("Online"); round: true }
            Item { Layout.fillWidth: true }
            Text {
                text: qsTr("Chart by bookings")
                color: Theme.tertiary
                font.pixelSize: Theme.smallSize
                font.weight: Font.Light
            }
        }

        ChartsDaily {
            Layout.fillWidth: true
            Layout.fillHeight: true
            bookingsDaily: panel.report.bookingsDaily
        }
    }
}
