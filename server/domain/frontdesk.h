#pragma once
// The front desk's work on bookings: the day's room counts, the rates with their free rooms, the
// list of bookings still to come, the search by booking code, the three status actions
// (check-in, check-out, cancel) and a booking's activities. The caller has checked that every
// id the request names is of the actor's facility.

#include "domain/accounts.h"
#include "domain/result.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

class Database;
class FacilityClock;

class FrontDesk {
public:
    /// How far ahead of the given day the list of bookings reaches (check-in day before it).
    static constexpr int kUpcomingDays = 366;

    FrontDesk(Database& db, const FacilityClock& clock);

    /// {"available", "booked"}: the facility's active rooms that no live booking holds for the
    /// current night, and those that one does.
    QJsonObject home(const Actor& actor);
    /// The facility's rates, each with "roomsData" {"availableRooms", "activeRooms"} counted as
    /// for `home`.
    QJsonArray rates(const Actor& actor);
    /// Full tickets whose stay has not ended before the day meant by `dateText`, canceled ones
    /// left out, by check-in day and then by creation.
    Outcome<JsonText> upcoming(const Actor& actor, const QString& dateText);
    /// The facility's ticket whose code is `code`, ignoring case.
    Outcome<QJsonObject> search(const Actor& actor, const QString& code);
    /// The booking's activities, oldest first.
    QJsonArray activities(const Actor& actor, qint64 bookingId);

    Outcome<QJsonObject> checkIn(const Actor& actor, qint64 bookingId);
    Outcome<QJsonObject> checkOut(const Actor& actor, qint64 bookingId);
    Outcome<QJsonObject> cancel(const Actor& actor, qint64 bookingId);

private:
    /// The rooms of the facility that a live booking holds for the current night: from now to
    /// the end of the facility's day (after midnight, the night to come).
    QSet<qint64> roomsHeldTonight(qint64 facilityId);
    void recordActivity(qint64 bookingId, qint64 employeeId, const QString& text, qint64 at);

    Database& m_db;
    const FacilityClock& m_clock;
};
