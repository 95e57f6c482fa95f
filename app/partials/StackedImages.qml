pragma ComponentBehavior: Bound
import QtQuick
import Tesmor

// One or two overlapping thumbnails in a 7 × 6 unit box: the first image in front with a soft
// shadow, the second (when `count` > 1) peeking out behind it on the right under a veil.
Item {
    id: root

    /// Number of images the record has; 0 draws nothing.
    property int count: 0
    property url first
    property url second
    property real unit: Theme.unit

    implicitWidth: 7 * unit
    implicitHeight: 6 * unit
    visible: count > 0

    NetworkImage {
        id: back
        objectName: "secondImage"
        x: 3 * root.unit
        y: root.unit
        width: root.width - x
        height: root.height - 2 * root.unit
        radius: 0.95 * root.unit
        visible: root.count > 1
        source: root.count > 1 ? root.second : ""

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.alpha(Theme.tertiary, 0.45)
        }
    }

    SoftShadow {
        anchors.fill: front
        boxRadius: front.radius
    }

    NetworkImage {
        id: front
        objectName: "firstImage"
        width: 6 * root.unit
        height: 6 * root.unit
        radius: 0.95 * root.unit
        source: root.first
    }
}
