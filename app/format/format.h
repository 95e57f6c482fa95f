// Formatting of amounts, dates, casing and number words, and the date-time texts sent to the
// server. Plain functions: every view reaches them through the Format singleton. A value of the
// wrong kind (not a number, not a date) is never an error: it comes back as received.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QJsonValue>
#include <QLocale>
#include <QString>
#include <QVariant>

namespace format {

/// Any JSON value as plain text: texts as they are, whole numbers without a decimal point,
/// null/undefined as empty text, lists and objects as compact JSON.
QString valueText(const QJsonValue& value);
QString valueText(const QVariant& value);

/// A number from a number or a numeric text; nullopt for anything else.
std::optional<double> toNumber(const QVariant& value);

/// Amount in en_US: thousands grouped with ",", at most three decimals, trailing zeros dropped.
QString fc(const QVariant& amount);

/// The locale of day and month names in dates: en_US until the language object sets another
/// (Swahili). Amounts keep en_US's grouping in every language ("1,234,567").
QLocale dateLocale();
void setDateLocale(const QLocale& locale);
/// A date in the interface language's order and names: `englishPattern` is the English form
/// ("MMM dd, yyyy"); its translation is the order the other language reads.
QString localDate(const QDate& date, const char* englishPattern);

/// Reads the server's ISO date-time text (date, blank or "T", time; fraction and zone optional).
QDateTime parseDateTime(const QString& text);
/// "MMM dd, yyyy" (May 01, 2024; Swahili "01 Mei 2024").
QString md(const QString& dateTime);
/// "hh:mm:ss" on a 12-hour clock (01–12), without an AM/PM marker.
QString mdTime(const QString& dateTime);
/// "hh:mm AM" / "hh:mm PM": the 12-hour clock with its marker, so that 15:45 reads 03:45 PM.
QString clockTime(const QString& dateTime);
/// "MMM dd" (May 01; Swahili "01 Mei").
QString mdDayMonth(const QString& dateTime);

/// First character upper case, the rest lower case.
QString toCapitalized(const QString& text);
/// Runs of blanks become one blank, each piece capitalized (a leading blank survives).
QString toTitleCaseExtension(const QString& text);
/// Splits at blanks, drops empty pieces, capitalizes each, joins with one blank.
QString toTitleCase(const QString& text);
/// More than 7 characters: the first 7 and "...".
QString truncateString(const QString& text);

/// English words for a whole number ("one hundred twenty-three"), up to the trillions.
QString numberWords(qint64 number);

/// Date-time text for the server: "yyyy-MM-dd HH:mm:ss.zzz", then three digits of
/// microseconds when these are not zero.
QString serverDateTime(const QDateTime& dateTime, int microseconds = 0);
/// The current local time as serverDateTime, microseconds included.
QString serverNow();
/// A calendar day at midnight in universal time: "2025-03-07 00:00:00.000Z".
QString utcMidnight(const QDate& date);
/// Day/month/year without leading zeros: "7/3/2025".
QString dayMonthYear(const QDate& date);

} // namespace format
