#pragma once
// The texts of the guests' booking page in its two languages, English and Swahili, in one
// table, and how the page writes days and amounts in each.

#include "texts/language.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringView>

namespace web {

using texts::Language;

/// The language an Accept-Language header prefers among the two (English when neither is
/// named); `choice` ("en", "sw"), when the guest picked one on the page, wins.
Language languageFor(const QByteArray& acceptLanguage, const QString& choice = {});
using texts::languageCode;

/// The text of `key` in `language`; the key itself when the table has none (never empty).
QString text(Language language, QStringView key);
/// "1 night", "3 nights" / "usiku 1", "usiku 3".
QString nightsText(Language language, int nights);
/// "Wed 3 Jun 2026" / "Jtano 3 Jun 2026".
QString dayText(Language language, const QDate& day);
/// "TZS 90,000" or "TZS 90,000.50".
QString amountText(qint64 cents);

} // namespace web
