/*
 * Draws the demo pictures with QPainter on a fixed 960×640 canvas. Each entry point creates an
 * RGB32 image, paints a scene from shared helpers, ends the painter and writes a JPEG at quality
 * 88. A room's colours come from one palette per style, so both views of a style match. The sky,
 * palm and bed helpers draw into whatever rectangle or height they are given and scale their
 * shapes by it. Helpers change the pen and brush without restoring them, so each caller sets its
 * own before drawing the next shape.
 */
#include "media/artwork.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// Every coordinate below is a fraction of these two sizes, so changing them rescales all scenes
// alike, and their 3:2 ratio is the shape of every saved picture.
constexpr int kWidth = 960;
constexpr int kHeight = 640;

// Six colours per room style: wallShade is the lower end of the wall gradient, and a lighter tint
// of floor is the top of the floor gradient.
struct Palette {
    QColor wall, wallShade, floor, blanket, accent, wood;
};

// Each enum value has its own case; the default-built palette after the switch is reached only for
// a value outside the enum.
Palette paletteOf(RoomStyle style) {
    switch (style) {
    case RoomStyle::Single:
        return {QColor("#f3e3c3"), QColor("#e2cda4"), QColor("#a0714a"),
                QColor("#2f7d6d"), QColor("#e09f3e"), QColor("#6b4226")};
    case RoomStyle::Double:
        return {QColor("#e8efe9"), QColor("#cfdcd2"), QColor("#8a5a3b"),
                QColor("#b5523b"), QColor("#f2c14e"), QColor("#5a3825")};
    case RoomStyle::Twin:
        return {QColor("#f6ead8"), QColor("#e6d3b5"), QColor("#9c6b43"),
                QColor("#3c6e9f"), QColor("#d96c4a"), QColor("#70472b")};
    case RoomStyle::Suite:
        return {QColor("#efe6f0"), QColor("#d9c8dc"), QColor("#6f4a33"),
                QColor("#7a3b69"), QColor("#d4af37"), QColor("#4a2f20")};
    }
    return {};
}

// Fills `r` with a vertical gradient and puts a sun at 70% across and 35% down, with a radius of
// 12% of the height. For the 250×230 bedroom window the sun sits about 175 px right and 81 px down
// from the corner, with a radius of about 28. `evening` switches to warmer colours.
void drawSky(QPainter& p, const QRectF& r, bool evening) {
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, evening ? QColor("#f6a04d") : QColor("#7ec8f0"));
    sky.setColorAt(1, evening ? QColor("#fde3a7") : QColor("#d8f1fb"));
    p.fillRect(r, sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(evening ? "#fff1c1" : "#fff7d6"));
    p.drawEllipse(QPointF(r.left() + r.width() * 0.7, r.top() + r.height() * 0.35),
                  r.height() * 0.12, r.height() * 0.12);
    // Distant hills (the kind seen from a lodge near the mountains).
    QPainterPath hills;
    // The hill starts at the bottom-left corner, rises through one cubic curve whose control
    // points lie inside `r` to 55% down the right edge, and closes along the bottom, so it stays
    // within `r`.
    hills.moveTo(r.left(), r.bottom());
    hills.cubicTo(r.left() + r.width() * 0.25, r.top() + r.height() * 0.45,
                  r.left() + r.width() * 0.55, r.top() + r.height() * 0.8, r.right(),
                  r.top() + r.height() * 0.55);
    hills.lineTo(r.right(), r.bottom());
    hills.closeSubpath();
    p.setBrush(QColor("#6d9a5b"));
    p.drawPath(hills);
}

// The trunk of height `h` curves up from `base` (negative y is up). Six leaf ellipses then fan out
// from its top, each rotated 50 degrees past the last, starting at -150 and ending at 100 degrees.
void drawPalm(QPainter& p, QPointF base, double h) {
    p.setPen(QPen(QColor("#7a5230"), h * 0.06, Qt::SolidLine, Qt::RoundCap));
    QPainterPath trunk;
    trunk.moveTo(base);
    trunk.quadTo(base + QPointF(h * 0.15, -h * 0.5), base + QPointF(h * 0.05, -h));
    p.setBrush(Qt::NoBrush);
    p.drawPath(trunk);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#2e7d32"));
    const QPointF top = base + QPointF(h * 0.05, -h);
    for (int i = 0; i < 6; ++i) {
        // save and restore undo the translation and rotation, so each leaf turns from the crown
        // alone rather than adding to the previous leaf's angle.
        p.save();
        p.translate(top);
        p.rotate(-150 + i * 50);
        p.drawEllipse(QRectF(0, -h * 0.06, h * 0.5, h * 0.12));
        p.restore();
    }
}

