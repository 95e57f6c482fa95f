#include "domain/records.h"

#include "domain/clock.h"
#include "store/database.h"
#include "store/money.h"

#include <QHash>
#include <QJsonDocument>

namespace records {
namespace {

// Prepared once per record batch and executed per room, so every value stays bound.
class RoomAvailability {
public:
    RoomAvailability(Database& db, const FacilityClock& clock)
        : m_query(db, QStringLiteral("SELECT status FROM bookings WHERE room_id = :room AND "
                                     "status IN ('held', 'pending', 'checked-in') AND stay_start "
                                     "<= :now AND stay_end > :now"))
        , m_now(clock.nowMs()) {}
    QString label(qint64 roomId) {
        auto it = m_cache.constFind(roomId);
        if (it != m_cache.constEnd())
            return *it;
        m_query.bind(QStringLiteral(":room"), roomId).bind(QStringLiteral(":now"), m_now).exec();
        QString label;
        while (m_query.next()) {
            if (m_query.value(0).toString() == u"checked-in")
                label = QStringLiteral("Occupied");
            else if (label.isEmpty())
                label = QStringLiteral("Booked for today");
        }
        m_cache.insert(roomId, label);
        return label;
    }

private:
    Sql m_query;
    qint64 m_now;
    QHash<qint64, QString> m_cache;
};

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
    while (q.next()) {
        list.append(QJsonObject{
            {QStringLiteral("id"), q.value(0).toLongLong()},
            {QStringLiteral("image"), q.value(1).toString()},
            {QStringLiteral("optimizedImage"), q.value(2).toString()},
        });
    }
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

QJsonObject rate(Database& db, const FacilityClock& clock, qint64 rateId, bool withRooms) {
    Sql q(db, QStringLiteral("SELECT id, facility_id, name, price_cents, description FROM rates "
                             "WHERE id = :id"));
    q.bind(QStringLiteral(":id"), rateId).exec();
    if (!q.next())
        return {};
    const qint64 facilityId = q.value(1).toLongLong();
    QJsonObject record{
        {QStringLiteral("id"), q.value(0).toLongLong()},
        {QStringLiteral("facility_id"), facilityId},
        {QStringLiteral("name"), q.value(2).toString()},
        {QStringLiteral("price"), money::format(q.value(3).toLongLong())},
        {QStringLiteral("description"), q.value(4).toString()},
        {QStringLiteral("images"), pictures(db, facilityId, rateId)},
    };
    if (withRooms) {
        Sql r(db, QStringLiteral("SELECT id, name, status FROM rooms WHERE rate_id = :r ORDER BY "
                                 "name"));
        r.bind(QStringLiteral(":r"), rateId).exec();
        RoomAvailability availability(db, clock);
        QJsonArray rooms;
        while (r.next()) {
            const qint64 id = r.value(0).toLongLong();
            rooms.append(roomObject(id, r.value(1).toString(), r.value(2).toString(), rateId,
                                    availability.label(id)));
        }
        record.insert(QStringLiteral("rooms"), rooms);
    }
    return record;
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

QJsonObject ticket(Database& db, const FacilityClock& clock, qint64 bookingId) {
    const QJsonArray list = tickets(db, clock, {bookingId});
    return list.isEmpty() ? QJsonObject() : list.first().toObject();
}

QJsonArray tickets(Database& db, const FacilityClock& clock, const QList<qint64>& bookingIds) {
    if (bookingIds.isEmpty())
        return {};
    Sql p(db,
          QStringLiteral("SELECT id, booking_id, identity, type, channel, charge_cents, status, "
                         "response, created_at, employee_id FROM payments WHERE booking_id = "
                         ":b ORDER BY created_at, id"));
    Sql q(db,
          QStringLiteral(
              "SELECT b.id, b.facility_id, b.identity, b.status, b.rate_id, b.rate_snapshot, "
              "b.room_id, b.customer_id, b.employee_id, b.stay_start, b.stay_end, "
              "b.stay_duration, b.checkout_time, b.total_cost_cents, b.charge_cents, b.origin, "
              "b.destination, b.other_information, b.assignment, b.checked_in_at, "
              "b.checked_out_at, b.created_at, b.updated_at, r.name, r.status, c.name, c.phone, "
              "e.name FROM bookings b JOIN rooms r ON r.id = b.room_id JOIN customers c ON "
              "c.id = b.customer_id LEFT JOIN employees e ON e.id = b.employee_id WHERE b.id "
              "= :b"));
    RoomAvailability availability(db, clock);
    QHash<qint64, QJsonObject> rates;
    QJsonArray out;
    for (const qint64 bookingId : bookingIds) {
        q.bind(QStringLiteral(":b"), bookingId).exec();
        if (!q.next())
            continue;
        const qint64 id = q.value(0).toLongLong();
        const qint64 rateId = q.value(4).toLongLong();
        if (!rates.contains(rateId))
            rates.insert(rateId, rate(db, clock, rateId));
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
        const qint64 roomId = q.value(6).toLongLong();

        QJsonArray payments;
        p.bind(QStringLiteral(":b"), id).exec();
        while (p.next()) {
            payments.append(QJsonObject{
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

        out.append(QJsonObject{
            {QStringLiteral("id"), id},
            {QStringLiteral("facility_id"), q.value(1).toLongLong()},
            {QStringLiteral("identity"), q.value(2).toString()},
            {QStringLiteral("status"), status},
            {QStringLiteral("rate_id"), rateId},
            {QStringLiteral("rateRaw"), q.value(5).toString()},
            {QStringLiteral("room_id"), roomId},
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
            {QStringLiteral("rate"), rates.value(rateId)},
            {QStringLiteral("room"),
             roomObject(roomId, q.value(23).toString(), q.value(24).toString(), rateId,
                        availability.label(roomId))},
            {QStringLiteral("tickets"), payments},
        });
    }
    return out;
}

} // namespace records
