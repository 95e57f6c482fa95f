pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tesmor

// The shell's three tabs: no indicator line and no divider, the selected label in the primary
// colour. Desktop tabs put the icon beside the label, tablet tabs above it.
RowLayout {
    id: root

    property int currentIndex: 0
    property bool iconAbove: false

    spacing: 0

    Repeater {
        model: [
            { name: "Home", label: qsTr("Home"), icon: "home" },
            { name: "Reports", label: qsTr("Reports"), icon: "receipt" },
            { name: "Account", label: qsTr("Account"), icon: "account_circle" }
        ]
        Item {
            id: tab
            required property var modelData
            required property int index
            readonly property color tint: root.currentIndex === index ? Theme.primaryText : Theme.tertiary
            // The name stays English in every language: tests and tools find the tab by it.
            objectName: "tab" + modelData.name
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: content.implicitHeight + Theme.unit * 0.6
            Accessible.role: Accessible.PageTab
            Accessible.name: modelData.label

            GridLayout {
                id: content
                anchors.centerIn: parent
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
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.currentIndex = tab.index
            }
        }
    }
}
