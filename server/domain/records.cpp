#include "domain/records.h"

#include "domain/clock.h"
#include "store/database.h"
#include "store/money.h"

#include <QHash>
#include <QJsonDocument>
#include <QSet>

namespace records {
namespace {

/// The facility's longest stay, so that a search over stays can be bounded on both sides: a
/// stay that ends after `from` and meets [from, to) ends by `to` plus this length.
const QString kLongestStay = QStringLiteral(
    "(SELECT COALESCE(MAX(stay_end - stay_start), 0) FROM bookings WHERE facility_id = :f)");

/// "Occupied" (a checked-in stay now), "Booked for today" (another live stay now) or empty, for
/// each of `roomIds` that has a live stay now; one query for all of them.
QHash<qint64, QString> roomAvailability(Database& db, const FacilityClock& clock, qint64 facilityId,
                                        const QList<qint64>& roomIds) {
    QHash<qint64, QString> labels;
    if (roomIds.isEmpty())
        return labels;
    Sql q(db, QStringLiteral("SELECT room_id, status FROM bookings WHERE facility_id = :f AND "
                             "%1 AND status IN ('held', 'pending', 'checked-in') AND "
                             "stay_end > :now AND stay_end <= :now + %2 AND stay_start <= :now")
                  .arg(db.dialect().inIds(QStringLiteral("room_id"), QStringLiteral(":rooms")),
                       kLongestStay));
    q.bind(QStringLiteral(":f"), facilityId)
        .bind(QStringLiteral(":rooms"), Sql::idList(roomIds))
        .bind(QStringLiteral(":now"), clock.nowMs())
        .exec();
    while (q.next()) {
        const qint64 room = q.value(0).toLongLong();
        if (q.value(1).toString() == u"checked-in")
            labels.insert(room, QStringLiteral("Occupied"));
        else if (!labels.contains(room))
            labels.insert(room, QStringLiteral("Booked for today"));
    }
    return labels;
}

QJsonObject pictureObject(const Sql& q, int first) {
    return QJsonObject{
        {QStringLiteral("id"), q.value(first).toLongLong()},
        {QStringLiteral("image"), q.value(first + 1).toString()},
        {QStringLiteral("optimizedImage"), q.value(first + 2).toString()},
    };
}

QJsonObject roomObject(qint64 id, const QString& name, const QString& status, qint64 rateId,
                       const QString& availability) {
    return QJsonObject{
        {QStringLiteral("id"), id},
        {QStringLiteral("name"), name},
        {QStringLiteral("status"), status},
        {QStringLiteral("rate_id"), rateId},
        {QStringLiteral("availability"),
         status != u"active"
             ? QStringLiteral("Out of service")
             : (availability.isEmpty() ? QStringLiteral("Available") : availability)},
    };
}

} // namespace

QJsonArray pictures(Database& db, qint64 facilityId, qint64 rateId) {
    Sql q(db, rateId == 0
                  ? QStringLiteral("SELECT id, file_name, optimized_file_name FROM pictures "
                                   "WHERE facility_id = :f AND rate_id IS NULL ORDER BY "
                                   "position, id")
                  : QStringLiteral("SELECT id, file_name, optimized_file_name FROM pictures "
                                   "WHERE facility_id = :f AND rate_id = :r ORDER BY "
                                   "position, id"));
    q.bind(QStringLiteral(":f"), facilityId);
    if (rateId != 0)
        q.bind(QStringLiteral(":r"), rateId);
    q.exec();
    QJsonArray list;
    while (q.next())
        list.append(pictureObject(q, 0));
    return list;
}

QJsonObject facility(Database& db, qint64 facilityId) {
    Sql q(db, QStringLiteral("SELECT id, name, type, status, default_checkout_time, "
                             "online_availability, owners_phone, location, created_at FROM "
                             "facilities WHERE id = :id"));
    q.bind(QStringLiteral(":id"), facilityId).exec();
    if (!q.next())
        return {};
    return QJsonObject{
        {QStringLiteral("id"), q.value(0).toLongLong()},
        {QStringLiteral("name"), q.value(1).toString()},
        {QStringLiteral("type"), q.value(2).toString()},
        {QStringLiteral("status"), q.value(3).toString()},
        {QStringLiteral("defaultCheckoutTime"), q.value(4).toString()},
        {QStringLiteral("onlineAvailability"), q.value(5).toString()},
        {QStringLiteral("ownersPhoneNumber"), q.value(6).toString()},
        {QStringLiteral("location"), q.value(7).toString()},
        {QStringLiteral("images"), pictures(db, facilityId, 0)},
    };
}

QJsonObject employeeEntry(Database& db, qint64 employeeId) {
    Sql q(db, QStringLiteral("SELECT id, facility_id, name, phone, email, level, status FROM "
                             "employees WHERE id = :id AND deleted_at IS NULL"));
    q.bind(QStringLiteral(":id"), employeeId).exec();
    if (!q.next())
        return {};
    return QJsonObject{
        {QStringLiteral("id"), q.value(0).toLongLong()},
        {QStringLiteral("facility_id"), q.value(1).toLongLong()},
        {QStringLiteral("name"), q.value(2).toString()},
        {QStringLiteral("phoneNumber"), q.value(3).toString()},
        {QStringLiteral("email"), q.value(4).toString()},
        {QStringLiteral("level"), q.value(5).toString()},
        {QStringLiteral("status"), q.value(6).toString()},
    };
}

QJsonObject employee(Database& db, qint64 employeeId, const QString& token) {
    QJsonObject record = employeeEntry(db, employeeId);
    if (record.isEmpty())
        return record;
    record.insert(QStringLiteral("facility"),
                  facility(db, record.value(QStringLiteral("facility_id")).toInteger()));
    record.insert(QStringLiteral("token"), token);
    return record;
}

QJsonArray rates(Database& db, const FacilityClock& clock, qint64 facilityId,
                 const QList<qint64>& rateIds, bool withRooms) {
    if (rateIds.isEmpty())
        return {};
    const Dialect& dialect = db.dialect();
    const QString ids = Sql::idList(rateIds);
    QHash<qint64, QJsonArray> images;
    {
        Sql p(db, QStringLiteral("SELECT rate_id, id, file_name, optimized_file_name FROM pictures "
                                 "WHERE %1 ORDER BY rate_id, position, id")
                      .arg(dialect.inIds(QStringLiteral("rate_id"), QStringLiteral(":ids"))));
        p.bind(QStringLiteral(":ids"), ids).exec();
        while (p.next())
            images[p.value(0).toLongLong()].append(pictureObject(p, 1));
    }
    QHash<qint64, QJsonArray> roomsOfRate;
    if (withRooms) {
        struct Room {
            qint64 id, rateId;
            QString name, status;
        };
        QList<Room> rooms;
        Sql r(db, QStringLiteral("SELECT id, rate_id, name, status FROM rooms WHERE %1 ORDER BY "
                                 "rate_id, name, id")
                      .arg(dialect.inIds(QStringLiteral("rate_id"), QStringLiteral(":ids"))));
        r.bind(QStringLiteral(":ids"), ids).exec();
        QList<qint64> roomIds;
        while (r.next()) {
            rooms.append({r.value(0).toLongLong(), r.value(1).toLongLong(), r.value(2).toString(),
                          r.value(3).toString()});
            roomIds << rooms.last().id;
        }
        const QHash<qint64, QString> now = roomAvailability(db, clock, facilityId, roomIds);
        for (const Room& room : rooms)
            roomsOfRate[room.rateId].append(
                roomObject(room.id, room.name, room.status, room.rateId, now.value(room.id)));
    }
    QHash<qint64, QJsonObject> byId;
    Sql q(db, QStringLiteral("SELECT id, facility_id, name, price_cents, description FROM rates "
                             "WHERE %1")
                  .arg(dialect.inIds(QStringLiteral("id"), QStringLiteral(":ids"))));
    q.bind(QStringLiteral(":ids"), ids).exec();
    while (q.next()) {
        if (q.value(1).toLongLong() != facilityId)
            continue;
        const qint64 id = q.value(0).toLongLong();
        QJsonObject record{
            {QStringLiteral("id"), id},
            {QStringLiteral("facility_id"), q.value(1).toLongLong()},
            {QStringLiteral("name"), q.value(2).toString()},
            {QStringLiteral("price"), money::format(q.value(3).toLongLong())},
            {QStringLiteral("description"), q.value(4).toString()},
            {QStringLiteral("images"), images.value(id)},
        };
        if (withRooms)
            record.insert(QStringLiteral("rooms"), roomsOfRate.value(id));
        byId.insert(id, record);
    }
    QJsonArray out;
    for (const qint64 id : rateIds) {
        const auto it = byId.constFind(id);
        if (it != byId.constEnd())
            out.append(*it);
    }
    return out;
}

QJsonObject rate(Database& db, const FacilityClock& clock, qint64 facilityId, qint64 rateId,
                 bool withRooms) {
    const QJsonArray list = rates(db, clock, facilityId, {rateId}, withRooms);
    return list.isEmpty() ? QJsonObject() : list.first().toObject();
}

QJsonObject expense(Database& db, const FacilityClock& clock, qint64 expenseId) {
    Sql q(db,
          QStringLiteral("SELECT x.id, x.facility_id, x.employee_id, x.item, x.amount_cents, "
                         "x.description, x.payment_reference, x.spent_at, x.created_at, e.name "
                         "FROM expenses x JOIN employees e ON e.id = x.employee_id WHERE x.id = "
                         ":id AND x.deleted_at IS NULL"));
    q.bind(QStringLiteral(":id"), expenseId).exec();
    if (!q.next())
        return {};
    return QJsonObject{
        {QStringLiteral("id"), q.value(0).toLongLong()},
        {QStringLiteral("facility_id"), q.value(1).toLongLong()},
        {QStringLiteral("employee_id"), QString::number(q.value(2).toLongLong())},
        {QStringLiteral("item"), q.value(3).toString()},
        {QStringLiteral("amount"), money::format(q.value(4).toLongLong())},
        {QStringLiteral("description"), q.value(5).toString()},
        {QStringLiteral("paymentReference"), q.value(6).toString()},
        {QStringLiteral("date"), clock.formatLocal(q.value(7).toLongLong())},
        {QStringLiteral("created_at"), clock.formatLocal(q.value(8).toLongLong())},
        {QStringLiteral("employee"), QJsonObject{{QStringLiteral("name"), q.value(9).toString()}}},
    };
}

QJsonObject ticket(Database& db, const FacilityClock& clock, qint64 facilityId, qint64 bookingId) {
    const QJsonArray list = tickets(db, clock, facilityId, {bookingId});
    return list.isEmpty() ? QJsonObject() : list.first().toObject();
}

QJsonArray tickets(Database& db, const FacilityClock& clock, qint64 facilityId,
                   const QList<qint64>& bookingIds) {
    if (bookingIds.isEmpty())
        return {};
    const Dialect& dialect = db.dialect();
    const QString ids = Sql::idList(bookingIds);

    QHash<qint64, QJsonArray> payments;
    {
        Sql p(db, QStringLiteral("SELECT id, booking_id, identity, type, channel, charge_cents, "
                                 "status, response, created_at, employee_id FROM payments WHERE "
                                 "%1 ORDER BY booking_id, created_at, id")
                      .arg(dialect.inIds(QStringLiteral("booking_id"), QStringLiteral(":ids"))));
        p.bind(QStringLiteral(":ids"), ids).exec();
        while (p.next()) {
            payments[p.value(1).toLongLong()].append(QJsonObject{
                {QStringLiteral("id"), p.value(0).toLongLong()},
                {QStringLiteral("booking_id"), p.value(1).toLongLong()},
                {QStringLiteral("identity"), p.value(2).toString()},
                {QStringLiteral("type"), p.value(3).toString()},
                {QStringLiteral("channel"), p.value(4).toString()},
                {QStringLiteral("charge"), money::format(p.value(5).toLongLong())},
                {QStringLiteral("status"), p.value(6).toString()},
                {QStringLiteral("response"), p.value(7).toString()},
                {QStringLiteral("created_at"), clock.formatLocal(p.value(8).toLongLong())},
                {QStringLiteral("employee_id"),
                 p.value(9).isNull() ? QJsonValue() : QJsonValue(p.value(9).toLongLong())},
            });
        }
    }

    // The bookings themselves, with what one row of each joined table adds; the rates and the
    // rooms' state now follow in one query each. Lists are fetched by their ids alone (the
    // primary key, or the index of the parent's id) and the facility is checked on each row:
    // with the facility in the WHERE clause SQLite would rather walk the facility's index.
    struct Row {
        QJsonObject record;
        qint64 rateId = 0;
        qint64 roomId = 0;
        QString roomName, roomStatus;
    };
    QHash<qint64, Row> rows;
    QList<qint64> rateIds, roomIds;
    QSet<qint64> seenRates, seenRooms;
    Sql q(db,
          QStringLiteral(
              "SELECT b.id, b.facility_id, b.identity, b.status, b.rate_id, b.rate_snapshot, "
              "b.room_id, b.customer_id, b.employee_id, b.stay_start, b.stay_end, "
              "b.stay_duration, b.checkout_time, b.total_cost_cents, b.charge_cents, b.origin, "
              "b.destination, b.other_information, b.assignment, b.checked_in_at, "
              "b.checked_out_at, b.created_at, b.updated_at, r.name, r.status, c.name, c.phone, "
              "e.name FROM bookings b JOIN rooms r ON r.id = b.room_id JOIN customers c ON "
              "c.id = b.customer_id LEFT JOIN employees e ON e.id = b.employee_id WHERE %1")
              .arg(dialect.inIds(QStringLiteral("b.id"), QStringLiteral(":ids"))));
    q.bind(QStringLiteral(":ids"), ids).exec();
    while (q.next()) {
        if (q.value(1).toLongLong() != facilityId)
            continue; // another facility's booking is never answered
        const qint64 id = q.value(0).toLongLong();
        const QString status = q.value(3).toString();
        const QVariant checkedIn = q.value(19);
        const QVariant checkedOut = q.value(20);
        QString checkedOutText;
        if (!checkedOut.isNull())
            checkedOutText = clock.formatLocal(checkedOut.toLongLong());
        else if (status == u"checked-in")
            checkedOutText = QStringLiteral("Active Stay");
        else
            checkedOutText = QStringLiteral("waiting");
        Row row;
        row.rateId = q.value(4).toLongLong();
        row.roomId = q.value(6).toLongLong();
        row.roomName = q.value(23).toString();
        row.roomStatus = q.value(24).toString();
        row.record = QJsonObject{
            {QStringLiteral("id"), id},
            {QStringLiteral("facility_id"), q.value(1).toLongLong()},
            {QStringLiteral("identity"), q.value(2).toString()},
            {QStringLiteral("status"), status},
            {QStringLiteral("rate_id"), row.rateId},
            {QStringLiteral("rateRaw"), q.value(5).toString()},
            {QStringLiteral("room_id"), row.roomId},
            {QStringLiteral("customer_id"), q.value(7).toLongLong()},
            {QStringLiteral("employee_id"),
             q.value(8).isNull() ? QJsonValue() : QJsonValue(q.value(8).toLongLong())},
            {QStringLiteral("stayStartDate"), clock.formatLocal(q.value(9).toLongLong())},
            {QStringLiteral("stayEndDate"), clock.formatLocal(q.value(10).toLongLong())},
            {QStringLiteral("stayDuration"), QString::number(q.value(11).toLongLong())},
            {QStringLiteral("checkoutTime"), q.value(12).toString()},
            {QStringLiteral("totalCost"), money::format(q.value(13).toLongLong())},
            {QStringLiteral("chargeAmount"), money::format(q.value(14).toLongLong())},
            {QStringLiteral("from"), q.value(15).toString()},
            {QStringLiteral("to"), q.value(16).toString()},
            {QStringLiteral("otherInformation"), q.value(17).toString()},
            {QStringLiteral("assignment"), q.value(18).toString()},
            {QStringLiteral("checkinTime"), checkedIn.isNull()
                                                ? QStringLiteral("waiting")
                                                : clock.formatLocal(checkedIn.toLongLong())},
            {QStringLiteral("checkedOutTime"), checkedOutText},
            {QStringLiteral("created_at"), clock.formatLocal(q.value(21).toLongLong())},
            {QStringLiteral("updated_at"), clock.formatLocal(q.value(22).toLongLong())},
            {QStringLiteral("customerName"), q.value(25).toString()},
            {QStringLiteral("phoneNumber"), q.value(26).toString()},
            {QStringLiteral("employee"),
             q.value(27).isNull()
                 ? QJsonValue()
                 : QJsonValue(QJsonObject{{QStringLiteral("name"), q.value(27).toString()}})},
            {QStringLiteral("tickets"), payments.value(id)},
        };
        if (!seenRates.contains(row.rateId)) {
            seenRates.insert(row.rateId);
            rateIds << row.rateId;
        }
        if (!seenRooms.contains(row.roomId)) {
            seenRooms.insert(row.roomId);
            roomIds << row.roomId;
        }
        rows.insert(id, std::move(row));
    }

    QHash<qint64, QJsonObject> rateById;
    for (const QJsonValue& value : rates(db, clock, facilityId, rateIds)) {
        const QJsonObject rate = value.toObject();
        rateById.insert(rate.value(QStringLiteral("id")).toInteger(), rate);
    }
    const QHash<qint64, QString> now = roomAvailability(db, clock, facilityId, roomIds);

    QJsonArray out;
    for (const qint64 id : bookingIds) {
        auto it = rows.find(id);
        if (it == rows.end())
            continue;
        Row& row = *it;
        row.record.insert(QStringLiteral("rate"), rateById.value(row.rateId));
        row.record.insert(QStringLiteral("room"),
                          roomObject(row.roomId, row.roomName, row.roomStatus, row.rateId,
                                     now.value(row.roomId)));
        out.append(row.record);
    }
    return out;
}

} // namespace records
