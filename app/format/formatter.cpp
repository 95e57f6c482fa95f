/*
 * The Format methods that QML calls: each turns its QVariant argument into text with valueText, or
 * into a number with toNumber, and passes it to the matching function in format.cpp.
 */
#include "format/formatter.h"

#include "format/format.h"

#include <cmath>

using namespace format;

QString Formatter::fc(const QVariant& amount) const {
    return format::fc(amount);
}

// A date that arrives as a number or another type goes through valueText first, so a failed parse
// returns that text.
QString Formatter::md(const QVariant& dateTime) const {
    return format::md(valueText(dateTime));
}

QString Formatter::mdTime(const QVariant& dateTime) const {
    return format::mdTime(valueText(dateTime));
}

QString Formatter::mdDayMonth(const QVariant& dateTime) const {
    return format::mdDayMonth(valueText(dateTime));
}

QString Formatter::toCapitalized(const QVariant& text) const {
    return format::toCapitalized(valueText(text));
}

QString Formatter::toTitleCaseExtension(const QVariant& text) const {
    return format::toTitleCaseExtension(valueText(text));
}

QString Formatter::toTitleCase(const QVariant& text) const {
    return format::toTitleCase(valueText(text));
}

QString Formatter::truncateString(const QVariant& text) const {
    return format::truncateString(valueText(text));
}

QString Formatter::numberWords(const QVariant& number) const {
    const std::optional<double> value = toNumber(number);
    // Only whole numbers within qint64's range reach numberWords: 12.5, "abc" and 1e19 come back
    // as their text, while "42" gives "forty-two".
    if (!value || *value != std::trunc(*value) || std::fabs(*value) > 9.2e18)
        return valueText(number);
    return format::numberWords(qint64(*value));
}

QString Formatter::text(const QVariant& value) const {
    return valueText(value);
}

QString Formatter::dayMonthYear(const QDate& date) const {
    return format::dayMonthYear(date);
}
