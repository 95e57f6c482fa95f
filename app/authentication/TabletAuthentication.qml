import QtQuick
import Tesmor

// Sign-in on a tablet: the drawn title bar, then a 40-unit card in the page colour, centred.
Rectangle {
    id: root

    required property AuthenticationState login

    color: Theme.background

    WindowTitleBar {
        id: titleBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
    }

    SoftShadow {
        anchors.fill: card
        boxRadius: card.radius
    }

    Rectangle {
        id: card
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: titleBar.bottom
        anchors.bottom: parent.bottom
        anchors.topMargin: Theme.unit * 2
        anchors.bottomMargin: Theme.unit * 5
        width: Math.min(Theme.unit * 40, root.width - 2 * Theme.unit)
        radius: Theme.unit * 1.5
        color: Theme.background

        LoginForm {
            anchors.fill: parent
            anchors.margins: Theme.unit * 5
            login: root.login
            logoWidth: root.width / 5 / 1.8
        }
    }
}
