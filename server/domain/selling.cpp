// Selling and changing stays: the free rooms of a rate for a stay, a new booking with its
// payment split, and the extension, rescheduling and move of a booking. Each change runs in one
// write transaction; the database's rule that a room never holds two overlapping live stays is
// what holds when two desks race, and a lost race is answered like any other taken room.

#include "domain/availability.h"
#include "domain/bookingcodes.h"
#include "domain/clock.h"
#include "domain/debts.h"
#include "domain/frontdesk.h"
#include "domain/limits.h"
#include "domain/records.h"
#include "domain/stays.h"
#include "store/database.h"
#include "store/money.h"

#include <QJsonDocument>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

namespace {

using availability::bookingsInTheWay;
using availability::Stay;

/// "1", "3" or "3.0": a whole number of zero or more.
std::optional<int> wholeNumber(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^(\\d{1,6})(?:\\.0*)?$"));
    const auto m = form.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).toInt();
}

QString nightsText(int count) {
    return count == 1 ? QStringLiteral("1 night") : QStringLiteral("%1 nights").arg(count);
}

std::optional<Refusal> checkDuration(const QString& text, const Stay& stay) {
    const auto said = wholeNumber(text);
    if (said && *said == 0)
        return Refusal{400, QStringLiteral("A stay must last at least one night")};
    if (said && *said == stay.nights.count)
        return std::nullopt;
    return Refusal{400,
                   QStringLiteral("The stay from %1 to %2 lasts %3, not \"%4\" (stayDuration).")
                       .arg(stays::shortDay(stay.nights.first),
                            stays::shortDay(stay.nights.first.addDays(stay.nights.count)),
                            nightsText(stay.nights.count), text.left(20))};
}

/// The stay's check-out day is before the facility's today: it ended before it could be sold.
std::optional<Refusal> endedBeforeToday(const FacilityClock& clock, const Stay& stay) {
    const QDate checkOutDay = stay.nights.first.addDays(stay.nights.count);
    if (checkOutDay >= clock.today())
        return std::nullopt;
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    return Refusal{400, QStringLiteral("The stay from %1 to %2 ended before today (%3). A new stay "
                                       "or a reschedule must end today or later.")
                            .arg(english.toString(stay.nights.first, QStringLiteral("MMM d, yyyy")),
                                 english.toString(checkOutDay, QStringLiteral("MMM d, yyyy")),
                                 english.toString(clock.today(), QStringLiteral("MMM d, yyyy")))};
}

/// Nights × the rate's price, refused when it does not fit one amount.
Outcome<qint64> priceOf(qint64 priceCents, int nights) {
    const auto total = money::multiply(priceCents, nights);
    if (total && money::withinBound(*total))
        return *total;
    return Refusal{
        400,
        QStringLiteral("The price of %1 at TZS %2 is more than TZS %3, the most the "
                       "server takes for one amount.")
            .arg(nightsText(nights), money::format(priceCents), money::format(money::kMaxCents))};
}

/// The first text of a new booking that is longer than its use needs.
std::optional<Refusal> textsRefused(const NewBooking& b) {
    if (auto r = limits::tooLong("customerName", b.customerName, limits::kGuestName))
        return r;
    if (auto r = limits::tooLong("from", b.from, limits::kPlace))
        return r;
    if (auto r = limits::tooLong("to", b.to, limits::kPlace))
        return r;
    return limits::tooLong("otherInformation", b.otherInformation, limits::kNote);
}

struct RoomRow {
    qint64 id = 0;
    QString name;
    QString status;
    qint64 rateId = 0;
};

std::optional<RoomRow> readRoom(Database& db, qint64 facilityId, qint64 roomId) {
    Sql q(db, QStringLiteral("SELECT name, status, rate_id, facility_id FROM rooms WHERE id = :r"));
    q.bind(QStringLiteral(":r"), roomId).exec();
    if (!q.next() || q.value(3).toLongLong() != facilityId)
        return std::nullopt;
    return RoomRow{roomId, q.value(0).toString(), q.value(1).toString(), q.value(2).toLongLong()};
}

