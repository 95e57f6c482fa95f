#pragma once
// Read-only views of a facility's bookings and money: the bookings of a day for the calendar
// panel, and the report of a day (revenue, bookings, expenses, rates and the last seven days).

#include "domain/accounts.h"
#include "domain/result.h"

#include <QJsonArray>

class Database;
class FacilityClock;

class Reports {
public:
    Reports(Database& db, const FacilityClock& clock);

    /// The full tickets whose stay covers the day meant by `dateText`, by start of stay.
    Outcome<JsonText> bookingsOfDay(const Actor& actor, const QString& dateText);

    /// The report of the day meant by `dateText`: {"revenues", "bookings", "expenses", "rates",
    /// "bookingsDaily", "highestBookingValueRate"}. The rules of each figure are in
    /// docs/server-api.md ("Reports").
    Outcome<JsonText> dayReport(const Actor& actor, const QString& dateText);

    /// The top of the rate chart's value axis for its largest figure (tens of shillings): the
    /// figure rounded up to the next value that the chart labels, at least 10 000.
    static double chartCeiling(double largestFigure);

private:
    Database& m_db;
    const FacilityClock& m_clock;
};
