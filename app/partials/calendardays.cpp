/*
 * Stateless date helpers for the QML month calendar and the date pickers: they build a month's
 * 42-cell grid, its heading and weekday names, and decide the tapped focus, weekends, today and
 * which months lie in the range from firstDay() to lastDay(). Months arrive counted from 0 and are
 * turned into Qt's months from 1 on entry.
 */
#include "calendardays.h"

#include <QLocale>
#include <QVariantMap>
#include <algorithm>

QDate CalendarDays::focusedDay(int year, int month0, int day, int shownYear, int shownMonth0) {
    const QDate shownFirst(shownYear, shownMonth0 + 1, 1);
    if (!shownFirst.isValid())
        return {};
    const QDate shownLast = shownFirst.addDays(shownFirst.daysInMonth() - 1);
    QDate tapped(year, month0 + 1, day);
    if (!tapped.isValid())
        return {};
    // A greyed cell snaps to the shown month's edge: with March shown, tapping February 27 gives
    // March 1 and tapping April 2 gives March 31.
    if (tapped < shownFirst)
        tapped = shownFirst;
    else if (tapped > shownLast)
        tapped = shownLast;
    // The result is then kept inside the whole calendar's range, so an edge month cannot focus a
    // day beyond it.
    return std::clamp(tapped, firstDay(), lastDay());
}

QDateTime CalendarDays::focusedMidnight(int year, int month0, int day, int shownYear,
                                        int shownMonth0) {
    return focusedDay(year, month0, day, shownYear, shownMonth0).startOfDay();
}

bool CalendarDays::offersMonth(int year, int month0) {
    const QDate first(year, month0 + 1, 1);
    // True when the month overlaps the range: its first day is not past lastDay() and the next
    // month's first day comes after firstDay().
    return first.isValid() && first <= lastDay() && first.addMonths(1) > firstDay();
}

bool CalendarDays::isWeekend(int year, int month0, int day) {
    // An invalid date has dayOfWeek() 0, so it counts as a weekday.
    const int weekday = QDate(year, month0 + 1, day).dayOfWeek();
    return weekday == Qt::Saturday || weekday == Qt::Sunday;
}

bool CalendarDays::isToday(int year, int month0, int day) {
    return QDate(year, month0 + 1, day) == QDate::currentDate();
}

QDate CalendarDays::lastPickableDay(const QDate& today) {
    // A leap day moved to a year without one lands on February 28, as QDate::addYears does.
    return today.addYears(pickingYearsAhead);
}

QDateTime CalendarDays::lastPickableMidnight() {
    return lastPickableDay(QDate::currentDate()).startOfDay();
}

QVariantList CalendarDays::monthCells(int year, int month0) {
    const QDate first(year, month0 + 1, 1);
    if (!first.isValid())
        return {};
    // Days from the Sunday before the 1st (a whole week when the 1st is a Sunday).
    int before = first.dayOfWeek() % 7;
    // dayOfWeek() runs from Monday 1 to Sunday 7, so the modulo counts the days since Sunday; a
    // Wednesday 1st starts the grid 3 days earlier and a Sunday 1st 7 days earlier.
    if (before == 0)
        before = 7;
    QVariantList cells;
    // Six weeks always hold the leading days (at most 7) plus the longest month (31).
    cells.reserve(42);
    QDate day = first.addDays(-before);
    for (int i = 0; i < 42; ++i, day = day.addDays(1)) {
        cells.append(QVariantMap{{QStringLiteral("year"), day.year()},
                                 {QStringLiteral("month"), day.month() - 1},
                                 {QStringLiteral("day"), day.day()}});
    }
    return cells;
}

namespace {

bool isSwahili(const QString& language) {
    return language.startsWith(QLatin1String("sw"));
}

QLocale localeOf(const QString& language) {
    // Any code not starting with "sw", an empty one included, falls back to US English.
    return isSwahili(language) ? QLocale(QLocale::Swahili, QLocale::Tanzania)
                               : QLocale(QLocale::English, QLocale::UnitedStates);
}

} // namespace

QString CalendarDays::monthTitle(int year, int month0, const QString& language) {
    return localeOf(language).standaloneMonthName(month0 + 1) + QLatin1Char(' ') +
           QString::number(year);
}

QStringList CalendarDays::weekdayNames(const QString& language) {
    // The locale data has only whole Swahili day names ("Jumapili"), too wide for a column of
    // the grid: these are the three-letter forms Tanzanian calendars print.
    if (isSwahili(language))
        return {QStringLiteral("Jpi"), QStringLiteral("Jtt"), QStringLiteral("Jnn"),
                QStringLiteral("Jtn"), QStringLiteral("Alh"), QStringLiteral("Iju"),
                QStringLiteral("Jmo")};
    const QLocale us = localeOf(language);
    QStringList names;
    // Qt numbers Sunday 7, so listing it first puts the column names in Sunday-first order.
    for (int weekday : {7, 1, 2, 3, 4, 5, 6})
        names << us.dayName(weekday, QLocale::ShortFormat);
    return names;
}
