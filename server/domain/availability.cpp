// The one rule of availability (see availability.h), and the two answers built on it that say
// which rooms are free: the free rooms of a rate for a stay, and who holds each room tonight.

#include "domain/availability.h"

#include "domain/bookingrows.h"
#include "domain/clock.h"
#include "domain/frontdesk.h"
#include "domain/sellingrules.h"
#include "domain/stays.h"
#include "store/database.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

/// Live stays of the window [:s, :e) as the database's rule sees them.
const QString& meetsWindow() {
    // Built once on the first call and shared afterwards; the condition names the placeholders :s
    // and :e, so every query that embeds it must bind both.
    static const QString condition =
        bookingrows::isLive() + QStringLiteral(" AND ") +
        bookingrows::meetsWithin(QStringLiteral(":s"), QStringLiteral(":e"));
    return condition;
}

} // namespace

namespace availability {

// Both texts must parse, else the answer is a 400 with StayDatesUnreadable; a refusal from
// stays::nightsOf is passed through unchanged, and the parsed start becomes the check-in instant.
Outcome<Stay> readStay(const FacilityClock& clock, const QString& startText,
                       const QString& endText) {
    const auto start = clock.parseClientDateTime(startText);
    const auto end = clock.parseClientDateTime(endText);
    if (!start || !end)
        return Refusal{400, TextId::StayDatesUnreadable};
    const Outcome<stays::Nights> nights = stays::nightsOf(clock, *start, *end);
    if (const Refusal* refusal = std::get_if<Refusal>(&nights))
        return *refusal;
    return Stay{std::get<stays::Nights>(nights), *start};
}

QTime facilityCheckout(Database& db, qint64 facilityId) {
    Sql q(db, QStringLiteral("SELECT default_checkout_time FROM facilities WHERE id = :f"));
    q.bind(QStringLiteral(":f"), facilityId).exec();
    // An unknown facility hands stays::checkoutTime an empty text, the same as a facility row that
    // gives no time.
    return stays::checkoutTime(q.next() ? q.value(0).toString() : QString());
}

/// The live bookings of the room whose stays meet [start, end), other than `except`, by start.
QList<qint64> bookingsInTheWay(Database& db, qint64 facilityId, qint64 roomId, qint64 start,
                               qint64 end, qint64 except) {
    // Ordering by stay_start and then id keeps bookings that start at the same instant in a fixed
    // order.
    Sql q(db, QStringLiteral("SELECT id FROM bookings WHERE room_id = :r AND %1 AND id <> :x "
                             "ORDER BY stay_start, id")
                  .arg(meetsWindow()));
    q.bind(QStringLiteral(":r"), roomId)
        .bind(QStringLiteral(":f"), facilityId)
        .bind(QStringLiteral(":s"), start)
        .bind(QStringLiteral(":e"), end)
        .bind(QStringLiteral(":x"), except)
        .exec();
    QList<qint64> ids;
    while (q.next())
        ids << q.value(0).toLongLong();
    return ids;
}

std::pair<qint64, qint64> window(Database& db, const FacilityClock& clock, qint64 facilityId,
                                 const Stay& stay) {
    // Reads the facility's check-out time on each call, so the span always follows the facility's
    // current setting.
    return stays::span(clock, stay.nights, facilityCheckout(db, facilityId), stay.checkIn);
}

QSet<qint64> roomsTaken(Database& db, qint64 facilityId, qint64 start, qint64 end, qint64 except) {
    // DISTINCT makes a room held by several live bookings in the window appear once; the room ids
    // come back as a set, so the caller only tests membership.
    Sql q(db, QStringLiteral("SELECT DISTINCT room_id FROM bookings WHERE facility_id = :f AND %1 "
                             "AND id <> :x")
                  .arg(meetsWindow()));
    q.bind(QStringLiteral(":f"), facilityId)
        .bind(QStringLiteral(":s"), start)
        .bind(QStringLiteral(":e"), end)
        .bind(QStringLiteral(":x"), except)
        .exec();
    QSet<qint64> taken;
    while (q.next())
        taken.insert(q.value(0).toLongLong());
    return taken;
}

} // namespace availability

