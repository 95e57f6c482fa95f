import QtQuick
import Tesmor

// The box every report panel sits in: the secondary colour with rounded corners; content goes
// in as children, inside a padding of one unit.
Rectangle {
    id: card

    default property alias content: inner.data
    readonly property real padding: Theme.unit

    radius: Theme.unit
    color: Theme.secondary

    Item {
        id: inner
        anchors.fill: parent
        anchors.margins: card.padding
    }
}
