// The changes of a booking sold: its stay extended by some days, rescheduled to other nights
// (and perhaps another room of its rate), or moved to another room. Each runs in one write
// transaction in the facility's turn; a lost race is answered like any other taken room.

#include "domain/availability.h"
#include "domain/bookingrows.h"
#include "domain/clock.h"
#include "domain/debts.h"
#include "domain/frontdesk.h"
#include "domain/records.h"
#include "domain/sellingrules.h"
#include "domain/stays.h"
#include "store/database.h"
#include "store/money.h"

using availability::bookingsInTheWay;
using availability::Stay;
using namespace selling;

// The day count is checked before any transaction. booking and newEnd live outside the work lambda
// so the lost-race lambda can reuse what the work had read.
Outcome<QJsonObject> FrontDesk::extend(const Actor& actor, qint64 bookingId,
                                       const QString& daysText, const QString& paymentType) {
    // The echoed text is cut to 20 characters so a long input cannot swell the message.
    const auto days = wholeNumber(daysText);
    if (!days || *days < 1)
        return Refusal{400, Message(TextId::DaysNotWhole, {daysText.left(20)})};
    std::optional<bookingrows::Booking> booking;
    qint64 newEnd = 0;
    // writeInTurn takes the work and a second lambda for a failed write. That lambda yields
    // nullopt when the booking was never read, leaving the outcome to writeInTurn.
    return writeInTurn(
        m_db, actor.facilityId,
        [&]() -> Outcome<QJsonObject> {
            booking = bookingrows::read(m_db, actor.facilityId, bookingId);
            if (!booking)
                return bookingrows::notFound();
            // Only a guest who is in the house can have the stay extended.
            if (booking->status != u"checked-in")
                return Refusal{409,
                               Message(TextId::ExtendWrongStatus,
                                       {booking->identity, texts::statusWord(booking->status)})};
            // The limit applies to the stay's total nights after the extension, not just to the
            // added days.
            if (booking->stayDuration + *days > stays::kMaxNights)
                return Refusal{400,
                               Message(TextId::AtMostNights, {QString::number(stays::kMaxNights)})};
            // When the rate cannot be read, priceOf is asked for a price of 0 cents per night.
            const auto rate = readRate(m_db, actor.facilityId, booking->rateId);
            const Outcome<qint64> price = priceOf(rate ? rate->priceCents : 0, *days);
            if (const Refusal* refusal = std::get_if<Refusal>(&price))
                return *refusal;
            const qint64 amount = std::get<qint64>(price);
            // money::add yields nothing on overflow. Both the new charge and the new total must
            // exist and lie within the bound, or nothing changes.
            const auto newCharge = money::add(booking->chargeCents, amount);
            const auto newTotal = money::add(booking->totalCents, amount);
            if (!newCharge || !newTotal || !money::withinBound(*newCharge) ||
                !money::withinBound(*newTotal))
                return Refusal{
                    400, Message(TextId::ChargeAboveBound, {money::format(money::kMaxCents)})};
            // The split must add up to exactly the extension's amount, not the whole charge. For
            // an amount of 90000 cents, 50000 in cash plus 40000 by mobile is accepted.
            const auto split = stays::parseSplit(paymentType, amount);
            if (const Refusal* refusal = std::get_if<Refusal>(&split))
                return *refusal;
            const QDateTime end = m_clock.toLocal(booking->stayEnd);
            // The end keeps its local time of day and moves by whole calendar days. An end at
            // 10:00 extended by 2 days ends at 10:00 two days later in facility time.
            newEnd = m_clock.msAt(end.date().addDays(*days), end.time());
            // Only the added window, from the old end to the new end, is checked for other
            // bookings, and this booking itself is excluded.
            const QList<qint64> ids = bookingsInTheWay(m_db, actor.facilityId, booking->roomId,
                                                       booking->stayEnd, newEnd, bookingId);
            if (!ids.isEmpty())
                return inTheWay(m_db, m_clock, booking->roomName, ids.first(), *days);
            const qint64 now = m_clock.nowMs();
            // The increments are relative, so total and charge grow by the same amount and any gap
            // between them (an earlier discount) is kept.
            Sql(m_db, QStringLiteral("UPDATE bookings SET stay_end = :end, stay_duration = "
                                     "stay_duration + :days, total_cost_cents = total_cost_cents "
                                     "+ :amount, charge_cents = charge_cents + :amount, "
                                     "updated_at = :now WHERE id = :id"))
                .bind(QStringLiteral(":end"), newEnd)
                .bind(QStringLiteral(":days"), *days)
                .bind(QStringLiteral(":amount"), amount)
                .bind(QStringLiteral(":now"), now)
                .bind(QStringLiteral(":id"), bookingId)
                .exec();
            // parts holds only the methods with a non-zero amount.
            const QList<stays::Part>& parts = std::get<QList<stays::Part>>(split);
            insertPayments(m_db, actor.facilityId, bookingId, actor.employeeId,
                           QStringLiteral("Stay Extension"), parts, now);
            bookingrows::insertActivity(
                m_db, bookingId, actor.employeeId,
                QStringLiteral("Stay extended by %1 to %2, TZS %3. Payment: %4.")
                    .arg(*days == 1 ? QStringLiteral("1 day")
                                    : QStringLiteral("%1 days").arg(*days),
                         stays::shortDay(m_clock.toLocal(newEnd).date()), money::format(amount),
                         splitText(parts)),
                now);
            return records::ticket(m_db, m_clock, actor.facilityId, bookingId);
        },
        [&]() -> std::optional<Outcome<QJsonObject>> {
            if (!booking)
                return std::nullopt;
            // The conflict search is run again. If no booking is found, 0 is passed to inTheWay in
            // place of a booking id.
            const QList<qint64> ids = bookingsInTheWay(m_db, actor.facilityId, booking->roomId,
                                                       booking->stayEnd, newEnd, bookingId);
            return inTheWay(m_db, m_clock, booking->roomName, ids.isEmpty() ? 0 : ids.first(),
                            *days);
        });
}

