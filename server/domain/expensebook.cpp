// The facility's expense book: the expenses of a day, a new expense, and its deletion by the
// employee who recorded it, a Manager or the owner. A deleted expense is kept with the time of
// its deletion and no longer listed.

#include "domain/backoffice.h"
#include "domain/bookingrows.h"
#include "domain/clock.h"
#include "domain/ids.h"
#include "domain/limits.h"
#include "domain/records.h"
#include "domain/stays.h"
#include "store/database.h"
#include "store/money.h"

// Lists the expenses spent in the client's day, from the start of that day up to the start of the
// next, leaving out deleted ones. The inner join with employees keeps only expenses whose employee
// row exists. Newest spending comes first, then newest entry, then highest id.
Outcome<QJsonArray> BackOffice::expenses(const Actor& actor, const QString& dateText) {
    const auto day = m_clock.parseClientDay(dateText);
    if (!day)
        return bookingrows::dateNotUnderstood(dateText);
    Sql q(m_db, QStringLiteral("SELECT x.id, x.employee_id, x.item, x.amount_cents, "
                               "x.description, x.payment_reference, x.spent_at, x.created_at, "
                               "e.name FROM expenses x JOIN employees e ON e.id = x.employee_id "
                               "WHERE x.facility_id = :f AND x.spent_at >= :from AND x.spent_at "
                               "< :to AND x.deleted_at IS NULL ORDER BY x.spent_at DESC, "
                               "x.created_at DESC, x.id DESC"));
    q.bind(QStringLiteral(":f"), actor.facilityId)
        .bind(QStringLiteral(":from"), m_clock.startOfDayMs(*day))
        .bind(QStringLiteral(":to"), m_clock.startOfDayMs(day->addDays(1)))
        .exec();
    QJsonArray out;
    while (q.next()) {
        // The amount goes out as formatted text and employee_id as a string; the day report sums
        // these expenses by parsing amount back into cents.
        out.append(QJsonObject{
            {QStringLiteral("id"), q.value(0).toLongLong()},
            {QStringLiteral("facility_id"), actor.facilityId},
            {QStringLiteral("employee_id"), QString::number(q.value(1).toLongLong())},
            {QStringLiteral("item"), q.value(2).toString()},
            {QStringLiteral("amount"), money::format(q.value(3).toLongLong())},
            {QStringLiteral("description"), q.value(4).toString()},
            {QStringLiteral("paymentReference"), q.value(5).toString()},
            {QStringLiteral("date"), m_clock.formatLocal(q.value(6).toLongLong())},
            {QStringLiteral("created_at"), m_clock.formatLocal(q.value(7).toLongLong())},
            {QStringLiteral("employee"),
             QJsonObject{{QStringLiteral("name"), q.value(8).toString()}}},
        });
    }
    return out;
}

// Checks run in order and the first failure is returned: the item is present after trimming, the
// three lengths fit, the amount is positive and within the bound, and the date is readable and not
// after today. Only then is anything written.
Outcome<QJsonObject> BackOffice::addExpense(const Actor& actor, const NewExpense& e) {
    const QString item = e.item.trimmed();
    if (item.isEmpty())
        return Refusal{400, TextId::ExpenseItemMissing};
    if (const auto refusal = limits::tooLong("item", item, limits::kExpenseItem))
        return *refusal;
    if (const auto refusal =
            limits::tooLong("description", e.description, limits::kExpenseDescription))
        return *refusal;
    if (const auto refusal =
            limits::tooLong("paymentReference", e.paymentReference, limits::kPaymentReference))
        return *refusal;
    const auto cents = stays::centsOf(e.amount.trimmed());
    // Unreadable, zero and negative amounts are refused alike; the message repeats at most the
    // first 40 characters of what was sent.
    if (!cents || *cents <= 0)
        return Refusal{400, Message(TextId::ExpenseAmountInvalid, {e.amount.left(40)})};
    if (const auto refusal = stays::aboveBound(texts::word(TextId::TheAmount), *cents))
        return *refusal;
    const qint64 now = m_clock.nowMs();
    std::optional<qint64> spentAt;
    // The word Today, after trimming, stands for the current instant; any other text must parse as
    // a client date and time.
    if (e.date.trimmed() == u"Today")
        spentAt = now;
    else
        spentAt = m_clock.parseClientDateTime(e.date.trimmed());
    if (!spentAt)
        return bookingrows::dateNotUnderstood(e.date);
    // Compared by local date, so a later time on today's date is still accepted.
    if (m_clock.toLocal(*spentAt).date() > m_clock.today())
        return Refusal{400, TextId::ExpenseInFuture};
    // The insert's generated id is used to read the stored expense back as the answer.
    return m_db.write([&]() -> Outcome<QJsonObject> {
        Sql insert(m_db, QStringLiteral("INSERT INTO expenses (facility_id, employee_id, item, "
                                        "amount_cents, description, payment_reference, spent_at, "
                                        "created_at) VALUES (:f, :e, :i, :a, :d, :r, :at, :now) "
                                        "RETURNING id"));
        insert.bind(QStringLiteral(":f"), actor.facilityId)
            .bind(QStringLiteral(":e"), actor.employeeId)
            .bind(QStringLiteral(":i"), item)
            .bind(QStringLiteral(":a"), *cents)
            .bind(QStringLiteral(":d"), e.description.trimmed())
            .bind(QStringLiteral(":r"), e.paymentReference.trimmed())
            .bind(QStringLiteral(":at"), *spentAt)
            .bind(QStringLiteral(":now"), now)
            .exec();
        return records::expense(m_db, m_clock, insert.insertedId());
    });
}

// An unparsable id is bound as 0 and then refused by the !id check, so a bad id, another
// facility's expense and an already deleted one all answer 404 alike.
Outcome<QJsonObject> BackOffice::destroyExpense(const Actor& actor, const QString& expenseIdText) {
    const auto id = parseId(expenseIdText);
    return m_db.write([&]() -> Outcome<QJsonObject> {
        Sql q(m_db, QStringLiteral("SELECT employee_id, item FROM expenses WHERE id = :id AND "
                                   "facility_id = :f AND deleted_at IS NULL"));
        q.bind(QStringLiteral(":id"), id.value_or(0))
            .bind(QStringLiteral(":f"), actor.facilityId)
            .exec();
        if (!id || !q.next())
            return Refusal{404, TextId::NoSuchExpense};
        // Only a Receptionist is limited to expenses they recorded; every other role may delete
        // any expense of the facility.
        if (q.value(0).toLongLong() != actor.employeeId && actor.role == Role::Receptionist)
            return Refusal{403, TextId::ExpenseNotYours};
        const QString item = q.value(1).toString();
        // Deletion only stamps deleted_at; the row stays, and both this lookup and the day's list
        // skip it from then on.
        Sql(m_db, QStringLiteral("UPDATE expenses SET deleted_at = :now WHERE id = :id"))
            .bind(QStringLiteral(":now"), m_clock.nowMs())
            .bind(QStringLiteral(":id"), *id)
            .exec();
        return QJsonObject{{QStringLiteral("id"), *id}, {QStringLiteral("item"), item}};
    });
}
