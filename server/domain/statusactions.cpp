// The three status actions of the front desk. Each runs in one write transaction: it reads the
// booking, refuses with a plain message (and changes nothing) when the status rules do not allow
// the action, else changes the status, records the activity under the acting employee and
// answers with the whole changed ticket.

#include "domain/bookingrows.h"
#include "domain/clock.h"
#include "domain/debts.h"
#include "domain/frontdesk.h"
#include "domain/records.h"
#include "store/database.h"

#include <QLocale>

namespace {

using Booking = bookingrows::Booking;
using bookingrows::notFound;

// Builds the 409 refusal that all three refusal helpers use, naming the booking's identity and the
// word for its current status, so the desk sees why the action was refused.
Refusal conflict(TextId id, const Booking& b) {
    return {409, Message(id, {b.identity, texts::statusWord(b.status)})};
}

// Pending and held are the statuses before arrival. Check-in and cancel are allowed only from
// these two, and check-out refuses both with NotCheckedInYet.
bool awaitsArrival(const QString& status) {
    return status == u"pending" || status == u"held";
}

// Called only once the status is known not to be pending or held. The three known statuses get
// their own message, and any other status falls through to CheckInWrongStatus.
Refusal checkInRefused(const Booking& b) {
    if (b.status == u"checked-in")
        return conflict(TextId::AlreadyCheckedIn, b);
    if (b.status == u"checked-out")
        return conflict(TextId::CheckInAfterCheckOut, b);
    if (b.status == u"canceled")
        return conflict(TextId::CheckInCanceled, b);
    return conflict(TextId::CheckInWrongStatus, b);
}

// Called only when the status is not checked-in. A booking still awaiting arrival is told it has
// not been checked in yet, rather than given the generic wrong-status message.
Refusal checkOutRefused(const Booking& b) {
    if (awaitsArrival(b.status))
        return conflict(TextId::NotCheckedInYet, b);
    if (b.status == u"checked-out")
        return conflict(TextId::AlreadyCheckedOut, b);
    if (b.status == u"canceled")
        return conflict(TextId::CheckOutCanceled, b);
    return conflict(TextId::CheckOutWrongStatus, b);
}

// Called only when the status is not pending or held. A status outside the three named ones gets
// CancelWrongStatus.
Refusal cancelRefused(const Booking& b) {
    if (b.status == u"checked-in")
        return conflict(TextId::CancelCheckedIn, b);
    if (b.status == u"checked-out")
        return conflict(TextId::CancelCheckedOut, b);
    if (b.status == u"canceled")
        return conflict(TextId::AlreadyCanceled, b);
    return conflict(TextId::CancelWrongStatus, b);
}

/// The message for a second guest in an occupied room; also what a lost race is answered with.
Refusal roomOccupied(const QString& roomName, const QString& otherIdentity) {
    // Answers 409 with the room's name and the identity of the booking that holds it.
    return {409, Message(TextId::RoomOccupied, {roomName, otherIdentity})};
}

} // namespace

