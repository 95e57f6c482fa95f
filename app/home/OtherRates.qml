import QtQuick
import QtQuick.Layouts
import Tesmor

// The sheet of all rates: "All Rates" and a card for every rate, one under another. A tap on a
// card starts a booking in a further sheet; this one stays open beneath it.
BottomSheet {
    id: sheet

    property var rates: []

    signal rateChosen(var rate)

    SheetCard {
        objectName: "otherRatesCard"
        width: parent.width

        ColumnLayout {
            width: parent.width
            spacing: Theme.unit

            SheetBar {
                Layout.fillWidth: true
                title: qsTr("All Rates")
                sheet: sheet
            }
            Repeater {
                objectName: "allRateCards"
                model: sheet.rates
                delegate: RateCard {
                    required property var modelData
                    Layout.fillWidth: true
                    Layout.preferredHeight: Theme.unit * 8
                    rate: modelData
                    onChosen: rate => sheet.rateChosen(rate)
                }
            }
        }
    }
}
