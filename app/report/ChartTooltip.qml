import QtQuick
import QtQuick.Controls
import Tesmor

// The tooltip of the report charts: white text on blue-grey at 80 %, corners rounded by 4,
// 16 by 8 of inner spacing. `lines` is a list of {text, dot}: a line with a dot colour starts
// with a dot of its series' colour.
Rectangle {
    id: tip

    property var lines: []
    /// Set by the chart while the pointer names a point.
    property bool shown: false
    /// Whether the pointer is over the chart: a click or a move elsewhere hides the tooltip even
    /// when the chart missed the pointer's leaving.
    property bool pointerInside: true
    property real maximumWidth: 120
    /// The point the tooltip names (it stands 16 above it, centred), and the width it stays in.
    property real pointX: 0
    property real pointY: 0
    property real areaWidth: parent ? parent.width : 0

    x: Math.max(0, Math.min(areaWidth - width, pointX - width / 2))
    y: Math.max(0, pointY - height - 16)

    width: Math.min(maximumWidth, column.implicitWidth + 32)
    height: column.implicitHeight + 16
    visible: shown && pointerInside
    // Gone for good once the pointer leaves: coming back over an empty part shows nothing.
    onPointerInsideChanged: if (!pointerInside) shown = false
    radius: 4
    color: Theme.tooltip
    clip: true
    z: 10

    // While shown, a press anywhere in the window hides it and then goes on to what lies under
    // it: a click elsewhere need not move the pointer off the chart first (a touch does not).
    MouseArea {
        parent: tip.visible ? (Overlay.overlay as Item) : tip
        anchors.fill: parent
        enabled: tip.visible
        acceptedButtons: Qt.AllButtons
        onPressed: mouse => {
            tip.shown = false
            mouse.accepted = false
        }
    }

    Column {
        id: column
        x: 16
        y: 8
        spacing: 2
        Repeater {
            model: tip.lines
            delegate: Row {
                id: line
                required property var modelData
                spacing: 4
                Rectangle {
                    visible: !!line.modelData.dot
                    width: 6
                    height: 6
                    radius: 3
                    color: line.modelData.dot || "transparent"
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    text: line.modelData.text
                    color: Theme.tooltipContent
                    font.pixelSize: Theme.smallSize
                    font.bold: true
                }
            }
        }
    }
}
