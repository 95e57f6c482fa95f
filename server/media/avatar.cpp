/*
 * Draws initials avatars as PNG bytes in memory. The background is either derived from the name's
 * MD5 digest or parsed from hex, the ink is parsed from hex or white, the initials come from the
 * name's words, and the text size is a fraction of the square's side. A malformed colour falls
 * back to its default instead of failing the request.
 */
#include "media/avatar.h"

#include <QBuffer>
#include <QColor>
#include <QCryptographicHash>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

namespace {
QColor parseHex(const QString& text, const QColor& fallback) {
    // Accepts 6 or 3 hex digits with an optional leading '#'. For example, "abc" becomes "#abc",
    // and anything else gives the fallback.
    static const QRegularExpression hex(QStringLiteral("^#?([0-9a-fA-F]{6}|[0-9a-fA-F]{3})$"));
    const auto m = hex.match(text);
    if (!m.hasMatch())
        return fallback;
    return QColor(QStringLiteral("#") + m.captured(1));
}

QColor colourForName(const QString& name) {
    // Steady per name, so a person keeps their colour across screens and caches.
    const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Md5);
    // Two digest bytes form a number from 0 to 65535, folded into a hue from 0 to 359. The same
    // name therefore always gets the same hue, while saturation and lightness are fixed.
    const int hue = (quint8(digest[0]) << 8 | quint8(digest[1])) % 360;
    return QColor::fromHsl(hue, 140, 110);
}
} // namespace

QString avatarInitials(const QString& name, int length) {
    QString initials;
    // simplified() collapses runs of whitespace, so " ana  maria " gives "AM" at length 2. A name
    // with no words, or a length of 0 or less, gives "?".
    const QStringList words = name.simplified().split(u' ', Qt::SkipEmptyParts);
    for (const QString& word : words) {
        if (initials.size() >= length)
            break;
        initials += word.at(0).toUpper();
    }
    return initials.isEmpty() ? QStringLiteral("?") : initials;
}

QByteArray renderAvatarPng(const AvatarRequest& r) {
    const QColor background = r.background.isEmpty() || r.background == u"random"
                                  ? colourForName(r.name)
                                  : parseHex(r.background, colourForName(r.name));
    const QColor ink = parseHex(r.color, Qt::white);
    QImage image(r.size, r.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        if (r.rounded) {
            QPainterPath circle;
            circle.addEllipse(QRectF(0, 0, r.size, r.size));
            painter.fillPath(circle, background);
        } else {
            painter.fillRect(image.rect(), background);
        }
        QFont font(QStringLiteral("DejaVu Sans"));
        // The pixel size is fontSize times the side, never below 4: 64 × 0.5 gives 32 px.
        font.setPixelSize(std::max(4, int(r.size * r.fontSize)));
        font.setBold(r.bold);
        painter.setFont(font);
        painter.setPen(ink);
        painter.drawText(image.rect(), Qt::AlignCenter, avatarInitials(r.name, r.length));
    }
    // The painter ended when the block above closed, so the image is complete before it is encoded
    // into the in-memory buffer.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}