struct RateRow {
    QString name;
    qint64 priceCents = 0;
};

std::optional<RateRow> readRate(Database& db, qint64 facilityId, qint64 rateId) {
    Sql q(db, QStringLiteral("SELECT name, price_cents, facility_id FROM rates WHERE id = :r"));
    q.bind(QStringLiteral(":r"), rateId).exec();
    if (!q.next() || q.value(2).toLongLong() != facilityId)
        return std::nullopt;
    return RateRow{q.value(0).toString(), q.value(1).toLongLong()};
}

/// The room may take a stay of the rate: it is the rate's and in service.
std::optional<Refusal> roomRefused(const std::optional<RoomRow>& room, qint64 rateId,
                                   const QString& rateName) {
    if (!room)
        return Refusal{404, QStringLiteral("No such record was found in your facility (room_id).")};
    if (room->rateId != rateId)
        return Refusal{409, QStringLiteral("Room %1 is not a room of the rate %2; choose one of "
                                           "its rooms.")
                                .arg(room->name, rateName)};
    if (room->status != u"active")
        return Refusal{409, QStringLiteral("Room %1 is out of service.").arg(room->name)};
    return std::nullopt;
}

/// The first booking of `ids` as the desk names it: its code and the day its stay starts.
std::pair<QString, QString> nameOf(Database& db, const FacilityClock& clock, qint64 bookingId) {
    Sql q(db, QStringLiteral("SELECT identity, stay_start FROM bookings WHERE id = :b"));
    q.bind(QStringLiteral(":b"), bookingId).exec();
    if (!q.next())
        return {QStringLiteral("?"), QStringLiteral("?")};
    return {q.value(0).toString(), stays::shortDay(clock.toLocal(q.value(1).toLongLong()).date())};
}

/// The conflict answer: the full tickets in the way, then one element that sums them up.
QByteArray conflictList(Database& db, const FacilityClock& clock, qint64 facilityId,
                        const QList<qint64>& ids, const RoomRow& room, const Stay& stay) {
    QByteArray list = records::ticketsJson(db, clock, facilityId, ids);
    const QJsonObject summary{
        {QStringLiteral("conflicts"), ids.size()},
        {QStringLiteral("room_id"), room.id},
        {QStringLiteral("room"), room.name},
        {QStringLiteral("firstNight"), stay.nights.first.toString(Qt::ISODate)},
        {QStringLiteral("nights"), stay.nights.count},
        {QStringLiteral("message"),
         QStringLiteral("Room %1 is already booked on %2 of the nights from %3 to %4.")
             .arg(room.name)
             .arg(ids.size() == 1 ? QStringLiteral("one") : QString::number(ids.size()))
             .arg(stays::shortDay(stay.nights.first),
                  stays::shortDay(stay.nights.first.addDays(stay.nights.count)))},
    };
    list.chop(1); // the closing bracket
    if (list.size() > 1)
        list += ',';
    list += QJsonDocument(summary).toJson(QJsonDocument::Compact);
    list += ']';
    return list;
}

QString paymentResponse(const stays::Part& part) {
    if (part.method == u"cash")
        return QStringLiteral("Paid in cash at the front desk.");
    if (part.method == u"mobile")
        return QStringLiteral("Paid by mobile money at the front desk.");
    if (part.method == u"card")
        return QStringLiteral("Paid by card at the front desk.");
    return QStringLiteral("To be paid by the guest later.");
}

void insertPayments(Database& db, qint64 facilityId, qint64 bookingId, qint64 employeeId,
                    const QString& type, const QList<stays::Part>& parts, qint64 now) {
    for (const stays::Part& part : parts)
        debts::insertRecord(db, facilityId, bookingId, employeeId, type, part.channel, part.cents,
                            QString(part.paid() ? debts::kPaid : debts::kPending),
                            paymentResponse(part), now);
}

