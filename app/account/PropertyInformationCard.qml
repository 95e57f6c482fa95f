import QtQuick
import QtQuick.Controls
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
                    // The owner's way to the facility's own details, in the account menu's style.
                    IconButton {
                        objectName: "facilityMenuButton"
                        visible: root.account.isOwner
                        Layout.preferredHeight: Theme.unit * 1.8
                        Layout.preferredWidth: Theme.unit * 1.8
                        iconName: "more_vert"
                        iconSize: Theme.unit * 1.2
                        Accessible.name: qsTr("Facility menu")
                        onClicked: facilityMenu.popup()

                        Menu {
                            id: facilityMenu
                            z: 2
                            background: Item {
                                implicitWidth: Theme.unit * 14
                                SoftShadow {
                                    anchors.fill: parent
                                    boxRadius: Theme.unit * 0.4
                                    offsetY: 2
                                }
                                Rectangle {
                                    anchors.fill: parent
                                    color: Theme.background
                                    radius: Theme.unit * 0.4
                                    border.width: 1
                                    border.color: Theme.alpha(Theme.tertiary, 0.25)
                                }
                            }
                            AccountMenuItem {
                                objectName: "editFacilityItem"
                                text: qsTr("Edit")
                                iconName: "edit"
                                onTriggered: root.account.editFacility()
                            }
                        }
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
