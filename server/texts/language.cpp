/*
 * Picks English or Swahili from an Accept-Language header or from a stored code, falling back to
 * English.
 */
#include "texts/language.h"

#include <QList>

namespace texts {

Language languageFor(const QByteArray& acceptLanguage) {
    // The first of the two that the client's list names, by its weight.
    double english = -1;
    double swahili = -1;
    // Only the first 512 bytes are read; each comma-separated item is a tag with optional
    // parameters, its weight taken from q= (1 when absent, 0 when it does not parse as a number).
    for (const QByteArray& item : acceptLanguage.left(512).split(',')) {
        const QList<QByteArray> parts = item.trimmed().split(';');
        const QByteArray tag = parts.first().trimmed().toLower();
        double weight = 1;
        for (const QByteArray& part : parts.mid(1)) {
            const QByteArray p = part.trimmed();
            if (p.startsWith("q="))
                weight = p.mid(2).toDouble();
        }
        const QByteArray base = tag.split('-').first();
        if (base == "sw" && weight > swahili)
            swahili = weight;
        else if (base == "en" && weight > english)
            english = weight;
    }
    // Swahili needs a positive weight above English's: "en;q=0.8, sw-TZ" gives Swahili, while
    // "sw;q=0" or equal weights give English.
    return swahili > 0 && swahili > english ? Language::Swahili : Language::English;
}

QString languageCode(Language language) {
    return language == Language::Swahili ? QStringLiteral("sw") : QStringLiteral("en");
}

Language languageOfCode(const QString& code) {
    const QString c = code.trimmed().toLower();
    if (c == u"sw" || c.startsWith(u"sw-") || c.startsWith(u"sw_") || c == u"kiswahili" ||
        c == u"swahili")
        return Language::Swahili;
    return Language::English;
}

} // namespace texts
