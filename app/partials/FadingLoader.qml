pragma ComponentBehavior: Bound
import QtQuick
import Tesmor

// The fading-circle spinner: twelve dots on a ring, each lighting up in turn and fading.
// Centred in its box; `loader` is the default size 30, `sizedLoader` sets `size`.
Item {
    id: spinner

    /// Diameter of the ring in pixels.
    property real size: 30
    property color color: Theme.spinner
    property bool running: visible

    /// 0..1 around the ring, one cycle per 1200 ms.
    property real phase: 0

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Animation
    Accessible.name: qsTr("Loading")

    NumberAnimation {
        target: spinner
        property: "phase"
        from: 0
        to: 1
        duration: 1200
        loops: Animation.Infinite
        running: spinner.running
    }

    Item {
        id: ring
        width: spinner.size
        height: spinner.size
        anchors.centerIn: parent

        Repeater {
            model: 12

            Rectangle {
                id: dot
                required property int index
                readonly property real angle: index * Math.PI / 6
                readonly property real dotSize: spinner.size * 0.15
                // How long ago this dot was lit, as a share of one cycle.
                readonly property real age: (spinner.phase - index / 12 + 1) % 1

                width: dotSize
                height: dotSize
                radius: dotSize / 2
                color: spinner.color
                opacity: Math.max(0.12, 1 - age)
                x: ring.width / 2 + Math.sin(angle) * (ring.width - dotSize) / 2 - dotSize / 2
                y: ring.height / 2 - Math.cos(angle) * (ring.height - dotSize) / 2 - dotSize / 2
            }
        }
    }
}
