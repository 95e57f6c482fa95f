#pragma once
// Read-only views of a facility's bookings and money for the front desk's panels.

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

private:
    Database& m_db;
    const FacilityClock& m_clock;
};