// Each room gets a single label: the holder that counts most tonight. Rooms that nothing holds
// between now and the next local midnight get no entry.
QHash<qint64, QString> FrontDesk::availabilityTonight(qint64 facilityId) {
    // Who holds each room tonight (as for the day's counts): a guest in house, or a booking.
    struct Tonight {
        bool occupied = false;
        qint64 until = 0;
    };
    QHash<qint64, Tonight> tonight;
    {
        const qint64 now = m_clock.nowMs();
        // The end of tonight is the start of the next local day; for example, a call at 15:00
        // looks from 15:00 to the midnight that follows.
        const qint64 to = m_clock.startOfDayMs(m_clock.toLocal(now).date().addDays(1));
        Sql q(m_db,
              QStringLiteral("SELECT room_id, status, stay_end FROM bookings WHERE "
                             "facility_id = :f AND %1 AND %2")
                  .arg(bookingrows::isLive(),
                       bookingrows::holdsWithin(QStringLiteral(":from"), QStringLiteral(":to"))));
        q.bind(QStringLiteral(":f"), facilityId)
            .bind(QStringLiteral(":from"), now)
            .bind(QStringLiteral(":to"), to)
            .exec();
        while (q.next()) {
            Tonight& t = tonight[q.value(0).toLongLong()];
            const bool occupied = q.value(1).toString() == u"checked-in";
            const qint64 until = q.value(2).toLongLong();
            // A checked-in stay beats a booking, and between two of the same kind the later
            // stay_end wins. So a room booked until the 12th with a guest in house until the 10th
            // reads "occupied until" the 10th.
            if ((occupied && !t.occupied) || (occupied == t.occupied && until > t.until))
                t = {occupied, until};
        }
    }
    QHash<qint64, QString> labels;
    for (auto it = tonight.constBegin(); it != tonight.constEnd(); ++it)
        labels.insert(it.key(),
                      QStringLiteral("%1 until %2")
                          .arg(it->occupied ? QStringLiteral("occupied") : QStringLiteral("booked"),
                               stays::shortDay(m_clock.toLocal(it->until).date())));
    return labels;
}

// The steps run in this order: read the stay, refuse a rate that is out of service, find the
// stay's window, collect the rooms taken in it, then label tonight's holders.
Outcome<JsonText> FrontDesk::freeRooms(const Actor& actor, const QString& stayStart,
                                       const QString& stayEnd, qint64 rateId) {
    const Outcome<availability::Stay> stay = availability::readStay(m_clock, stayStart, stayEnd);
    if (const Refusal* refusal = std::get_if<Refusal>(&stay))
        return *refusal;
    if (const auto refusal =
            selling::rateOutOfService(selling::readRate(m_db, actor.facilityId, rateId)))
        return *refusal;
    const auto [start, end] =
        availability::window(m_db, m_clock, actor.facilityId, std::get<availability::Stay>(stay));
    const QSet<qint64> taken = availability::roomsTaken(m_db, actor.facilityId, start, end);
    const QHash<qint64, QString> tonight = availabilityTonight(actor.facilityId);
    struct Free {
        qint64 id;
        QString name;
    };
    QList<Free> rooms;
    {
        // The query does not limit the rooms to a facility; the loop below skips any row whose
        // room belongs to another facility, along with the rooms taken in the window.
        Sql q(m_db, QStringLiteral("SELECT r.id, r.name, r.facility_id FROM rooms r JOIN rates t "
                                   "ON t.id = r.rate_id WHERE r.rate_id = :r AND r.status = "
                                   "'active' AND t.status = 'active'"));
        q.bind(QStringLiteral(":r"), rateId).exec();
        while (q.next()) {
            const qint64 id = q.value(0).toLongLong();
            if (q.value(2).toLongLong() == actor.facilityId && !taken.contains(id))
                rooms.append({id, q.value(1).toString()});
        }
    }
    // The free rooms are put in natural name order before they are written out.
    stays::sortByNaturalName(rooms);
    QJsonArray out;
    for (const Free& room : rooms) {
        // A room can be free for the asked stay and still be held tonight, because the stay may
        // start later. Only rooms with no holder tonight read "available now".
        const QString availability = tonight.value(room.id, QStringLiteral("available now"));
        out.append(QJsonObject{{QStringLiteral("id"), room.id},
                               {QStringLiteral("name"), room.name},
                               {QStringLiteral("status"), QStringLiteral("active")},
                               {QStringLiteral("rate_id"), rateId},
                               {QStringLiteral("availability"), availability}});
    }
    // The answer is the array as compact JSON text.
    return JsonText{QJsonDocument(out).toJson(QJsonDocument::Compact)};
}
