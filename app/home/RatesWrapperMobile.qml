import QtQuick
import QtQuick.Layouts
import Tesmor

// The phone rate strip: cards for the first two rates sharing the width and, with more than two
// rates, a bar that opens the sheet of all rates.
ColumnLayout {
    id: root

    property var rates: []

    signal rateChosen(var rate)

    spacing: Theme.unit * 0.5

    RatesStripState {
        id: strip
        app: App
        rates: root.rates
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.unit * 0.5
        visible: strip.mobileRates.length > 0
        Repeater {
            objectName: "mobileRateCards"
            model: strip.mobileRates
            delegate: RateCard {
                required property var modelData
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: Theme.unit * 8
                rate: modelData
                onChosen: rate => root.rateChosen(rate)
            }
        }
        // A single rate keeps half the width, as it would beside a second card.
        Item {
            visible: strip.mobileRates.length === 1
            Layout.fillWidth: true
            Layout.preferredWidth: 1
        }
    }

    Rectangle {
        objectName: "allRatesBar"
        visible: strip.mobileBarShown
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.unit * 2.8
        radius: Theme.unit
        color: Theme.primary
        Accessible.role: Accessible.Button
        Accessible.name: strip.mobileBarText
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.unit * 0.5
            anchors.rightMargin: Theme.unit * 0.4
            Text {
                objectName: "allRatesText"
                Layout.fillWidth: true
                text: strip.mobileBarText
                color: Theme.primaryContent
                font.pixelSize: Theme.bodySize
                font.bold: true
            }
            Rectangle {
                Layout.preferredWidth: Theme.unit * 2
                Layout.preferredHeight: Theme.unit * 2
                radius: width / 2
                color: Theme.primaryContent
                MaterialIcon {
                    anchors.centerIn: parent
                    name: "arrow_upward"
                    color: Theme.primary
                    size: Theme.unit * 1.3
                }
            }
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: otherRates.open()
        }
    }

    OtherRates {
        id: otherRates
        rates: root.rates
        onRateChosen: rate => root.rateChosen(rate)
    }
}
