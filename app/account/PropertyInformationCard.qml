import QtQuick
import QtQuick.Layouts
import Tesmor

// The facility: its pictures, name and type on the first line; status, check-out time and
// online availability on the second.
Item {
    id: root

    required property AccountState account

    implicitHeight: Theme.unit * 9

    SoftShadow {
        anchors.fill: card
        boxRadius: card.radius
    }

    Rectangle {
        id: card
        anchors.fill: parent
        radius: Theme.unit
        color: Theme.secondary

        RowLayout {
            anchors.fill: parent
            anchors.margins: Theme.unit
            spacing: Theme.unit

            StackedImages {
                objectName: "facilityPictures"
                visible: root.account.imageCount > 0
                count: root.account.imageCount
                first: root.account.firstImage
                second: root.account.secondImage
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.unit * 0.6
                RowLayout {
                    Layout.fillWidth: true
                    Text {
                        objectName: "facilityName"
                        Layout.fillWidth: true
                        text: root.account.facilityName
                        font.weight: Font.DemiBold
                        font.pixelSize: Theme.bodySize
                        color: Theme.tertiary
                        elide: Text.ElideRight
                    }
                    Text {
                        text: root.account.facilityType
                        font.pixelSize: Theme.smallSize
                        color: Theme.tertiary
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    Text {
                        text: root.account.facilityStatus
                        font.pixelSize: Theme.smallSize
                        color: Theme.tertiary
                    }
                    Item { Layout.fillWidth: true }
                    MaterialIcon { name: "schedule"; size: Theme.smallSize * 1.2; color: Theme.tertiary }
                    Text {
                        text: root.account.checkoutTime
                        font.pixelSize: Theme.smallSize
                        color: Theme.tertiary
                    }
                    Item { Layout.fillWidth: true }
                    Text {
                        text: root.account.onlineAvailability
                        font.pixelSize: Theme.smallSize
                        color: Theme.tertiary
                    }
                }
            }
        }
    }
}
