import QtQuick
import QtQuick.Layouts
import Tesmor

// The desktop rate strip: cards for the first three rates and the "More Rates" tile that opens
// the sheet of all rates.
Item {
    id: root

    property var rates: []

    signal rateChosen(var rate)

    implicitHeight: Theme.unit * 9
    implicitWidth: row.implicitWidth

    RatesStripState {
        id: strip
        app: App
        rates: root.rates
    }

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: Theme.unit * 0.6

        Repeater {
            objectName: "desktopRateCards"
            model: strip.desktopRates
            delegate: RateCard {
                required property var modelData
                Layout.preferredWidth: Theme.unit * 12
                Layout.fillHeight: true
                rate: modelData
                onChosen: rate => root.rateChosen(rate)
            }
        }

        Item {
            objectName: "moreRatesTile"
            Layout.preferredWidth: Theme.unit * 12
            Layout.fillHeight: true
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("More Rates")
            Rectangle {
                anchors.fill: parent
                radius: Theme.unit
                color: moreMouse.containsMouse ? Qt.tint(Theme.secondary, Theme.alpha(Theme.primary, 0.1)) : Theme.secondary
                RateBlock {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    title: qsTr("More Rates")
                    subtitle: strip.moreRatesText
                }
            }
            MouseArea {
                id: moreMouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: otherRates.open()
            }
        }

        Item { Layout.fillWidth: true }
    }

    OtherRates {
        id: otherRates
        rates: root.rates
        onRateChosen: rate => root.rateChosen(rate)
    }
}