/// "Cash TZS 100000.00, Debt TZS 35000.00 (pending)", or "nothing to pay".
QString splitText(const QList<stays::Part>& parts) {
    QStringList out;
    for (const stays::Part& part : parts)
        out << QStringLiteral("%1 TZS %2%3")
                   .arg(part.channel, money::format(part.cents),
                        part.paid() ? QString() : QStringLiteral(" (pending)"));
    return out.isEmpty() ? QStringLiteral("nothing to pay") : out.join(QStringLiteral(", "));
}

QString rateSnapshot(Database& db, const FacilityClock& clock, qint64 facilityId, qint64 rateId) {
    return QString::fromUtf8(
        QJsonDocument(records::rate(db, clock, facilityId, rateId)).toJson(QJsonDocument::Compact));
}

std::optional<Refusal> assignmentRefused(const QString& assignment) {
    if (assignment == u"Auto-Assigned Room" || assignment == u"Manual Assigned Room")
        return std::nullopt;
    return Refusal{400, QStringLiteral("The assignment must be \"Auto-Assigned Room\" or \"Manual "
                                       "Assigned Room\".")};
}

bool isPhone(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^255\\d{9}$"));
    return form.match(text).hasMatch();
}

/// What a booking's changes read of it.
struct BookingRow {
    QString identity;
    QString status;
    qint64 roomId = 0;
    QString roomName;
    qint64 rateId = 0;
    qint64 customerId = 0;
    qint64 stayStart = 0;
    qint64 stayEnd = 0;
    int stayDuration = 0;
    qint64 totalCents = 0;
    qint64 chargeCents = 0;
};

std::optional<BookingRow> readBooking(Database& db, qint64 facilityId, qint64 bookingId) {
    Sql q(db, QStringLiteral("SELECT b.identity, b.status, b.room_id, r.name, b.rate_id, "
                             "b.customer_id, b.stay_start, b.stay_end, b.stay_duration, "
                             "b.total_cost_cents, b.charge_cents, b.facility_id FROM bookings b "
                             "JOIN rooms r ON r.id = b.room_id WHERE b.id = :id"));
    q.bind(QStringLiteral(":id"), bookingId).exec();
    if (!q.next() || q.value(11).toLongLong() != facilityId)
        return std::nullopt;
    return BookingRow{q.value(0).toString(),   q.value(1).toString(),   q.value(2).toLongLong(),
                      q.value(3).toString(),   q.value(4).toLongLong(), q.value(5).toLongLong(),
                      q.value(6).toLongLong(), q.value(7).toLongLong(), q.value(8).toInt(),
                      q.value(9).toLongLong(), q.value(10).toLongLong()};
}

Refusal bookingNotFound() {
    return {404, QStringLiteral("No such record was found in your facility (booking_id).")};
}

/// A refusal of a change of room or nights that a booking of the room stands in the way of.
Refusal inTheWay(Database& db, const FacilityClock& clock, const QString& roomName, qint64 otherId,
                 const QString& what) {
    const auto [code, day] = nameOf(db, clock, otherId);
    return {409, QStringLiteral("Room %1 is booked from %2 by booking %3; %4")
                     .arg(roomName, day, code, what)};
}

} // namespace

