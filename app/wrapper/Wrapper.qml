import QtQuick
import Tesmor

// The main shell: Home, Report and Account, as tabs on desktop and tablet and with a bottom
// navigation bar on mobile.
Item {
    id: root

    WrapperState {
        id: shell
    }

    ResponsiveLayout {
        anchors.fill: parent
        mobile: Component { MobileWrapper { shell: shell } }
        tablet: Component { TabletWrapper { shell: shell } }
        desktop: Component { DesktopWrapper { shell: shell } }
    }
}
