import QtQuick
import QtQuick.Layouts
import Tesmor

// The left half of the wide forms: the header, the revenue and rates panels side by side, and
// the daily panel across the whole half.
ColumnLayout {
    id: half

    required property ReportState report

    spacing: Theme.unit

    ReportHeader {
        Layout.fillWidth: true
        report: half.report
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: 1
        Layout.minimumHeight: Theme.unit * 22
        spacing: Theme.unit
        InfoPanel {
            objectName: "infoPanel"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            report: half.report
        }
        RatesPanel {
            objectName: "ratesPanel"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            report: half.report
        }
    }

    ReportDailyRevenue {
        objectName: "dailyPanel"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: 1
        Layout.minimumHeight: Theme.unit * 16
        report: half.report
    }
}
