pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tesmor

// One staff account: the avatar picture drawn for the name, the name, phone and e-mail, the
// action menu; below a faint divider the position and the status with its dot.
Rectangle {
    id: card

    /// The employee entry with its card texts (EmployeesState.employees).
    property var employee: ({})
    required property EmployeesState employees

    objectName: "employeeCard_" + (employee.phoneNumber || "")
    radius: Theme.unit * 0.8
    color: Theme.secondary

    // Text on the menu's fill: the given deep orange, green and red where they read well, deeper
    // or lighter shades where they would not.
    function toneColor(tone) {
        if (tone === "safe")
            return Theme.safeText
        if (tone === "danger")
            return Theme.dangerText
        return Theme.cautionText
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.unit * 0.8
        spacing: Theme.unit * 0.5

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.unit * 0.7

            NetworkImage {
                objectName: "employeeAvatar"
                Layout.preferredWidth: Theme.unit * 4.4
                Layout.preferredHeight: Theme.unit * 4.4
                radius: Theme.unit * 0.8
                source: App.settings.avatarFor(card.employee.name || "")
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.unit * 0.1
                Text {
                    Layout.fillWidth: true
                    text: card.employee.name || ""
                    color: Theme.tertiary
                    font.pixelSize: Theme.bodySize
                    font.bold: true
                    elide: Text.ElideRight
                }
                Text {
                    Layout.fillWidth: true
                    text: card.employee.phoneNumber || ""
                    color: Theme.tertiary
                    font.pixelSize: Theme.smallSize
                    elide: Text.ElideRight
                }
                Text {
                    Layout.fillWidth: true
                    text: card.employee.email || ""
                    color: Theme.greyText
                    font.pixelSize: Theme.smallSize
                    elide: Text.ElideRight
                }
            }
            IconButton {
                id: menuButton
                objectName: "employeeMenuButton"
                Layout.alignment: Qt.AlignTop
                iconName: "more_vert"
                Accessible.name: qsTr("Employee actions")
                onClicked: menu.popup(menuButton, menuButton.width - menu.width, menuButton.height)
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.alpha(Theme.tertiary, 0.2)
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.unit * 0.4
            Text {
                objectName: "employeeLevel"
                Layout.fillWidth: true
                text: card.employee.levelText || ""
                color: Theme.tertiary
                font.pixelSize: Theme.smallSize
                elide: Text.ElideRight
            }
            Rectangle {
                objectName: "statusDot"
                implicitWidth: Theme.unit * 0.6
                implicitHeight: Theme.unit * 0.6
                radius: width / 2
                color: card.employee.activeDot ? Theme.markGreen : Theme.markRed
            }
            Text {
                objectName: "employeeStatus"
                text: card.employee.statusText || ""
                color: Theme.tertiary
                font.pixelSize: Theme.smallSize
            }
        }
    }

    Menu {
        id: menu
        objectName: "employeeMenu"
        // Above the notices (z 1 in the overlay).
        z: 2
        width: Theme.unit * 13

        Repeater {
            model: card.employee.menu || []

            MenuItem {
                id: item
                required property var modelData
                objectName: "menu_" + modelData.action
                height: 48
                text: modelData.label
                onTriggered: card.employees.chooseAction(card.employee, modelData.action)
                contentItem: Text {
                    text: item.modelData.label
                    color: card.toneColor(item.modelData.tone)
                    font.pixelSize: Theme.bodySize
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
