import QtQuick
import QtQuick.Layouts
import Tesmor

// The shell on a desktop: logo, drag areas around the tabs, the bell and the window buttons.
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
        height: Theme.unit * 3
        spacing: 0

        Item {
            Layout.preferredWidth: Theme.unit * 10
            Layout.fillHeight: true
            Image {
                anchors.centerIn: parent
                width: Math.min(parent.width, root.height / 3)
                height: parent.height
                fillMode: Image.PreserveAspectFit
                source: "qrc:/assets/logo.png"
            }
        }
        TitleBarDragArea {
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        ShellTabBar {
            id: tabs
            objectName: "shellTabs"
            // Its tabs fill the bar, which would otherwise make the bar take the drag areas' room.
            Layout.fillWidth: false
            Layout.preferredWidth: Theme.unit * 30
        }
        TitleBarDragArea {
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        NotificationBell {
            objectName: "notificationBell"
            count: root.shell.notificationCount
            // The desktop bar's bell is a plain icon button, without the count badge.
            showBadge: false
            iconSize: Theme.unit * 1.2
        }
        Item {
            Layout.preferredWidth: Theme.unit
            Layout.preferredHeight: 1
        }
        WindowButtons {
            Layout.fillHeight: true
        }
    }

    ShellPages {
        objectName: "shellPages"
        anchors {
            left: parent.left
            right: parent.right
            top: topBar.bottom
            bottom: parent.bottom
        }
        currentIndex: tabs.currentIndex
    }
}
