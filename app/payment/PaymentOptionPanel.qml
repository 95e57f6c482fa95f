pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tesmor

// The chosen payment split inside a host form: a header with "Select Payment", which asks the
// host to open the split sheet, and one line per chosen method with an amount.
Rectangle {
    id: panel

    /// The host's split map; empty while none was chosen.
    property var split: ({})
    property real unit: Theme.unit

    /// "Select Payment" was tapped: the host opens PaymentOptions.
    signal selectRequested()

    objectName: "paymentOptionPanel"
    implicitHeight: column.implicitHeight + panel.unit
    radius: panel.unit
    color: "transparent"
    border.width: 1
    border.color: Theme.tertiary

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: panel.unit * 0.5
        anchors.leftMargin: panel.unit
        anchors.rightMargin: panel.unit * 0.5
        spacing: panel.unit * 0.3

        RowLayout {
            Layout.fillWidth: true
            Text {
                Layout.fillWidth: true
                text: qsTr("Payment Options")
                color: Theme.tertiary
                font.pixelSize: Theme.bodySize
                font.weight: Font.DemiBold
            }
            TextAction {
                objectName: "selectPayment"
                text: qsTr("Select Payment")
                onClicked: panel.selectRequested()
            }
        }

        Repeater {
            objectName: "paymentLines"
            model: BookingRules.panelLines(panel.split ? panel.split : {})
            delegate: RowLayout {
                id: line
                required property var modelData
                Layout.fillWidth: true
                Layout.bottomMargin: panel.unit * 0.3
                spacing: panel.unit * 0.5
                Text {
                    text: line.modelData.label
                    color: Theme.tertiary
                    font.pixelSize: Theme.smallSize
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    height: 1
                    color: Theme.alpha(Theme.tertiary, 0.35)
                }
                Text {
                    objectName: "paymentLineAmount"
                    text: "TZS " + Format.fc(line.modelData.amount)
                    color: Theme.tertiary
                    font.pixelSize: Theme.smallSize
                }
            }
        }
    }
}