Outcome<StayAnswer> FrontDesk::create(const Actor& actor, const NewBooking& b) {
    const QString phone = b.phone.trimmed();
    if (!isPhone(phone))
        return Refusal{400, QStringLiteral("The phone number must have 12 digits and start with "
                                           "255.")};
    if (const auto refusal = textsRefused(b))
        return *refusal;
    const QString assignment =
        b.assignment.trimmed().isEmpty() ? QStringLiteral("Auto-Assigned Room") : b.assignment;
    if (const auto refusal = assignmentRefused(assignment))
        return *refusal;
    const Outcome<Stay> stayOutcome = availability::readStay(m_clock, b.stayStart, b.stayEnd);
    if (const Refusal* refusal = std::get_if<Refusal>(&stayOutcome))
        return *refusal;
    const Stay stay = std::get<Stay>(stayOutcome);
    if (const auto refusal = checkDuration(b.stayDuration, stay))
        return *refusal;
    if (const auto refusal = endedBeforeToday(m_clock, stay))
        return *refusal;
    const auto cost = stays::centsOf(b.cost);
    if (!cost)
        return Refusal{400, QStringLiteral("The cost \"%1\" is not an amount of money of zero or "
                                           "more with at most two decimals.")
                                .arg(b.cost.left(40))};
    if (const auto refusal = stays::aboveBound(QStringLiteral("The cost"), *cost))
        return *refusal;
    auto nonEmpty = [](const QString& text) {
        return text.trimmed().isEmpty() ? QStringLiteral("None") : text.trimmed();
    };

    std::optional<RoomRow> room;
    // One desk of the facility at a time books nights (see Database::takeTurn).
    const auto turn = m_db.takeTurn(actor.facilityId);
    try {
        return m_db.write([&]() -> Outcome<StayAnswer> {
            const auto rate = readRate(m_db, actor.facilityId, b.rateId);
            if (!rate)
                return Refusal{
                    404, QStringLiteral("No such record was found in your facility (rate_id).")};
            room = readRoom(m_db, actor.facilityId, b.roomId);
            if (const auto refusal = roomRefused(room, b.rateId, rate->name))
                return *refusal;
            const Outcome<qint64> price = priceOf(rate->priceCents, stay.nights.count);
            if (const Refusal* refusal = std::get_if<Refusal>(&price))
                return *refusal;
            const qint64 total = std::get<qint64>(price);
            if (!b.discount && *cost != total)
                return Refusal{400, QStringLiteral("The cost TZS %1 is not the price of the stay, "
                                                   "TZS %2 (%3 at TZS %4). Apply a discount to "
                                                   "charge less.")
                                        .arg(money::format(*cost), money::format(total),
                                             nightsText(stay.nights.count),
                                             money::format(rate->priceCents))};
            if (b.discount && *cost > total)
                return Refusal{400, QStringLiteral("Discounted amount can not be higher than the "
                                                   "original costs: TZS %1 is more than TZS %2.")
                                        .arg(money::format(*cost), money::format(total))};
            if (b.discount && !b.originalPrice.trimmed().isEmpty() &&
                stays::centsOf(b.originalPrice) != total)
                return Refusal{400, QStringLiteral("The price before the discount is TZS %1, not "
                                                   "\"%2\" (originalPrice).")
                                        .arg(money::format(total), b.originalPrice.left(40))};
            const auto split = stays::parseSplit(b.paymentType, *cost);
            if (const Refusal* refusal = std::get_if<Refusal>(&split))
                return *refusal;
            const auto [start, end] = availability::window(m_db, m_clock, actor.facilityId, stay);
            const QList<qint64> ids =
                bookingsInTheWay(m_db, actor.facilityId, room->id, start, end);
            if (!ids.isEmpty())
                return StayAnswer{{},
                                  conflictList(m_db, m_clock, actor.facilityId, ids, *room, stay)};

            const qint64 now = m_clock.nowMs();
            const QString name = b.customerName.trimmed();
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
                      rateSnapshot(m_db, m_clock, actor.facilityId, b.rateId))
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
            const QList<stays::Part>& parts = std::get<QList<stays::Part>>(split);
            insertPayments(m_db, actor.facilityId, bookingId, actor.employeeId,
                           QStringLiteral("Room Charge"), parts, now);
            recordActivity(bookingId, actor.employeeId,
                           QStringLiteral("Booking %1 made for room %2: %3 from %4 to %5, TZS %6.")
                               .arg(code, room->name, nightsText(stay.nights.count),
                                    stays::shortDay(stay.nights.first),
                                    stays::shortDay(stay.nights.first.addDays(stay.nights.count)),
                                    money::format(*cost)),
                           now);
            if (*cost != total)
                recordActivity(bookingId, actor.employeeId,
                               QStringLiteral("Discount given: TZS %1 instead of TZS %2.")
                                   .arg(money::format(*cost), money::format(total)),
                               now);
            recordActivity(bookingId, actor.employeeId,
                           QStringLiteral("Payment: %1.").arg(splitText(parts)), now);
            return StayAnswer{records::ticket(m_db, m_clock, actor.facilityId, bookingId), {}};
        });
    } catch (const StoreError& e) {
        // Another desk took the room for some of these nights between our look and our write;
        // the database refused ours. Those bookings are what is in the way now.
        if (!e.isConflict() || !room)
            throw;
        const auto [start, end] = availability::window(m_db, m_clock, actor.facilityId, stay);
        return StayAnswer{
            {},
            conflictList(m_db, m_clock, actor.facilityId,
                         bookingsInTheWay(m_db, actor.facilityId, room->id, start, end), *room,
                         stay)};
    }
}

