import QtQuick
import Tesmor

// The main shell: Home, Report and Account, as tabs on desktop and tablet and with a bottom
// navigation bar on mobile.
Item {
    id: root

    WrapperState {
        id: shellState
    }

    ResponsiveLayout {
        anchors.fill: parent
        formProperties: ({ shell: shellState })
        mobile: Component { MobileWrapper {} }
        tablet: Component { TabletWrapper {} }
        desktop: Component { DesktopWrapper {} }
    }
}
