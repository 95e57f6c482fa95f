// A guest's booking from the booking page: the same rooms, rows and single write in the
// facility's turn as a sale at the desk, held for the guest, with the page's limits. See
// onlinebooking.h.

#include "domain/onlinebooking.h"

#include "domain/availability.h"
#include "domain/bookingcodes.h"
#include "domain/bookingrows.h"
#include "domain/clock.h"
#include "domain/debts.h"
#include "domain/passwords.h"
#include "domain/sellingrules.h"
#include "domain/stays.h"
#include "sms/smsgateway.h"
#include "store/database.h"
#include "store/money.h"

#include <QLoggingCategory>
#include <algorithm>

// Used only by sendConfirmation's callback, to report a message status that could not be stored.
Q_LOGGING_CATEGORY(lcOnline, "tesmor.online")

namespace online {

namespace {

constexpr qint64 kHourMs = 3600 * 1000;
// Serves as both the per-phone limit window and the lookback for guests still in house.
constexpr qint64 kDayMs = 24 * kHourMs;

// Builds a refusal whose text is the refusal key itself, not a composed message.
Refusal refused(int status, const char* key) {
    return Refusal{status, QString::fromLatin1(key)};
}

// Counts online bookings across all facilities whose column equals value and were created strictly
// after since. Returns 0 if the query yields no row.
qint64 countSince(Database& db, const QString& column, const QString& value, qint64 since) {
    // `column` is one of two fixed names, never input.
    Sql q(db, QStringLiteral("SELECT COUNT(*) FROM online_bookings WHERE %1 = :v AND created_at "
                             "> :since")
                  .arg(column));
    q.bind(QStringLiteral(":v"), value).bind(QStringLiteral(":since"), since).exec();
    return q.next() ? q.value(0).toLongLong() : 0;
}

struct FreeRoom {
    qint64 id = 0;
    QString name;
};

/// The rate's first free room in natural name order, the room a desk would be offered first;
/// a room that someone holds right now (a guest still to leave today) only when no other is
/// free, so that a guest arriving today finds the room ready.
std::optional<FreeRoom> firstFreeRoom(Database& db, const FacilityClock& clock, qint64 facilityId,
                                      qint64 rateId, const QSet<qint64>& taken) {
    // Only the room's status is checked here. book() has already refused a rate that is not in
    // service.
    Sql q(db, QStringLiteral("SELECT id, name FROM rooms WHERE facility_id = :f AND rate_id = :r "
                             "AND status = 'active'"));
    q.bind(QStringLiteral(":f"), facilityId).bind(QStringLiteral(":r"), rateId).exec();
    QList<FreeRoom> free;
    while (q.next()) {
        FreeRoom room{q.value(0).toLongLong(), q.value(1).toString()};
        // `taken` is the set of rooms availability::roomsTaken reports for the stay's window.
        // Those rooms are never offered.
        if (!taken.contains(room.id))
            free.append(room);
    }
    if (free.isEmpty())
        return std::nullopt;
    stays::sortByNaturalName(free);
    QList<qint64> ids;
    for (const FreeRoom& room : free)
        ids << room.id;
    // Rooms in this map are held at this moment. They are passed over in favour of one nobody
    // holds, but stay as a last resort.
    const QHash<qint64, QString> heldNow = bookingrows::roomsHeldNow(db, clock, facilityId, ids);
    // A guest past the check-out time who has not checked out yet still holds the room.
    Sql inHouse(db, QStringLiteral("SELECT room_id FROM bookings WHERE facility_id = :f AND status "
                                   "= 'checked-in' AND stay_end >= :since"));
    // Looks back seven days from now. A checked-in booking whose stay_end is older than that is
    // not counted as occupying its room.
    inHouse.bind(QStringLiteral(":f"), facilityId)
        .bind(QStringLiteral(":since"), clock.nowMs() - 7 * kDayMs)
        .exec();
    QSet<qint64> occupied;
    while (inHouse.next())
        occupied.insert(inHouse.value(0).toLongLong());
    // For example, if free rooms A1 (a guest leaving today) and A2 remain, A2 is chosen. With only
    // A1 free, A1 is returned by the fallback below.
    for (const FreeRoom& room : free) {
        if (!heldNow.contains(room.id) && !occupied.contains(room.id))
            return room;
    }
    return free.first();
}

} // namespace

OnlineDesk::OnlineDesk(Database& db, const FacilityClock& clock,
                       const OnlineBookingSettings& settings)
    : m_db(db)
    , m_clock(clock)
    , m_settings(settings) {}

// Caps how many rooms bookings with no employee, the online ones, may hold on each night of the
// stay. A share of 100 or more never refuses; 0 or less always refuses.
bool OnlineDesk::withinShare(qint64 facilityId, const StayDays& days) {
    if (m_settings.shareOfRooms >= 100)
        return true;
    if (m_settings.shareOfRooms <= 0)
        return false;
    Sql rooms(m_db, QStringLiteral("SELECT COUNT(*) FROM rooms r JOIN rates t ON t.id = r.rate_id "
                                   "WHERE r.facility_id = :f AND r.status = 'active' AND t.status "
                                   "= 'active'"));
    rooms.bind(QStringLiteral(":f"), facilityId).exec();
    const qint64 count = rooms.next() ? rooms.value(0).toLongLong() : 0;
    // At least one room, so that a small guest house can be booked online at all.
    const qint64 allowed = std::max<qint64>(1, count * m_settings.shareOfRooms / 100);
    // A night is held by the stays that hold the midnight after it.
    QList<qint64> midnights;
    // One midnight per night, each the start of the following day. Arriving on the 10th for 3
    // nights gives the midnights of the 11th, 12th and 13th.
    for (int n = 0; n < days.nights(); ++n)
        midnights << m_clock.startOfDayMs(days.arrival.addDays(n + 1));
    Sql held(m_db,
             QStringLiteral("SELECT stay_start, stay_end FROM bookings WHERE facility_id = "
                            ":f AND employee_id IS NULL AND %1 AND %2")
                 .arg(bookingrows::isLive(),
                      bookingrows::holdsWithin(QStringLiteral(":from"), QStringLiteral(":to"))));
    // The SQL window runs from the first midnight to one millisecond past the last. The
    // per-midnight test below then decides which nights each stay fills.
    held.bind(QStringLiteral(":f"), facilityId)
        .bind(QStringLiteral(":from"), midnights.first())
        .bind(QStringLiteral(":to"), midnights.last() + 1)
        .exec();
    QList<qint64> perNight(midnights.size(), 0);
    while (held.next()) {
        const qint64 start = held.value(0).toLongLong();
        const qint64 end = held.value(1).toLongLong();
        for (int n = 0; n < midnights.size(); ++n) {
            // A stay holds a midnight if it starts at or before it and ends after it. A stay
            // ending exactly at midnight leaves that night free.
            if (start <= midnights[n] && midnights[n] < end)
                ++perNight[n];
        }
    }
    // The new booking would add one to each night, so every night must be strictly below allowed.
    // With allowed 2, a night already holding 2 online stays refuses.
    return std::all_of(perNight.begin(), perNight.end(),
                       [allowed](qint64 used) { return used < allowed; });
}

std::optional<Refusal> OnlineDesk::limitReached(const QString& phone, const QString& address,
                                                qint64 now) {
    // Both limits count only rows in online_bookings, so desk sales never use them up. The phone
    // window is 24 hours and the address window is one hour, both answered with 429.
    if (countSince(m_db, QStringLiteral("phone"), phone, now - kDayMs) >= m_settings.perPhonePerDay)
        return refused(429, refusal::kLimitPhone);
    if (countSince(m_db, QStringLiteral("client_address"), address, now - kHourMs) >=
        m_settings.perAddressPerHour)
        return refused(429, refusal::kLimitAddress);
    return std::nullopt;
}

Outcome<Booked> OnlineDesk::book(const GuestBooking& g) {
    if (const auto refusal = stayRefused(g.days))
        return *refusal;
    // simplified also collapses inner runs of blanks. The size counts UTF-16 units, not characters
    // as seen.
    const QString name = g.name.trimmed().simplified();
    if (name.isEmpty() || name.size() > kMaxName)
        return refused(400, refusal::kName);
    const auto phone = normalisedPhone(g.phone);
    if (!phone)
        return refused(400, refusal::kPhone);
    const QString from = g.from.trimmed().simplified();
    const QString to = g.to.trimmed().simplified();
    if (from.size() > kMaxPlace || to.size() > kMaxPlace)
        return refused(400, refusal::kPlace);

    // The stay is the arrival day with its night count, plus the start of the arrival day in
    // milliseconds.
    const availability::Stay stay{{g.days.arrival, g.days.nights()},
                                  m_clock.startOfDayMs(g.days.arrival)};
    // Every check that reads current rows runs inside the facility's turn, so room choice, share
    // and the inserts see one consistent state.
    return selling::writeInTurn(
        m_db, g.facilityId,
        [&]() -> Outcome<Booked> {
            if (isRefusal(page(g.facilityId)))
                return refused(404, refusal::kNotOffered);
            const auto rate = selling::readRate(m_db, g.facilityId, g.rateId);
            if (!rate || !rate->inService)
                return refused(400, refusal::kRate);
            // Any refusal from priceOf, such as an overflowing night count, is reported as
            // kTooLong.
            const Outcome<qint64> price = selling::priceOf(rate->priceCents, stay.nights.count);
            if (isRefusal(price))
                return refused(400, refusal::kTooLong);
            const qint64 total = std::get<qint64>(price);
            const qint64 now = m_clock.nowMs();
            const auto [start, end] = availability::window(m_db, m_clock, g.facilityId, stay);
            // A second tap on "Book" over a slow link: the stay is held already.
            Sql again(m_db, QStringLiteral("SELECT 1 FROM online_bookings o JOIN bookings b ON "
                                           "b.id = o.booking_id WHERE o.phone = :p AND "
                                           "o.created_at > :since AND b.facility_id = :f AND "
                                           "b.rate_id = :r AND b.stay_start = :s AND b.stay_end "
                                           "= :e AND b.status = 'held'"));
            again.bind(QStringLiteral(":p"), *phone)
                .bind(QStringLiteral(":since"), now - kHourMs)
                .bind(QStringLiteral(":f"), g.facilityId)
                .bind(QStringLiteral(":r"), g.rateId)
                .bind(QStringLiteral(":s"), start)
                .bind(QStringLiteral(":e"), end)
                .exec();
            if (again.next())
                return refused(409, refusal::kAgain);
            if (const auto refusal = limitReached(*phone, g.clientAddress, now))
                return *refusal;
            const auto room =
                firstFreeRoom(m_db, m_clock, g.facilityId, g.rateId,
                              availability::roomsTaken(m_db, g.facilityId, start, end));
            if (!room)
                return refused(409, refusal::kFull);
            if (!withinShare(g.facilityId, g.days))
                return refused(409, refusal::kShare);

            // The customer is keyed by facility and phone. A returning phone keeps its id, but its
            // stored name is replaced by the one typed now.
            Sql customer(m_db, QStringLiteral("INSERT INTO customers (facility_id, phone, name, "
                                              "created_at) VALUES (:f, :p, :n, :at) ON CONFLICT "
                                              "(facility_id, phone) DO UPDATE SET name = :n "
                                              "RETURNING id"));
            customer.bind(QStringLiteral(":f"), g.facilityId)
                .bind(QStringLiteral(":p"), *phone)
                .bind(QStringLiteral(":n"), name)
                .bind(QStringLiteral(":at"), now)
                .exec();
            const qint64 customerId = customer.insertedId();

            Booked booked;
            // The token goes back to the caller in Booked. Only its hash is stored, in the
            // online_bookings row below.
            booked.code = bookingcodes::newCode(m_db, g.facilityId);
            booked.token = passwords::newToken();
            booked.phone = *phone;
            // Selecting from facilities copies the facility's default_checkout_time into the row.
            // A NULL employee_id is what withinShare counts as online, and the charge starts equal
            // to the total.
            Sql insert(
                m_db,
                QStringLiteral("INSERT INTO bookings (facility_id, identity, status, rate_id, "
                               "rate_snapshot, room_id, customer_id, employee_id, stay_start, "
                               "stay_end, stay_duration, checkout_time, total_cost_cents, "
                               "charge_cents, origin, destination, other_information, assignment, "
                               "created_at, updated_at) SELECT :f, :i, 'held', :rate, :snap, "
                               ":room, :c, NULL, :start, :end, :n, default_checkout_time, :total, "
                               ":total, :from, :to, '', 'Auto-Assigned Room', :now, :now FROM "
                               "facilities WHERE id = :f RETURNING id"));
            insert.bind(QStringLiteral(":f"), g.facilityId)
                .bind(QStringLiteral(":i"), booked.code)
                .bind(QStringLiteral(":rate"), g.rateId)
                .bind(QStringLiteral(":snap"),
                      bookingrows::rateSnapshot(m_db, m_clock, g.facilityId, g.rateId))
                .bind(QStringLiteral(":room"), room->id)
                .bind(QStringLiteral(":c"), customerId)
                .bind(QStringLiteral(":start"), start)
                .bind(QStringLiteral(":end"), end)
                .bind(QStringLiteral(":n"), stay.nights.count)
                .bind(QStringLiteral(":total"), total)
                .bind(QStringLiteral(":from"), from.isEmpty() ? QStringLiteral("None") : from)
                .bind(QStringLiteral(":to"), to.isEmpty() ? QStringLiteral("None") : to)
                .bind(QStringLiteral(":now"), now)
                .exec();
            booked.bookingId = insert.insertedId();
            // A pending Room Charge debt is recorded only when there is something to pay.
            if (total > 0)
                debts::insertRecord(m_db, g.facilityId, booked.bookingId, QVariant(),
                                    QStringLiteral("Room Charge"), QStringLiteral("Debt"), total,
                                    QString(debts::kPending),
                                    QStringLiteral("To be paid by the guest at arrival."), now);
            bookingrows::insertActivity(
                m_db, booked.bookingId, QVariant(),
                QStringLiteral("Booking %1 received online for room %2: %3 from %4 to %5, TZS %6 "
                               "to pay at arrival; the room is held for the guest.")
                    .arg(booked.code, room->name, selling::nightsText(stay.nights.count),
                         stays::shortDay(g.days.arrival), stays::shortDay(g.days.departure),
                         money::format(total)),
                now);
            // This row is what countSince and the repeat-tap check read back for later requests.
            Sql(m_db, QStringLiteral("INSERT INTO online_bookings (booking_id, facility_id, "
                                     "answer_token_hash, phone, client_address, created_at) "
                                     "VALUES (:b, :f, :h, :p, :a, :now)"))
                .bind(QStringLiteral(":b"), booked.bookingId)
                .bind(QStringLiteral(":f"), g.facilityId)
                .bind(QStringLiteral(":h"), passwords::tokenHash(booked.token))
                .bind(QStringLiteral(":p"), *phone)
                .bind(QStringLiteral(":a"), g.clientAddress)
                .bind(QStringLiteral(":now"), now)
                .exec();
            return booked;
        },
        // Another desk took the last free room between our look and our write.
        []() -> std::optional<Outcome<Booked>> { return refused(409, refusal::kFull); });
}

void OnlineDesk::sendConfirmation(SmsGateway& sms, const Booked& booked, qint64 facilityId,
                                  const QString& text) {
    // The message is queued in its own write before sending, so a record exists even if the
    // callback never stores a result.
    const qint64 messageId = m_db.write([&] {
        Sql insert(m_db, QStringLiteral("INSERT INTO outgoing_messages (facility_id, phone, kind, "
                                        "status, created_at) VALUES (:f, :p, 'online-booking', "
                                        "'queued', :at) RETURNING id"));
        insert.bind(QStringLiteral(":f"), facilityId)
            .bind(QStringLiteral(":p"), booked.phone)
            .bind(QStringLiteral(":at"), m_clock.nowMs())
            .exec();
        return insert.insertedId();
    });
    Database* db = &m_db;
    const FacilityClock* clock = &m_clock;
    const qint64 bookingId = booked.bookingId;
    // The lambda captures pointers and plain ids by value, not references to this call's locals.
    // Its single write sets sent or failed and logs an activity on the booking.
    sms.send(booked.phone, text, [db, clock, messageId, bookingId](bool sent) {
        // A store error inside the callback is logged and goes no further.
        try {
            db->write([&] {
                const qint64 now = clock->nowMs();
                Sql(*db, QStringLiteral("UPDATE outgoing_messages SET status = :s, sent_at = :at "
                                        "WHERE id = :id"))
                    .bind(QStringLiteral(":s"),
                          sent ? QStringLiteral("sent") : QStringLiteral("failed"))
                    .bind(QStringLiteral(":at"), now)
                    .bind(QStringLiteral(":id"), messageId)
                    .exec();
                bookingrows::insertActivity(
                    *db, bookingId, QVariant(),
                    sent ? QStringLiteral("Booking confirmation sent to the guest by SMS.")
                         : QStringLiteral("The booking's SMS could not be sent to the guest."),
                    now);
            });
        } catch (const StoreError& e) {
            qCWarning(lcOnline) << "a message status was not recorded:" << e.what();
        }
    });
}

QByteArray OnlineDesk::formKey() {
    // A configured key always wins. Otherwise the key stored in server_keys is used and cached in
    // m_formKey.
    if (!m_settings.formKey.isEmpty())
        return m_settings.formKey.toUtf8();
    if (!m_formKey.isEmpty())
        return m_formKey;
    // ON CONFLICT DO NOTHING followed by a re-read means the first stored value is kept, so every
    // process uses the same key. An empty result is not cached, and the next call tries again.
    m_formKey = m_db.write([&] {
        Sql(m_db, QStringLiteral("INSERT INTO server_keys (name, value) VALUES ('booking-form', "
                                 ":v) ON CONFLICT (name) DO NOTHING"))
            .bind(QStringLiteral(":v"), passwords::newToken())
            .exec();
        Sql q(m_db, QStringLiteral("SELECT value FROM server_keys WHERE name = 'booking-form'"));
        q.exec();
        return q.next() ? q.value(0).toString().toUtf8() : QByteArray();
    });
    return m_formKey;
}

} // namespace online
