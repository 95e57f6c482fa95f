import QtQuick
import Tesmor

// The splash on a desktop: the logo a quarter of the width (÷ 1.8), and the window's own
// buttons, since the frameless window has no other way to be moved or closed here.
Item {
    id: root

    required property SplashState splash

    SplashContent {
        anchors.fill: parent
        splash: root.splash
        logoWidth: width / 4 / 1.8
    }

    TitleBarDragArea {
        anchors { left: parent.left; right: buttons.left; top: parent.top }
        height: Theme.unit * 3
    }

    WindowButtons {
        id: buttons
        anchors { right: parent.right; top: parent.top }
    }
}