// Assignment, dates, night count and the end-before-today rule are all checked before the
// transaction. Each of them needs only the request and the clock.
Outcome<StayAnswer> FrontDesk::reschedule(const Actor& actor, const NewSchedule& n) {
    const Outcome<QString> assigned = assignmentOf(n.assignment);
    if (const Refusal* refusal = std::get_if<Refusal>(&assigned))
        return *refusal;
    const QString assignment = std::get<QString>(assigned);
    const Outcome<Stay> stayOutcome = availability::readStay(m_clock, n.stayStart, n.stayEnd);
    if (const Refusal* refusal = std::get_if<Refusal>(&stayOutcome))
        return *refusal;
    const Stay stay = std::get<Stay>(stayOutcome);
    if (const auto refusal = durationRefused(n.stayDuration, stay))
        return *refusal;
    if (const auto refusal = endedBeforeToday(m_clock, stay))
        return *refusal;

    // room is shared with the lost-race lambda, which needs it to name the conflicts.
    std::optional<Room> room;
    return writeInTurn(
        m_db, actor.facilityId,
        [&]() -> Outcome<StayAnswer> {
            const auto booking = bookingrows::read(m_db, actor.facilityId, n.bookingId);
            if (!booking)
                return bookingrows::notFound();
            if (booking->status != u"pending" && booking->status != u"held")
                return Refusal{409,
                               Message(TextId::RescheduleWrongStatus,
                                       {booking->identity, texts::statusWord(booking->status)})};
            // A blank customer id skips the check. Otherwise, after trimming, it must equal the
            // booking's customer id written as a number.
            if (!n.customerId.trimmed().isEmpty() &&
                n.customerId.trimmed() != QString::number(booking->customerId))
                return Refusal{400, Message(TextId::GuestNotOfBooking, {booking->identity})};
            const auto rate = readRate(m_db, actor.facilityId, booking->rateId);
            if (const auto refusal = rateOutOfService(rate))
                return *refusal;
            const QString rateName = rate ? rate->name : QString();
            // The room is read within the facility, and roomRefused checks it against the
            // booking's rate.
            room = readRoom(m_db, actor.facilityId, n.roomId);
            if (const auto refusal = roomRefused(room, booking->rateId, rateName))
                return *refusal;
            // The same start and end pair serves both the conflict check and the update, so what
            // was checked is what gets stored.
            const auto [start, end] = availability::window(m_db, m_clock, actor.facilityId, stay);
            const QList<qint64> ids =
                bookingsInTheWay(m_db, actor.facilityId, room->id, start, end, n.bookingId);
            // Conflicts are not a refusal. They come back as an answer with an empty ticket and a
            // list of the bookings in the way.
            if (!ids.isEmpty())
                return StayAnswer{{},
                                  conflictList(m_db, m_clock, actor.facilityId, ids, *room, stay)};

            // The price is worked out afresh from the rate for the new night count.
            const Outcome<qint64> price = priceOf(rate ? rate->priceCents : 0, stay.nights.count);
            if (const Refusal* refusal = std::get_if<Refusal>(&price))
                return *refusal;
            const qint64 charge = std::get<qint64>(price);
            const qint64 now = m_clock.nowMs();
            // Total and charge are both set to the new price, the rate snapshot is taken again,
            // and the room, dates and assignment are all replaced at once.
            Sql(m_db, QStringLiteral("UPDATE bookings SET room_id = :room, stay_start = :start, "
                                     "stay_end = :end, stay_duration = :n, total_cost_cents = "
                                     ":charge, charge_cents = :charge, rate_snapshot = :snap, "
                                     "assignment = :assign, updated_at = :now WHERE id = :id"))
                .bind(QStringLiteral(":room"), room->id)
                .bind(QStringLiteral(":start"), start)
                .bind(QStringLiteral(":end"), end)
                .bind(QStringLiteral(":n"), stay.nights.count)
                .bind(QStringLiteral(":charge"), charge)
                .bind(QStringLiteral(":snap"),
                      bookingrows::rateSnapshot(m_db, m_clock, actor.facilityId, booking->rateId))
                .bind(QStringLiteral(":assign"), assignment)
                .bind(QStringLiteral(":now"), now)
                .bind(QStringLiteral(":id"), n.bookingId)
                .exec();
            QString text = QStringLiteral("Rescheduled to room %1: %2 from %3 to %4 at the rate's "
                                          "price, TZS %5 (before: room %6, %7 from %8, TZS %9).")
                               .arg(room->name, nightsText(stay.nights.count),
                                    stays::shortDay(stay.nights.first),
                                    stays::shortDay(stay.nights.first.addDays(stay.nights.count)),
                                    money::format(charge), booking->roomName,
                                    nightsText(booking->stayDuration),
                                    stays::shortDay(m_clock.toLocal(booking->stayStart).date()),
                                    money::format(booking->chargeCents));
            // A charge below the total marks an earlier discount, and the line notes that it is
            // lost.
            if (booking->chargeCents < booking->totalCents)
                text += QStringLiteral(" The earlier discount does not carry over.");
            // The open debts follow the new charge: a shortfall is to be collected, a debt no
            // longer owed is canceled, money paid above the charge is due back to the guest.
            const debts::Settlement settled = debts::settle(
                m_db, actor.facilityId, n.bookingId, actor.employeeId, charge,
                QStringLiteral("Reschedule Difference"), QStringLiteral("after rescheduling"), now);
            // Only a positive shortfall is mentioned in the main line; the settlement's own lines
            // follow it.
            if (settled.addedCents > 0)
                text += QStringLiteral(" TZS %1 more is to be collected.")
                            .arg(money::format(settled.addedCents));
            bookingrows::insertActivity(m_db, n.bookingId, actor.employeeId, text, now);
            for (const QString& activity : settled.activities)
                bookingrows::insertActivity(m_db, n.bookingId, actor.employeeId, activity, now);
            // The ticket is read after all inserts, inside the transaction.
            return StayAnswer{records::ticket(m_db, m_clock, actor.facilityId, n.bookingId), {}};
        },
        [&]() -> std::optional<Outcome<StayAnswer>> {
            // nullopt when the failure came before the room was read.
            if (!room)
                return std::nullopt;
            const auto [start, end] = availability::window(m_db, m_clock, actor.facilityId, stay);
            return StayAnswer{{},
                              conflictList(m_db, m_clock, actor.facilityId,
                                           bookingsInTheWay(m_db, actor.facilityId, room->id, start,
                                                            end, n.bookingId),
                                           *room, stay)};
        });
}

