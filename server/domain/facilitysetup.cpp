// Setting the facility's rates and rooms up: new rates and runs of rooms, a room moved to another
// rate, and rates and rooms taken out of service. Nothing is ever deleted: a rate or room out of
// service keeps its bookings and is offered for no new stay. A live booking keeps its room where
// it is and in service.

#include "domain/clock.h"
#include "domain/frontdesk.h"
#include "domain/records.h"
#include "domain/roomrows.h"
#include "domain/setuprules.h"
#include "store/database.h"

#include <QSet>

using roomrows::RoomRow;

namespace {

// A 404 whose message carries the request field that named the missing record, such as rate_id.
Refusal notFound(const char* key) {
    return {404, Message(TextId::NoSuchRecord, {QString::fromLatin1(key)})};
}

/// The rate's name when it is of the facility.
std::optional<QString> rateName(Database& db, qint64 facilityId, qint64 rateId) {
    // Looks the rate up by id alone and then compares its facility, so another facility's rate
    // reads as missing; a rate out of service still counts.
    Sql q(db, QStringLiteral("SELECT name, facility_id FROM rates WHERE id = :id"));
    q.bind(QStringLiteral(":id"), rateId).exec();
    if (!q.next() || q.value(1).toLongLong() != facilityId)
        return std::nullopt;
    return q.value(0).toString();
}

// Scans every room of the facility, so a room of another facility is not found.
std::optional<RoomRow> roomOf(Database& db, qint64 facilityId, qint64 roomId) {
    for (const RoomRow& room : roomrows::roomsOf(db, facilityId)) {
        if (room.id == roomId)
            return room;
    }
    return std::nullopt;
}

/// Runs `work` in one write; a unique index that refuses it (another request took one of the
/// names between our look and our write) is the refusal `taken`.
template <typename Work>
auto writeNames(Database& db, Work&& work, const Refusal& taken) -> decltype(work()) {
    // Only a duplicate-key StoreError becomes the taken refusal; any other store error is thrown
    // on.
    try {
        return db.write(std::forward<Work>(work));
    } catch (const StoreError& e) {
        if (!e.isDuplicate())
            throw;
        return taken;
    }
}

} // namespace

// Tonight's availability and the pictures are fetched once for the whole facility and matched to
// each of the rate's rooms.
QJsonObject FrontDesk::rateWithRooms(qint64 facilityId, qint64 rateId) {
    QJsonObject rate = records::rate(m_db, m_clock, facilityId, rateId);
    const QHash<qint64, QString> tonight = availabilityTonight(facilityId);
    const QHash<qint64, QJsonArray> pictures = roomrows::roomPictures(m_db, facilityId);
    QJsonArray rooms;
    for (const RoomRow& room : roomrows::roomsOf(m_db, facilityId, rateId))
        rooms.append(roomrows::record(room, tonight, pictures.value(room.id)));
    rate.insert(QStringLiteral("rooms"), rooms);
    return rate;
}

// Answers an empty object when the room is not one of the facility's.
QJsonObject FrontDesk::roomRecord(qint64 facilityId, qint64 roomId) {
    const auto room = roomOf(m_db, facilityId, roomId);
    if (!room)
        return {};
    return roomrows::record(*room, availabilityTonight(facilityId),
                            roomrows::roomPictures(m_db, facilityId).value(roomId));
}

Outcome<QJsonObject> FrontDesk::createRate(const Actor& actor, const QString& name,
                                           const QString& price, const QString& description) {
    // The name is trimmed before the checks and stored trimmed.
    const QString newName = name.trimmed();
    if (const auto refusal = setup::rateFieldsRefused(newName, description, false))
        return *refusal;
    // The price is turned into cents by setup::rateCents, and its refusal is passed back
    // unchanged.
    const Outcome<qint64> cents = setup::rateCents(price);
    if (const Refusal* refusal = std::get_if<Refusal>(&cents))
        return *refusal;
    return m_db.write([&]() -> Outcome<QJsonObject> {
        // The name check runs inside the write and compares trimmed names ignoring case, so an
        // existing " Suite " refuses "suite".
        Sql q(m_db, QStringLiteral("SELECT name FROM rates WHERE facility_id = :f"));
        q.bind(QStringLiteral(":f"), actor.facilityId).exec();
        while (q.next()) {
            if (q.value(0).toString().trimmed().compare(newName, Qt::CaseInsensitive) == 0)
                return Refusal{409, roomrows::sameNameTaken(QStringLiteral("rate"), newName)};
        }
        Sql insert(m_db, QStringLiteral("INSERT INTO rates (facility_id, name, price_cents, "
                                        "description, status, created_at) VALUES (:f, :n, :p, "
                                        ":d, 'active', :at) RETURNING id"));
        insert.bind(QStringLiteral(":f"), actor.facilityId)
            .bind(QStringLiteral(":n"), newName)
            .bind(QStringLiteral(":p"), std::get<qint64>(cents))
            .bind(QStringLiteral(":d"), description.trimmed())
            .bind(QStringLiteral(":at"), m_clock.nowMs())
            .exec();
        // The answer is built by rateWithRooms within the same write.
        return rateWithRooms(actor.facilityId, insert.insertedId());
    });
}

