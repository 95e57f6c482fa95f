import QtQuick
import Tesmor

// The home page at tablet widths: the desktop arrangement where it fits, else the phone one,
// so a narrow front-desk screen still gets a working home page.
Item {
    id: root

    required property HomeState home

    readonly property string arrangement: home.tabletArrangement(width, Theme.unit)

    function load() {
        arrangementLoader.setSource(arrangement === "desktop" ? "DesktopHome.qml" : "MobileHome.qml",
                                    { home: root.home })
    }

    onArrangementChanged: load()
    Component.onCompleted: load()

    Loader {
        id: arrangementLoader
        objectName: "tabletArrangement"
        anchors.fill: parent
    }
}
