// Selling a stay: a new booking with its payment split, in one write transaction. The free
// rooms a desk is offered for it are worked out by the same rule (availability.h); the changes
// of a booking sold (extend, reschedule, move) are in staychanges.cpp.

#include "domain/availability.h"
#include "domain/bookingcodes.h"
#include "domain/bookingrows.h"
#include "domain/clock.h"
#include "domain/facilities.h"
#include "domain/frontdesk.h"
#include "domain/limits.h"
#include "domain/records.h"
#include "domain/sellingrules.h"
#include "domain/stays.h"
#include "store/database.h"
#include "store/money.h"

using availability::bookingsInTheWay;
using availability::Stay;
using namespace selling;

namespace {

/// The first text of a new booking that is longer than its use needs.
std::optional<Refusal> textsRefused(const NewBooking& b) {
    // The checks run in the form's order and stop at the first failure, so when both the name and
    // a place are too long, the name's refusal is the one returned. The texts are measured as
    // received, before the trimming that `create` applies later.
    if (auto r = limits::tooLong("customerName", b.customerName, limits::kGuestName))
        return r;
    if (auto r = limits::tooLong("from", b.from, limits::kPlace))
        return r;
    if (auto r = limits::tooLong("to", b.to, limits::kPlace))
        return r;
    return limits::tooLong("otherInformation", b.otherInformation, limits::kNote);
}

} // namespace

