pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tesmor

// The mobile bottom navigation: Home, Report, Account; the active icon filled, larger and in
// the primary colour.
Rectangle {
    id: root

    property int currentIndex: 0
    signal selected(int index)

    implicitHeight: Theme.unit * 4.2
    color: Theme.background

    RowLayout {
        anchors.fill: parent
        spacing: 0
        Repeater {
            model: [
                { name: "Home", label: qsTr("Home"), icon: "home", activeIcon: "home" },
                { name: "Report", label: qsTr("Report"), icon: "receipt", activeIcon: "receipt_long" },
                { name: "Account", label: qsTr("Account"), icon: "account_circle", activeIcon: "account_circle" }
            ]
            Item {
                id: item
                required property var modelData
                required property int index
                readonly property bool active: root.currentIndex === index
                // The name stays English in every language: tests and tools find the tab by it.
            objectName: "nav" + modelData.name
                Layout.fillWidth: true
                Layout.fillHeight: true
                Accessible.role: Accessible.Button
                Accessible.name: modelData.label

                Column {
                    anchors.centerIn: parent
                    MaterialIcon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: item.active ? item.modelData.activeIcon : item.modelData.icon
                        color: item.active ? Theme.primary : Theme.tertiary
                        size: Theme.unit * (item.active ? 1.44 : 1.2)
                        // Outlined glyphs for the idle items (the icon font has one style;
                        // the idle ones are drawn lighter).
                        opacity: item.active ? 1 : 0.75
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: item.modelData.label
                        color: Theme.primaryText
                        font.pixelSize: Theme.smallSize
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.selected(item.index)
                }
            }
        }
    }
}