// `r` is the mattress. The headboard is drawn first, 10 px wider on each side, rising 45% of the
// bed's height above it and reaching 15% down into it, so the mattress covers its lower part.
void drawBed(QPainter& p, const QRectF& r, const Palette& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c.wood);
    p.drawRoundedRect(
        QRectF(r.left() - 10, r.top() - r.height() * 0.45, r.width() + 20, r.height() * 0.6), 14,
        14);
    p.setBrush(QColor("#fbfbf7"));
    p.drawRoundedRect(r, 16, 16);
    p.setBrush(QColor("#ffffff"));
    // Beds wider than 300 px get two pillows, so the 384 px Double and Suite beds get two, while
    // the 230 px single and 192 px twin beds get one. The 40 px margin is taken off first, and
    // each pillow is 12 px narrower than its share.
    const int pillows = r.width() > 300 ? 2 : 1;
    const double pw = (r.width() - 40) / pillows;
    for (int i = 0; i < pillows; ++i)
        p.drawRoundedRect(QRectF(r.left() + 20 + i * pw, r.top() + 10, pw - 12, r.height() * 0.22),
                          20, 20);
    // Drawn after the pillows, the blanket covers the lower 60% of the mattress, and the accent
    // stripe is laid on it last, since each shape paints over the ones before.
    p.setBrush(c.blanket);
    p.drawRoundedRect(QRectF(r.left(), r.top() + r.height() * 0.4, r.width(), r.height() * 0.6), 16,
                      16);
    p.setBrush(c.accent);
    p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.55, r.width(), r.height() * 0.08));
}

