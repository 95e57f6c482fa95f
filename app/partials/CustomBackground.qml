pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import Tesmor

// A 5 × 5 unit square of random colourful painting, shown as a round picture (the signed-in
// employee's picture on the account page).
Item {
    id: root

    property real unit: Theme.unit
    /// Round by default; false keeps the square.
    property bool circular: true

    implicitWidth: 5 * unit
    implicitHeight: 5 * unit

    BackgroundPainter {
        anchors.fill: parent
        // The software renderer has no shader effects: a square beats no picture.
        layer.enabled: root.circular && GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: OpacityMask {
            maskSource: circle
        }
    }

    Rectangle {
        id: circle
        anchors.fill: parent
        radius: width / 2
        visible: false
    }
}
