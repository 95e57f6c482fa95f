/*
 * Answers the front desk's views for one facility: tonight's free and held room counts, the rates
 * with their per-rate room counts, the bookings still to come, the search by booking code and a
 * booking's activity log. Every query is scoped by the actor's facility id. home and rates share
 * two helpers. activeRooms lists the rooms in service whose rate is also in service.
 * roomsHeldTonight gives the rooms a live booking holds from now to the next local midnight, and a
 * room counts as booked when it appears in both. Full tickets are built by the records functions
 * from the ids gathered here.
 */
#include "domain/frontdesk.h"

#include "domain/bookingrows.h"
#include "domain/clock.h"
#include "domain/limits.h"
#include "domain/records.h"
#include "store/database.h"

#include <algorithm>

namespace {

// Keeps each room's rate id beside its own id, so rates() can tally per rate from the same single
// query that home() uses.
struct ActiveRoom {
    qint64 id;
    qint64 rateId;
};

// Both the room's status and its rate's status must be 'active'. Rows come back in no set order,
// which suits callers that only count.
QList<ActiveRoom> activeRooms(Database& db, qint64 facilityId) {
    // A room of a rate out of service is offered for no stay either.
    Sql q(db, QStringLiteral("SELECT r.id, r.rate_id FROM rooms r JOIN rates t ON t.id = "
                             "r.rate_id WHERE r.facility_id = :f AND r.status = 'active' AND "
                             "t.status = 'active'"));
    q.bind(QStringLiteral(":f"), facilityId).exec();
    QList<ActiveRoom> rooms;
    while (q.next())
        rooms.append({q.value(0).toLongLong(), q.value(1).toLongLong()});
    return rooms;
}

} // namespace

FrontDesk::FrontDesk(Database& db, const FacilityClock& clock)
    : m_db(db)
    , m_clock(clock) {}

QSet<qint64> FrontDesk::roomsHeldTonight(qint64 facilityId) {
    const qint64 from = m_clock.nowMs();
    // Ends at the start of the local day after now's. At 23:30 on the 5th the window is 23:30 to
    // midnight; at 00:30 on the 6th it runs to midnight of the 7th, the night to come.
    const qint64 to = m_clock.startOfDayMs(m_clock.toLocal(from).date().addDays(1));
    // The live and overlap conditions come as text from bookingrows and are formatted in, with the
    // bounds bound as parameters. DISTINCT returns a room once even when several bookings overlap
    // the window.
    Sql q(m_db, QStringLiteral("SELECT DISTINCT room_id FROM bookings WHERE facility_id = :f AND "
                               "%1 AND %2")
                    .arg(bookingrows::isLive(),
                         bookingrows::holdsWithin(QStringLiteral(":from"), QStringLiteral(":to"))));
    q.bind(QStringLiteral(":f"), facilityId)
        .bind(QStringLiteral(":from"), from)
        .bind(QStringLiteral(":to"), to)
        .exec();
    QSet<qint64> held;
    while (q.next())
        held.insert(q.value(0).toLongLong());
    return held;
}

QJsonObject FrontDesk::home(const Actor& actor) {
    const QSet<qint64> held = roomsHeldTonight(actor.facilityId);
    int available = 0;
    int booked = 0;
    for (const ActiveRoom& room : activeRooms(m_db, actor.facilityId))
        ++(held.contains(room.id) ? booked : available);
    return QJsonObject{{QStringLiteral("available"), available},
                       {QStringLiteral("booked"), booked}};
}

QJsonArray FrontDesk::rates(const Actor& actor) {
    QList<qint64> rateIds;
    {
        // Only rates in service, ascending by id. The output follows whatever order records::rates
        // gives for these ids.
        Sql q(m_db, QStringLiteral("SELECT id FROM rates WHERE facility_id = :f AND status = "
                                   "'active' ORDER BY id"));
        q.bind(QStringLiteral(":f"), actor.facilityId).exec();
        while (q.next())
            rateIds << q.value(0).toLongLong();
    }
    const QSet<qint64> held = roomsHeldTonight(actor.facilityId);
    // QHash::value returns 0 for a missing key, so a rate with no active or no free rooms still
    // reports 0 for both counts.
    QHash<qint64, int> active, available;
    for (const ActiveRoom& room : activeRooms(m_db, actor.facilityId)) {
        ++active[room.rateId];
        if (!held.contains(room.id))
            ++available[room.rateId];
    }
    QJsonArray out;
    for (const QJsonValue& value : records::rates(m_db, m_clock, actor.facilityId, rateIds)) {
        QJsonObject rate = value.toObject();
        const qint64 id = rate.value(QStringLiteral("id")).toInteger();
        rate.insert(QStringLiteral("roomsData"),
                    QJsonObject{{QStringLiteral("availableRooms"), available.value(id)},
                                {QStringLiteral("activeRooms"), active.value(id)}});
        out.append(rate);
    }
    return out;
}

