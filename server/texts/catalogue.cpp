/*
 * Turns message ids and their placeholder values into text in English or Swahili. text picks a
 * language's table and indexes it by the id's number. fill substitutes %1 to %9 in one
 * left-to-right pass. render ties the two together, first passing each value through valueIn, so
 * that values made by word, nightsWord or statusWord are looked up in the message's own language.
 * placeholders and idName serve checks and logs.
 */
#include "texts/catalogue.h"

#include <algorithm>

namespace texts {

extern const Entry* const kEnglishTable;
extern const Entry* const kSwahiliTable;

namespace {
#define TESMOR_TEXT_NAME(name) #name,
// One stringized name per entry of the TESMOR_TEXT_IDS list, in its order, so idName can index it
// by an id's number.
constexpr const char* kNames[] = {TESMOR_TEXT_IDS(TESMOR_TEXT_NAME)};
#undef TESMOR_TEXT_NAME
} // namespace

QString text(Language language, TextId id) {
    const int i = int(id);
    if (i < 0 || i >= int(TextId::Count))
        return {};
    // Both tables are indexed by the id's number, so each must hold one entry per id in id order;
    // any language other than Swahili reads the English table.
    const Entry* table = language == Language::Swahili ? kSwahiliTable : kEnglishTable;
    return QString::fromUtf8(table[i].text);
}

QString fill(const QString& pattern, const QStringList& args) {
    QString out;
    out.reserve(pattern.size() + 16 * int(args.size()));
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        // Only a single digit counts: "%10" is read as %1 followed by "0", and "%0" or a trailing
        // "%" is copied as it is.
        if (c == u'%' && i + 1 < pattern.size() && pattern.at(i + 1) >= u'1' &&
            pattern.at(i + 1) <= u'9') {
            const int n = pattern.at(i + 1).unicode() - u'1';
            // A placeholder with no value stays: fill("%1 of %2", {"a"}) gives "a of %2"; skipping
            // the digit with ++i keeps a value's own "%2" from being read again.
            if (n < args.size()) {
                out += args.at(n);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

namespace {
constexpr QChar kWordMark = QChar(0x1F);

/// A placeholder's value in `language`: a word of the catalogue, or the text as it is.
QString valueIn(Language language, const QString& value) {
    if (value.size() < 3 || value.front() != kWordMark || value.back() != kWordMark)
        return value;
    const QString inner = value.mid(1, value.size() - 2);
    const qsizetype colon = inner.indexOf(u':');
    bool ok = false;
    const int id = inner.left(colon).toInt(&ok);
    // The mark-wrapped form is id, colon, value; a missing colon, an id that does not parse, an id
    // at or below zero or one past the last id leaves the value untouched.
    if (!ok || colon < 0 || id <= 0 || id >= int(TextId::Count))
        return value;
    return fill(text(language, TextId(id)), {inner.mid(colon + 1)});
}
} // namespace

QString word(TextId id, const QString& value) {
    return kWordMark + QString::number(int(id)) + u':' + value + kWordMark;
}

QString nightsWord(qint64 nights) {
    return nights == 1 ? word(TextId::OneNight) : word(TextId::Nights, QString::number(nights));
}

QString statusWord(const QString& status) {
    static const struct {
        const char* status;
        TextId word;
    } kStatuses[] = {
        {"pending", TextId::StatusPending},      {"held", TextId::StatusHeld},
        {"checked-in", TextId::StatusCheckedIn}, {"checked-out", TextId::StatusCheckedOut},
        {"canceled", TextId::StatusCanceled},    {"paid", TextId::StatusPaid},
    };
    for (const auto& known : kStatuses) {
        if (status == QLatin1String(known.status))
            return word(known.word);
    }
    return status;
}

QString render(Language language, const Message& message) {
    if (message.id == TextId::None)
        return message.literal;
    QStringList values;
    values.reserve(message.args.size());
    for (const QString& arg : message.args)
        values << valueIn(language, arg);
    return fill(text(language, message.id), values);
}

QList<int> placeholders(const QString& pattern) {
    QList<int> found;
    // Each number is the digit's value, so "%2 of %1 and %2" gives [1, 2].
    for (qsizetype i = 0; i + 1 < pattern.size(); ++i) {
        if (pattern.at(i) == u'%' && pattern.at(i + 1) >= u'1' && pattern.at(i + 1) <= u'9')
            found.append(pattern.at(i + 1).unicode() - u'0');
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

const char* idName(TextId id) {
    const int i = int(id);
    return i >= 0 && i < int(TextId::Count) ? kNames[i] : "?";
}

} // namespace texts
