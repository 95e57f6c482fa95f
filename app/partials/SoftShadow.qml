import QtQuick
import Qt5Compat.GraphicalEffects
import Tesmor

// A soft shadow under a rounded box. Place it before the box, filling it; cheap enough for
// every card of a list (no layer, no source capture).
RectangularGlow {
    /// Corner radius of the box it shadows.
    property real boxRadius: 0
    property real offsetY: 3

    anchors.topMargin: offsetY
    anchors.bottomMargin: -offsetY
    glowRadius: 6
    spread: 0.3
    color: Theme.shadow
    cornerRadius: boxRadius + glowRadius
}
