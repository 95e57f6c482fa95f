#pragma once
// Which room a stay may have. One rule decides it for the free rooms a desk is offered and for
// the sale, reschedule and move that follow ("booking/create", "booking/reschedule",
// "booking/change/room"), so that a room offered for a stay is a room each of them accepts for
// it: the stay is read into its nights and the span it holds its room for the same way, and a
// live booking is in the way under the same condition as the database's own rule on spans.

#include "domain/result.h"
#include "domain/stays.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QTime>
#include <utility>

class Database;
class FacilityClock;

namespace availability {

/// A stay as a desk sends it: its nights and the instant of check-in.
struct Stay {
    stays::Nights nights;
    qint64 checkIn = 0;
};

/// The stay between two date-time texts of a client, or the refusal of its dates.
Outcome<Stay> readStay(const FacilityClock& clock, const QString& startText,
                       const QString& endText);
/// The facility's check-out time (10:00 unless it says otherwise).
QTime facilityCheckout(Database& db, qint64 facilityId);
/// The instants [start, end) for which the stay holds its room at the facility.
std::pair<qint64, qint64> window(Database& db, const FacilityClock& clock, qint64 facilityId,
                                 const Stay& stay);
/// The live bookings of the room whose stays meet [start, end), other than `except`, by start.
QList<qint64> bookingsInTheWay(Database& db, qint64 facilityId, qint64 roomId, qint64 start,
                               qint64 end, qint64 except = 0);
/// The rooms of the facility that a live booking other than `except` holds within [start, end).
QSet<qint64> roomsTaken(Database& db, qint64 facilityId, qint64 start, qint64 end,
                        qint64 except = 0);

} // namespace availability
