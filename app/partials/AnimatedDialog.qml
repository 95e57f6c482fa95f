import QtQuick
import QtQuick.Controls
import Tesmor

// The dialog that choosers, reports and the desktop ticket view open in: at the top centre
// of the window, over a dimmed barrier, growing in from slightly smaller. Content goes in as
// children (or as contentItem); a tap outside or Escape closes it.
Popup {
    id: dialog

    /// Widest and tallest the dialog grows; the window bounds it as well.
    property real maximumWidth: Theme.unit * 60
    property real maximumHeight: (parent ? parent.height : 0) - 2 * topMargin
    // Popup's own margin (a FINAL property): the gap above the dialog.
    topMargin: Theme.unit * 2
    property color color: Theme.background

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: Theme.unit
    width: Math.min(implicitWidth, maximumWidth, parent ? parent.width - 2 * Theme.unit : 0)
    height: Math.min(implicitHeight, maximumHeight)
    x: parent ? (parent.width - width) / 2 : 0
    y: topMargin
    transformOrigin: Item.Top

    background: Rectangle {
        color: dialog.color
        radius: Theme.unit
    }

    Overlay.modal: Rectangle {
        color: Theme.dim
    }

    enter: Transition {
        ParallelAnimation {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 220; easing.type: Easing.OutCubic }
            NumberAnimation { property: "scale"; from: 0.9; to: 1; duration: 220; easing.type: Easing.OutBack }
        }
    }
    exit: Transition {
        ParallelAnimation {
            NumberAnimation { property: "opacity"; to: 0; duration: 160; easing.type: Easing.InCubic }
            NumberAnimation { property: "scale"; to: 0.95; duration: 160 }
        }
    }
}
