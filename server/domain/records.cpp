#include "domain/records.h"

#include "common/jsonwriter.h"
#include "domain/clock.h"
#include "store/database.h"
#include "store/money.h"

#include <QHash>
#include <QJsonDocument>
#include <QSet>

namespace records {
namespace {

using namespace Qt::StringLiterals;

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
                                 "facility_id = :f AND rate_id IS NULL ORDER BY position, id"));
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
    return QJsonDocument::fromJson(ticketsJson(db, clock, facilityId, bookingIds)).array();
}

namespace {

struct PaymentRow {
    qint64 id = 0, bookingId = 0, chargeCents = 0, createdAt = 0;
    QVariant employeeId;
    QString identity, type, channel, status, response;
};

/// One booking's columns, as read; written out once the rates and rooms are known.
struct TicketRow {
    qint64 id = 0, facilityId = 0, rateId = 0, roomId = 0, customerId = 0;
    qint64 stayStart = 0, stayEnd = 0, stayDuration = 0, totalCents = 0, chargeCents = 0;
    qint64 createdAt = 0, updatedAt = 0;
    QVariant employeeId, checkedIn, checkedOut, employeeName;
    QString identity, status, rateRaw, checkoutTime, from, to, otherInformation, assignment;
    QString roomName, roomStatus, customerName, phone;
};

void writePayments(json::Writer& w, const FacilityClock& clock, const QList<PaymentRow>& list) {
    w.beginArray();
    for (const PaymentRow& p : list) {
        w.beginObject();
        w.key("booking_id"_L1).value(p.bookingId);
        w.key("channel"_L1).value(p.channel);
        w.key("charge"_L1).value(money::format(p.chargeCents));
        w.key("created_at"_L1).value(clock.formatLocal(p.createdAt));
        w.key("employee_id"_L1);
        p.employeeId.isNull() ? w.null() : w.value(p.employeeId.toLongLong());
        w.key("id"_L1).value(p.id);
        w.key("identity"_L1).value(p.identity);
        w.key("response"_L1).value(p.response);
        w.key("status"_L1).value(p.status);
        w.key("type"_L1).value(p.type);
        w.endObject();
    }
    w.endArray();
}

void writeTicket(json::Writer& w, const FacilityClock& clock, const TicketRow& t,
                 const QByteArray& rate, const QString& availability,
                 const QList<PaymentRow>& payments) {
    QString checkedOut;
    if (!t.checkedOut.isNull())
        checkedOut = clock.formatLocal(t.checkedOut.toLongLong());
    else if (t.status == u"checked-in")
        checkedOut = QStringLiteral("Active Stay");
    else
        checkedOut = QStringLiteral("waiting");
    // Keys in sorted order, as QJsonDocument writes an object.
    w.beginObject();
    w.key("assignment"_L1).value(t.assignment);
    w.key("chargeAmount"_L1).value(money::format(t.chargeCents));
    w.key("checkedOutTime"_L1).value(checkedOut);
    w.key("checkinTime"_L1);
    if (t.checkedIn.isNull())
        w.value(QStringView(u"waiting"));
    else
        w.value(clock.formatLocal(t.checkedIn.toLongLong()));
    w.key("checkoutTime"_L1).value(t.checkoutTime);
    w.key("created_at"_L1).value(clock.formatLocal(t.createdAt));
    w.key("customerName"_L1).value(t.customerName);
    w.key("customer_id"_L1).value(t.customerId);
    w.key("employee"_L1);
    if (t.employeeName.isNull())
        w.null();
    else
        w.beginObject().key("name"_L1).value(t.employeeName.toString()).endObject();
    w.key("employee_id"_L1);
    if (t.employeeId.isNull())
        w.null();
    else
        w.value(t.employeeId.toLongLong());
    w.key("facility_id"_L1).value(t.facilityId);
    w.key("from"_L1).value(t.from);
    w.key("id"_L1).value(t.id);
    w.key("identity"_L1).value(t.identity);
    w.key("otherInformation"_L1).value(t.otherInformation);
    w.key("phoneNumber"_L1).value(t.phone);
    w.key("rate"_L1).raw(rate.isEmpty() ? QByteArrayLiteral("{}") : rate);
    w.key("rateRaw"_L1).value(t.rateRaw);
    w.key("rate_id"_L1).value(t.rateId);
    w.key("room"_L1).beginObject();
    w.key("availability"_L1)
        .value(t.roomStatus != u"active"
                   ? QStringLiteral("Out of service")
                   : (availability.isEmpty() ? QStringLiteral("Available") : availability));
    w.key("id"_L1).value(t.roomId);
    w.key("name"_L1).value(t.roomName);
    w.key("rate_id"_L1).value(t.rateId);
    w.key("status"_L1).value(t.roomStatus);
    w.endObject();
    w.key("room_id"_L1).value(t.roomId);
    w.key("status"_L1).value(t.status);
    w.key("stayDuration"_L1).value(QString::number(t.stayDuration));
    w.key("stayEndDate"_L1).value(clock.formatLocal(t.stayEnd));
    w.key("stayStartDate"_L1).value(clock.formatLocal(t.stayStart));
    w.key("tickets"_L1);
    writePayments(w, clock, payments);
    w.key("to"_L1).value(t.to);
    w.key("totalCost"_L1).value(money::format(t.totalCents));
    w.key("updated_at"_L1).value(clock.formatLocal(t.updatedAt));
    w.endObject();
}

} // namespace