// A move keeps the dates, the price and the rate; only the room and the assignment change.
Outcome<QJsonObject> FrontDesk::moveRoom(const Actor& actor, qint64 bookingId, qint64 roomId) {
    std::optional<bookingrows::Booking> booking;
    std::optional<Room> room;
    return writeInTurn(
        m_db, actor.facilityId,
        [&]() -> Outcome<QJsonObject> {
            booking = bookingrows::read(m_db, actor.facilityId, bookingId);
            if (!booking)
                return bookingrows::notFound();
            const bool inHouse = booking->status == u"checked-in";
            if (!inHouse && booking->status != u"pending" && booking->status != u"held")
                return Refusal{409,
                               Message(TextId::MoveWrongStatus,
                                       {booking->identity, texts::statusWord(booking->status)})};
            const auto rate = readRate(m_db, actor.facilityId, booking->rateId);
            if (const auto refusal = rateOutOfService(rate))
                return *refusal;
            room = readRoom(m_db, actor.facilityId, roomId);
            if (const auto refusal = roomRefused(room, booking->rateId, rate ? rate->name : ""))
                return *refusal;
            // Moving to the room the booking already holds is refused rather than treated as doing
            // nothing.
            if (room->id == booking->roomId)
                return Refusal{409,
                               Message(TextId::AlreadyInRoom, {booking->identity, room->name})};
            // The whole stay moves, nights already spent included: a live booking of the new
            // room on one of them (a guest not yet checked out) is in the way as well.
            const qint64 now = m_clock.nowMs();
            // For a checked-in guest the window starts at the original stayStart, so nights
            // already spent count as well.
            const QList<qint64> ids = bookingsInTheWay(
                m_db, actor.facilityId, room->id, booking->stayStart, booking->stayEnd, bookingId);
            if (!ids.isEmpty())
                return inTheWay(m_db, m_clock, room->name, ids.first());
            Sql(m_db, QStringLiteral("UPDATE bookings SET room_id = :room, assignment = 'Manual "
                                     "Assigned Room', updated_at = :now WHERE id = :id"))
                .bind(QStringLiteral(":room"), room->id)
                .bind(QStringLiteral(":now"), now)
                .bind(QStringLiteral(":id"), bookingId)
                .exec();
            bookingrows::insertActivity(
                m_db, bookingId, actor.employeeId,
                QStringLiteral("Moved from room %1 to room %2.").arg(booking->roomName, room->name),
                now);
            return records::ticket(m_db, m_clock, actor.facilityId, bookingId);
        },
        [&]() -> std::optional<Outcome<QJsonObject>> {
            // Another desk took the room between our look and our write: that booking is named.
            if (!booking || !room)
                return std::nullopt;
            const QList<qint64> ids = bookingsInTheWay(
                m_db, actor.facilityId, room->id, booking->stayStart, booking->stayEnd, bookingId);
            // As in extend, 0 is passed when no conflicting booking is found again.
            return inTheWay(m_db, m_clock, room->name, ids.isEmpty() ? 0 : ids.first());
        });
}
