pragma ComponentBehavior: Bound
import QtQuick
import Tesmor

// A picture from the network (or any address): fills its box and crops to cover it, with its
// corners rounded to `radius`; a grey box while it loads, a light red box when it cannot be
// fetched or decoded. The picture is cut and rounded once per address and size, off the
// interface thread (RoundedPictures), and every item showing it shares that one texture: no
// layer or mask per item, so long lists stay light. Replies are kept in the disk cache
// installed by installImageCache().
Item {
    id: root

    property url source
    /// Corner radius; half the width gives a circle.
    property real radius: 0
    readonly property int status: image.status

    Rectangle {
        objectName: "placeholder"
        anchors.fill: parent
        radius: root.radius
        visible: image.status !== Image.Ready
        color: image.status === Image.Error ? Theme.imageError : Theme.imageLoading
    }

    Image {
        id: image
        anchors.fill: parent
        // Made for the box's size, so nothing is asked for before the box has one.
        source: root.width > 0 && root.height > 0
                ? RoundedPictures.address(root.source, root.radius, root.width) : ""
        sourceSize.width: Math.ceil(root.width)
        sourceSize.height: Math.ceil(root.height)
        asynchronous: true
        cache: true
        smooth: true
        visible: status === Image.Ready
        opacity: status === Image.Ready ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 150 } }
    }
}
