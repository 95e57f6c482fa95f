import QtQuick
import Tesmor

// The usual body of a bottom sheet: a card in the page colour with its top corners rounded
// one unit and the content padded 1.5 units.
Item {
    id: card

    default property alias content: inner.data
    property color color: Theme.background
    property real padding: Theme.unit * 1.5

    implicitWidth: inner.childrenRect.width + 2 * padding
    implicitHeight: inner.childrenRect.height + 2 * padding

    // Rounded on top only: the lower corners hide below the window edge.
    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: -radius
        radius: Theme.unit
        color: card.color
    }

    Item {
        id: inner
        anchors.fill: parent
        anchors.margins: card.padding
    }
}
