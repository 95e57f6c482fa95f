// The facility's rates and rooms as the rates mini-app manages them: the rates with their rooms,
// a rate's name, price and description, a room's name (which also puts it in service), and the
// month calendar of a room. Bookings keep the price they were sold at: a ticket's charge and its
// recorded rate ("rateRaw") never follow a later change of the rate.

#include "domain/bookingrows.h"
#include "domain/clock.h"
#include "domain/frontdesk.h"
#include "domain/limits.h"
#include "domain/records.h"
#include "domain/roomrows.h"
#include "domain/setuprules.h"
#include "domain/stays.h"
#include "store/database.h"
#include "store/money.h"

#include <QJsonDocument>
#include <QLocale>
#include <algorithm>

using roomrows::RoomRow;
using roomrows::roomsOf;
using roomrows::sameNameTaken;
using setup::rateCents;
using setup::rateFieldsRefused;

// Builds the rates list with each rate's rooms. Rooms come from roomsOf with tonight's
// availability and their own pictures, are grouped by rateId, and are then set under "rooms" on
// each rate record from records::rates.
QJsonArray FrontDesk::ratesWithRooms(const Actor& actor) {
    QList<qint64> rateIds;
    {
        // Rate ids are collected in ascending order, and records::rates keeps the order of this
        // list.
        Sql q(m_db, QStringLiteral("SELECT id FROM rates WHERE facility_id = :f ORDER BY id"));
        q.bind(QStringLiteral(":f"), actor.facilityId).exec();
        while (q.next())
            rateIds << q.value(0).toLongLong();
    }
    const QHash<qint64, QString> tonight = availabilityTonight(actor.facilityId);
    const QHash<qint64, QJsonArray> pictures = roomrows::roomPictures(m_db, actor.facilityId);
    QHash<qint64, QJsonArray> roomsOfRate;
    for (const RoomRow& room : roomsOf(m_db, actor.facilityId))
        roomsOfRate[room.rateId].append(roomrows::record(room, tonight, pictures.value(room.id)));
    QJsonArray out;
    for (const QJsonValue& value : records::rates(m_db, m_clock, actor.facilityId, rateIds)) {
        QJsonObject rate = value.toObject();
        // A rate without rooms gets an empty array from value().
        rate.insert(QStringLiteral("rooms"),
                    roomsOfRate.value(rate.value(QStringLiteral("id")).toInteger()));
        out.append(rate);
    }
    return out;
}

