pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Tesmor

// The action menu button of the ticket view and its menu. The entries come from the state for
// the status shown, at every redraw; "Receipt" is there for every status.
IconButton {
    id: root

    required property TicketState ticketState
    property string form: "desktop"

    objectName: "ticketMenuButton"
    iconName: "menu"
    // A finished booking has no status action left: the button is in the plain text colour.
    iconColor: ticketState.statusActionsOpen ? Theme.primaryText : Theme.tertiary
    Accessible.name: qsTr("Actions")
    onClicked: menu.popup(root, root.width - menu.width, root.height)

    Menu {
        id: menu
        // Above the notices (z 1 in the overlay).
        z: 2
        objectName: "ticketMenu"
        // As wide as its widest entry ("Reschedule Booking"), within the window.
        width: {
            let widest = 0
            for (let i = 0; i < count; ++i) {
                const entry = itemAt(i)
                if (entry && entry.contentItem)
                    widest = Math.max(widest, entry.contentItem.implicitWidth + entry.leftPadding
                                      + entry.rightPadding)
            }
            const room = root.Window.width > 0 ? root.Window.width - 2 * Theme.unit : widest
            return Math.min(Math.max(widest + leftPadding + rightPadding, 12 * Theme.unit), room)
        }

        Repeater {
            model: root.ticketState.menuEntries

            MenuItem {
                id: item
                required property var modelData
                objectName: "menu_" + modelData.key
                height: 48
                text: modelData.label
                onTriggered: root.ticketState.runMenuEntry(modelData.key, root.form)

                contentItem: RowLayout {
                    // ticketMenuItem: the icon and the label in the primary colour, three
                    // units apart.
                    spacing: 3 * Theme.unit
                    MaterialIcon {
                        name: item.modelData.icon
                        color: Theme.primaryText
                        size: Theme.unit * 1.4
                    }
                    Text {
                        Layout.fillWidth: true
                        text: item.modelData.label
                        color: Theme.primaryText
                        font.pixelSize: Theme.bodySize
                    }
                }
            }
        }
    }
}
