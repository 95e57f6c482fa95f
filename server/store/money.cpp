#include "store/money.h"

#include <limits>

namespace money {

std::optional<qint64> parseCents(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    const qsizetype point = t.indexOf(u'.');
    const QString whole = point < 0 ? t : t.left(point);
    QString fraction = point < 0 ? QString() : t.mid(point + 1);
    if (whole.isEmpty() || whole.size() > 15 || fraction.size() > 2)
        return std::nullopt;
    for (const QChar c : whole + fraction) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    while (fraction.size() < 2)
        fraction += u'0';
    return whole.toLongLong() * 100 + fraction.toLongLong();
}

QString format(qint64 cents) {
    const bool negative = cents < 0;
    const quint64 magnitude = negative ? quint64(-(cents + 1)) + 1 : quint64(cents);
    return QStringLiteral("%1%2.%3")
        .arg(negative ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

} // namespace money