QByteArray ticketsJson(Database& db, const FacilityClock& clock, qint64 facilityId,
                       const QList<qint64>& bookingIds) {
    if (bookingIds.isEmpty())
        return QByteArrayLiteral("[]");
    const Dialect& dialect = db.dialect();
    const QString ids = Sql::idList(bookingIds);

    QHash<qint64, QList<PaymentRow>> payments;
    {
        Sql p(db, QStringLiteral("SELECT id, booking_id, identity, type, channel, charge_cents, "
                                 "status, response, created_at, employee_id FROM payments WHERE "
                                 "%1 ORDER BY booking_id, created_at, id")
                      .arg(dialect.inIds(QStringLiteral("booking_id"), QStringLiteral(":ids"))));
        p.bind(QStringLiteral(":ids"), ids).exec();
        while (p.next()) {
            PaymentRow row;
            row.id = p.value(0).toLongLong();
            row.bookingId = p.value(1).toLongLong();
            row.identity = p.value(2).toString();
            row.type = p.value(3).toString();
            row.channel = p.value(4).toString();
            row.chargeCents = p.value(5).toLongLong();
            row.status = p.value(6).toString();
            row.response = p.value(7).toString();
            row.createdAt = p.value(8).toLongLong();
            row.employeeId = p.value(9);
            payments[row.bookingId].append(std::move(row));
        }
    }

    // The bookings themselves, with what one row of each joined table adds; the rates and the
    // rooms' state now follow in one query each. Lists are fetched by their ids alone (the
    // primary key, or the index of the parent's id) and the facility is checked on each row:
    // with the facility in the WHERE clause SQLite would rather walk the facility's index.
    QHash<qint64, TicketRow> rows;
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
        TicketRow t;
        t.id = q.value(0).toLongLong();
        t.facilityId = q.value(1).toLongLong();
        t.identity = q.value(2).toString();
        t.status = q.value(3).toString();
        t.rateId = q.value(4).toLongLong();
        t.rateRaw = q.value(5).toString();
        t.roomId = q.value(6).toLongLong();
        t.customerId = q.value(7).toLongLong();
        t.employeeId = q.value(8);
        t.stayStart = q.value(9).toLongLong();
        t.stayEnd = q.value(10).toLongLong();
        t.stayDuration = q.value(11).toLongLong();
        t.checkoutTime = q.value(12).toString();
        t.totalCents = q.value(13).toLongLong();
        t.chargeCents = q.value(14).toLongLong();
        t.from = q.value(15).toString();
        t.to = q.value(16).toString();
        t.otherInformation = q.value(17).toString();
        t.assignment = q.value(18).toString();
        t.checkedIn = q.value(19);
        t.checkedOut = q.value(20);
        t.createdAt = q.value(21).toLongLong();
        t.updatedAt = q.value(22).toLongLong();
        t.roomName = q.value(23).toString();
        t.roomStatus = q.value(24).toString();
        t.customerName = q.value(25).toString();
        t.phone = q.value(26).toString();
        t.employeeName = q.value(27);
        if (!seenRates.contains(t.rateId)) {
            seenRates.insert(t.rateId);
            rateIds << t.rateId;
        }
        if (!seenRooms.contains(t.roomId)) {
            seenRooms.insert(t.roomId);
            roomIds << t.roomId;
        }
        rows.insert(t.id, std::move(t));
    }

    // A rate is written once and copied into each of its tickets.
    QHash<qint64, QByteArray> rateById;
    for (const QJsonValue& value : rates(db, clock, facilityId, rateIds)) {
        QByteArray text;
        json::write(text, value);
        rateById.insert(value.toObject().value(QStringLiteral("id")).toInteger(), text);
    }
    const QHash<qint64, QString> now = roomAvailability(db, clock, facilityId, roomIds);

    QByteArray out;
    {
        json::Writer w(out);
        w.beginArray();
        for (const qint64 id : bookingIds) {
            const auto it = rows.constFind(id);
            if (it == rows.constEnd())
                continue;
            writeTicket(w, clock, *it, rateById.value(it->rateId), now.value(it->roomId),
                        payments.value(id));
        }
        w.endArray();
    }
    return out;
}

} // namespace records
