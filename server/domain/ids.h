#pragma once
// Record ids as clients write them: plain digits only.

#include <QString>
#include <optional>

/// The id written in `text`: one to eighteen digits and nothing else (no sign, no blank, no
/// "0x"), not zero.
inline std::optional<qint64> parseId(const QString& text) {
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    if (value == 0)
        return std::nullopt;
    return value;
}
