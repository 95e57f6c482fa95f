import QtQuick
import Tesmor

// The three forms of the rates mini-app, chosen by width, each handed the mini-app's state.
ResponsiveLayout {
    id: forms

    required property RatesState ratesState
    property bool pushed: false

    formProperties: ({ ratesState: forms.ratesState, pushed: forms.pushed })
    mobile: Component { MobileRates {} }
    tablet: Component { TabletRates {} }
    desktop: Component { DesktopRate {} }
}
