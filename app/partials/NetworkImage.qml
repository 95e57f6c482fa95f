pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import Tesmor

// A picture from the network (or any address): fills its box and crops to cover it; a grey
// box while it loads, a light red box when it cannot be fetched or decoded. Replies are kept
// in the disk cache installed by installImageCache().
Item {
    id: root

    property url source
    /// Corner radius; half the width gives a circle.
    property real radius: 0
    readonly property int status: image.status

    clip: radius <= 0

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
        source: root.source
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        cache: true
        smooth: true
        mipmap: true
        sourceSize.width: Math.ceil(root.width * 2)
        visible: status === Image.Ready
        opacity: status === Image.Ready ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 150 } }

        // The software renderer has no shader effects: square corners beat no picture.
        layer.enabled: root.radius > 0 && GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: OpacityMask {
            maskSource: mask
        }
    }

    // The rounded shape the picture is cut to; drawn only into the mask.
    Rectangle {
        id: mask
        anchors.fill: parent
        radius: root.radius
        visible: false
    }
}
