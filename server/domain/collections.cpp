// The charges an employee works with and the collection of a pending one. A collection runs in
// one write transaction that reads the charge, refuses (changing nothing) unless it is still
// "Pending", and turns it into one paid record per method of the split; of two collections of
// one charge at once, the second finds it paid and is refused.

#include "domain/backoffice.h"
#include "domain/bookingcodes.h"
#include "domain/bookingrows.h"
#include "domain/clock.h"
#include "domain/ids.h"
#include "domain/records.h"
#include "domain/stays.h"
#include "store/database.h"
#include "store/money.h"

#include <QJsonDocument>

namespace {

constexpr qint64 kDayMs = 24 * 60 * 60 * 1000;

QString collectedResponse(const stays::Part& part) {
    if (part.method == u"mobile")
        return QStringLiteral("Debt collected by mobile money.");
    if (part.method == u"card")
        return QStringLiteral("Debt collected by card.");
    return QStringLiteral("Debt collected in cash.");
}

/// The payments entries of `bookingIds`, in that order: each ticket with its payment records.
QByteArray entriesJson(Database& db, const FacilityClock& clock, qint64 facilityId,
                       const QList<qint64>& bookingIds) {
    const QJsonArray tickets =
        QJsonDocument::fromJson(records::ticketsJson(db, clock, facilityId, bookingIds)).array();
    QJsonArray out;
    for (const QJsonValue& value : tickets) {
        const QJsonObject ticket = value.toObject();
        out.append(
            QJsonObject{{QStringLiteral("booking"), ticket},
                        {QStringLiteral("tickets"), ticket.value(QStringLiteral("tickets"))}});
    }
    return QJsonDocument(out).toJson(QJsonDocument::Compact);
}

} // namespace

BackOffice::BackOffice(Database& db, const FacilityClock& clock)
    : m_db(db)
    , m_clock(clock) {}

Outcome<JsonText> BackOffice::charges(const Actor& actor, const QString& employeeIdText) {
    if (parseId(employeeIdText) != actor.employeeId)
        return Refusal{403, TextId::OwnChargesOnly};
    QList<qint64> ids;
    {
        // Every open debt of the facility, whoever sold the stay: the oldest debt first.
        // A canceled booking owes nothing (its debts end with it; older rows may still say
        // "Pending").
        Sql q(m_db, QStringLiteral("SELECT p.booking_id, MIN(p.created_at) AS oldest FROM payments "
                                   "p JOIN bookings b ON b.id = p.booking_id WHERE p.facility_id "
                                   "= :f AND p.status = 'Pending' AND b.status <> 'canceled' "
                                   "GROUP BY p.booking_id ORDER BY oldest, p.booking_id"));
        q.bind(QStringLiteral(":f"), actor.facilityId).exec();
        while (q.next())
            ids << q.value(0).toLongLong();
    }
    {
        // The employee's own sales of the last days with nothing left to collect.
        Sql q(m_db, QStringLiteral("SELECT b.id FROM bookings b WHERE b.employee_id = :e AND "
                                   "b.created_at >= :since AND b.facility_id = :f AND b.status "
                                   "<> 'canceled' AND NOT EXISTS (SELECT 1 FROM payments p WHERE "
                                   "p.booking_id = b.id AND p.status = 'Pending') ORDER BY "
                                   "b.created_at DESC, b.id DESC"));
        q.bind(QStringLiteral(":e"), actor.employeeId)
            .bind(QStringLiteral(":since"), m_clock.nowMs() - kOwnSalesDays * kDayMs)
            .bind(QStringLiteral(":f"), actor.facilityId)
            .exec();
        while (q.next())
            ids << q.value(0).toLongLong();
    }
    return JsonText{entriesJson(m_db, m_clock, actor.facilityId, ids)};
}

