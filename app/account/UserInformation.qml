pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tesmor

// The signed-in employee: a painted round picture, name, phone, e-mail and level, and the menu
// with "Change Password" and "Logout".
RowLayout {
    id: root

    required property AccountState account

    spacing: Theme.unit

    CustomBackground {
        // 7 units across; the painting is drawn on a 5-unit square.
        unit: Theme.unit * 7 / 5
        Layout.alignment: Qt.AlignTop
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: Theme.unit * 0.2
        Text {
            objectName: "employeeName"
            Layout.fillWidth: true
            text: root.account.name
            font.bold: true
            font.pixelSize: Theme.headingSize
            color: Theme.tertiary
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        }
        // Shown whole: a long e-mail breaks where it can (after its "@" or a point) rather than
        // lose its end in a narrow column.
        Repeater {
            model: [root.account.phoneNumber, root.account.email, root.account.level]
            Text {
                required property string modelData
                required property int index
                objectName: ["employeePhone", "employeeEmail", "employeeLevel"][index]
                Layout.fillWidth: true
                text: modelData
                font.pixelSize: Theme.bodySize
                color: Theme.tertiary
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            }
        }
    }

    IconButton {
        objectName: "accountMenuButton"
        Layout.alignment: Qt.AlignTop
        iconName: "more_vert"
        onClicked: menu.popup()

        Menu {
            id: menu
            // Above the notices (z 1 in the overlay).
            z: 2
            // The page colour with a fine edge and a soft shadow, so the menu stands out from the
            // page it opens over.
            background: Item {
                implicitWidth: Theme.unit * 14
                SoftShadow {
                    anchors.fill: parent
                    boxRadius: Theme.unit * 0.4
                    offsetY: 2
                }
                Rectangle {
                    objectName: "accountMenuFill"
                    anchors.fill: parent
                    color: Theme.background
                    radius: Theme.unit * 0.4
                    border.width: 1
                    border.color: Theme.alpha(Theme.tertiary, 0.25)
                }
            }
            AccountMenuItem {
                objectName: "changePasswordItem"
                text: qsTr("Change Password")
                iconName: "password"
                onTriggered: root.account.changePassword()
            }
            AccountMenuItem {
                objectName: "logoutItem"
                text: qsTr("Logout")
                iconName: "logout"
                onTriggered: root.account.logout()
            }
        }
    }
}
