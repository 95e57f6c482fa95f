import QtQuick
import Tesmor

// The home page at tablet widths: the desktop arrangement where it fits, else the phone one,
// so a narrow front-desk screen still gets a working home page.
Item {
    id: root

    required property HomeState home

    readonly property string arrangement: home.tabletArrangement(width, Theme.unit)

    Loader {
        objectName: "tabletArrangement"
        anchors.fill: parent
        sourceComponent: root.arrangement === "desktop" ? desktopArrangement : mobileArrangement
    }

    Component {
        id: desktopArrangement
        DesktopHome { home: root.home }
    }
    Component {
        id: mobileArrangement
        MobileHome { home: root.home }
    }
}
