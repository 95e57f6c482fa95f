#include "domain/records.h"

#include "common/jsonwriter.h"
#include "domain/bookingrows.h"
#include "domain/clock.h"
#include "store/database.h"
#include "store/money.h"

#include <QHash>
#include <QJsonDocument>
#include <QSet>

namespace records {
namespace {

using namespace Qt::StringLiterals;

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
                                   "WHERE facility_id = :f AND rate_id IS NULL AND room_id IS "
                                   "NULL ORDER BY position, id")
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

QByteArray employeeJson(Database& db, qint64 employeeId, const QString& token) {
    Sql q(db, QStringLiteral("SELECT e.id, e.facility_id, e.name, e.phone, e.email, e.level, "
                             "e.status, f.name, f.type, f.status, f.default_checkout_time, "
                             "f.online_availability, f.owners_phone, f.location FROM employees e "
                             "JOIN facilities f ON f.id = e.facility_id WHERE e.id = :id AND "
                             "e.deleted_at IS NULL"));
    q.bind(QStringLiteral(":id"), employeeId).exec();
    if (!q.next())
        return {};
    const qint64 facilityId = q.value(1).toLongLong();
    QByteArray out;
    {
        json::Writer w(out); // finishes `out` when it goes
        // Keys in QJsonObject's (sorted) order.
        w.beginObject();
        w.key("email"_L1).value(q.value(4).toString());
        w.key("facility"_L1).beginObject();
        w.key("defaultCheckoutTime"_L1).value(q.value(10).toString());
        w.key("id"_L1).value(facilityId);
        w.key("images"_L1).beginArray();
        {
            Sql p(db,
                  QStringLiteral("SELECT id, file_name, optimized_file_name FROM pictures WHERE "
                                 "facility_id = :f AND rate_id IS NULL AND room_id IS NULL "
                                 "ORDER BY position, id"));
            p.bind(QStringLiteral(":f"), facilityId).exec();
            while (p.next()) {
                w.beginObject();
                w.key("id"_L1).value(p.value(0).toLongLong());
                w.key("image"_L1).value(p.value(1).toString());
                w.key("optimizedImage"_L1).value(p.value(2).toString());
                w.endObject();
            }
        }
        w.endArray();
        w.key("location"_L1).value(q.value(13).toString());
        w.key("name"_L1).value(q.value(7).toString());
        w.key("onlineAvailability"_L1).value(q.value(11).toString());
        w.key("ownersPhoneNumber"_L1).value(q.value(12).toString());
        w.key("status"_L1).value(q.value(9).toString());
        w.key("type"_L1).value(q.value(8).toString());
        w.endObject();
        w.key("facility_id"_L1).value(facilityId);
        w.key("id"_L1).value(q.value(0).toLongLong());
        w.key("level"_L1).value(q.value(5).toString());
        w.key("name"_L1).value(q.value(2).toString());
        w.key("phoneNumber"_L1).value(q.value(3).toString());
        w.key("status"_L1).value(q.value(6).toString());
        w.key("token"_L1).value(token);
        w.endObject();
    }
    return out;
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
        const QHash<qint64, QString> now =
            bookingrows::roomsHeldNow(db, clock, facilityId, roomIds);
        for (const Room& room : rooms)
            roomsOfRate[room.rateId].append(
                roomObject(room.id, room.name, room.status, room.rateId, now.value(room.id)));
    }
    QHash<qint64, QJsonObject> byId;
    Sql q(db, QStringLiteral("SELECT id, facility_id, name, price_cents, description, status "
                             "FROM rates WHERE %1")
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
            {QStringLiteral("status"), q.value(5).toString()},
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

} // namespace records
