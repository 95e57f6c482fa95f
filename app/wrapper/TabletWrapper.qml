import QtQuick
import QtQuick.Layouts
import Tesmor

// The shell on a tablet: logo, the tabs (icon above label) between flexible gaps that move the
// window, the bell with its badge and the window buttons.
Rectangle {
    id: root

    required property WrapperState shell

    // Room left for the logo and the tabs once the bell and the window buttons have theirs: a
    // narrow tablet window shrinks the logo and the tabs, never pushes the buttons off-screen.
    // (The bell is 1.9 times its 1.6-unit icon, each window button 4.5 units wide.)
    readonly property real freeWidth: width - Theme.unit * (1.5 + 1.6 * 1.9 + 3 * 4.5)
    readonly property real logoWidth: width > 0 ? Math.max(0, Math.min(Theme.unit * 10, height / 3, freeWidth * 0.25))
                                                : Math.min(Theme.unit * 10, height / 3)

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
            Layout.preferredWidth: root.logoWidth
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
            // The full 30 units until the form has its width (made before it is sized).
            Layout.preferredWidth: root.width > 0 ? Math.max(0, Math.min(Theme.unit * 30, root.freeWidth - root.logoWidth - Theme.unit))
                                                  : Theme.unit * 30
        }
        TitleBarDragArea {
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        NotificationBell {
            id: bell
            objectName: "notificationBell"
            count: root.shell.notificationCount
        }
        Item {
            Layout.preferredWidth: Theme.unit * 0.5
            Layout.preferredHeight: 1
        }
        WindowButtons {
            id: windowButtons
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
