#pragma once
// What selling a stay and changing one (extend, reschedule, move) share: reading what the desk
// sent, the rate's price for some nights, the room a stay may take, the answers naming the
// bookings in the way, the payment records of a split, and one way to write in the facility's
// turn that turns a lost race into the answer of a taken room.

#include "domain/availability.h"
#include "domain/result.h"
#include "domain/stays.h"
#include "store/database.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

class FacilityClock;

namespace selling {

/// "1", "3" or "3.0": a whole number of zero or more.
std::optional<int> wholeNumber(const QString& text);
/// "1 night", "3 nights".
QString nightsText(int count);

/// The "stayDuration" the desk sent is the number of nights of the stay.
std::optional<Refusal> durationRefused(const QString& text, const availability::Stay& stay);
/// The stay's check-out day is before the facility's today: it ended before it could be sold.
std::optional<Refusal> endedBeforeToday(const FacilityClock& clock, const availability::Stay& stay);
/// Nights × the rate's price, refused when it does not fit one amount.
Outcome<qint64> priceOf(qint64 priceCents, int nights);
/// The assignment the desk sent, "Auto-Assigned Room" when it sent none, or its refusal.
Outcome<QString> assignmentOf(const QString& text);

struct Room {
    qint64 id = 0;
    QString name;
    QString status;
    qint64 rateId = 0;
};
/// The room, if it is of the facility.
std::optional<Room> readRoom(Database& db, qint64 facilityId, qint64 roomId);

struct Rate {
    QString name;
    qint64 priceCents = 0;
    bool inService = true;
};
/// The rate, if it is of the facility.
std::optional<Rate> readRate(Database& db, qint64 facilityId, qint64 rateId);
/// A rate out of service is offered for no new stay, nor for new nights or rooms of a booking.
std::optional<Refusal> rateOutOfService(const std::optional<Rate>& rate);

/// The room may take a stay of the rate: it is the rate's and in service.
std::optional<Refusal> roomRefused(const std::optional<Room>& room, qint64 rateId,
                                   const QString& rateName);

/// The conflict answer: the full tickets in the way, then one element that sums them up.
QByteArray conflictList(Database& db, const FacilityClock& clock, qint64 facilityId,
                        const QList<qint64>& ids, const Room& room, const availability::Stay& stay);
/// A refusal of a change of room or nights that a booking of the room stands in the way of:
/// an extension by `extensionDays`, or (without them) a move to the room.
Refusal inTheWay(Database& db, const FacilityClock& clock, const QString& roomName, qint64 otherId,
                 const std::optional<int>& extensionDays = std::nullopt);

/// One payment record of `type` for each part of the split, paid or pending.
void insertPayments(Database& db, qint64 facilityId, qint64 bookingId, const QVariant& employeeId,
                    const QString& type, const QList<stays::Part>& parts, qint64 now);
/// "Cash TZS 100000.00, Debt TZS 35000.00 (pending)", or "nothing to pay".
QString splitText(const QList<stays::Part>& parts);

/// Runs `change` in one write transaction, in the facility's turn to book nights (see
/// Database::takeTurn). The database's rule that a room never holds two overlapping live stays
/// is what holds when two desks race: when it refuses the write, another desk took the room for
/// some of these nights between our look and our write, and the answer is `afterLostRace()`,
/// which names what is in the way now. It gives nothing when the change had not read enough to
/// say so; the refusal then goes up as it came.
template <typename Change, typename LostRace>
auto writeInTurn(Database& db, qint64 facilityId, Change&& change, LostRace&& afterLostRace)
    -> decltype(change()) {
    const auto turn = db.takeTurn(facilityId);
    try {
        return db.write(std::forward<Change>(change));
    } catch (const StoreError& e) {
        if (!e.isConflict())
            throw;
        if (auto answer = afterLostRace())
            return std::move(*answer);
        throw;
    }
}

} // namespace selling
