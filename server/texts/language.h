#pragma once
// The languages the server writes its messages in, and which one a request asks for.

#include <QByteArray>
#include <QString>

namespace texts {

enum class Language { English, Swahili };

/// The language an Accept-Language header prefers among the two, by its weights ("q="):
/// Swahili for "sw" and "sw-TZ" weighed above English, English for anything else or nothing.
Language languageFor(const QByteArray& acceptLanguage);
/// "en" or "sw".
QString languageCode(Language language);
/// The language of a code stored or configured ("sw", "sw-TZ", "Kiswahili"...); English for
/// anything else, also an empty code.
Language languageOfCode(const QString& code);

} // namespace texts
