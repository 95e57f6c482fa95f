/*
 * Paints a random picture and keeps no state: each paint draws full-width colour bands in one of
 * two colours, then scatters circles of random colour, centre and radius over them, so every
 * repaint gives a different picture.
 */
#include "partials/backgroundpainter.h"

#include <QPainter>
#include <QRandomGenerator>
#include <cmath>

namespace {

QColor randomOpaqueColor(QRandomGenerator& random) {
    // Alpha is forced to 0xFF above a random 24-bit RGB value, so every colour is fully opaque.
    return QColor::fromRgb(QRgb(0xFF000000u | random.bounded(0x1000000u)));
}

} // namespace

BackgroundPainter::BackgroundPainter(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void BackgroundPainter::paint(QPainter* painter) {
    paintPicture(painter, size(), *QRandomGenerator::global());
}

void BackgroundPainter::paintPicture(QPainter* painter, const QSizeF& size,
                                     QRandomGenerator& random) {
    const qreal width = size.width();
    const qreal height = size.height();
    if (width <= 0 || height <= 0)
        return;

    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);

    // Bands: the colour switches at a band whose top is a whole multiple of height / 200.
    const QColor bandColors[2] = {randomOpaqueColor(random), randomOpaqueColor(random)};
    const qreal step = height / 200.0;
    int current = 0;
    for (qreal top = 0; top < height; top += bandHeight) {
        if (top > 0) {
            const qreal multiples = top / step;
            // Example: height 1000 gives step 5 and the band at top 600 is 120 steps, so the
            // colour switches; height 700 gives about 171.4 steps and the first colour stays.
            if (std::abs(multiples - std::round(multiples)) < 1e-9)
                current = 1 - current;
        }
        painter->fillRect(QRectF(0, top, width, std::min(bandHeight, height - top)),
                          bandColors[current]);
    }

    for (int i = 0; i < circleCount; ++i) {
        const QPointF centre(random.bounded(width), random.bounded(height));
        // Radii fall from 20 up to just under 100.
        const qreal radius = smallestRadius + random.bounded(largestRadius - smallestRadius);
        painter->setBrush(randomOpaqueColor(random));
        painter->drawEllipse(centre, radius, radius);
    }
}
