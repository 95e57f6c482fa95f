#include "domain/limits.h"

namespace limits {

std::optional<Refusal> tooLong(const char* field, const QString& text, int max) {
    const QString t = text.trimmed();
    if (t.size() <= max)
        return std::nullopt;
    // Characters as the user sees them: a surrogate pair is one.
    qsizetype count = 0;
    for (const QChar c : t) {
        if (!c.isLowSurrogate())
            ++count;
    }
    if (count <= max)
        return std::nullopt;
    return Refusal{
        400, Message(TextId::TextTooLong,
                     {QString::fromLatin1(field), QString::number(max), QString::number(count)})};
}

} // namespace limits