// The whole transaction sits inside try, so a duplicate-key failure raised by the write can be
// answered as an occupied room instead of escaping as a store error.
Outcome<QJsonObject> FrontDesk::checkIn(const Actor& actor, qint64 bookingId) {
    try {
        return m_db.write([&]() -> Outcome<QJsonObject> {
            // The read is scoped to the actor's facility, so a booking of another facility is
            // answered as not found.
            const auto booking = bookingrows::read(m_db, actor.facilityId, bookingId);
            if (!booking)
                return notFound();
            if (!awaitsArrival(booking->status))
                return checkInRefused(*booking);
            // One instant serves both date checks, both timestamps in the update and the activity
            // line, so they all agree.
            const qint64 now = m_clock.nowMs();
            const QDate firstDay = m_clock.toLocal(booking->stayStart).date();
            // The comparison uses calendar dates in facility time, not instants. A stay starting
            // tomorrow is refused even if it is only minutes away, and one starting later today is
            // accepted.
            if (m_clock.toLocal(now).date() < firstDay)
                return Refusal{409,
                               Message(TextId::CheckInTooEarly,
                                       {booking->identity,
                                        QLocale(QLocale::English, QLocale::UnitedStates)
                                            .toString(firstDay, QStringLiteral("MMM d, yyyy"))})};
            // A stay whose time is over cannot begin: its guest would hold the room (one guest
            // per room) from tonight's.
            if (booking->stayEnd <= now) {
                const QDateTime end = m_clock.toLocal(booking->stayEnd);
                return Refusal{409,
                               Message(TextId::CheckInAfterEnd,
                                       {booking->identity,
                                        QLocale(QLocale::English, QLocale::UnitedStates)
                                            .toString(end.date(), QStringLiteral("MMM d, yyyy")),
                                        end.time().toString(QStringLiteral("HH:mm"))})};
            }
            {
                // The booking being checked in is pending or held, so this query cannot find the
                // booking itself. Any row it returns is another guest already in the room.
                Sql other(m_db, QStringLiteral("SELECT identity FROM bookings WHERE room_id = :r "
                                               "AND status = 'checked-in'"));
                other.bind(QStringLiteral(":r"), booking->roomId).exec();
                if (other.next())
                    return roomOccupied(booking->roomName, other.value(0).toString());
            }
            // checked_out_at is cleared so that the row holds only the times of this check-in.
            Sql(m_db, QStringLiteral("UPDATE bookings SET status = 'checked-in', checked_in_at = "
                                     ":now, checked_out_at = NULL, updated_at = :now WHERE id = "
                                     ":id"))
                .bind(QStringLiteral(":now"), now)
                .bind(QStringLiteral(":id"), bookingId)
                .exec();
            bookingrows::insertActivity(
                m_db, bookingId, actor.employeeId,
                QStringLiteral("Guest checked in to room %1.").arg(booking->roomName), now);
            // The ticket is read inside the same transaction after the update, so it shows the new
            // status and the new activity.
            return records::ticket(m_db, m_clock, actor.facilityId, bookingId);
        });
    } catch (const StoreError& e) {
        // Another process checked a guest in to the room between our look and our write; the
        // database's one-guest-per-room index refused ours. That guest is in now.
        if (!e.isDuplicate())
            throw;
        // This runs after the transaction has failed, so the booking is read again. If it is gone,
        // the original store error is rethrown rather than answered.
        const auto booking = bookingrows::read(m_db, actor.facilityId, bookingId);
        if (!booking)
            throw;
        // The same occupant query as inside the transaction. If that guest has already left again,
        // "?" stands in for their identity.
        Sql other(m_db, QStringLiteral("SELECT identity FROM bookings WHERE room_id = :r AND "
                                       "status = 'checked-in'"));
        other.bind(QStringLiteral(":r"), booking->roomId).exec();
        return roomOccupied(booking->roomName,
                            other.next() ? other.value(0).toString() : QStringLiteral("?"));
    }
}

// Unlike checkIn there is no catch here, so a store error propagates to the caller. checked_in_at
// stays on the row.
Outcome<QJsonObject> FrontDesk::checkOut(const Actor& actor, qint64 bookingId) {
    return m_db.write([&]() -> Outcome<QJsonObject> {
        const auto booking = bookingrows::read(m_db, actor.facilityId, bookingId);
        if (!booking)
            return notFound();
        if (booking->status != u"checked-in")
            return checkOutRefused(*booking);
        const qint64 now = m_clock.nowMs();
        Sql(m_db, QStringLiteral("UPDATE bookings SET status = 'checked-out', checked_out_at = "
                                 ":now, updated_at = :now WHERE id = :id"))
            .bind(QStringLiteral(":now"), now)
            .bind(QStringLiteral(":id"), bookingId)
            .exec();
        bookingrows::insertActivity(
            m_db, bookingId, actor.employeeId,
            QStringLiteral("Guest checked out of room %1.").arg(booking->roomName), now);
        return records::ticket(m_db, m_clock, actor.facilityId, bookingId);
    });
}

// Only bookings still awaiting arrival can be canceled. Room and dates stay as they were; only the
// status and updated_at change.
Outcome<QJsonObject> FrontDesk::cancel(const Actor& actor, qint64 bookingId) {
    return m_db.write([&]() -> Outcome<QJsonObject> {
        const auto booking = bookingrows::read(m_db, actor.facilityId, bookingId);
        if (!booking)
            return notFound();
        if (!awaitsArrival(booking->status))
            return cancelRefused(*booking);
        const qint64 now = m_clock.nowMs();
        Sql(m_db, QStringLiteral("UPDATE bookings SET status = 'canceled', updated_at = :now WHERE "
                                 "id = :id"))
            .bind(QStringLiteral(":now"), now)
            .bind(QStringLiteral(":id"), bookingId)
            .exec();
        bookingrows::insertActivity(m_db, bookingId, actor.employeeId,
                                    QStringLiteral("Booking canceled."), now);
        // Nothing is owed for a canceled stay: its debts end, and what was paid is due back.
        const debts::Settlement settled =
            debts::settle(m_db, actor.facilityId, bookingId, actor.employeeId, 0, QString(),
                          QStringLiteral("since the booking was canceled"), now);
        // Each settlement line is inserted after the "Booking canceled." line, and all of them
        // carry the same time.
        for (const QString& activity : settled.activities)
            bookingrows::insertActivity(m_db, bookingId, actor.employeeId, activity, now);
        // Like the other actions, this answers with the full ticket, which now includes the
        // settlement's changes.
        return records::ticket(m_db, m_clock, actor.facilityId, bookingId);
    });
}
