import QtQuick
import Tesmor

// The eye of a password field, drawn on a 24-unit grid like the icon font's glyphs: an
// outlined eye while the password is hidden, a filled eye while it is shown. The bundled icon
// font has only the filled style ("visibility"), so both are drawn here to match each other.
Canvas {
    id: eye

    /// Filled while the password is shown, outlined while it is hidden.
    property bool filled: false
    property color color: Theme.tertiary
    property real size: Theme.unit * 1.4

    implicitWidth: size
    implicitHeight: size

    onFilledChanged: requestPaint()
    onColorChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    // The almond of the eye between its corners (x 1 and 23) bulging `reach` above and below.
    function almond(ctx, left, right, reach) {
        ctx.moveTo(left, 12)
        ctx.quadraticCurveTo(12, 12 - 2 * reach, right, 12)
        ctx.quadraticCurveTo(12, 12 + 2 * reach, left, 12)
        ctx.closePath()
    }

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        if (width <= 0 || height <= 0)
            return
        ctx.scale(width / 24, height / 24)
        ctx.fillStyle = eye.color
        ctx.strokeStyle = eye.color
        ctx.beginPath()
        if (filled) {
            // A solid almond with a clear ring around a solid pupil.
            ctx.fillRule = Qt.OddEvenFill
            almond(ctx, 1, 23, 7.5)
            ctx.moveTo(17, 12)
            ctx.arc(12, 12, 5, 0, 2 * Math.PI)
            ctx.moveTo(15, 12)
            ctx.arc(12, 12, 3, 0, 2 * Math.PI)
            ctx.fill()
        } else {
            // The same eye in lines of two units.
            ctx.lineWidth = 2
            ctx.lineJoin = "round"
            almond(ctx, 2.2, 21.8, 6.5)
            ctx.stroke()
            ctx.beginPath()
            ctx.arc(12, 12, 3.5, 0, 2 * Math.PI)
            ctx.stroke()
        }
    }
}
