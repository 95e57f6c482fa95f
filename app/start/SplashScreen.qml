import QtQuick
import Tesmor

// The start screen: the logo and a spinner for three seconds, then the sign-in check.
Item {
    id: root

    SplashState {
        id: splashState
        app: App
    }

    Component.onCompleted: splashState.startTime()

    ResponsiveLayout {
        anchors.fill: parent
        formProperties: ({ splash: splashState })
        mobile: Component { MobileSplash {} }
        tablet: Component { TabletSplash {} }
        desktop: Component { DesktopSplash {} }
    }
}
