import QtQuick
import QtQuick.Layouts
import Tesmor

// The shell on a phone: the logo as the bar's title, the bell, the page of the page index and
// the bottom navigation bar. Only the page shown is built.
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
            Layout.preferredWidth: Math.max(Theme.unit * 6, root.height / 15)
            Layout.fillHeight: true
            fillMode: Image.PreserveAspectFit
            horizontalAlignment: Image.AlignLeft
            source: "qrc:/assets/logo.png"
        }
        Item {
            Layout.fillWidth: true
        }
        NotificationBell {
            objectName: "notificationBell"
            count: root.shell.notificationCount
        }
    }

    Loader {
        objectName: "mobilePage"
        anchors {
            left: parent.left
            right: parent.right
            top: topBar.bottom
            bottom: navigation.top
        }
        sourceComponent: root.shell.page === "Report" ? reportPage : root.shell.page === "Account" ? accountPage : homePage
    }

    BottomNavigation {
        id: navigation
        anchors {
            left: parent.left
            right: parent.right
            bottom: parent.bottom
        }
        currentIndex: root.shell.pageIndex
        onSelected: index => root.shell.changePage(index)
    }

    Component {
        id: homePage
        Home {
        }
    }
    Component {
        id: reportPage
        Report {
        }
    }
    Component {
        id: accountPage
        Account {
        }
    }
}
