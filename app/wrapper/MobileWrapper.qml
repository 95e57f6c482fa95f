import QtQuick
import QtQuick.Layouts
import Tesmor

// The shell on a phone: the logo as the bar's title, the bell, the page of the page index and
// the bottom navigation bar. Only the page shown is built.
Rectangle {
    id: root

    required property WrapperState shell

    color: Theme.background

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.unit * 4
            Layout.leftMargin: Theme.unit
            Layout.rightMargin: Theme.unit
            Image {
                Layout.preferredWidth: Math.max(Theme.unit * 6, root.height / 15)
                Layout.fillHeight: true
                fillMode: Image.PreserveAspectFit
                horizontalAlignment: Image.AlignLeft
                source: "qrc:/assets/logo.png"
            }
            Item { Layout.fillWidth: true }
            NotificationBell {
                objectName: "notificationBell"
                count: root.shell.notificationCount
            }
        }

        Loader {
            objectName: "mobilePage"
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: root.shell.page === "Report" ? reportPage
                           : root.shell.page === "Account" ? accountPage : homePage
        }

        BottomNavigation {
            Layout.fillWidth: true
            currentIndex: root.shell.pageIndex
            onSelected: index => root.shell.changePage(index)
        }
    }

    Component { id: homePage; Home {} }
    Component { id: reportPage; Report {} }
    Component { id: accountPage; Account {} }
}
