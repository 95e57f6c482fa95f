import QtQuick
import Tesmor

// The rates mini-app at a tablet's width: the desktop's three columns when they fit, else the
// phone's tabs.
Item {
    id: ratesForm

    required property RatesState ratesState
    property bool pushed: false

    readonly property string arrangement: ratesState.tabletArrangement(width, Theme.unit)

    Loader {
        objectName: "tabletArrangement"
        anchors.fill: parent
        sourceComponent: ratesForm.arrangement === "desktop" ? desktop : mobile
    }

    Component {
        id: desktop
        DesktopRate { ratesState: ratesForm.ratesState; pushed: ratesForm.pushed } // qmllint disable unqualified
    }
    Component {
        id: mobile
        MobileRates { ratesState: ratesForm.ratesState; pushed: ratesForm.pushed } // qmllint disable unqualified
    }
}
