import QtQuick
import Tesmor

// Sign-in on a phone: the drawn title bar, then the content in a column 30 units wide.
Rectangle {
    id: root

    required property AuthenticationState login

    color: Theme.background

    WindowTitleBar {
        id: titleBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
    }

    LoginForm {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: titleBar.bottom
        anchors.bottom: parent.bottom
        anchors.margins: Theme.unit * 2
        width: Math.min(Theme.unit * 30, root.width - 2 * Theme.unit)
        login: root.login
        logoWidth: root.width / 1.5 / 1.8
    }
}
