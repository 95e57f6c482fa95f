import QtQuick
import Tesmor

// One Material icon, written by its ligature name ("phone", "arrow_forward").
Text {
    id: icon

    /// Ligature name of the icon.
    property string name
    /// Glyph size in pixels.
    property real size: Theme.unit * 1.4

    text: name
    color: Theme.tertiary
    font.family: Theme.iconFont
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    renderType: Text.QtRendering
    Accessible.ignored: true
}