Outcome<QJsonObject> FrontDesk::updateRate(const Actor& actor, qint64 rateId, const QString& name,
                                           const QString& price, const QString& description) {
    const QString newName = name.trimmed();
    // Name, description and price are validated before the transaction, so an invalid request
    // touches no rows.
    if (const auto refusal = rateFieldsRefused(newName, description, true))
        return *refusal;
    const Outcome<qint64> checkedPrice = rateCents(price);
    if (const Refusal* refusal = std::get_if<Refusal>(&checkedPrice))
        return *refusal;
    const qint64 cents = std::get<qint64>(checkedPrice);
    return m_db.write([&]() -> Outcome<QJsonObject> {
        // -1 means the rate was not found among this facility's rates. A rate of another facility
        // is never read, so it also ends as 404.
        qint64 oldPrice = -1;
        Sql q(m_db, QStringLiteral("SELECT id, name, price_cents FROM rates WHERE facility_id = "
                                   ":f"));
        q.bind(QStringLiteral(":f"), actor.facilityId).exec();
        // One pass over the facility's rates finds the target's current price and checks the new
        // name against every other rate, trimmed and ignoring case. The rate itself is skipped, so
        // keeping its name or changing only its case is allowed.
        while (q.next()) {
            if (q.value(0).toLongLong() == rateId) {
                oldPrice = q.value(2).toLongLong();
                continue;
            }
            if (q.value(1).toString().trimmed().compare(newName, Qt::CaseInsensitive) == 0)
                return Refusal{409, sameNameTaken(QStringLiteral("rate"), newName)};
        }
        if (oldPrice < 0)
            return Refusal{404, Message(TextId::NoSuchRecord, {QStringLiteral("rate_id")})};
        Sql(m_db, QStringLiteral("UPDATE rates SET name = :n, price_cents = :p, description = :d "
                                 "WHERE id = :id"))
            .bind(QStringLiteral(":n"), newName)
            .bind(QStringLiteral(":p"), cents)
            .bind(QStringLiteral(":d"), description.trimmed())
            .bind(QStringLiteral(":id"), rateId)
            .exec();
        // A price change is logged only when the amount differs. Saving 5000 cents over 5000
        // writes no history row, while 5000 to 5500 records old 5000, new 5500, the employee and
        // the time.
        if (oldPrice != cents) {
            Sql(m_db, QStringLiteral("INSERT INTO rate_price_changes (facility_id, rate_id, "
                                     "employee_id, old_price_cents, new_price_cents, changed_at) "
                                     "VALUES (:f, :r, :e, :old, :new, :at)"))
                .bind(QStringLiteral(":f"), actor.facilityId)
                .bind(QStringLiteral(":r"), rateId)
                .bind(QStringLiteral(":e"), actor.employeeId)
                .bind(QStringLiteral(":old"), oldPrice)
                .bind(QStringLiteral(":new"), cents)
                .bind(QStringLiteral(":at"), m_clock.nowMs())
                .exec();
        }
        // The answer is read inside the same transaction, so it shows the rows just written.
        return rateWithRooms(actor.facilityId, rateId);
    });
}

Outcome<QJsonObject> FrontDesk::updateRoom(const Actor& actor, qint64 roomId, const QString& name) {
    const QString newName = name.trimmed();
    if (newName.isEmpty())
        return Refusal{400, TextId::RoomNameRequired};
    if (const auto refusal = limits::tooLong("name", newName, limits::kRoomName))
        return *refusal;
    // A duplicate error from the store becomes the same 409 as the check inside; every other
    // StoreError propagates.
    try {
        return m_db.write([&]() -> Outcome<QJsonObject> {
            std::optional<RoomRow> target;
            // Uses the same single pass as for rates: find the target and refuse a name another
            // room of the facility already uses, trimmed and ignoring case.
            for (const RoomRow& room : roomsOf(m_db, actor.facilityId)) {
                if (room.id == roomId)
                    target = room;
                else if (room.name.trimmed().compare(newName, Qt::CaseInsensitive) == 0)
                    return Refusal{409, sameNameTaken(QStringLiteral("room"), newName)};
            }
            if (!target)
                return Refusal{404, Message(TextId::NoSuchRecord, {QStringLiteral("room_id")})};
            // Naming a room is how a room out of service is put back in it.
            Sql(m_db,
                QStringLiteral("UPDATE rooms SET name = :n, status = 'active' WHERE id = :id"))
                .bind(QStringLiteral(":n"), newName)
                .bind(QStringLiteral(":id"), roomId)
                .exec();
            return roomRecord(actor.facilityId, roomId);
        });
    } catch (const StoreError& e) {
        // Another process gave a room this very name between our look and our write.
        if (!e.isDuplicate())
            throw;
        return Refusal{409, sameNameTaken(QStringLiteral("room"), newName)};
    }
}