Outcome<QJsonArray> FrontDesk::createRooms(const Actor& actor, qint64 rateId, const QString& first,
                                           const QString& last) {
    const Outcome<QStringList> run = setup::roomRun(first, last);
    if (const Refusal* refusal = std::get_if<Refusal>(&run))
        return *refusal;
    const QStringList& names = std::get<QStringList>(run);
    // The refusal for a unique-index clash is fixed up front: a single room gets the same message
    // as a clash found below, and a run gets the general run message.
    const Refusal taken{409, names.size() == 1
                                 ? roomrows::sameNameTaken(QStringLiteral("room"), names.first())
                                 : Message(TextId::RoomRunNameTaken)};
    return writeNames(
        m_db,
        [&]() -> Outcome<QJsonArray> {
            // The rate must belong to the facility; one out of service is still accepted, because
            // rateName does not look at status.
            if (!rateName(m_db, actor.facilityId, rateId))
                return notFound("rate_id");
            // Existing names are trimmed and case-folded and each new name is case-folded, so an
            // existing "a1" clashes with a new "A1".
            QSet<QString> existing;
            for (const RoomRow& room : roomrows::roomsOf(m_db, actor.facilityId))
                existing.insert(room.name.trimmed().toCaseFolded());
            QStringList clashes;
            for (const QString& name : names) {
                if (existing.contains(name.toCaseFolded()))
                    clashes << name;
            }
            // One clash gets the single-room message; several are quoted and joined in the run's
            // order, for example "101", "102".
            if (clashes.size() == 1)
                return Refusal{409, roomrows::sameNameTaken(QStringLiteral("room"), clashes[0])};
            if (!clashes.isEmpty())
                return Refusal{409, Message(TextId::RoomNamesTaken,
                                            {QStringLiteral("\"%1\"").arg(
                                                clashes.join(QStringLiteral("\", \"")))})};
            // All rooms of the run share one creation time.
            const qint64 now = m_clock.nowMs();
            QSet<qint64> added;
            for (const QString& name : names) {
                Sql insert(m_db, QStringLiteral("INSERT INTO rooms (facility_id, rate_id, name, "
                                                "status, created_at) VALUES (:f, :r, :n, "
                                                "'active', :at) RETURNING id"));
                insert.bind(QStringLiteral(":f"), actor.facilityId)
                    .bind(QStringLiteral(":r"), rateId)
                    .bind(QStringLiteral(":n"), name)
                    .bind(QStringLiteral(":at"), now)
                    .exec();
                added.insert(insert.insertedId());
            }
            const QHash<qint64, QString> tonight = availabilityTonight(actor.facilityId);
            QJsonArray out;
            // The answer re-reads the rate's rooms and keeps only the ones just added, in
            // roomsOf's order, with no pictures passed.
            for (const RoomRow& room : roomrows::roomsOf(m_db, actor.facilityId, rateId)) {
                if (added.contains(room.id))
                    out.append(roomrows::record(room, tonight, {}));
            }
            return out;
        },
        taken);
}

// Checks run in order: the room is the facility's, the target rate is too, the room is not already
// in that rate, and no live booking holds the room. Only then is rate_id changed.
Outcome<QJsonObject> FrontDesk::moveRoomToRate(const Actor& actor, qint64 roomId, qint64 rateId) {
    return m_db.write([&]() -> Outcome<QJsonObject> {
        const auto room = roomOf(m_db, actor.facilityId, roomId);
        if (!room)
            return notFound("room_id");
        const auto target = rateName(m_db, actor.facilityId, rateId);
        if (!target)
            return notFound("rate_id");
        // Moving a room to the rate it already has is a 409 that names the room and the rate.
        if (room->rateId == rateId)
            return Refusal{409, Message(TextId::RoomInRateAlready, {room->name, *target})};
        if (const auto refusal =
                roomrows::heldByLiveBooking(m_db, m_clock, actor.facilityId, roomId))
            return *refusal;
        Sql(m_db, QStringLiteral("UPDATE rooms SET rate_id = :r WHERE id = :id"))
            .bind(QStringLiteral(":r"), rateId)
            .bind(QStringLiteral(":id"), roomId)
            .exec();
        // Answers the room's record, read again after the update.
        return roomRecord(actor.facilityId, roomId);
    });
}

// Taking a room out of service changes only its status; the row stays.
Outcome<QJsonObject> FrontDesk::deactivateRoom(const Actor& actor, qint64 roomId) {
    return m_db.write([&]() -> Outcome<QJsonObject> {
        if (!roomOf(m_db, actor.facilityId, roomId))
            return notFound("room_id");
        if (const auto refusal =
                roomrows::heldByLiveBooking(m_db, m_clock, actor.facilityId, roomId))
            return *refusal;
        Sql(m_db, QStringLiteral("UPDATE rooms SET status = 'inactive' WHERE id = :id"))
            .bind(QStringLiteral(":id"), roomId)
            .exec();
        return roomRecord(actor.facilityId, roomId);
    });
}

// Only taking a rate out of service checks live bookings, passing the rate id; putting it back in
// service needs no check.
Outcome<QJsonObject> FrontDesk::setRateInService(const Actor& actor, qint64 rateId,
                                                 bool inService) {
    return m_db.write([&]() -> Outcome<QJsonObject> {
        if (!rateName(m_db, actor.facilityId, rateId))
            return notFound("rate_id");
        if (!inService) {
            if (const auto refusal =
                    roomrows::heldByLiveBooking(m_db, m_clock, actor.facilityId, 0, rateId))
                return *refusal;
        }
        Sql(m_db, QStringLiteral("UPDATE rates SET status = :s WHERE id = :id"))
            .bind(QStringLiteral(":s"),
                  inService ? QStringLiteral("active") : QStringLiteral("inactive"))
            .bind(QStringLiteral(":id"), rateId)
            .exec();
        return rateWithRooms(actor.facilityId, rateId);
    });
}
