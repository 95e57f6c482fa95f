/*
 * Builds SQL condition fragments as text that callers splice into their own statements, along with
 * small readers and writers of booking rows. Each stay fragment embeds longestStay, so the
 * caller's statement must bind :f besides the fragment's own placeholders. roomsHeldNow joins
 * isLive and holdsAt into one statement over a list of rooms.
 */
#include "domain/bookingrows.h"

#include "domain/clock.h"
#include "domain/records.h"
#include "store/database.h"

#include <QJsonDocument>

namespace bookingrows {

QString isLive() {
    return QStringLiteral("status IN ('pending', 'held', 'checked-in')");
}

QString longestStay() {
    return QStringLiteral(
        "(SELECT COALESCE(MAX(stay_end - stay_start), 0) FROM bookings WHERE facility_id = :f)");
}

// A stay holds its room over [stay_start, stay_end). The upper bound on stay_end drops no match.
// With to = 2000 and a longest stay of 500, any stay starting before 2000 ends by 2500.
QString holdsWithin(const QString& from, const QString& to) {
    return QStringLiteral("stay_end > %1 AND stay_end <= %2 + %3 AND stay_start < %2")
        .arg(from, to, longestStay());
}

// With from = 1000, a stay of [1000, 1000) passes through the stay_start = stay_end case, although
// stay_end > 1000 fails.
QString meetsWithin(const QString& from, const QString& to) {
    // A stay without length at `from` ends at `from`: the database's rule gives it the instant
    // it is on, so it meets the window as well (the schema keeps stay_end >= stay_start).
    return QStringLiteral("stay_end >= %1 AND stay_end <= %2 + %3 AND stay_start < %2 AND "
                          "(stay_end > %1 OR stay_start = stay_end)")
        .arg(from, to, longestStay());
}

// The interval is half-open: a stay of [100, 200) holds at 100 but not at 200.
QString holdsAt(const QString& at) {
    return QStringLiteral("stay_end > %1 AND stay_end <= %1 + %2 AND stay_start <= %1")
        .arg(at, longestStay());
}

QHash<qint64, QString> roomsHeldNow(Database& db, const FacilityClock& clock, qint64 facilityId,
                                    const QList<qint64>& roomIds) {
    QHash<qint64, QString> labels;
    // An empty list returns before any statement is built or run.
    if (roomIds.isEmpty())
        return labels;
    // The statement is built once per process; the dialect's inIdsOf then places its room_id test
    // over :ids at %1.
    static const QString statement =
        QStringLiteral("SELECT room_id, status FROM bookings WHERE facility_id = :f AND %1 AND ") +
        isLive() + QStringLiteral(" AND ") + holdsAt(QStringLiteral(":now"));
    Sql q(db, db.dialect().inIdsOf(statement, QStringLiteral("room_id")));
    q.bind(QStringLiteral(":f"), facilityId)
        .bind(QStringLiteral(":ids"), Sql::idList(roomIds))
        .bind(QStringLiteral(":now"), clock.nowMs())
        .exec();
    // Rows arrive in no set order. A checked-in row always overwrites the label, and no later row
    // replaces "Occupied". A room with a pending row and then a checked-in row ends as "Occupied".
    while (q.next()) {
        const qint64 room = q.value(0).toLongLong();
        if (q.value(1).toString() == u"checked-in")
            labels.insert(room, QStringLiteral("Occupied"));
        else if (!labels.contains(room))
            labels.insert(room, QStringLiteral("Booked for today"));
    }
    return labels;
}

std::optional<Booking> read(Database& db, qint64 facilityId, qint64 bookingId) {
    Sql q(db, QStringLiteral("SELECT b.identity, b.status, b.room_id, r.name, b.rate_id, "
                             "b.customer_id, b.stay_start, b.stay_end, b.stay_duration, "
                             "b.total_cost_cents, b.charge_cents, b.facility_id FROM bookings b "
                             "JOIN rooms r ON r.id = b.room_id WHERE b.id = :id"));
    q.bind(QStringLiteral(":id"), bookingId).exec();
    // The facility is compared after the read, so a booking of another facility gives nullopt just
    // as a missing id does. The JOIN also drops a booking whose room row is absent.
    if (!q.next() || q.value(11).toLongLong() != facilityId)
        return std::nullopt;
    // The columns 0..10 follow the member order of Booking in this aggregate initialisation.
    return Booking{q.value(0).toString(),   q.value(1).toString(),   q.value(2).toLongLong(),
                   q.value(3).toString(),   q.value(4).toLongLong(), q.value(5).toLongLong(),
                   q.value(6).toLongLong(), q.value(7).toLongLong(), q.value(8).toInt(),
                   q.value(9).toLongLong(), q.value(10).toLongLong()};
}

Refusal notFound() {
    return {404, Message(TextId::NoSuchRecord, {QStringLiteral("booking_id")})};
}

QString rateSnapshot(Database& db, const FacilityClock& clock, qint64 facilityId, qint64 rateId) {
    // The rate record is frozen as compact JSON text.
    return QString::fromUtf8(
        QJsonDocument(records::rate(db, clock, facilityId, rateId)).toJson(QJsonDocument::Compact));
}

void insertPayment(Database& db, const Payment& p) {
    Sql(db, QStringLiteral("INSERT INTO payments (facility_id, booking_id, employee_id, identity, "
                           "type, channel, charge_cents, status, response, created_at, paid_at) "
                           "VALUES (:f, :b, :e, :i, :t, :c, :a, :s, :r, :at, :paid)"))
        .bind(QStringLiteral(":f"), p.facilityId)
        .bind(QStringLiteral(":b"), p.bookingId)
        .bind(QStringLiteral(":e"), p.employeeId)
        .bind(QStringLiteral(":i"), p.identity)
        .bind(QStringLiteral(":t"), p.type)
        .bind(QStringLiteral(":c"), p.channel)
        .bind(QStringLiteral(":a"), p.cents)
        .bind(QStringLiteral(":s"), p.status)
        .bind(QStringLiteral(":r"), p.response)
        .bind(QStringLiteral(":at"), p.createdAt)
        .bind(QStringLiteral(":paid"), p.paidAt)
        .exec();
}

void insertActivity(Database& db, qint64 bookingId, const QVariant& employeeId, const QString& text,
                    qint64 at) {
    Sql(db, QStringLiteral("INSERT INTO booking_activities (booking_id, employee_id, activity, "
                           "created_at) VALUES (:b, :e, :a, :at)"))
        .bind(QStringLiteral(":b"), bookingId)
        .bind(QStringLiteral(":e"), employeeId)
        .bind(QStringLiteral(":a"), text)
        .bind(QStringLiteral(":at"), at)
        .exec();
}

Refusal dateNotUnderstood(const QString& text) {
    // The message carries at most the first 40 characters of the text.
    return {400, Message(TextId::DateNotUnderstood, {text.left(40)})};
}

} // namespace bookingrows
