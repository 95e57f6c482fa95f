import QtQuick
import QtQuick.Layouts
import Tesmor

// The revenue panel: its title, the key figures, the legend and the rate chart.
PanelCard {
    id: panel

    required property ReportState report

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.unit * 0.6

        RowLayout {
            Layout.fillWidth: true
            Text {
                Layout.fillWidth: true
                text: qsTr("Reports by Revenue")
                color: Theme.tertiary
                font.pixelSize: Theme.bodySize
                font.bold: true
                elide: Text.ElideRight
            }
            Text {
                text: qsTr("Chart by Rate")
                color: Theme.tertiary
                font.pixelSize: Theme.smallSize
                font.weight: Font.Light
            }
        }

        MainReportInfo {
            Layout.fillWidth: true
            report: panel.report
        }

        Flow {
            Layout.fillWidth: true
            spacing: Theme.unit * 0.8
            Text {
                text: qsTr("Rates (Online vs Walk-in)")
                color: Theme.tertiary
                font.pixelSize: Theme.tinySize
                font.bold: true
            }
            LegendMark { colour: Theme.chartOnline; label: qsTr("Online") }
            LegendMark { colour: Theme.chartWalkIn; label: qsTr("Walk-in") }
        }

        ChartRates {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: Theme.unit * 8
            report: panel.report.report
        }
    }
}
