import QtQuick
import QtQuick.Layouts
import Tesmor

// One charge of a booking: a faint red box with a red marker while "Pending" (with "Collect
// Payment"), a faint blue one with a blue marker otherwise.
Rectangle {
    id: recordBox

    /// {"type", "amountText", "identity", "status", "response", "pending", "record"}.
    property var record: ({})
    readonly property bool pending: record.pending === true

    signal collectRequested()

    objectName: pending ? "pendingRecord" : "settledRecord"
    implicitHeight: lines.implicitHeight + Theme.unit * 1.0
    radius: Theme.unit * 0.5
    // The lightest red or blue at an alpha of 26 of 255, as a wash over the card.
    color: pending ? Theme.pendingWash : Theme.settledWash
    border.width: 1
    border.color: pending ? Theme.pendingEdge : Theme.settledEdge

    ColumnLayout {
        id: lines
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.unit * 0.5
        spacing: Theme.unit * 0.25

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.unit * 0.4
            Rectangle {
                objectName: "recordMarker"
                implicitWidth: Theme.unit * 0.55
                implicitHeight: Theme.unit * 0.55
                color: recordBox.pending ? Theme.markRed : Theme.markBlue
            }
            Text {
                text: recordBox.record.type || ""
                color: Theme.tertiary
                font.pixelSize: Theme.smallSize
                font.weight: Font.DemiBold
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: Theme.alpha(Theme.tertiary, 0.3)
            }
            Text {
                Layout.alignment: Qt.AlignBaseline
                text: "TZS "
                color: Theme.tertiary
                font.pixelSize: Theme.tinySize
            }
            Text {
                Layout.alignment: Qt.AlignBaseline
                objectName: "recordAmount"
                text: recordBox.record.amountText || ""
                color: Theme.tertiary
                font.pixelSize: Theme.smallSize
                font.bold: true
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Text {
                Layout.fillWidth: true
                text: recordBox.record.identity || ""
                color: Theme.greyText
                font.pixelSize: Theme.tinySize
                elide: Text.ElideRight
            }
            Text {
                objectName: "recordStatus"
                text: recordBox.record.status || ""
                color: recordBox.pending ? Theme.dangerText : Theme.primaryText
                font.pixelSize: Theme.tinySize
                font.bold: true
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: Theme.unit * 0.2
            Text {
                Layout.fillWidth: true
                text: recordBox.record.response || ""
                color: Theme.tertiary
                font.pixelSize: Theme.tinySize
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
            }
            TextAction {
                objectName: "collectPayment"
                visible: recordBox.pending
                text: qsTr("Collect Payment")
                onClicked: recordBox.collectRequested()
            }
        }
    }
}
