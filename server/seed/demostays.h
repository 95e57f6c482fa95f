#pragma once
// The demo facility's bookings: two weeks of stays behind each room, the guests in house,
// arrivals and departures of the seeding day, bookings to come (one room's calendar full over
// this month and the next), with their payments, debts and activities.

#include <QList>
#include <QString>
#include <utility>

class Database;
class FacilityClock;
class QRandomGenerator;

namespace demostays {

struct Room {
    qint64 id;
    qint64 rateId;
    QString name;
};

/// What the bookings are made in: the facility as seeded so far.
struct Facility {
    qint64 id = 0;
    qint64 now = 0;                         ///< the seeding instant
    QList<qint64> staff;                    ///< active employees, the owner first
    QList<std::pair<qint64, qint64>> rates; ///< id and price in cents
    QList<Room> rooms;                      ///< rooms in service, in the order they were added
};

/// Adds the bookings inside the caller's transaction, drawing every choice from `rng`; their
/// number.
int seed(Database& db, const FacilityClock& clock, const Facility& facility, QRandomGenerator& rng);

} // namespace demostays