Outcome<QJsonObject> FrontDesk::extend(const Actor& actor, qint64 bookingId,
                                       const QString& daysText, const QString& paymentType) {
    const auto days = wholeNumber(daysText);
    if (!days || *days < 1)
        return Refusal{400, QStringLiteral("The number of days must be a whole number of 1 or "
                                           "more, not \"%1\".")
                                .arg(daysText.left(20))};
    std::optional<BookingRow> booking;
    qint64 newEnd = 0;
    const QString why =
        QStringLiteral("the stay cannot be extended by %1.")
            .arg(*days == 1 ? QStringLiteral("1 day") : QStringLiteral("%1 days").arg(*days));
    // One desk of the facility at a time books nights (see Database::takeTurn).
    const auto turn = m_db.takeTurn(actor.facilityId);
    try {
        return m_db.write([&]() -> Outcome<QJsonObject> {
            booking = readBooking(m_db, actor.facilityId, bookingId);
            if (!booking)
                return bookingNotFound();
            if (booking->status != u"checked-in")
                return Refusal{409, QStringLiteral("Booking %1 is %2; only the stay of a "
                                                   "checked-in guest can be extended.")
                                        .arg(booking->identity, booking->status)};
            if (booking->stayDuration + *days > stays::kMaxNights)
                return Refusal{
                    400,
                    QStringLiteral("A stay can last at most %1 nights.").arg(stays::kMaxNights)};
            const auto rate = readRate(m_db, actor.facilityId, booking->rateId);
            const Outcome<qint64> price = priceOf(rate ? rate->priceCents : 0, *days);
            if (const Refusal* refusal = std::get_if<Refusal>(&price))
                return *refusal;
            const qint64 amount = std::get<qint64>(price);
            const auto newCharge = money::add(booking->chargeCents, amount);
            const auto newTotal = money::add(booking->totalCents, amount);
            if (!newCharge || !newTotal || !money::withinBound(*newCharge) ||
                !money::withinBound(*newTotal))
                return Refusal{400, QStringLiteral("The booking's charge would be more than TZS "
                                                   "%1, the most the server takes for one amount.")
                                        .arg(money::format(money::kMaxCents))};
            const auto split = stays::parseSplit(paymentType, amount);
            if (const Refusal* refusal = std::get_if<Refusal>(&split))
                return *refusal;
            const QDateTime end = m_clock.toLocal(booking->stayEnd);
            newEnd = m_clock.msAt(end.date().addDays(*days), end.time());
            const QList<qint64> ids = bookingsInTheWay(m_db, actor.facilityId, booking->roomId,
                                                       booking->stayEnd, newEnd, bookingId);
            if (!ids.isEmpty())
                return inTheWay(m_db, m_clock, booking->roomName, ids.first(), why);
            const qint64 now = m_clock.nowMs();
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
            const QList<stays::Part>& parts = std::get<QList<stays::Part>>(split);
            insertPayments(m_db, actor.facilityId, bookingId, actor.employeeId,
                           QStringLiteral("Stay Extension"), parts, now);
            recordActivity(bookingId, actor.employeeId,
                           QStringLiteral("Stay extended by %1 to %2, TZS %3. Payment: %4.")
                               .arg(*days == 1 ? QStringLiteral("1 day")
                                               : QStringLiteral("%1 days").arg(*days),
                                    stays::shortDay(m_clock.toLocal(newEnd).date()),
                                    money::format(amount), splitText(parts)),
                           now);
            return records::ticket(m_db, m_clock, actor.facilityId, bookingId);
        });
    } catch (const StoreError& e) {
        if (!e.isConflict() || !booking)
            throw;
        const QList<qint64> ids = bookingsInTheWay(m_db, actor.facilityId, booking->roomId,
                                                   booking->stayEnd, newEnd, bookingId);
        return inTheWay(m_db, m_clock, booking->roomName, ids.isEmpty() ? 0 : ids.first(), why);
    }
}

