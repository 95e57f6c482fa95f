#pragma once

// Day rules of the month calendar card: which day a tap focuses and which days are the
// weekend. Months are counted from 0, as the calendar grid of Qt Quick Controls counts them.

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class CalendarDays : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    static QDate firstDay() { return QDate(1972, 1, 1); }
    static QDate lastDay() { return QDate(2072, 1, 1); }

    /// How far ahead of today the date pickers reach (stays, reschedules, reports, expenses).
    static constexpr int pickingYearsAhead = 5;
    /// The last day a date picker offers: `today` moved `pickingYearsAhead` years on.
    static QDate lastPickableDay(const QDate& today);
    /// lastPickableDay() of the device's date, at local midnight (as the pickers take days).
    Q_INVOKABLE static QDateTime lastPickableMidnight();

    /// The day focused after a tap on (year, month0, day) while (shownYear, shownMonth0) is
    /// shown: the tapped day itself inside the shown month; for a greyed day of the month before
    /// or after, the first or last day of the shown month. Always inside the offered range.
    static QDate focusedDay(int year, int month0, int day, int shownYear, int shownMonth0);
    /// focusedDay() at local midnight: a date-time crosses into QML without a time-zone shift.
    Q_INVOKABLE static QDateTime focusedMidnight(int year, int month0, int day, int shownYear,
                                                 int shownMonth0);
    /// Whether any day of the month lies inside the offered range.
    Q_INVOKABLE static bool offersMonth(int year, int month0);
    /// Saturday or Sunday.
    Q_INVOKABLE static bool isWeekend(int year, int month0, int day);
    /// Today's date on the device clock, as (year, month0, day) for the grid's comparison.
    Q_INVOKABLE static bool isToday(int year, int month0, int day);

    /// The 42 days of a month's grid, six weeks from Sunday, as {year, month (from 0), day}:
    /// the month's days between greyed days of the months around it. A month that starts on a
    /// Sunday opens with the whole week before it, so every month shows days of the one before.
    Q_INVOKABLE static QVariantList monthCells(int year, int month0);
    /// The month's heading in `language` ("en", "sw"): "March 2025", "Machi 2025". Views pass
    /// App.language.code, so the heading follows a change of language.
    Q_INVOKABLE static QString monthTitle(int year, int month0, const QString& language = {});
    /// The weekday names over the grid, from Sunday: "Sun" to "Sat", "Jpi" to "Jmo".
    Q_INVOKABLE static QStringList weekdayNames(const QString& language = {});
};