// Paints back to front: wall and floor split at 68% of the height, the window view with its frame
// and curtains, a framed picture, the beds by style, the lamp, the suite's sofa, then the rug.
// Each later shape covers the earlier ones where they meet.
void drawBedroom(QPainter& p, RoomStyle style) {
    const Palette c = paletteOf(style);
    QLinearGradient wall(0, 0, 0, kHeight * 0.68);
    wall.setColorAt(0, c.wall);
    wall.setColorAt(1, c.wallShade);
    p.fillRect(QRectF(0, 0, kWidth, kHeight * 0.68), wall);
    QLinearGradient floor(0, kHeight * 0.68, 0, kHeight);
    floor.setColorAt(0, c.floor.lighter(115));
    floor.setColorAt(1, c.floor);
    p.fillRect(QRectF(0, kHeight * 0.68, kWidth, kHeight * 0.32), floor);

    // Window with the view.
    const QRectF window(kWidth * 0.06, kHeight * 0.12, kWidth * 0.26, kHeight * 0.36);
    // Only the suite's window shows the evening sky, while the framed picture above the bed always
    // does.
    drawSky(p, window, style == RoomStyle::Suite);
    // The palm stands on the window's lower edge and is 80% of the window's height. It is drawn
    // before the white frame, which then paints over the trunk's base.
    drawPalm(p, QPointF(window.left() + window.width() * 0.3, window.bottom()),
             window.height() * 0.8);
    p.setPen(QPen(Qt::white, 10));
    p.setBrush(Qt::NoBrush);
    p.drawRect(window);
    p.drawLine(QPointF(window.center().x(), window.top()),
               QPointF(window.center().x(), window.bottom()));
    // Curtains.
    p.setPen(Qt::NoPen);
    p.setBrush(c.accent.darker(110));
    // Each curtain is 36 px wide and hangs from 20 px above the window to 40 px below it, one 40
    // px left of the window and one 4 px to its right.
    p.drawRoundedRect(QRectF(window.left() - 40, window.top() - 20, 36, window.height() + 60), 10,
                      10);
    p.drawRoundedRect(QRectF(window.right() + 4, window.top() - 20, 36, window.height() + 60), 10,
                      10);

    // Framed picture above the bed.
    p.setBrush(c.wood);
    p.drawRect(QRectF(kWidth * 0.52, kHeight * 0.1, kWidth * 0.2, kHeight * 0.15));
    drawSky(p, QRectF(kWidth * 0.52 + 8, kHeight * 0.1 + 8, kWidth * 0.2 - 16, kHeight * 0.15 - 16),
            true);

    // Beds by rate.
    const double bedTop = kHeight * 0.5;
    // Single gets one narrow bed, Double and Suite one wide bed, and Twin two narrow beds side by
    // side at 40% and 68% of the width.
    switch (style) {
    case RoomStyle::Single:
        drawBed(p, QRectF(kWidth * 0.5, bedTop, kWidth * 0.24, kHeight * 0.3), c);
        break;
    case RoomStyle::Double:
    case RoomStyle::Suite:
        drawBed(p, QRectF(kWidth * 0.42, bedTop, kWidth * 0.4, kHeight * 0.32), c);
        break;
    case RoomStyle::Twin:
        drawBed(p, QRectF(kWidth * 0.4, bedTop, kWidth * 0.2, kHeight * 0.3), c);
        drawBed(p, QRectF(kWidth * 0.68, bedTop, kWidth * 0.2, kHeight * 0.3), c);
        break;
    }
    // Bedside lamp with its glow.
    const QPointF lamp(kWidth * 0.92, kHeight * 0.46);
    // The glow is a translucent radial gradient that fades to full transparency at 140 px. It is
    // painted before the stand and shade so they sit on top of it.
    QRadialGradient glow(lamp, 140);
    glow.setColorAt(0, QColor(255, 230, 160, 150));
    glow.setColorAt(1, QColor(255, 230, 160, 0));
    p.setBrush(glow);
    p.drawEllipse(lamp, 140, 140);
    p.setBrush(c.wood);
    p.drawRect(QRectF(kWidth * 0.88, kHeight * 0.56, kWidth * 0.08, kHeight * 0.14));
    p.setBrush(c.accent);
    QPolygonF shade;
    shade << lamp + QPointF(-30, 20) << lamp + QPointF(30, 20) << lamp + QPointF(18, -25)
          << lamp + QPointF(-18, -25);
    p.drawPolygon(shade);
    // The suite's sofa is a seat and a back, in a lighter tint of the blanket colour, below the
    // window on the left.
    if (style == RoomStyle::Suite) {
        // A sofa by the window.
        p.setBrush(c.blanket.lighter(130));
        p.drawRoundedRect(QRectF(kWidth * 0.05, kHeight * 0.66, kWidth * 0.28, kHeight * 0.14), 18,
                          18);
        p.drawRoundedRect(QRectF(kWidth * 0.05, kHeight * 0.58, kWidth * 0.28, kHeight * 0.1), 18,
                          18);
    }
    // Rug.
    p.setBrush(c.accent.lighter(120));
    p.drawEllipse(QRectF(kWidth * 0.35, kHeight * 0.86, kWidth * 0.5, kHeight * 0.1));
}

