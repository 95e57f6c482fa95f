/*
 * Paints the current text's QR modules in one colour, centred in the largest square the item can
 * hold. The modules are encoded once per text change, not on every paint. The setters ignore equal
 * values, so their signals and repaints happen only on a real change.
 */
#include "qrcodeitem.h"

#include <QPainter>
#include <cmath>

QrCodeItem::QrCodeItem(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    // Without antialiasing, module edges stay hard instead of blending into their neighbours.
    setAntialiasing(false);
}

void QrCodeItem::setText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    m_modules = qrcode::encode(text);
    Q_EMIT textChanged();
    update();
}

void QrCodeItem::setColor(const QColor& color) {
    if (color == m_color)
        return;
    m_color = color;
    Q_EMIT colorChanged();
    update();
}

void QrCodeItem::paint(QPainter* painter) {
    if (m_modules.isEmpty())
        return;
    // Whole pixels per module keep every module the same size on screen.
    const qreal side = qMin(width(), height());
    // With a 250-pixel side and 29 modules, floor(8.62) gives 8 pixels per module, so the code is
    // 232 pixels wide with a 9-pixel border on each side. Below one pixel per module, 1 is used
    // and the drawn square is capped at the side.
    const qreal module = qMax<qreal>(1, std::floor(side / m_modules.size));
    const qreal drawn = qMin(side, module * m_modules.size);
    qrcode::paint(*painter, m_modules,
                  QRectF((width() - drawn) / 2, (height() - drawn) / 2, drawn, drawn), m_color);
}
