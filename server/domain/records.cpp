/*
 * Reads store rows and shapes them into the JSON records that answers carry: pictures, a facility,
 * an employee with its facility, rates with pictures and optionally rooms, and an expense. A
 * missing or deleted row gives an empty object or array rather than an error. employee() composes
 * the employee record from separate queries. employeeJson() streams the same keys from one joined
 * query through json::Writer, in sorted order to match QJsonObject. rates() loads a whole id list
 * with one query each for pictures, rooms and rates.
 */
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

// Reads three consecutive columns starting at `first`: 0 when the row starts with the picture id,
// 1 when a rate_id column comes before it.
QJsonObject pictureObject(const Sql& q, int first) {
    return QJsonObject{
        {QStringLiteral("id"), q.value(first).toLongLong()},
        {QStringLiteral("image"), q.value(first + 1).toString()},
        {QStringLiteral("optimizedImage"), q.value(first + 2).toString()},
    };
}

QJsonObject roomObject(qint64 id, const QString& name, const QString& status, qint64 rateId,
                       const QString& availability) {
    // An inactive room always reads "Out of service". An active room shows the availability text
    // it was given, or "Available" when that is empty.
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
    // rateId 0 selects the facility's own pictures (neither rate nor room). Pictures are ordered
    // by position, with id breaking ties.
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
    // An unknown facility id gives an empty object.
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
    // Deleted employees (deleted_at set) count as absent and give an empty object.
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
    // An absent employee is returned empty, without looking up a facility or adding the token.
    if (record.isEmpty())
        return record;
    record.insert(QStringLiteral("facility"),
                  facility(db, record.value(QStringLiteral("facility_id")).toInteger()));
    record.insert(QStringLiteral("token"), token);
    return record;
}

QString employeeRecordColumns() {
    // Returns seventeen columns in a fixed order that employeeJsonFromRows reads by offset: 0 to 6
    // for the employee, 7 to 13 for the facility and 14 to 16 for one picture.
    return QStringLiteral("e.id, e.facility_id, e.name, e.phone, e.email, e.level, e.status, "
                          "f.name, f.type, f.status, f.default_checkout_time, "
                          "f.online_availability, f.owners_phone, f.location, p.id, p.file_name, "
                          "p.optimized_file_name");
}

QString facilityPicturesJoin() {
    // A LEFT JOIN, so a facility with no pictures still yields one row with NULL picture columns;
    // with pictures there is one row per picture.
    return QStringLiteral("LEFT JOIN pictures p ON p.facility_id = f.id AND p.rate_id IS NULL "
                          "AND p.room_id IS NULL");
}

// Expects q on the first of one employee's rows, with employeeRecordColumns starting at column
// `first`. It consumes every remaining row as a facility picture, so the query must return only
// this employee, with pictures in display order.
QByteArray employeeJsonFromRows(Sql& q, int first, const QString& token) {
    const auto at = [first](int column) {
        return first + column;
    };
    // facility_id serves both as the facility's "id" and as the employee's "facility_id" key.
    const qint64 facilityId = q.integer(at(1));
    // The employee's and the facility's texts are read before the rows move on to the pictures.
    const QString email = q.value(at(4)).toString(), name = q.value(at(2)).toString(),
                  phone = q.value(at(3)).toString(), level = q.value(at(5)).toString(),
                  status = q.value(at(6)).toString();
    const qint64 id = q.integer(at(0));
    QByteArray out;
    {
        json::Writer w(out); // finishes `out` when it goes
        // Keys in QJsonObject's (sorted) order.
        w.beginObject();
        w.key("email"_L1).value(email);
        w.key("facility"_L1).beginObject();
        w.key("defaultCheckoutTime"_L1).value(q.value(at(10)).toString());
        w.key("id"_L1).value(facilityId);
        // The facility's texts are also saved before the picture loop, because after it q has
        // moved past the last row.
        const QString location = q.value(at(13)).toString(),
                      facilityName = q.value(at(7)).toString(), online = q.value(at(11)).toString(),
                      owners = q.value(at(12)).toString(),
                      facilityStatus = q.value(at(9)).toString(), type = q.value(at(8)).toString();
        w.key("images"_L1).beginArray();
        // A facility without pictures is one row whose picture columns are NULL.
        if (!q.isNull(at(14))) {
            // A do-while, because the current row already holds the first picture; the loop stops
            // when next() finds no more rows.
            do {
                w.beginObject();
                w.key("id"_L1).value(q.integer(at(14)));
                w.key("image"_L1).value(q.value(at(15)).toString());
                w.key("optimizedImage"_L1).value(q.value(at(16)).toString());
                w.endObject();
            } while (q.next());
        }
        w.endArray();
        w.key("location"_L1).value(location);
        w.key("name"_L1).value(facilityName);
        w.key("onlineAvailability"_L1).value(online);
        w.key("ownersPhoneNumber"_L1).value(owners);
        w.key("status"_L1).value(facilityStatus);
        w.key("type"_L1).value(type);
        w.endObject();
        // Written after the facility object, so the top-level keys stay in sorted order
        // ("facility" before "facility_id").
        w.key("facility_id"_L1).value(facilityId);
        w.key("id"_L1).value(id);
        w.key("level"_L1).value(level);
        w.key("name"_L1).value(name);
        w.key("phoneNumber"_L1).value(phone);
        w.key("status"_L1).value(status);
        w.key("token"_L1).value(token);
        w.endObject();
    }
    // out is complete here, since the writer finished it when the block above ended.
    return out;
}

