import QtQuick
import QtQuick.Controls
import Tesmor

// A modal sheet that rises from the bottom of the window over a barrier of the primary colour
// at 70 %. The sheet's own fill is transparent (its content draws its card); its top corners
// are rounded one unit. It stays above an on-screen keyboard and closes on a barrier tap.
// Content goes in as children (or as contentItem).
Popup {
    id: sheet

    /// Widest the sheet grows on a desktop window.
    property real maximumWidth: Theme.unit * 50
    /// Space kept free above the sheet.
    property real topGap: Theme.unit * 3
    /// Height of the on-screen keyboard (its rectangle is in window coordinates).
    readonly property real keyboardHeight: inputMethod.keyboardRectangle.height
    readonly property var inputMethod: Qt.inputMethod
    readonly property real windowHeight: parent ? parent.height : 0

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0
    width: parent ? Math.min(parent.width, maximumWidth) : 0
    x: parent ? (parent.width - width) / 2 : 0
    height: Math.min(implicitHeight, windowHeight - topGap - keyboardHeight)
    y: windowHeight - height - keyboardHeight

    Behavior on y {
        enabled: sheet.opened
        NumberAnimation { duration: 180; easing.type: Easing.OutCubic }
    }

    background: Item {}

    Overlay.modal: Rectangle {
        color: Theme.alpha(Theme.primary, 0.7)
        Behavior on opacity { NumberAnimation { duration: 200 } }
    }

    enter: Transition {
        NumberAnimation { property: "y"; from: sheet.windowHeight; duration: 250; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "y"; to: sheet.windowHeight; duration: 200; easing.type: Easing.InCubic }
    }
}
