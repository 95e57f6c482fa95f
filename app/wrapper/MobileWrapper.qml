import QtQuick
import QtQuick.Layouts
import Tesmor

// The shell on a phone: the logo as the bar's title, a gap that moves the window, the bell and
// the window buttons; the page of the page index and the bottom navigation bar. Only the page
// shown is built.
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
            objectName: "barLogo"
            // A fifteenth of the screen's (the window's) height wide.
            Layout.preferredWidth: Theme.viewHeight / 15
            Layout.fillHeight: true
            fillMode: Image.PreserveAspectFit
            horizontalAlignment: Image.AlignLeft
            source: "qrc:/assets/logo.png"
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

    Loader {
        objectName: "mobilePage"
        anchors {
            left: parent.left
            right: parent.right
            top: topBar.bottom
            bottom: navigation.top
        }
        sourceComponent: root.shell.page === "Report" ? null : root.shell.page === "Account" ? accountPage : homePage
    }
    // The report (with its charts) is compiled when first shown, while the spinner turns.
    Loader {
        id: reportPage
        objectName: "mobileReportPage"
        anchors {
            left: parent.left
            right: parent.right
            top: topBar.bottom
            bottom: navigation.top
        }
        active: root.shell.page === "Report"
        asynchronous: true
        source: "../report/Report.qml"

        FadingLoader {
            anchors.centerIn: parent
            visible: reportPage.status === Loader.Loading
        }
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
            bookingFormComponent: Component { CreateBooking {} }
        }
    }
    Component {
        id: accountPage
        Account {
        }
    }
}