QByteArray employeeJson(Database& db, qint64 employeeId, const QString& token) {
    // The statement is built once. Ordering by position, then id, puts the facility's pictures in
    // display order.
    static const QString statement =
        QStringLiteral("SELECT ") + employeeRecordColumns() +
        QStringLiteral(" FROM employees e JOIN facilities f ON f.id = e.facility_id ") +
        facilityPicturesJoin() +
        QStringLiteral(" WHERE e.id = :id AND e.deleted_at IS NULL ORDER BY p.position, p.id");
    Sql q(db, statement);
    q.bind(QStringLiteral(":id"), employeeId).exec();
    // No row means the employee is missing or deleted, returned as an empty byte array. Otherwise
    // q is already on the first row, as employeeJsonFromRows requires.
    if (!q.next())
        return {};
    return employeeJsonFromRows(q, 0, token);
}

QJsonArray rates(Database& db, const FacilityClock& clock, qint64 facilityId,
                 const QList<qint64>& rateIds, bool withRooms) {
    // An empty list returns at once, so no query runs with an empty id set.
    if (rateIds.isEmpty())
        return {};
    const Dialect& dialect = db.dialect();
    // The ids travel as one bound text value, :ids, and the dialect turns each statement's %1 into
    // a membership test on the named column.
    const QString ids = Sql::idList(rateIds);
    QHash<qint64, QJsonArray> images;
    {
        static const QString statement =
            QStringLiteral("SELECT rate_id, id, file_name, optimized_file_name FROM pictures "
                           "WHERE %1 ORDER BY rate_id, position, id");
        // Pictures are filtered by rate id only, then grouped per rate in position order.
        Sql p(db, dialect.inIdsOf(statement, QStringLiteral("rate_id")));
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
        static const QString statement = QStringLiteral(
            "SELECT id, rate_id, name, status FROM rooms WHERE %1 ORDER BY rate_id, name, id");
        Sql r(db, dialect.inIdsOf(statement, QStringLiteral("rate_id")));
        r.bind(QStringLiteral(":ids"), ids).exec();
        QList<qint64> roomIds;
        while (r.next()) {
            rooms.append({r.value(0).toLongLong(), r.value(1).toLongLong(), r.value(2).toString(),
                          r.value(3).toString()});
            roomIds << rooms.last().id;
        }
        // Rooms held now map to a text. Rooms absent from the map read as empty and become
        // "Available" in roomObject if active.
        const QHash<qint64, QString> now =
            bookingrows::roomsHeldNow(db, clock, facilityId, roomIds);
        for (const Room& room : rooms)
            roomsOfRate[room.rateId].append(
                roomObject(room.id, room.name, room.status, room.rateId, now.value(room.id)));
    }
    QHash<qint64, QJsonObject> byId;
    static const QString statement = QStringLiteral(
        "SELECT id, facility_id, name, price_cents, description, status FROM rates WHERE %1");
    Sql q(db, dialect.inIdsOf(statement, QStringLiteral("id")));
    q.bind(QStringLiteral(":ids"), ids).exec();
    // The SQL filters rates by id only, so rows of another facility are skipped here and such ids
    // produce no record.
    while (q.next()) {
        if (q.value(1).toLongLong() != facilityId)
            continue;
        const qint64 id = q.value(0).toLongLong();
        // Prices are stored in cents and formatted with money::format.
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
    // The output follows the order of rateIds, not of the query. Ids with no record are left out,
    // and an id listed twice appears twice.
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
    // Gives an empty object when the rate does not exist or belongs to another facility.
    return list.isEmpty() ? QJsonObject() : list.first().toObject();
}

QJsonObject expense(Database& db, const FacilityClock& clock, qint64 expenseId) {
    // Deleted expenses count as absent; the join supplies the name of the employee who recorded
    // the expense.
    Sql q(db,
          QStringLiteral("SELECT x.id, x.facility_id, x.employee_id, x.item, x.amount_cents, "
                         "x.description, x.payment_reference, x.spent_at, x.created_at, e.name "
                         "FROM expenses x JOIN employees e ON e.id = x.employee_id WHERE x.id = "
                         ":id AND x.deleted_at IS NULL"));
    q.bind(QStringLiteral(":id"), expenseId).exec();
    if (!q.next())
        return {};
    // employee_id is sent as a string while facility_id stays a number, and both times are
    // formatted in the facility's local time by the clock.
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
