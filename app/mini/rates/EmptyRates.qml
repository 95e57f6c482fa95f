import QtQuick
import QtQuick.Layouts
import Tesmor

// A facility without rates: what to do next, and "Add Rate".
ColumnLayout {
    id: empty

    required property RatesState ratesState

    objectName: "emptyRates"
    spacing: Theme.unit

    MaterialIcon {
        Layout.alignment: Qt.AlignHCenter
        name: "king_bed"
        size: Theme.unit * 3
        color: Theme.alpha(Theme.tertiary, 0.7)
    }
    Text {
        objectName: "emptyRatesText"
        Layout.fillWidth: true
        text: "No rates yet. Add a rate, then its rooms with \"Add Rooms\" on the rate's card."
        horizontalAlignment: Text.AlignHCenter
        color: Theme.tertiary
        font.pixelSize: Theme.bodySize
        wrapMode: Text.Wrap
    }
    MainButton {
        objectName: "emptyAddRateButton"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Math.min(empty.width, Theme.unit * 16)
        text: "Add Rate"
        iconName: "add"
        onClicked: empty.ratesState.addRate()
    }
}
