pragma ComponentBehavior: Bound
import QtQuick
import Tesmor

// The notice banners over the whole window: at the top centre on desktop, across the top on
// mobile, stacked 8 px apart. Draws a list model with the roles noticeId, text and kind (the
// Notices model, which removes each row after its lifetime); banners slide in and out over
// 400 ms. Only the banners take input; the rest of the window stays usable beneath.
Item {
    id: noticeLayer

    /// The notices to show (the Notices model).
    property var model
    /// Narrow windows give the banners the whole width.
    readonly property bool mobile: width < 500

    anchors.fill: parent
    z: 1000

    ListView {
        id: list
        objectName: "noticeList"
        x: (noticeLayer.width - width) / 2
        y: noticeLayer.mobile ? 8 : Theme.unit * 0.8
        width: noticeLayer.mobile ? noticeLayer.width - 16 : Math.min(noticeLayer.width - 2 * Theme.unit, Theme.unit * 32)
        height: contentHeight
        spacing: 8
        interactive: false
        model: noticeLayer.model

        delegate: NoticeBanner {
            required property var model
            width: ListView.view.width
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
