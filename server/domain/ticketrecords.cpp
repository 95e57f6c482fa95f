// The ticket records: a booking with its room, guest, rate and payments, written as JSON text
// straight from a fixed number of set-based queries whatever the length of the list.

#include "common/jsonwriter.h"
#include "domain/bookingrows.h"
#include "domain/clock.h"
#include "domain/records.h"
#include "store/database.h"
#include "store/money.h"

#include <QHash>
#include <QJsonDocument>
#include <QSet>

namespace records {

using namespace Qt::StringLiterals;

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
    const QHash<qint64, QString> now = bookingrows::roomsHeldNow(db, clock, facilityId, roomIds);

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
