pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tesmor

// The rates panel: "Reports by Rate", the number of rates, and a card per rate, scrolling.
PanelCard {
    id: panel

    required property ReportState report

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.unit * 0.4

        RowLayout {
            Layout.fillWidth: true
            Text {
                Layout.fillWidth: true
                text: qsTr("Reports by Rate")
                color: Theme.tertiary
                font.pixelSize: Theme.bodySize
                font.bold: true
                elide: Text.ElideRight
            }
            Text {
                objectName: "rateCount"
                text: panel.report.rateCountText
                color: Theme.tertiary
                font.pixelSize: Theme.smallSize
                font.weight: Font.Light
            }
        }

        ListView {
            objectName: "rateCards"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            reuseItems: true
            boundsBehavior: Flickable.StopAtBounds
            model: panel.report.rateCards
            // The cards leave the scroll bar a lane of its own: their values are right-aligned.
            ScrollBar.vertical: ScrollBar { id: scrollBar }
            delegate: RateReportPanelCard {
                required property var modelData
                width: ListView.view.width - scrollBar.width
                card: modelData
            }
        }
    }
}
