/*
 * encode turns a text into a square grid of modules through ZXing, with no margin, and paint draws
 * such a grid with any painter; toImage combines the two into an image with a quiet zone. A
 * failure gives an empty grid, which paint and toImage treat as nothing to draw.
 */
#include "qrcode.h"

#include <QPainter>
#include <QPainterPath>
#include <ZXing/BarcodeFormat.h>
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <exception>

namespace qrcode {

Modules encode(const QString& text) {
    if (text.isEmpty())
        return {};
    try {
        ZXing::MultiFormatWriter writer(ZXing::BarcodeFormat::QRCode);
        writer.setMargin(0);
        writer.setEncoding(ZXing::CharacterSet::UTF8);
        // A size of 0 asks for one pixel per module.
        const ZXing::BitMatrix matrix = writer.encode(text.toStdWString(), 0, 0);
        // A grid that is empty or not square cannot be stored with a single side, so it counts as
        // a failure.
        if (matrix.width() <= 0 || matrix.width() != matrix.height())
            return {};
        Modules modules;
        modules.size = matrix.width();
        modules.dark.resize(std::size_t(modules.size) * std::size_t(modules.size));
        for (int y = 0; y < modules.size; ++y) {
            for (int x = 0; x < modules.size; ++x)
                modules.dark[std::size_t(y) * std::size_t(modules.size) + std::size_t(x)] =
                    matrix.get(x, y);
        }
        return modules;
    } catch (const std::exception&) {
        // A text beyond the capacity of the largest QR code: nothing to draw.
        return {};
    }
}

void paint(QPainter& painter, const Modules& modules, const QRectF& area, const QColor& color) {
    if (modules.isEmpty() || area.isEmpty())
        return;
    const qreal side = qMin(area.width(), area.height());
    const qreal module = side / modules.size;
    // The square is centred along the longer side: a 200×100 area with 25 modules gives a side of
    // 100, modules 4 wide, and a start 50 from the left.
    const QPointF origin(area.x() + (area.width() - side) / 2,
                         area.y() + (area.height() - side) / 2);
    // One path of all dark modules, filled once: neighbouring squares join without seams.
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (int y = 0; y < modules.size; ++y) {
        int x = 0;
        while (x < modules.size) {
            if (!modules.at(x, y)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < modules.size && modules.at(x, y))
                ++x;
            // Each run of dark modules in a row becomes one rectangle, so five dark modules side
            // by side add a single rectangle.
            path.addRect(QRectF(origin.x() + start * module, origin.y() + y * module,
                                (x - start) * module, module));
        }
    }
    painter.save();
    // With antialiasing off, module edges at fractional positions get no blended grey.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillPath(path, color);
    painter.restore();
}

QImage toImage(const QString& text, int moduleSize, int margin, const QColor& color,
               const QColor& background) {
    const Modules modules = encode(text);
    if (modules.isEmpty() || moduleSize <= 0)
        return {};
    // A negative margin counts as 0. With 21 modules, a margin of 4 and 5 pixels per module, the
    // side is (21 + 8) × 5 = 145 pixels and the code starts 20 pixels in.
    const int side = (modules.size + 2 * qMax(0, margin)) * moduleSize;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    const int offset = qMax(0, margin) * moduleSize;
    paint(painter, modules,
          QRectF(offset, offset, modules.size * moduleSize, modules.size * moduleSize), color);
    return image;
}

} // namespace qrcode
