import QtQuick
import Tesmor

// One rate: its availability (free/active rooms) at the top right, and a block in the primary
// colour with the rate's name and price per night. A tap anywhere reports the rate.
Item {
    id: card

    property var rate: ({})

    signal chosen(var rate)

    implicitWidth: Theme.unit * 12
    implicitHeight: Theme.unit * 8
    Accessible.role: Accessible.Button
    Accessible.name: rateState.nameText

    RateCardState {
        id: rateState
        rate: card.rate
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.unit
        color: mouse.containsMouse ? Qt.tint(Theme.secondary, Theme.alpha(Theme.primary, 0.1)) : Theme.secondary
        clip: true

        Text {
            objectName: "rateAvailability"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.rightMargin: Theme.unit * 0.7
            anchors.topMargin: Theme.unit * 0.5
            text: rateState.availabilityText
            color: Theme.tertiary
            font.pixelSize: Theme.smallSize
            font.bold: true
        }

        RateBlock {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            title: rateState.nameText
            subtitle: rateState.priceText
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: card.chosen(card.rate)
    }
}
