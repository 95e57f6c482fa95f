import QtQuick
import QtQuick.Layouts
import Tesmor

// The code area: the QR code of the booking code on the left; the code in upper case, when the
// booking was made and by whom on the right.
RowLayout {
    id: root

    required property TicketTexts texts

    spacing: Theme.unit

    // Scanners read dark modules on a light ground: in the dark theme the code sits on a light
    // tile of its own instead of turning light on dark.
    Rectangle {
        objectName: "qrTile"
        Layout.preferredWidth: Theme.unit * 7
        Layout.preferredHeight: Theme.unit * 7
        radius: Theme.dark ? Theme.unit * 0.4 : 0
        color: Theme.dark ? Theme.darkColors["tertiary"] : "transparent"

        QrCode {
            objectName: "qrCode"
            anchors.fill: parent
            anchors.margins: Theme.dark ? Theme.unit * 0.4 : 0
            text: root.texts.identity
            color: Theme.dark ? Theme.lightColors["tertiary"] : Theme.tertiary
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
        // Leaves the corner free for the menu button.
        Layout.rightMargin: Theme.unit * 2.5
        spacing: Theme.unit * 0.3

        Text {
            objectName: "identityUpper"
            Layout.fillWidth: true
            text: root.texts.identityUpper
            color: Theme.tertiary
            font.pixelSize: Theme.unit * 2
            font.weight: Font.Black
            elide: Text.ElideRight
        }
        RowLayout {
            spacing: Theme.unit * 0.6
            Text {
                text: root.texts.createdDay
                color: Theme.tertiary
                font.pixelSize: Theme.smallSize
            }
            Text {
                text: root.texts.createdTime
                color: Theme.tertiary
                font.pixelSize: Theme.smallSize
            }
        }
        Text {
            objectName: "employeeName"
            Layout.fillWidth: true
            visible: text.length > 0
            text: root.texts.employeeName
            color: Theme.tertiary
            font.pixelSize: Theme.smallSize
            elide: Text.ElideRight
        }
    }
}
