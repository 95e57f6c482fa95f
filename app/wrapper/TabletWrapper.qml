import QtQuick
import QtQuick.Layouts
import Tesmor

// The shell on a tablet: logo, the tabs (icon above label) between flexible gaps that move the
// window, the bell with its badge and the window buttons.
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
        spacing: 0
        Image {
            Layout.preferredWidth: Math.min(Theme.unit * 10, root.height / 3)
            Layout.fillHeight: true
            fillMode: Image.PreserveAspectFit
            source: "qrc:/assets/logo.png"
        }
        TitleBarDragArea {
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        ShellTabBar {
            id: tabs
            objectName: "shellTabs"
            iconAbove: true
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
        }
        Item {
            Layout.preferredWidth: Theme.unit * 0.5
            Layout.preferredHeight: 1
        }
        WindowButtons {
            Layout.alignment: Qt.AlignTop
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
