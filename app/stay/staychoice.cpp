/*
 * Builds Stay values for the two ways of choosing a stay, plus the text helpers they share.
 * quickSingleNight starts at the given instant and sends both ends through wireDateTime. dateRange
 * starts at picked days and sends both ends through wireDay. Both fill the box texts through
 * dateText and checkoutTimeText. decimalText and parseDecimal turn prices to and from text, and
 * nightsLabel builds the nights text from a parsed count.
 */
#include "stay/staychoice.h"

#include "format/format.h"

#include <QCoreApplication>
#include <cmath>

namespace stay {

namespace {

QString atCheckIn() {
    return QCoreApplication::translate("Stay", "At Check-in");
}

} // namespace

Stay quickSingleNight(const QDateTime& now, const QString& checkoutTime, const QString& priceText,
                      AmStyle style, int microseconds) {
    Stay result;
    result.checkIn = now;
    result.checkInDateText = dateText(now.date());
    result.checkInTimeText = atCheckIn();
    // The same wall-clock time the next day: 24 hours, except across a clock change, where
    // adding 24 hours would move the check-out to another hour (or day) than the desk means.
    result.checkOut = now.time().hour() >= quickNightHour ? now.addDays(1) : now;
    result.checkOutDateText = dateText(result.checkOut.date());
    // Both ends carry the same microseconds value.
    result.checkInWire = wireDateTime(result.checkIn, microseconds);
    result.checkOutWire = wireDateTime(result.checkOut, microseconds);
    result.checkOutTimeText = checkoutTimeText(checkoutTime, style);
    // The night count is fixed at "1", and the price text is passed on unchanged rather than
    // reformatted.
    result.nightsText = QStringLiteral("1");
    result.priceText = priceText;
    return result;
}

Stay dateRange(const QDate& first, const QDate& last, const QString& checkoutTime,
               const QString& priceText, AmStyle style) {
    Stay result;
    // A later first day gives negative nights, and so a negative price; an invalid date gives 0
    // nights. Example: 5 to 8 March with "45000" gives 3 nights and "135000.0". An unreadable
    // price counts as 0 and gives "0.0".
    const qint64 nights = nightsBetween(first, last);
    const double price = parseDecimal(priceText).value_or(0.0);
    result.nightsText = QString::number(nights);
    result.priceText = decimalText(double(nights) * price);
    // startOfDay gives the instant kept in the Stay, while the wire text below is built from the
    // date alone.
    result.checkIn = first.startOfDay();
    result.checkInDateText = dateText(first);
    result.checkInTimeText = atCheckIn();
    result.checkOut = last.startOfDay();
    result.checkOutDateText = dateText(last);
    // Picked days are sent as their midnight, even on a day whose midnight a clock change skips.
    result.checkInWire = wireDay(first);
    result.checkOutWire = wireDay(last);
    result.checkOutTimeText = checkoutTimeText(checkoutTime, style);
    return result;
}

qint64 nightsBetween(const QDate& first, const QDate& last) {
    if (!first.isValid() || !last.isValid())
        return 0;
    return first.daysTo(last);
}

QString checkoutTimeText(const QString& checkoutTime, AmStyle style) {
    return checkoutTime + (style == AmStyle::Spaced ? QStringLiteral(" AM") : QStringLiteral("AM"));
}

QString dateText(const QDate& date) {
    return format::dayMonthYear(date);
}

QString wireDateTime(const QDateTime& dateTime, int microseconds) {
    return format::serverDateTime(dateTime, microseconds);
}

QString wireDay(const QDate& day) {
    // The time part is fixed text and takes no time zone into account.
    return day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00.000");
}

QString decimalText(double value) {
    // NaN and the infinities get fixed words before any arithmetic on them.
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    const double magnitude = std::abs(value);
    // 45000 is whole and below 1e21, so it is written with no decimals and then gets ".0". Whole
    // values from 1e21 up skip this branch and take the exponent form below.
    if (magnitude == std::trunc(magnitude) && magnitude < 1e21) {
        QString text = QString::number(value, 'f', 0) + QStringLiteral(".0");
        // Negative zero passes the whole-number test, and this branch makes it read "-0.0".
        if (value == 0 && std::signbit(value))
            text = QStringLiteral("-0.0");
        return text;
    }
    // For example, 0.5 reads "0.5". Values under 1e-6 take the exponent form.
    if (magnitude >= 1e-6 && magnitude < 1e21)
        return QString::number(value, 'f', QLocale::FloatingPointShortest);
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

std::optional<double> parseDecimal(const QVariant& value) {
    return format::toNumber(value);
}

QString nightsLabel(const QString& nightsText, const QString& singular) {
    // The count is shown as written ("1.0 Night"); its value picks the language's form.
    const auto nights = parseDecimal(nightsText);
    // "1" and "1.0" both give a count of 1. Whole values under 1e9 keep their own count, so the
    // int conversion fits. Fractions and unreadable text count as 2, and so take the plural form.
    const bool one = nights && *nights == 1.0;
    const bool whole = nights && *nights == std::trunc(*nights) && std::abs(*nights) < 1e9;
    const int count = one ? 1 : whole ? int(*nights) : 2;
    // One night of a room reads "1 Day".
    if (singular == QLatin1String("Day"))
        return QCoreApplication::translate("Stay", "%1 Nights", "a room's stay: 1 Day", count)
            .arg(nightsText);
    return QCoreApplication::translate("Stay", "%1 Nights", nullptr, count).arg(nightsText);
}

} // namespace stay
