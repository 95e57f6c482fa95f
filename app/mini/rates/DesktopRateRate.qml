pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tesmor

// The rates column of the desktop form: one rate card per rate, scrolling.
ListView {
    id: column

    required property RatesState ratesState
    required property DesktopRateState desktopRate

    objectName: "ratesColumn"
    clip: true
    spacing: Theme.unit
    model: ratesState.rates
    boundsBehavior: Flickable.StopAtBounds
    ScrollIndicator.vertical: ScrollIndicator {}

    delegate: RateInfoCard {
        required property var modelData
        width: ListView.view.width
        rate: modelData
        form: "desktop"
        ratesState: column.ratesState
        desktopRate: column.desktopRate
    }
}
