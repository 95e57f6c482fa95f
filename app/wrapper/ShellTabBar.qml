import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tesmor

// The shell's three tabs: no indicator line, the selected label in the primary colour.
// Desktop tabs put the icon beside the label, tablet tabs above it.
TabBar {
    id: root

    property bool iconAbove: false

    background: Item {}

    Repeater {
        model: [
            { label: "Home", icon: "home" },
            { label: "Reports", icon: "receipt" },
            { label: "Account", icon: "account_circle" }
        ]
        TabButton {
            id: tab
            required property var modelData
            required property int index
            readonly property color tint: root.currentIndex === index ? Theme.primary : Theme.tertiary
            objectName: "tab" + modelData.label
            Accessible.name: modelData.label
            background: Item {}
            contentItem: GridLayout {
                columns: root.iconAbove ? 1 : 2
                columnSpacing: Theme.unit * 0.4
                rowSpacing: 0
                MaterialIcon {
                    Layout.alignment: Qt.AlignHCenter
                    name: tab.modelData.icon
                    color: tab.tint
                    size: Theme.unit * 1.2
                }
                Text {
                    Layout.alignment: Qt.AlignHCenter
                    text: tab.modelData.label
                    color: tab.tint
                    font.pixelSize: Theme.smallSize
                }
            }
        }
    }
}