Outcome<JsonText> FrontDesk::roomCalendar(const Actor& actor, qint64 roomId,
                                          const QString& dateText) {
    const auto day = m_clock.parseClientDay(dateText);
    if (!day)
        return bookingrows::dateNotUnderstood(dateText);
    // The calendar always covers the whole month of the requested day: for 2024-02-14, first is
    // 2024-02-01 and last is 2024-02-29.
    const QDate first(day->year(), day->month(), 1);
    const QDate last = first.addMonths(1).addDays(-1);
    // A night of the month ends by the morning after the month's last day; an early-morning
    // arrival on that morning holds the month's last night. One query for the whole month,
    // bounded on both sides by the end of stay (docs/performance.md).
    const qint64 from = m_clock.startOfDayMs(first);
    // to is the start of the second day after the month's last day. For February 2024 that is
    // 2024-03-02 00:00, so a stay ending on the morning of March 1 stays inside the bound.
    const qint64 to = m_clock.startOfDayMs(last.addDays(2));
    Sql q(m_db,
          QStringLiteral("SELECT id, stay_start, stay_end, stay_duration FROM bookings WHERE "
                         "room_id = :r AND status <> 'canceled' AND %1 ORDER BY stay_start, id")
              .arg(bookingrows::holdsWithin(QStringLiteral(":from"), QStringLiteral(":to"))));
    q.bind(QStringLiteral(":r"), roomId)
        .bind(QStringLiteral(":f"), actor.facilityId)
        .bind(QStringLiteral(":from"), from)
        .bind(QStringLiteral(":to"), to)
        .exec();
    struct Stay {
        qint64 id;
        QDate firstNight;
        QDate lastNight;
    };
    QList<Stay> stays;
    QList<qint64> ids;
    while (q.next()) {
        // The nights end on the day the stay ends (the check-out morning): an extension or an
        // early-morning single night is counted the same way.
        const QDate endDay = m_clock.toLocal(q.value(2).toLongLong()).date();
        const int nights = q.value(3).toInt();
        // Nights run from `nights` days before the end day up to the day before it: a stay ending
        // on the 10th with 3 nights covers the 7th, 8th and 9th.
        Stay s{q.value(0).toLongLong(), endDay.addDays(-nights), endDay.addDays(-1)};
        // A stay recorded with zero or fewer nights is shown as one night on its start day.
        if (nights <= 0)
            s.firstNight = s.lastNight = m_clock.toLocal(q.value(1).toLongLong()).date();
        // Stays the bounded query returns but whose nights all fall outside the month are dropped
        // here.
        if (s.lastNight < first || s.firstNight > last)
            continue;
        stays.append(s);
        ids << s.id;
    }
    QHash<qint64, QJsonObject> tickets;
    // All tickets are fetched in one call for the collected ids and indexed by id; a stay for
    // which no ticket comes back appears in no cell.
    for (const QJsonValue& v :
         QJsonDocument::fromJson(records::ticketsJson(m_db, m_clock, actor.facilityId, ids))
             .array())
        tickets.insert(v.toObject().value(QStringLiteral("id")).toInteger(), v.toObject());

    // Weekday names are always English, whatever the system locale.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QDate today = m_clock.today();
    QJsonArray cells;
    // Makes one cell per day of the month (28 to 31 cells), each marked past, today or future
    // against the facility clock's today.
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        QJsonArray bookings;
        for (const Stay& s : stays) {
            if (s.firstNight <= d && d <= s.lastNight && tickets.contains(s.id))
                bookings.append(tickets.value(s.id));
        }
        cells.append(QJsonObject{
            {QStringLiteral("type"), d < today    ? QStringLiteral("past")
                                     : d == today ? QStringLiteral("today")
                                                  : QStringLiteral("future")},
            {QStringLiteral("date"), m_clock.formatLocal(m_clock.startOfDayMs(d))},
            {QStringLiteral("dayOfWeek"), english.dayName(d.dayOfWeek(), QLocale::LongFormat)},
            {QStringLiteral("day"), d.day()},
            {QStringLiteral("month"), d.month()},
            {QStringLiteral("year"), d.year()},
            {QStringLiteral("bookings"), bookings},
        });
    }
    // The cells are returned as compact JSON text rather than as a QJsonArray.
    return JsonText{QJsonDocument(cells).toJson(QJsonDocument::Compact)};
}
