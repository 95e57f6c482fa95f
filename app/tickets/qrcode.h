// QR codes of booking codes: the module grid of a text, and that grid drawn as an image or with
// any painter. Square modules, no quiet zone of its own (the caller leaves the margin).
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

namespace qrcode {

/// The dark and light modules of a QR code, row by row; `size` modules on each side.
struct Modules {
    int size = 0;
    std::vector<bool> dark;

    bool isEmpty() const { return size == 0; }
    bool at(int x, int y) const {
        return dark[std::size_t(y) * std::size_t(size) + std::size_t(x)];
    }
};

/// The QR code of `text` (UTF-8); empty for an empty text or one too long for a QR code.
Modules encode(const QString& text);

/// Paints `modules` as squares of `color` into the largest square that fits `area` (centred).
/// Light modules are left as they are, so the code lies on whatever is under it.
void paint(QPainter& painter, const Modules& modules, const QRectF& area, const QColor& color);

/// The code of `text` as an image: `moduleSize` pixels per module, a quiet zone of `margin`
/// modules on each side, dark modules in `color` on `background`.
QImage toImage(const QString& text, int moduleSize, int margin, const QColor& color,
               const QColor& background);

} // namespace qrcode
