pragma ComponentBehavior: Bound
import QtQuick
import Tesmor

// The notice banners over the whole window, stacked 8 px apart and centred: at the top of the
// screen on a phone, below the title bar's tab row on wider forms. Draws a list model with the
// roles noticeId, text and kind (the Notices model, which removes each row after its
// lifetime); banners slide in and out over 400 ms. Each banner is as wide as its text (up to
// the window's width less the margins) and wraps as it must. Only the banners take input: a
// press anywhere else reaches the window beneath.
Item {
    id: noticeLayer

    /// The notices to show (the Notices model).
    property var model
    readonly property string form: LayoutChooser.form(width)
    /// Space between the banners and the window's sides.
    readonly property real sideMargin: form === "mobile" ? 8 : Theme.unit
    /// Where the first banner sits: clear of the drawn title bar and its tabs on wider forms.
    readonly property real bannerTop: form === "desktop" ? Theme.unit * 3.5
                              : form === "tablet" ? Theme.unit * 4.5 : 8

    // Across the top of its parent and only as tall as its banners. In the window's overlay it
    // stands above the open dialogs, and the overlay takes every wheel event that would reach one
    // of its own children over a modal dialog: a layer over the whole window kept every dialog
    // and sheet from scrolling with the wheel.
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: list.count > 0 ? list.y + list.height : 0
    z: 1000

    ListView {
        id: list
        objectName: "noticeList"
        x: noticeLayer.sideMargin
        y: noticeLayer.bannerTop
        width: Math.max(0, noticeLayer.width - 2 * noticeLayer.sideMargin)
        height: contentHeight
        spacing: 8
        // Never a flickable surface: presses between and beside the banners pass through.
        interactive: false
        model: noticeLayer.model

        delegate: NoticeBanner {
            required property var model
            x: (ListView.view.width - width) / 2
            maximumWidth: ListView.view.width
            text: model.text
            kind: model.kind
            onDismissRequested: if (noticeLayer.model && noticeLayer.model.dismiss) noticeLayer.model.dismiss(model.noticeId)
        }

        add: Transition {
            ParallelAnimation {
                NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 400; easing.type: Easing.OutCubic }
                NumberAnimation { property: "y"; from: -Theme.unit * 4; duration: 400; easing.type: Easing.OutCubic }
            }
        }
        remove: Transition {
            ParallelAnimation {
                NumberAnimation { property: "opacity"; to: 0; duration: 400; easing.type: Easing.InCubic }
                NumberAnimation { property: "x"; to: -list.width * 0.3; duration: 400; easing.type: Easing.InCubic }
            }
        }
        displaced: Transition {
            NumberAnimation { property: "y"; duration: 400; easing.type: Easing.OutCubic }
        }
    }
}
