import QtQuick
import QtQuick.Layouts
import Tesmor

// Sign-in on a desktop: a drawn title bar, the left two thirds empty, the form in the right third.
Rectangle {
    id: root

    required property AuthenticationState login

    color: Theme.background

    RowLayout {
        id: titleBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: Theme.unit * 3
        spacing: 0
        TitleBarDragArea { Layout.fillWidth: true; Layout.fillHeight: true }
        WindowButtons { Layout.fillHeight: true }
    }

    LoginForm {
        login: root.login
        logoWidth: root.width / 5 / 1.8
        anchors {
            top: titleBar.bottom; bottom: parent.bottom; right: parent.right
            margins: Theme.unit * 5
        }
        width: (root.width - 2 * Theme.unit * 5) / 3
    }
}
