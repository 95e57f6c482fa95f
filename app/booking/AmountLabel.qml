import QtQuick
import Tesmor

// A small label over "TZS" and an amount, as the room box shows the rate and the cost.
Column {
    id: amountLabel

    property string label
    property string amount

    Text {
        text: amountLabel.label
        color: Theme.greyText
        font.pixelSize: Theme.tinySize
    }
    Row {
        Text {
            anchors.baseline: value.baseline
            text: "TZS"
            color: Theme.tertiary
            font.pixelSize: Theme.tinySize
        }
        Text {
            id: value
            objectName: "amountValue"
            text: amountLabel.amount
            color: Theme.tertiary
            font.pixelSize: Theme.bodySize
            font.bold: true
        }
    }
}
