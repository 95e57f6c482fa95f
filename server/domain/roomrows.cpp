/*
 * Reads a facility's rooms and room pictures, builds a room's JSON record, and finds the live
 * booking that holds a room or rate. `roomsOf` and `roomPictures` each run a single query for the
 * whole facility. `record` combines a `RoomRow` with a caller-supplied map of tonight's words per
 * room id and a picture array, such as one entry of `roomPictures`. `heldByLiveBooking` names the
 * earliest live booking and writes its days in the facility's local time.
 */
#include "domain/roomrows.h"

#include "domain/clock.h"
#include "domain/stays.h"
#include "store/database.h"

#include <QLocale>

namespace roomrows {

// All of the facility's rooms are fetched and the rate filter is applied here, with `rateId` 0
// keeping every room; the result is then put in natural name order by `stays::sortByNaturalName`.
QList<RoomRow> roomsOf(Database& db, qint64 facilityId, qint64 rateId) {
    Sql q(db, QStringLiteral("SELECT r.id, r.rate_id, r.name, r.status, t.status FROM rooms r "
                             "JOIN rates t ON t.id = r.rate_id WHERE r.facility_id = :f"));
    q.bind(QStringLiteral(":f"), facilityId).exec();
    QList<RoomRow> rooms;
    while (q.next()) {
        RoomRow room{q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toString(),
                     q.value(3).toString(), q.value(4).toString() == u"active"};
        if (rateId == 0 || room.rateId == rateId)
            rooms.append(room);
    }
    stays::sortByNaturalName(rooms);
    return rooms;
}

QHash<qint64, QJsonArray> roomPictures(Database& db, qint64 facilityId) {
    // Ordered by room, position and id, so each room's array is filled in its display order. A
    // room without pictures gets no entry, so looking it up with `value()` yields an empty array.
    Sql q(db, QStringLiteral("SELECT room_id, id, file_name, optimized_file_name FROM pictures "
                             "WHERE facility_id = :f AND room_id IS NOT NULL ORDER BY room_id, "
                             "position, id"));
    q.bind(QStringLiteral(":f"), facilityId).exec();
    QHash<qint64, QJsonArray> pictures;
    while (q.next())
        pictures[q.value(0).toLongLong()].append(QJsonObject{
            {QStringLiteral("id"), q.value(1).toLongLong()},
            {QStringLiteral("image"), q.value(2).toString()},
            {QStringLiteral("optimizedImage"), q.value(3).toString()},
        });
    return pictures;
}

QJsonObject record(const RoomRow& room, const QHash<qint64, QString>& tonight,
                   const QJsonArray& images) {
    // A room is out of service when its own status or its rate's is not "active"; otherwise its
    // words come from `tonight`, defaulting to "available now".
    const bool inService = room.status == u"active" && room.rateActive;
    return QJsonObject{
        {QStringLiteral("id"), room.id},
        {QStringLiteral("name"), room.name},
        {QStringLiteral("status"), room.status},
        {QStringLiteral("rate_id"), room.rateId},
        {QStringLiteral("availability"),
         !inService ? QStringLiteral("out of service")
                    : tonight.value(room.id, QStringLiteral("available now"))},
        {QStringLiteral("images"), images},
    };
}

Message sameNameTaken(const QString& what, const QString& name) {
    // Any `what` other than "rate" gives the room message.
    return Message(what == u"rate" ? TextId::SameRateName : TextId::SameRoomName, {name});
}

std::optional<Refusal> heldByLiveBooking(Database& db, const FacilityClock& clock,
                                         qint64 facilityId, qint64 roomId, qint64 rateId) {
    // Read from the live stays alone (bookings_live_room_end, bookings_live_facility_end): the
    // checked-out and canceled history never keeps a room from changing.
    const QString select = QStringLiteral(
        "SELECT b.identity, c.name, b.stay_start, b.stay_end, r.name FROM bookings b JOIN rooms r "
        "ON r.id = b.room_id JOIN customers c ON c.id = b.customer_id WHERE b.facility_id = :f "
        "AND b.status IN ('pending', 'held', 'checked-in') AND ");
    // For a rate, a booking counts when it names the rate itself or when its room belongs to the
    // rate. Only the first row is used, which is the earliest by `stay_start`, then by id.
    Sql q(db, roomId != 0 ? select + QStringLiteral("b.room_id = :id ORDER BY b.stay_start, b.id")
                          : select + QStringLiteral("(b.rate_id = :id OR r.rate_id = :id) ORDER "
                                                    "BY b.stay_start, b.id"));
    q.bind(QStringLiteral(":f"), facilityId)
        .bind(QStringLiteral(":id"), roomId != 0 ? roomId : rateId)
        .exec();
    if (!q.next())
        return std::nullopt;
    // Days are always written in English with a day number, a short month name and a year,
    // converted to the facility's local date by `clock.toLocal`.
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    auto day = [&](qint64 ms) {
        return english.toString(clock.toLocal(ms).date(), QStringLiteral("d MMM yyyy"));
    };
    // The refusal carries status 409 and, in order: the room's name, the booking's identity, the
    // guest's name, the first day and the last day of the stay.
    return Refusal{409,
                   Message(TextId::RoomHeldByBooking,
                           {q.value(4).toString(), q.value(0).toString(), q.value(1).toString(),
                            day(q.value(2).toLongLong()), day(q.value(3).toLongLong())})};
}

} // namespace roomrows