// Every check that needs no database runs before the facility's turn is taken, so a malformed
// request never waits for that turn or opens a write. The checks that read the rate, the room and
// the bookings in the way run inside the write, together with the inserts that depend on them.
Outcome<StayAnswer> FrontDesk::create(const Actor& actor, const NewBooking& b) {
    // The phone is trimmed once here and that same value is both checked and stored on the
    // customer row.
    const QString phone = b.phone.trimmed();
    if (!isTanzanianPhone(phone))
        return Refusal{400, TextId::MalformedPhone};
    if (const auto refusal = textsRefused(b))
        return *refusal;
    // A blank assignment becomes "Auto-Assigned Room". Only the two exact texts pass, with no
    // trimming.
    const Outcome<QString> assigned = assignmentOf(b.assignment);
    if (const Refusal* refusal = std::get_if<Refusal>(&assigned))
        return *refusal;
    const QString assignment = std::get<QString>(assigned);
    const Outcome<Stay> stayOutcome = availability::readStay(m_clock, b.stayStart, b.stayEnd);
    if (const Refusal* refusal = std::get_if<Refusal>(&stayOutcome))
        return *refusal;
    const Stay stay = std::get<Stay>(stayOutcome);
    // The stated duration must equal the number of nights the dates give. For a stay of 3 nights,
    // "3" or "3.0" passes, "0" gets the at-least-one-night refusal, and anything else, including a
    // blank, gets the duration-wrong refusal.
    if (const auto refusal = durationRefused(b.stayDuration, stay))
        return *refusal;
    // A stay whose check-out day is today is still sold. Only a check-out day before today is
    // refused.
    if (const auto refusal = endedBeforeToday(m_clock, stay))
        return *refusal;
    // An amount that cannot be read is echoed back cut to 40 characters.
    const auto cost = stays::centsOf(b.cost);
    if (!cost)
        return Refusal{400, Message(TextId::CostNotAmount, {b.cost.left(40)})};
    if (const auto refusal = stays::aboveBound(texts::word(TextId::TheCost), *cost))
        return *refusal;
    // A blank or whitespace-only place is stored as "None". Any other place is stored trimmed.
    auto nonEmpty = [](const QString& text) {
        return text.trimmed().isEmpty() ? QStringLiteral("None") : text.trimmed();
    };

    // `room` is declared outside both lambdas so the lost-race handler can tell whether the change
    // got as far as reading the room. It stays empty when the rate was refused first.
    std::optional<Room> room;
    return writeInTurn(
        m_db, actor.facilityId,
        [&]() -> Outcome<StayAnswer> {
            // `readRate` gives nothing both for a missing rate and for another facility's rate, so
            // both get the same 404.
            const auto rate = readRate(m_db, actor.facilityId, b.rateId);
            if (!rate)
                return Refusal{404, Message(TextId::NoSuchRecord, {QStringLiteral("rate_id")})};
            if (const auto refusal = rateOutOfService(rate))
                return *refusal;
            // `roomRefused` answers 404 for a missing room or another facility's room, and 409 for
            // a room of another rate or a room not in service.
            room = readRoom(m_db, actor.facilityId, b.roomId);
            if (const auto refusal = roomRefused(room, b.rateId, rate->name))
                return *refusal;
            // The total is the rate's price times the nights. For example, a `priceCents` of
            // 5000000 for 3 nights gives 15000000, and an overflow or a total above the bound is
            // refused.
            const Outcome<qint64> price = priceOf(rate->priceCents, stay.nights.count);
            if (const Refusal* refusal = std::get_if<Refusal>(&price))
                return *refusal;
            const qint64 total = std::get<qint64>(price);
            // Without the discount flag, the cost must equal the total exactly. With the flag, a
            // lower cost passes but a higher one does not. For a total of 15000000, a cost of
            // 12000000 passes only when discounted.
            if (!b.discount && *cost != total)
                return Refusal{
                    400, Message(TextId::CostNotPrice, {money::format(*cost), money::format(total),
                                                        texts::nightsWord(stay.nights.count),
                                                        money::format(rate->priceCents)})};
            if (b.discount && *cost > total)
                return Refusal{400, Message(TextId::DiscountAbovePrice,
                                            {money::format(*cost), money::format(total)})};
            // A blank `originalPrice` is skipped. An `originalPrice` that cannot be read gives no
            // amount, which never equals the total, so it is refused.
            if (b.discount && !b.originalPrice.trimmed().isEmpty() &&
                stays::centsOf(b.originalPrice) != total)
                return Refusal{400, Message(TextId::OriginalPriceWrong,
                                            {money::format(total), b.originalPrice.left(40)})};
            // The split's refusal comes back before anything is inserted.
            const auto split = stays::parseSplit(b.paymentType, *cost);
            if (const Refusal* refusal = std::get_if<Refusal>(&split))
                return *refusal;
            // When any booking overlaps the window, the answer carries no ticket, only the
            // conflict list, and no row has been inserted yet.
            const auto [start, end] = availability::window(m_db, m_clock, actor.facilityId, stay);
            const QList<qint64> ids =
                bookingsInTheWay(m_db, actor.facilityId, room->id, start, end);
            if (!ids.isEmpty())
                return StayAnswer{{},
                                  conflictList(m_db, m_clock, actor.facilityId, ids, *room, stay)};

            // One timestamp is used for the customer, the booking, its payments and its
            // activities, so all of them share it.
            const qint64 now = m_clock.nowMs();
            const QString name = b.customerName.trimmed();
            // The customer is upserted on (facility, phone). An existing customer's name is
            // replaced only when a name was given. A new customer with a blank name is stored as
            // "None". RETURNING gives the id in both cases.
            Sql customer(m_db, QStringLiteral("INSERT INTO customers (facility_id, phone, name, "
                                              "created_at) VALUES (:f, :p, :n, :at) ON CONFLICT "
                                              "(facility_id, phone) DO UPDATE SET name = CASE "
                                              "WHEN :given = 1 THEN :n ELSE customers.name END "
                                              "RETURNING id"));
            customer.bind(QStringLiteral(":f"), actor.facilityId)
                .bind(QStringLiteral(":p"), phone)
                .bind(QStringLiteral(":n"), name.isEmpty() ? QStringLiteral("None") : name)
                .bind(QStringLiteral(":given"), name.isEmpty() ? 0 : 1)
                .bind(QStringLiteral(":at"), now)
                .exec();
            const qint64 customerId = customer.insertedId();

            const QString code = bookingcodes::newCode(m_db, actor.facilityId);
            // The INSERT…SELECT over the facility's row takes the checkout time from the
            // facility's `default_checkout_time`. `total_cost_cents` holds the rate's price for
            // the nights, and `charge_cents` holds what the guest pays, so the two differ only by
            // a discount.
            Sql insert(
                m_db,
                QStringLiteral("INSERT INTO bookings (facility_id, identity, status, rate_id, "
                               "rate_snapshot, room_id, customer_id, employee_id, stay_start, "
                               "stay_end, stay_duration, checkout_time, total_cost_cents, "
                               "charge_cents, origin, destination, other_information, assignment, "
                               "created_at, updated_at) SELECT :f, :i, 'pending', :rate, :snap, "
                               ":room, :c, :e, :start, :end, :n, default_checkout_time, :total, "
                               ":charge, :from, :to, :other, :assign, :now, :now FROM facilities "
                               "WHERE id = :f RETURNING id"));
            insert.bind(QStringLiteral(":f"), actor.facilityId)
                .bind(QStringLiteral(":i"), code)
                .bind(QStringLiteral(":rate"), b.rateId)
                .bind(QStringLiteral(":snap"),
                      bookingrows::rateSnapshot(m_db, m_clock, actor.facilityId, b.rateId))
                .bind(QStringLiteral(":room"), room->id)
                .bind(QStringLiteral(":c"), customerId)
                .bind(QStringLiteral(":e"), actor.employeeId)
                .bind(QStringLiteral(":start"), start)
                .bind(QStringLiteral(":end"), end)
                .bind(QStringLiteral(":n"), stay.nights.count)
                .bind(QStringLiteral(":total"), total)
                .bind(QStringLiteral(":charge"), *cost)
                .bind(QStringLiteral(":from"), nonEmpty(b.from))
                .bind(QStringLiteral(":to"), nonEmpty(b.to))
                .bind(QStringLiteral(":other"), b.otherInformation.trimmed())
                .bind(QStringLiteral(":assign"), assignment)
                .bind(QStringLiteral(":now"), now)
                .exec();
            const qint64 bookingId = insert.insertedId();
            // The split can only hold parts here, because its refusal returned above.
            const QList<stays::Part>& parts = std::get<QList<stays::Part>>(split);
            insertPayments(m_db, actor.facilityId, bookingId, actor.employeeId,
                           QStringLiteral("Room Charge"), parts, now);
            bookingrows::insertActivity(
                m_db, bookingId, actor.employeeId,
                QStringLiteral("Booking %1 made for room %2: %3 from %4 to %5, TZS %6.")
                    .arg(code, room->name, nightsText(stay.nights.count),
                         stays::shortDay(stay.nights.first),
                         stays::shortDay(stay.nights.first.addDays(stay.nights.count)),
                         money::format(*cost)),
                now);
            // This activity is logged only when the charge differs from the price. A discount flag
            // with a cost equal to the total logs nothing here.
            if (*cost != total)
                bookingrows::insertActivity(
                    m_db, bookingId, actor.employeeId,
                    QStringLiteral("Discount given: TZS %1 instead of TZS %2.")
                        .arg(money::format(*cost), money::format(total)),
                    now);
            bookingrows::insertActivity(m_db, bookingId, actor.employeeId,
                                        QStringLiteral("Payment: %1.").arg(splitText(parts)), now);
            return StayAnswer{records::ticket(m_db, m_clock, actor.facilityId, bookingId), {}};
        },
        [&]() -> std::optional<Outcome<StayAnswer>> {
            // Without a room, the change failed before it could look at bookings. Giving nothing
            // here makes `writeInTurn` rethrow the conflict error.
            if (!room)
                return std::nullopt;
            // The window and the bookings in the way are read again after the failed write, so the
            // answer names the booking that took the room meanwhile.
            const auto [start, end] = availability::window(m_db, m_clock, actor.facilityId, stay);
            return StayAnswer{
                {},
                conflictList(m_db, m_clock, actor.facilityId,
                             bookingsInTheWay(m_db, actor.facilityId, room->id, start, end), *room,
                             stay)};
        });
}
