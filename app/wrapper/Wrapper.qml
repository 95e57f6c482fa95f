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
        mobile: Component { MobileWrapper { shell: shellState } }
        tablet: Component { TabletWrapper { shell: shellState } }
        desktop: Component { DesktopWrapper { shell: shellState } }
    }
}
