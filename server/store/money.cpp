/*
 * Parses decimal shilling text into whole cents and writes cents back as text with exactly two
 * decimals. It also adds or multiplies cents with the compiler's overflow checks. Every failure
 * gives an empty optional.
 */
#include "store/money.h"

namespace money {

std::optional<qint64> parseCents(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    const qsizetype point = t.indexOf(u'.');
    QString whole = point < 0 ? t : t.left(point);
    QString fraction = point < 0 ? QString() : t.mid(point + 1);
    for (const QChar c : whole + fraction) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    // Zeros past the cents say nothing ("45000.000"); any other digit there is a part of a cent.
    while (fraction.size() > 2 && fraction.endsWith(u'0'))
        fraction.chop(1);
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    // Fifteen digits keep whole*100+99 far below the qint64 limit. The input "." leaves whole
    // empty and is refused here.
    if (whole.isEmpty() || whole.size() > 15 || fraction.size() > 2)
        return std::nullopt;
    while (fraction.size() < 2)
        fraction += u'0';
    return whole.toLongLong() * 100 + fraction.toLongLong();
}

qsizetype format(qint64 cents, char (&text)[24]) {
    const bool negative = cents < 0;
    // Negates as -(cents+1)+1 in unsigned arithmetic, so the smallest qint64 does not overflow.
    quint64 magnitude = negative ? quint64(-(cents + 1)) + 1 : quint64(cents);
    // Written from the end: "-", the whole shillings, ".", two digits of cents.
    qsizetype at = 24;
    const auto digit = [](quint64 d) {
        return char('0' + d);
    };
    text[--at] = digit(magnitude % 10);
    text[--at] = digit(magnitude / 10 % 10);
    text[--at] = '.';
    magnitude /= 100;
    // The do/while writes a 0 for amounts below one shilling, so 5 gives "0.05".
    do {
        text[--at] = digit(magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    if (negative)
        text[--at] = '-';
    return at;
}

QString format(qint64 cents) {
    char text[24];
    const qsizetype at = format(cents, text);
    return QString::fromLatin1(text + at, 24 - at);
}

std::optional<qint64> add(qint64 a, qint64 b) {
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return std::nullopt;
    return sum;
}

std::optional<qint64> multiply(qint64 cents, qint64 times) {
    qint64 product = 0;
    if (__builtin_mul_overflow(cents, times, &product))
        return std::nullopt;
    return product;
}

} // namespace money
