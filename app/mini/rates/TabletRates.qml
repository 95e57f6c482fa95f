import QtQuick
import Tesmor

// The rates mini-app at a tablet's width: the desktop's three columns when they fit, else the
// phone's tabs.
Item {
    id: ratesForm

    required property RatesState ratesState
    property bool pushed: false

    readonly property string arrangement: ratesState.tabletArrangement(width, Theme.unit)

    function load() {
        arrangementLoader.setSource(arrangement === "desktop" ? "DesktopRate.qml" : "MobileRates.qml",
                                    { ratesState: ratesForm.ratesState, pushed: ratesForm.pushed })
    }

    onArrangementChanged: load()
    Component.onCompleted: load()

    Loader {
        id: arrangementLoader
        objectName: "tabletArrangement"
        anchors.fill: parent
    }
}
