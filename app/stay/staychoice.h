// How a stay is chosen for a booking and for a reschedule: the quick single night until the
// next check-out time, or a range of picked days; the texts the stay box shows and the texts
// sent to the server. Plain functions, so the hour boundary and the day counts are tested
// with any clock.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

namespace stay {

/// How the check-out time is followed by its marker: "10:00 AM" on the booking form,
/// "10:00AM" on the reschedule sheet.
enum class AmStyle { Spaced, Joined };

/// A chosen stay: the two instants sent to the server and the texts of the stay box.
struct Stay {
    QDateTime checkIn;
    QDateTime checkOut;
    QString checkInWire;  ///< "stayStartDate" as sent
    QString checkOutWire; ///< "stayEndDate" as sent
    QString checkInDateText;
    QString checkInTimeText; ///< always "At Check-in"
    QString checkOutDateText;
    QString checkOutTimeText;
    QString priceText;  ///< the stay's price as text
    QString nightsText; ///< a whole number, sent as "stayDuration"
};

/// The hour from which a quick night ends the next day; before it, the night just ending is sold.
constexpr int quickNightHour = 10;

/// The quick single night bought at `now` (`microseconds` below its milliseconds): from 10:00
/// on, check-out is the same time the next day; before 10:00, check-out is `now` itself. One
/// night at the rate's price text as received.
Stay quickSingleNight(const QDateTime& now, const QString& checkoutTime, const QString& priceText,
                      AmStyle style, int microseconds = 0);
/// A stay from the first to the last picked day (both at local midnight): the calendar-day
/// difference in nights (0 for the same day) at nights × the rate's price.
Stay dateRange(const QDate& first, const QDate& last, const QString& checkoutTime,
               const QString& priceText, AmStyle style);

/// Whole calendar days from `first` to `last` (negative when `last` is earlier).
qint64 nightsBetween(const QDate& first, const QDate& last);
/// The check-out time followed by "AM", with or without a blank.
QString checkoutTimeText(const QString& checkoutTime, AmStyle style);
/// A date as the stay box shows it: day/month/year without leading zeros (5/3/2024).
QString dateText(const QDate& date);
/// An instant as the server reads it: "2024-03-05 14:07:09.123" (+ microseconds when not zero).
QString wireDateTime(const QDateTime& dateTime, int microseconds = 0);
/// A picked day as the server reads it: "2024-03-05 00:00:00.000".
QString wireDay(const QDate& day);

/// The default text of a double: whole values keep one decimal ("45000.0"), others are written
/// in the fewest digits that read back to the same number ("0.5", "0.30000000000000004").
QString decimalText(double value);
/// A number from a number or a numeric text (blanks around it allowed); nullopt otherwise.
std::optional<double> parseDecimal(const QVariant& value);
/// The nights text followed by " <singular>" when it reads as exactly 1, else by " Nights".
QString nightsLabel(const QString& nightsText, const QString& singular);

} // namespace stay
