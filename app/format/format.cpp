/*
 * Turns JSON and QVariant values into display text and reads the server's date-time texts. Most
 * entry points first normalize their input through toNumber, valueText or parseDateTime, and hand
 * back the received text unchanged when that fails. Day and month names come from one process-wide
 * date locale, replaced through setDateLocale, and from translated patterns; amounts always use a
 * fixed en_US locale.
 */
#include "format/format.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <chrono>
#include <cmath>

namespace format {

namespace {

// Fixed en_US locale for amount grouping; it never follows the language.
const QLocale& usLocale() {
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// Mutable process-wide locale for date names: localDate reads it and setDateLocale replaces it.
QLocale& currentDateLocale() {
    static QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// Whole values below 1e15 print as integers (3.0 gives "3"); every other value, NaN and infinity
// included, prints with up to 15 significant digits (2.5 gives "2.5").
QString wholeOrDecimal(double value) {
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}

} // namespace

QString valueText(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        return wholeOrDecimal(value.toDouble());
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    // Null, undefined and any other type end here and give empty text.
    default:
        return {};
    }
}

QString valueText(const QVariant& value) {
    return valueText(QJsonValue::fromVariant(value));
}

std::optional<double> toNumber(const QVariant& value) {
    const QJsonValue json = QJsonValue::fromVariant(value);
    // A bool never counts as a number here: it is neither a double nor a string.
    if (json.isDouble())
        return json.toDouble();
    if (!json.isString())
        return std::nullopt;
    bool ok = false;
    // Blanks around a numeric text are ignored (" 12 " gives 12); text that does not parse, or
    // that parses to infinity or NaN, gives nullopt.
    const double number = json.toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

QString fc(const QVariant& amount) {
    const std::optional<double> number = toNumber(amount);
    // A non-number comes back as its plain text, not as an error.
    if (!number)
        return valueText(amount);
    // Trailing zeros are trimmed only when a decimal point exists, so the zeros of "1,000" stay;
    // 1234.5 gives "1,234.500", then "1,234.5", and 2 gives "2.000", then "2".
    QString text = usLocale().toString(*number, 'f', 3);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // A tiny negative such as -0.0001 rounds to "-0.000" and trims to "-0", which is shown as "0".
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

QDateTime parseDateTime(const QString& text) {
    // Capture 1 is the date, 2 the hours and minutes with optional seconds, 3 the fraction digits
    // and 4 the zone; a fraction or a zone is accepted only after a time.
    static const QRegularExpression isoForm(QStringLiteral(
        R"(^(\d{4}-\d{2}-\d{2})(?:[ T](\d{2}:\d{2}(?::\d{2})?)(?:[.,](\d+))?(Z|[+-]\d{2}:?\d{2})?)?$)"));
    const QRegularExpressionMatch match = isoForm.match(text.trimmed());
    if (!match.hasMatch())
        return {};
    const QDate date = QDate::fromString(match.captured(1), Qt::ISODate);
    if (!date.isValid())
        return {};
    QTime time(0, 0);
    if (match.hasCaptured(2)) {
        time = QTime::fromString(match.captured(2), Qt::ISODate);
        if (!time.isValid())
            return {};
        if (match.hasCaptured(3)) {
            // Only the first three fraction digits count, padded on the right: "5" is 500 ms and
            // "123456" is 123 ms.
            const int milliseconds =
                match.captured(3).left(3).leftJustified(3, QLatin1Char('0')).toInt();
            time = time.addMSecs(milliseconds);
        }
    }
    // The zone is kept as sent, not converted: the server's clock text is what people expect.
    const QString zone = match.captured(4);
    // Without a zone the result is in local time.
    if (zone.isEmpty())
        return QDateTime(date, time);
    if (zone == QLatin1String("Z"))
        return QDateTime(date, time, Qt::UTC);
    const int sign = zone.startsWith(QLatin1Char('-')) ? -1 : 1;
    const QString digits = QString(zone.mid(1)).remove(QLatin1Char(':'));
    // The offset in seconds, with or without a colon: "+05:30" gives the digits "0530" and
    // 5*3600+30*60 = 19800; "-0800" gives -28800.
    const int offset = sign * (digits.left(2).toInt() * 3600 + digits.mid(2, 2).toInt() * 60);
    return QDateTime(date, time, Qt::OffsetFromUTC, offset);
}

// Returns a copy, so changing it leaves the shared locale as it is; only setDateLocale replaces
// it.
QLocale dateLocale() {
    return currentDateLocale();
}

void setDateLocale(const QLocale& locale) {
    currentDateLocale() = locale;
}

QString localDate(const QDate& date, const char* englishPattern) {
    // The pattern is translated like any text, so each language keeps its own order.
    return currentDateLocale().toString(date,
                                        QCoreApplication::translate("DatePattern", englishPattern));
}

QString md(const QString& dateTime) {
    const QDateTime parsed = parseDateTime(dateTime);
    // QT_TRANSLATE_NOOP only marks the pattern for the translation tools; localDate translates it
    // at call time in the same "DatePattern" context.
    return parsed.isValid()
               ? localDate(parsed.date(), QT_TRANSLATE_NOOP("DatePattern", "MMM dd, yyyy"))
               : dateTime;
}

QString mdTime(const QString& dateTime) {
    const QDateTime parsed = parseDateTime(dateTime);
    if (!parsed.isValid())
        return dateTime;
    const QTime time = parsed.time();
    // Hours map to 1–12: hour 0 reads 12 and hour 13 reads 1.
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1:%2:%3")
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.second(), 2, 10, QLatin1Char('0'));
}

QString clockTime(const QString& dateTime) {
    const QDateTime parsed = parseDateTime(dateTime);
    if (!parsed.isValid())
        return dateTime;
    const QTime time = parsed.time();
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    // For example, 00:05 gives "12:05 AM" and 15:45 gives "03:45 PM".
    return QStringLiteral("%1:%2 %3")
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.hour() < 12 ? QLatin1String("AM") : QLatin1String("PM"));
}

QString mdDayMonth(const QString& dateTime) {
    const QDateTime parsed = parseDateTime(dateTime);
    return parsed.isValid() ? localDate(parsed.date(), QT_TRANSLATE_NOOP("DatePattern", "MMM dd"))
                            : dateTime;
}

QString toCapitalized(const QString& text) {
    if (text.isEmpty())
        return text;
    // A surrogate pair at the front is upper-cased as one character instead of being split.
    const qsizetype firstLength =
        text.size() > 1 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate() ? 2 : 1;
    return text.left(firstLength).toUpper() + text.mid(firstLength).toLower();
}

QString toTitleCaseExtension(const QString& text) {
    static const QRegularExpression blanks(QStringLiteral(" +"));
    // Blanks are collapsed before the split, so a leading blank leaves one empty piece: " hello
    // world" becomes " Hello World".
    QStringList pieces = QString(text).replace(blanks, QStringLiteral(" ")).split(QLatin1Char(' '));
    for (QString& piece : pieces)
        piece = toCapitalized(piece);
    return pieces.join(QLatin1Char(' '));
}

QString toTitleCase(const QString& text) {
    if (text.isEmpty())
        return text;
    // Empty pieces are dropped, so "  hello  world " becomes "Hello World".
    QStringList pieces = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString& piece : pieces)
        piece = toCapitalized(piece);
    return pieces.join(QLatin1Char(' '));
}

QString truncateString(const QString& text) {
    // Counted in characters, so a letter outside the basic plane is never cut in half.
    qsizetype index = 0;
    // Steps over at most 7 characters; afterwards index is the UTF-16 position just past the
    // seventh.
    for (int characters = 0; characters < 7 && index < text.size(); ++characters) {
        const bool pair = text.at(index).isHighSurrogate() && index + 1 < text.size() &&
                          text.at(index + 1).isLowSurrogate();
        index += pair ? 2 : 1;
    }
    // A text of 7 characters or fewer comes back unchanged; an 8-character text gives its first 7
    // and "...".
    if (index >= text.size())
        return text;
    return text.left(index) + QStringLiteral("...");
}

QString numberWords(qint64 number) {
    static const char* const ones[] = {"zero",    "one",     "two",       "three",    "four",
                                       "five",    "six",     "seven",     "eight",    "nine",
                                       "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                       "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static const char* const tens[] = {"",      "",      "twenty",  "thirty", "forty",
                                       "fifty", "sixty", "seventy", "eighty", "ninety"};
    static const char* const scales[] = {"",          " thousand",    " million",    " billion",
                                         " trillion", " quadrillion", " quintillion"};
    if (number == 0)
        return QStringLiteral("zero");
    // The magnitude as unsigned, so the most negative number has one too.
    quint64 rest = number < 0 ? quint64(0) - quint64(number) : quint64(number);
    // Words for 1–999, for example 123 gives "one hundred twenty-three"; 0 gives empty text.
    const auto belowThousand = [&](int n) {
        QStringList words;
        if (n >= 100) {
            words << QLatin1String(ones[n / 100]) + QStringLiteral(" hundred");
            n %= 100;
        }
        if (n >= 20) {
            QString word = QLatin1String(tens[n / 10]);
            if (n % 10)
                word += QLatin1Char('-') + QLatin1String(ones[n % 10]);
            words << word;
        } else if (n > 0) {
            words << QLatin1String(ones[n]);
        }
        return words.join(QLatin1Char(' '));
    };
    QStringList groups;
    // Takes groups of three digits from the lowest up and skips zero groups: 1,002,003 gives "one
    // million two thousand three" and 1,000,000 gives "one million".
    for (int scale = 0; rest > 0; ++scale, rest /= 1000) {
        const int group = int(rest % 1000);
        if (group)
            groups.prepend(belowThousand(group) + QLatin1String(scales[scale]));
    }
    return (number < 0 ? QStringLiteral("minus ") : QString()) + groups.join(QLatin1Char(' '));
}

QString serverDateTime(const QDateTime& dateTime, int microseconds) {
    QString text = dateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    // Values from 1 to 999 are appended as three more fraction digits, so 45 after ".123" gives
    // ".123045"; zero or an out-of-range value adds nothing.
    if (microseconds > 0 && microseconds < 1000)
        text += QStringLiteral("%1").arg(microseconds, 3, 10, QLatin1Char('0'));
    return text;
}

QString serverNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    // Microseconds since the epoch are split into whole milliseconds for QDateTime and the
    // leftover microseconds for serverDateTime.
    const auto sinceEpoch = duration_cast<microseconds>(now.time_since_epoch()).count();
    // fromMSecsSinceEpoch gives local time, so the text follows the machine's clock.
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(sinceEpoch / 1000);
    return serverDateTime(local, int(sinceEpoch % 1000));
}

QString utcMidnight(const QDate& date) {
    // The date is written from its own fields with a fixed time and "Z"; nothing is converted from
    // any zone.
    return date.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00.000Z");
}

QString dayMonthYear(const QDate& date) {
    // For example, 7 March 2025 gives "7/3/2025".
    return QStringLiteral("%1/%2/%3").arg(date.day()).arg(date.month()).arg(date.year());
}

} // namespace format