Outcome<JsonText> FrontDesk::upcoming(const Actor& actor, const QString& dateText) {
    const auto day = m_clock.parseClientDay(dateText);
    if (!day)
        return bookingrows::dateNotUnderstood(dateText);
    // Every stay that ends on or after the day's start (a stay without length on the day itself
    // counts), however far ahead it lies: the facility's bookings still to come, found from
    // the day on by the index by end of stay, so the search reads only the rows it answers.
    const qint64 from = m_clock.startOfDayMs(*day);
    // A stay ending exactly at the day's start is left out unless it also starts there. For
    // example, start 09:00 the day before and end 00:00 fails both OR branches, while a
    // zero-length stay at 00:00 passes stay_start >= :from.
    Sql q(m_db, QStringLiteral("SELECT id, stay_start, created_at FROM bookings WHERE facility_id "
                               "= :f AND stay_end >= :from AND status <> 'canceled' AND "
                               "(stay_end > :from OR stay_start >= :from)"));
    q.bind(QStringLiteral(":f"), actor.facilityId).bind(QStringLiteral(":from"), from).exec();
    struct Entry {
        qint64 id;
        qint64 checkInDay;
        qint64 createdAt;
    };
    QList<Entry> entries;
    while (q.next())
        entries.append({q.integer(0), m_clock.localDay(q.integer(1)), q.integer(2)});
    // By the facility's check-in day, not the hour: on one day, the booking made first comes
    // first.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // The id breaks the last tie, so the order is total and the same on every call.
        return std::tie(a.checkInDay, a.createdAt, a.id) <
               std::tie(b.checkInDay, b.createdAt, b.id);
    });
    QList<qint64> ids;
    ids.reserve(entries.size());
    for (const Entry& e : entries)
        ids << e.id;
    return JsonText{records::ticketsJson(m_db, m_clock, actor.facilityId, ids)};
}

Outcome<QJsonObject> FrontDesk::search(const Actor& actor, const QString& code) {
    // The length check runs before the blank check. tooLong trims on its own, so surrounding
    // blanks never push a code over kSearch.
    if (const auto refusal = limits::tooLong("search", code, limits::kSearch))
        return *refusal;
    // The desk's "Check" sends whatever was typed, nothing included: say what is wanted.
    if (code.trimmed().isEmpty())
        return Refusal{400, TextId::TypeOrScanCode};
    // UPPER on both sides makes the match case-blind. If several bookings share a code, ORDER BY
    // id with the single next() below returns the lowest id.
    Sql q(m_db, QStringLiteral("SELECT id FROM bookings WHERE facility_id = :f AND "
                               "UPPER(identity) = UPPER(:code) ORDER BY id"));
    q.bind(QStringLiteral(":f"), actor.facilityId)
        .bind(QStringLiteral(":code"), code.trimmed())
        .exec();
    if (!q.next())
        return Refusal{404, Message(TextId::NoBookingWithCode, {code})};
    const qint64 id = q.value(0).toLongLong();
    return records::ticket(m_db, m_clock, actor.facilityId, id);
}

QJsonArray FrontDesk::activities(const Actor& actor, qint64 bookingId) {
    // The join on bookings with the facility filter returns no rows for another facility's booking
    // id. The LEFT JOIN keeps activities written with no employee.
    Sql q(m_db,
          QStringLiteral("SELECT a.id, a.activity, a.created_at, a.employee_id, e.name FROM "
                         "booking_activities a JOIN bookings b ON b.id = a.booking_id LEFT JOIN "
                         "employees e ON e.id = a.employee_id WHERE a.booking_id = :b AND "
                         "b.facility_id = :f ORDER BY a.created_at, a.id"));
    q.bind(QStringLiteral(":b"), bookingId).bind(QStringLiteral(":f"), actor.facilityId).exec();
    QJsonArray out;
    while (q.next()) {
        // "employee" is JSON null when employee_id is null; otherwise it is an object holding only
        // the name.
        out.append(QJsonObject{
            {QStringLiteral("id"), q.value(0).toLongLong()},
            {QStringLiteral("activity"), q.value(1).toString()},
            {QStringLiteral("created_at"), m_clock.formatLocal(q.value(2).toLongLong())},
            {QStringLiteral("employee"),
             q.value(3).isNull()
                 ? QJsonValue()
                 : QJsonValue(QJsonObject{{QStringLiteral("name"), q.value(4).toString()}})},
        });
    }
    return out;
}
