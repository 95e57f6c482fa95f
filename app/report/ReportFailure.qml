import QtQuick
import QtQuick.Layouts
import Tesmor

// What the page shows when its request was refused or failed, or the answer lacked a part the
// panels need: the header with the day, an empty report and "Try again".
Item {
    id: root

    required property ReportState report

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.unit * 1.5
        spacing: Theme.unit

        ReportHeader {
            Layout.fillWidth: true
            report: root.report
        }
        Item { Layout.fillHeight: true }
        Text {
            objectName: "reportFailureText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("The report of this day could not be loaded.")
            color: Theme.tertiary
            font.pixelSize: Theme.bodySize
        }
        TryAgainPanel {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Try again")
            onClicked: root.report.getRates()
        }
        Item { Layout.fillHeight: true }
    }
}
