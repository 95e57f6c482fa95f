import QtQuick
import Tesmor

// The rates mini-app: the facility's rates with their rooms. Inside the desktop account page it
// fills the right-hand area; on a phone it is pushed as a screen of its own with a back arrow.
// Every load makes the page anew from the list: while the request is out the whole area is the
// spinner, and cards, panels and the desktop selection made before are gone.
Rectangle {
    id: root

    property string title: "Rates"
    /// Pushed as a screen of its own: the forms show a back arrow.
    property bool pushed: false
    property bool begun: false

    objectName: "miniApp_" + title
    color: Theme.background

    RatesState {
        id: ratesState
        objectName: "ratesState"
        app: App
        onRateUpdateRequested: rate => rateSheet.openFor(rate)
    }

    Component.onCompleted: {
        root.begun = true
        ratesState.getRates()
    }

    FadingLoader {
        objectName: "ratesLoader"
        anchors.centerIn: parent
        visible: ratesState.loading
    }

    Loader {
        id: page
        objectName: "ratesPage"
        anchors.fill: parent
        active: root.begun && !ratesState.loading
        sourceComponent: ResponsiveLayout {
            formProperties: ({ ratesState: ratesState, pushed: root.pushed }) // qmllint disable unqualified
            mobile: Component { MobileRates {} }
            tablet: Component { TabletRates {} }
            desktop: Component { DesktopRate {} }
        }
    }

    // Outside the page: a reload after an update makes the page anew, the sheet stays.
    RateUpdateSheet {
        id: rateSheet
        objectName: "rateUpdateSheet"
        refresh: ratesState
    }
}
