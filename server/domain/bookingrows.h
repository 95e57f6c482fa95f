#pragma once
// The rows every part of the server shares about bookings, written once: the search over stays
// (bounded on both sides, so that an index by end of stay serves it), reading a booking with
// its room, and adding its payment and activity records. The front desk, selling, the reports,
// the records and the demo seeding all go through here.

#include "domain/result.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

class Database;
class FacilityClock;

namespace bookingrows {

/// The statuses of a live booking, one that holds its room: a condition on `status`.
QString isLive();

/// The facility's longest stay as a subquery (binds :f), so that a search over stays can be
/// bounded on both sides: a stay that ends after `from` and meets [from, to) ends by `to` plus
/// this length.
QString longestStay();

/// Stays that hold their room at some instant of [from, to): they end after `from` and begin
/// before `to`. `from` and `to` are placeholders (":from"); binds :f as well.
QString holdsWithin(const QString& from, const QString& to);
/// Stays that meet [from, to) as the database's rule on spans sees them: as `holdsWithin`, and
/// a stay without length that lies within [from, to) as well. Binds :f as well.
QString meetsWithin(const QString& from, const QString& to);
/// Stays that hold their room at the instant `at` (a placeholder). Binds :f as well.
QString holdsAt(const QString& at);

/// "Occupied" (a checked-in stay now), "Booked for today" (another live stay now) for each of
/// `roomIds` that has a live stay now; one query for all of them.
QHash<qint64, QString> roomsHeldNow(Database& db, const FacilityClock& clock, qint64 facilityId,
                                    const QList<qint64>& roomIds);

/// What the changes of a booking read of it.
struct Booking {
    QString identity{};
    QString status{};
    qint64 roomId = 0;
    QString roomName{};
    qint64 rateId = 0;
    qint64 customerId = 0;
    qint64 stayStart = 0;
    qint64 stayEnd = 0;
    int stayDuration = 0;
    qint64 totalCents = 0;
    qint64 chargeCents = 0;
};

/// The booking with its room's name, if it is of the facility.
std::optional<Booking> read(Database& db, qint64 facilityId, qint64 bookingId);
/// The refusal of a booking id that is not of the actor's facility.
Refusal notFound();

/// The rate as its bookings keep it: the rate's record as JSON text at the time of the sale.
QString rateSnapshot(Database& db, const FacilityClock& clock, qint64 facilityId, qint64 rateId);

/// One payment record of a booking.
struct Payment {
    qint64 facilityId = 0;
    qint64 bookingId = 0;
    QVariant employeeId{}; ///< null for a booking made online
    QString identity{};    ///< its "PAY-" code
    QString type{};        ///< "Room Charge", "Stay Extension", ...
    QString channel{};     ///< "Cash", "Mobile Money", "Card", "Debt", "Refund"
    qint64 cents = 0;
    QString status{}; ///< "Paid", "Pending", ...
    QString response{};
    qint64 createdAt = 0;
    QVariant paidAt{}; ///< null unless paid
};
void insertPayment(Database& db, const Payment& payment);

/// Adds a line to the booking's activities; `employeeId` is null for what no employee did.
void insertActivity(Database& db, qint64 bookingId, const QVariant& employeeId, const QString& text,
                    qint64 at);

/// The refusal of a day or date-time text that the clock cannot read.
Refusal dateNotUnderstood(const QString& text);

} // namespace bookingrows