Outcome<QJsonObject> BackOffice::collect(const Actor& actor, qint64 paymentId,
                                         const QString& paymentType) {
    return m_db.write([&]() -> Outcome<QJsonObject> {
        Sql q(m_db,
              QStringLiteral("SELECT p.facility_id, p.booking_id, p.identity, p.type, "
                             "p.charge_cents, p.status, p.created_at, b.status, b.identity FROM "
                             "payments p JOIN bookings b ON b.id = p.booking_id WHERE p.id = "
                             ":id"));
        q.bind(QStringLiteral(":id"), paymentId).exec();
        if (!q.next() || q.value(0).toLongLong() != actor.facilityId)
            return Refusal{404, Message(TextId::NoSuchRecord, {QStringLiteral("ticket_id")})};
        const qint64 bookingId = q.value(1).toLongLong();
        const QString code = q.value(2).toString();
        const QString type = q.value(3).toString();
        const qint64 charge = q.value(4).toLongLong();
        const QString status = q.value(5).toString();
        const qint64 chargedAt = q.value(6).toLongLong();
        if (status != u"Pending")
            return Refusal{409, Message(TextId::ChargeNotPending,
                                        {code, texts::statusWord(status.toLower())})};
        if (q.value(7).toString() == u"canceled")
            return Refusal{409, Message(TextId::ChargeOfCanceled, {q.value(8).toString(), code})};
        const auto split = stays::parseSplit(paymentType, charge);
        if (const Refusal* refusal = std::get_if<Refusal>(&split))
            return *refusal;
        const QList<stays::Part>& parts = std::get<QList<stays::Part>>(split);
        for (const stays::Part& part : parts) {
            if (!part.paid())
                return Refusal{400, TextId::DebtWithDebt};
        }
        const qint64 now = m_clock.nowMs();
        // The pending record becomes the first paid one, so it keeps its id and its code; the
        // other methods get records of their own. All of them keep the time the charge was
        // made: the reports count a charge on its day, not on the day it was collected.
        for (qsizetype i = 0; i < parts.size(); ++i) {
            const stays::Part& part = parts[i];
            if (i == 0) {
                Sql(m_db, QStringLiteral("UPDATE payments SET channel = :c, charge_cents = :a, "
                                         "status = 'Paid', response = :r, employee_id = :e, "
                                         "paid_at = :now WHERE id = :id"))
                    .bind(QStringLiteral(":c"), part.channel)
                    .bind(QStringLiteral(":a"), part.cents)
                    .bind(QStringLiteral(":r"), collectedResponse(part))
                    .bind(QStringLiteral(":e"), actor.employeeId)
                    .bind(QStringLiteral(":now"), now)
                    .bind(QStringLiteral(":id"), paymentId)
                    .exec();
                continue;
            }
            bookingrows::insertPayment(m_db, {.facilityId = actor.facilityId,
                                              .bookingId = bookingId,
                                              .employeeId = actor.employeeId,
                                              .identity = bookingcodes::newPaymentCode(m_db),
                                              .type = type,
                                              .channel = part.channel,
                                              .cents = part.cents,
                                              .status = QStringLiteral("Paid"),
                                              .response = collectedResponse(part),
                                              .createdAt = chargedAt,
                                              .paidAt = now});
        }
        if (parts.isEmpty()) {
            // A charge of nothing is settled as it is.
            Sql(m_db, QStringLiteral("UPDATE payments SET status = 'Paid', employee_id = :e, "
                                     "paid_at = :now WHERE id = :id"))
                .bind(QStringLiteral(":e"), actor.employeeId)
                .bind(QStringLiteral(":now"), now)
                .bind(QStringLiteral(":id"), paymentId)
                .exec();
        }
        QString name;
        {
            Sql e(m_db, QStringLiteral("SELECT name FROM employees WHERE id = :id"));
            e.bind(QStringLiteral(":id"), actor.employeeId).exec();
            name = e.next() ? e.value(0).toString() : QString();
        }
        QStringList methods;
        for (const stays::Part& part : parts)
            methods << QStringLiteral("%1 TZS %2").arg(part.channel, money::format(part.cents));
        bookingrows::insertActivity(
            m_db, bookingId, actor.employeeId,
            QStringLiteral("Debt %1 of TZS %2 collected by %3%4.")
                .arg(code, money::format(charge), name,
                     methods.isEmpty() ? QString()
                                       : QStringLiteral(": ") + methods.join(QStringLiteral(", "))),
            now);
        const QJsonArray entry =
            QJsonDocument::fromJson(entriesJson(m_db, m_clock, actor.facilityId, {bookingId}))
                .array();
        return entry.isEmpty() ? QJsonObject() : entry.first().toObject();
    });
}