Outcome<StayAnswer> FrontDesk::reschedule(const Actor& actor, const NewSchedule& n) {
    const QString assignment =
        n.assignment.trimmed().isEmpty() ? QStringLiteral("Auto-Assigned Room") : n.assignment;
    if (const auto refusal = assignmentRefused(assignment))
        return *refusal;
    const Outcome<Stay> stayOutcome = availability::readStay(m_clock, n.stayStart, n.stayEnd);
    if (const Refusal* refusal = std::get_if<Refusal>(&stayOutcome))
        return *refusal;
    const Stay stay = std::get<Stay>(stayOutcome);
    if (const auto refusal = checkDuration(n.stayDuration, stay))
        return *refusal;
    if (const auto refusal = endedBeforeToday(m_clock, stay))
        return *refusal;

    std::optional<RoomRow> room;
    // One desk of the facility at a time books nights (see Database::takeTurn).
    const auto turn = m_db.takeTurn(actor.facilityId);
    try {
        return m_db.write([&]() -> Outcome<StayAnswer> {
            const auto booking = readBooking(m_db, actor.facilityId, n.bookingId);
            if (!booking)
                return bookingNotFound();
            if (booking->status != u"pending" && booking->status != u"held")
                return Refusal{409, QStringLiteral("Booking %1 is %2; only a pending or held "
                                                   "booking can be rescheduled.")
                                        .arg(booking->identity, booking->status)};
            if (!n.customerId.trimmed().isEmpty() &&
                n.customerId.trimmed() != QString::number(booking->customerId))
                return Refusal{400, QStringLiteral("The guest (customer_id) is not the guest of "
                                                   "booking %1.")
                                        .arg(booking->identity)};
            const auto rate = readRate(m_db, actor.facilityId, booking->rateId);
            const QString rateName = rate ? rate->name : QString();
            room = readRoom(m_db, actor.facilityId, n.roomId);
            if (const auto refusal = roomRefused(room, booking->rateId, rateName))
                return *refusal;
            const auto [start, end] = availability::window(m_db, m_clock, actor.facilityId, stay);
            const QList<qint64> ids =
                bookingsInTheWay(m_db, actor.facilityId, room->id, start, end, n.bookingId);
            if (!ids.isEmpty())
                return StayAnswer{{},
                                  conflictList(m_db, m_clock, actor.facilityId, ids, *room, stay)};

            const Outcome<qint64> price = priceOf(rate ? rate->priceCents : 0, stay.nights.count);
            if (const Refusal* refusal = std::get_if<Refusal>(&price))
                return *refusal;
            const qint64 charge = std::get<qint64>(price);
            const qint64 now = m_clock.nowMs();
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
                      rateSnapshot(m_db, m_clock, actor.facilityId, booking->rateId))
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
            if (booking->chargeCents < booking->totalCents)
                text += QStringLiteral(" The earlier discount does not carry over.");
            // The open debts follow the new charge: a shortfall is to be collected, a debt no
            // longer owed is canceled, money paid above the charge is due back to the guest.
            const debts::Settlement settled = debts::settle(
                m_db, actor.facilityId, n.bookingId, actor.employeeId, charge,
                QStringLiteral("Reschedule Difference"), QStringLiteral("after rescheduling"), now);
            if (settled.addedCents > 0)
                text += QStringLiteral(" TZS %1 more is to be collected.")
                            .arg(money::format(settled.addedCents));
            recordActivity(n.bookingId, actor.employeeId, text, now);
            for (const QString& activity : settled.activities)
                recordActivity(n.bookingId, actor.employeeId, activity, now);
            return StayAnswer{records::ticket(m_db, m_clock, actor.facilityId, n.bookingId), {}};
        });
    } catch (const StoreError& e) {
        if (!e.isConflict() || !room)
            throw;
        const auto [start, end] = availability::window(m_db, m_clock, actor.facilityId, stay);
        return StayAnswer{{},
                          conflictList(m_db, m_clock, actor.facilityId,
                                       bookingsInTheWay(m_db, actor.facilityId, room->id, start,
                                                        end, n.bookingId),
                                       *room, stay)};
    }
}

