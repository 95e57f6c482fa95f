import QtQuick
import Tesmor

// Sign-in on a desktop: a drawn title bar, the left two thirds empty, the form in the right third.
Rectangle {
    id: root

    required property AuthenticationState login

    color: Theme.background

    WindowTitleBar {
        id: titleBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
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
