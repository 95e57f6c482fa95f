import QtQuick
import QtQuick.Layouts
import Tesmor

// The stay: "Check-In", "Stay" and "Check-Out" over thin rules; the check-in texts on the left
// under a green tick, the check-out texts on the right beside a grey cancel sign, with where the
// guest comes from and goes to when given.
// (Every text fills its column: a layout whose children do not fill stops at its own width.)
ColumnLayout {
    id: root

    required property TicketTexts texts

    spacing: Theme.unit * 0.5

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.unit * 0.5
        Text { text: qsTr("Check-In"); color: Theme.tertiary; font.pixelSize: Theme.smallSize; font.bold: true }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.grey }
        Text { text: qsTr("Stay"); color: Theme.tertiary; font.pixelSize: Theme.smallSize }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.grey }
        Text { text: qsTr("Check-Out"); color: Theme.tertiary; font.pixelSize: Theme.smallSize; font.bold: true }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.unit * 0.5

        MaterialIcon {
            Layout.alignment: Qt.AlignTop
            name: "check_circle"
            color: Theme.markGreen
            size: Theme.unit * 1.4
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: Theme.unit * 0.2
            Text { objectName: "checkInDate"; Layout.fillWidth: true; text: root.texts.checkInDate; color: Theme.tertiary; font.pixelSize: Theme.bodySize; font.bold: true }
            Text { objectName: "checkInTime"; text: root.texts.checkInTime; color: Theme.tertiary; font.pixelSize: Theme.smallSize; visible: text.length > 0 }
            Text { visible: root.texts.fromText.length > 0; text: qsTr("From"); color: Theme.greyText; font.pixelSize: Theme.tinySize }
            Text { objectName: "fromText"; visible: text.length > 0; text: root.texts.fromText; color: Theme.tertiary; font.pixelSize: Theme.smallSize }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: Theme.unit * 0.2
            Text { objectName: "checkOutDate"; Layout.fillWidth: true; horizontalAlignment: Text.AlignRight; text: root.texts.checkOutDate; color: Theme.tertiary; font.pixelSize: Theme.bodySize; font.bold: true }
            Text { objectName: "checkOutTime"; Layout.fillWidth: true; horizontalAlignment: Text.AlignRight; text: root.texts.checkOutTime; color: Theme.tertiary; font.pixelSize: Theme.smallSize; visible: text.length > 0 }
            Text { Layout.fillWidth: true; horizontalAlignment: Text.AlignRight; visible: root.texts.toText.length > 0; text: qsTr("To"); color: Theme.greyText; font.pixelSize: Theme.tinySize }
            Text { objectName: "toText"; Layout.fillWidth: true; horizontalAlignment: Text.AlignRight; visible: text.length > 0; text: root.texts.toText; color: Theme.tertiary; font.pixelSize: Theme.smallSize }
        }
        MaterialIcon {
            Layout.alignment: Qt.AlignTop
            name: "cancel"
            color: Theme.grey
            size: Theme.unit * 1.4
        }
    }
}