Outcome<QJsonObject> FrontDesk::moveRoom(const Actor& actor, qint64 bookingId, qint64 roomId) {
    std::optional<BookingRow> booking;
    std::optional<RoomRow> room;
    const QString why = QStringLiteral("choose another room.");
    // One desk of the facility at a time books nights (see Database::takeTurn).
    const auto turn = m_db.takeTurn(actor.facilityId);
    try {
        return m_db.write([&]() -> Outcome<QJsonObject> {
            booking = readBooking(m_db, actor.facilityId, bookingId);
            if (!booking)
                return bookingNotFound();
            const bool inHouse = booking->status == u"checked-in";
            if (!inHouse && booking->status != u"pending" && booking->status != u"held")
                return Refusal{409, QStringLiteral("Booking %1 is %2; only a pending, held or "
                                                   "checked-in booking can change rooms.")
                                        .arg(booking->identity, booking->status)};
            const auto rate = readRate(m_db, actor.facilityId, booking->rateId);
            room = readRoom(m_db, actor.facilityId, roomId);
            if (const auto refusal = roomRefused(room, booking->rateId, rate ? rate->name : ""))
                return *refusal;
            if (room->id == booking->roomId)
                return Refusal{409, QStringLiteral("Booking %1 is in room %2 already.")
                                        .arg(booking->identity, room->name)};
            // The whole stay moves, nights already spent included: a live booking of the new
            // room on one of them (a guest not yet checked out) is in the way as well.
            const qint64 now = m_clock.nowMs();
            const QList<qint64> ids = bookingsInTheWay(
                m_db, actor.facilityId, room->id, booking->stayStart, booking->stayEnd, bookingId);
            if (!ids.isEmpty())
                return inTheWay(m_db, m_clock, room->name, ids.first(), why);
            Sql(m_db, QStringLiteral("UPDATE bookings SET room_id = :room, assignment = 'Manual "
                                     "Assigned Room', updated_at = :now WHERE id = :id"))
                .bind(QStringLiteral(":room"), room->id)
                .bind(QStringLiteral(":now"), now)
                .bind(QStringLiteral(":id"), bookingId)
                .exec();
            recordActivity(
                bookingId, actor.employeeId,
                QStringLiteral("Moved from room %1 to room %2.").arg(booking->roomName, room->name),
                now);
            return records::ticket(m_db, m_clock, actor.facilityId, bookingId);
        });
    } catch (const StoreError& e) {
        // Another desk took the room between our look and our write: that booking is named.
        if (!e.isConflict() || !booking || !room)
            throw;
        const QList<qint64> ids = bookingsInTheWay(m_db, actor.facilityId, room->id,
                                                   booking->stayStart, booking->stayEnd, bookingId);
        return inTheWay(m_db, m_clock, room->name, ids.isEmpty() ? 0 : ids.first(), why);
    }
}
