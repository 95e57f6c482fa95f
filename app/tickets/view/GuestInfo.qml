import QtQuick
import QtQuick.Layouts
import Tesmor

// The guest: the avatar, the phone number in bold and the name; the phone number alone, centred,
// when the guest gave no name.
Rectangle {
    id: root

    required property TicketTexts texts

    implicitHeight: row.implicitHeight + 1.6 * Theme.unit
    radius: Theme.unit
    color: Theme.secondary

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: Theme.unit * 0.8
        spacing: Theme.unit * 0.8

        NetworkImage {
            objectName: "guestAvatar"
            visible: root.texts.hasGuestName
            Layout.preferredWidth: Theme.unit * 3.5
            Layout.preferredHeight: Theme.unit * 3.5
            radius: width / 2
            source: root.texts.hasGuestName ? App.settings.avatarFor(root.texts.guestName) : ""
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.unit * 0.2
            Text {
                objectName: "guestPhone"
                Layout.fillWidth: true
                horizontalAlignment: root.texts.hasGuestName ? Text.AlignLeft : Text.AlignHCenter
                text: root.texts.phoneNumber
                color: Theme.tertiary
                font.pixelSize: Theme.bodySize
                font.bold: true
            }
            Text {
                objectName: "guestName"
                Layout.fillWidth: true
                visible: root.texts.hasGuestName
                text: root.texts.guestName
                color: Theme.tertiary
                font.pixelSize: Theme.smallSize
                elide: Text.ElideRight
            }
        }
    }
}
