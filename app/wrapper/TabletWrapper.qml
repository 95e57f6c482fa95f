import QtQuick
import QtQuick.Layouts
import Tesmor

// The shell on a tablet: logo, the tabs (icon above label) between flexible gaps, the bell.
Rectangle {
    id: root

    required property WrapperState shell

    color: Theme.background

    RowLayout {
        id: topBar
        anchors {
            left: parent.left
            right: parent.right
            top: parent.top
        }
        height: Theme.unit * 4
        anchors.leftMargin: Theme.unit
        anchors.rightMargin: Theme.unit
        Image {
            Layout.preferredWidth: Math.min(Theme.unit * 10, root.height / 3)
            Layout.fillHeight: true
            fillMode: Image.PreserveAspectFit
            source: "qrc:/assets/logo.png"
        }
        Item {
            Layout.fillWidth: true
        }
        ShellTabBar {
            id: tabs
            objectName: "shellTabs"
            iconAbove: true
            // Its tabs fill the bar, which would otherwise make the bar take the drag areas' room.
            Layout.fillWidth: false
            Layout.preferredWidth: Theme.unit * 30
        }
        Item {
            Layout.fillWidth: true
        }
        NotificationBell {
            objectName: "notificationBell"
            count: root.shell.notificationCount
        }
    }

    ShellPages {
        anchors {
            left: parent.left
            right: parent.right
            top: topBar.bottom
            bottom: parent.bottom
        }
        currentIndex: tabs.currentIndex
    }
}