// Outdoor view: sky over the top 70% (evening only for Twin) and two palms standing on the deck
// line, then the deck, plank seams, railing, chairs and table in that order.
void drawVeranda(QPainter& p, RoomStyle style) {
    const Palette c = paletteOf(style);
    drawSky(p, QRectF(0, 0, kWidth, kHeight * 0.7), style == RoomStyle::Twin);
    drawPalm(p, QPointF(kWidth * 0.8, kHeight * 0.7), kHeight * 0.5);
    drawPalm(p, QPointF(kWidth * 0.12, kHeight * 0.7), kHeight * 0.4);
    // Deck.
    p.setPen(Qt::NoPen);
    p.setBrush(c.floor);
    p.drawRect(QRectF(0, kHeight * 0.7, kWidth, kHeight * 0.3));
    p.setPen(QPen(c.floor.darker(125), 3));
    // Plank seams start every 60 px along the deck's top edge and lean 120 px to the left by the
    // bottom, so the first ones run off the left side.
    for (int x = 0; x < kWidth; x += 60)
        p.drawLine(QPointF(x, kHeight * 0.7), QPointF(x - 120, kHeight));
    // Railing.
    p.setPen(QPen(c.wood, 10));
    p.drawLine(QPointF(0, kHeight * 0.62), QPointF(kWidth, kHeight * 0.62));
    // Posts every 70 px from x = 20 join the rail at 62% of the height to the deck at 70%.
    for (int x = 20; x < kWidth; x += 70)
        p.drawLine(QPointF(x, kHeight * 0.62), QPointF(x, kHeight * 0.7));
    // Two chairs and a small table.
    p.setPen(Qt::NoPen);
    // Two chairs at 28% and 56% of the width, each a wooden back with a cushion in the blanket
    // colour inset 10 px on each side.
    for (double x : {kWidth * 0.28, kWidth * 0.56}) {
        p.setBrush(c.wood);
        p.drawRoundedRect(QRectF(x, kHeight * 0.6, kWidth * 0.14, kHeight * 0.22), 12, 12);
        p.setBrush(c.blanket);
        p.drawRoundedRect(QRectF(x + 10, kHeight * 0.74, kWidth * 0.14 - 20, kHeight * 0.06), 10,
                          10);
    }
    p.setBrush(c.wood.lighter(120));
    p.drawEllipse(QRectF(kWidth * 0.44, kHeight * 0.74, kWidth * 0.1, kHeight * 0.05));
    p.setBrush(c.accent);
    p.drawEllipse(QRectF(kWidth * 0.475, kHeight * 0.71, kWidth * 0.03, kHeight * 0.04));
}

bool save(const QImage& image, const QString& path) {
    // Quality is 88 out of 100. The format is named explicitly, so the path's suffix does not
    // decide it, and a file that cannot be written gives false.
    return image.save(path, "JPG", 88);
}

} // namespace

bool drawRoomPicture(const QString& path, RoomStyle style, int view) {
    // RGB32 has no alpha channel. Each scene starts with fills that cover the whole canvas, so no
    // pixel keeps the image's initial contents.
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Any view other than 0 draws the veranda.
    if (view == 0)
        drawBedroom(p, style);
    else
        drawVeranda(p, style);
    // The painter is ended before saving so that all painting on the image is finished first.
    p.end();
    return save(image, path);
}

// The lodge front: sky down to 72% with grass below, a house wall under a triangular roof, a door,
// four windows and two palms drawn last, in front.
bool drawLodgePicture(const QString& path) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawSky(p, QRectF(0, 0, kWidth, kHeight * 0.72), false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#7cb342"));
    p.drawRect(QRectF(0, kHeight * 0.72, kWidth, kHeight * 0.28));
    // Main house with a thatched roof.
    p.setBrush(QColor("#f1dcb5"));
    p.drawRect(QRectF(kWidth * 0.22, kHeight * 0.45, kWidth * 0.56, kHeight * 0.3));
    QPolygonF roof;
    roof << QPointF(kWidth * 0.16, kHeight * 0.47) << QPointF(kWidth * 0.5, kHeight * 0.2)
         << QPointF(kWidth * 0.84, kHeight * 0.47);
    p.setBrush(QColor("#b08d57"));
    p.drawPolygon(roof);
    p.setPen(QPen(QColor("#8d6e3f"), 3));
    // i runs from 1 to 11, so the streaks land at twelfths of the eaves' width but never at the
    // two ends. For example, i = 6 gives t = 0.5, a vertical line from the ridge down to x = 480.
    for (int i = 1; i < 12; ++i) {
        const double t = i / 12.0;
        p.drawLine(QPointF(kWidth * 0.5, kHeight * 0.2),
                   QPointF(kWidth * (0.16 + 0.68 * t), kHeight * 0.47));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#6b4226"));
    p.drawRoundedRect(QRectF(kWidth * 0.46, kHeight * 0.58, kWidth * 0.08, kHeight * 0.17), 6, 6);
    p.setBrush(QColor("#81d4fa"));
    for (double x : {0.28, 0.36, 0.58, 0.66})
        p.drawRect(QRectF(kWidth * x, kHeight * 0.54, kWidth * 0.06, kHeight * 0.08));
    drawPalm(p, QPointF(kWidth * 0.1, kHeight * 0.78), kHeight * 0.5);
    drawPalm(p, QPointF(kWidth * 0.9, kHeight * 0.8), kHeight * 0.45);
    p.end();
    return save(image, path);
}
