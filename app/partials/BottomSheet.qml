import QtQuick
import QtQuick.Controls
import Tesmor

// A modal sheet that rises from the bottom of the window over a barrier of the primary colour
// at 70 %. The sheet's own fill is transparent (its content draws its card); its top corners
// are rounded one unit. It stays above an on-screen keyboard, closes on a barrier tap and on
// Escape, and scrolls its content when the content is taller than the room it has.
// Content goes in as children; the sheet is as tall as its content's implicit height allows.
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
    /// Whether the content is taller than the sheet and scrolls.
    readonly property bool scrolls: scroller.contentHeight > scroller.height + 0.5
    /// The items of the sheet, laid out from the top at the sheet's width.
    default property alias content: body.data

    // How far below its resting place the sheet is drawn: animated when it comes and goes.
    // The sheet's own `y` keeps its binding, so every opening starts from the same place.
    property real drop: 0

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0
    width: parent ? Math.min(parent.width, maximumWidth) : 0
    x: parent ? (parent.width - width) / 2 : 0
    implicitHeight: body.implicitHeight
    height: Math.max(0, Math.min(implicitHeight, windowHeight - topGap - keyboardHeight))
    y: windowHeight - height - keyboardHeight + drop

    onAboutToShow: scroller.contentY = 0

    background: Item {}

    // Made at once rather than deferred (it has an id): the sheet reads it from the start.
    // qmllint disable deferred-property-id
    contentItem: Flickable {
        id: scroller
        objectName: "sheetScroller"
        clip: sheet.scrolls
        contentWidth: width
        contentHeight: body.implicitHeight
        interactive: sheet.scrolls
        boundsBehavior: Flickable.DragAndOvershootBounds

        ScrollIndicator.vertical: ScrollIndicator {}

        Item {
            id: body
            width: scroller.width
            height: implicitHeight
            implicitHeight: childrenRect.y + childrenRect.height
        }
    }

    // qmllint enable deferred-property-id

    Overlay.modal: Rectangle {
        color: Theme.alpha(Theme.primary, 0.7)
        Behavior on opacity { NumberAnimation { duration: 200 } }
    }

    enter: Transition {
        NumberAnimation { property: "drop"; from: sheet.height; to: 0; duration: 250; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "drop"; from: 0; to: sheet.height; duration: 200; easing.type: Easing.InCubic }
    }
}
