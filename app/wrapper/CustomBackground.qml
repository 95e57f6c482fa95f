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
        layer.enabled: root.circular
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: root.width
                height: root.height
                radius: width / 2
            }
        }
    }
}
