#pragma once
// The server's messages in every language: one table per language (english.cpp, swahili.cpp),
// each with exactly one text per id, in the order of the ids (checked when the table is built).

#include "texts/language.h"
#include "texts/message.h"

#include <QString>

namespace texts {

/// The text of `id` in `language`, its placeholders (%1, %2 ...) not filled in.
QString text(Language language, TextId id);
/// The message in `language` with its placeholders filled in, in one pass (a value that
/// itself holds "%2" stays as it is).
QString render(Language language, const Message& message);
/// The message in English: for the console and the log.
inline QString english(const Message& message) {
    return render(Language::English, message);
}
/// Fills %1 ... %9 of `pattern` with `args` in one pass; a placeholder without a value stays.
QString fill(const QString& pattern, const QStringList& args);
/// The placeholders a text uses, as a sorted list of their numbers without repeats.
QList<int> placeholders(const QString& pattern);
/// A value of a placeholder that is itself a catalogue text ("1 night", "cash"), written in
/// the language of the message it fills; `value` fills its own %1.
QString word(TextId id, const QString& value = {});
/// "1 night" or "%1 nights" as a placeholder's value.
QString nightsWord(qint64 nights);
/// A booking's or a payment's status ("pending", "checked-in", "Paid") as a placeholder's
/// value; a status the catalogue does not know stays as it is.
QString statusWord(const QString& status);
/// The name of an id as written in the code ("SignInFirst"), for tests and logs.
const char* idName(TextId id);

/// One row of a language's table.
struct Entry {
    TextId id;
    const char* text;
};

/// True when `table` has one entry for every id, in the order of the ids.
template <std::size_t N>
constexpr bool coversEveryId(const Entry (&table)[N]) {
    if (N != std::size_t(TextId::Count))
        return false;
    for (std::size_t i = 0; i < N; ++i) {
        if (table[i].id != TextId(i))
            return false;
    }
    return true;
}

} // namespace texts
