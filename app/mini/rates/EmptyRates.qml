import QtQuick
import Tesmor

// A facility without rates: what to do next, and "Add Rate".
Item {
    id: empty

    required property RatesState ratesState

    objectName: "emptyRates"
    implicitHeight: column.implicitHeight

    // A plain column: its wrapped text reports the height it takes at this width.
    Column {
        id: column
        width: parent.width
        spacing: Theme.unit

        MaterialIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "king_bed"
            size: Theme.unit * 3
            color: Theme.alpha(Theme.tertiary, 0.7)
        }
        Text {
            objectName: "emptyRatesText"
            width: parent.width
            text: qsTr("No rates yet. Add a rate, then its rooms with \"Add Rooms\" on the rate's card.")
            horizontalAlignment: Text.AlignHCenter
            color: Theme.tertiary
            font.pixelSize: Theme.bodySize
            wrapMode: Text.Wrap
        }
        MainButton {
            objectName: "emptyAddRateButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(column.width, Theme.unit * 16)
            text: qsTr("Add Rate")
            iconName: "add"
            onClicked: empty.ratesState.addRate()
        }
    }
}
