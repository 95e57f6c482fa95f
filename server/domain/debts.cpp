/*
 * Keeps a booking's payment records in line with its charge. settle reads the booking's Paid,
 * Pending and Refund Due records through recordsOf and sumOf, cancels surplus debts with
 * cancelRecord, and adds missing debts and refunds with insertRecord. It names each added record
 * in its activity text through newestIdentity. Canceled records stay as rows with a new status and
 * response. Every write goes through the Database handed in, so all of settle's changes land in
 * the caller's transaction.
 */
#include "domain/debts.h"

#include "domain/bookingcodes.h"
#include "domain/bookingrows.h"
#include "store/database.h"
#include "store/money.h"

#include <QList>
#include <algorithm>

namespace debts {

namespace {

// One payment row as settle needs it: its id for cancelling, its code and type for activity texts
// and for the re-added remainder, and its amount.
struct Record {
    qint64 id = 0;
    QString identity;
    QString type;
    qint64 cents = 0;
};

/// The booking's records of one status, newest first.
QList<Record> recordsOf(Database& db, qint64 bookingId, const QString& status) {
    // Newest first by creation time, then by id for records made at the same instant; settle
    // cancels debts in this order.
    Sql q(db, QStringLiteral("SELECT id, identity, type, charge_cents FROM payments WHERE "
                             "booking_id = :b AND status = :s ORDER BY created_at DESC, id DESC"));
    q.bind(QStringLiteral(":b"), bookingId).bind(QStringLiteral(":s"), status).exec();
    QList<Record> out;
    while (q.next())
        out.append({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(),
                    q.value(3).toLongLong()});
    return out;
}

// A sum that would overflow becomes kMaxCents times 1000 instead of wrapping, which is far above
// any single bounded amount.
qint64 sumOf(const QList<Record>& records) {
    qint64 sum = 0;
    for (const Record& r : records)
        sum = money::add(sum, r.cents).value_or(money::kMaxCents * 1000);
    return sum;
}

// Only status and response change; the row stays but leaves the Pending and Refund Due lists.
void cancelRecord(Database& db, qint64 id, const QString& response) {
    Sql(db, QStringLiteral("UPDATE payments SET status = 'Canceled', response = :r WHERE id = :id"))
        .bind(QStringLiteral(":r"), response)
        .bind(QStringLiteral(":id"), id)
        .exec();
}

// Looks across every status by highest id; settle calls it right after insertRecord to name the
// record it has just added.
QString newestIdentity(Database& db, qint64 bookingId) {
    Sql q(db, QStringLiteral("SELECT identity FROM payments WHERE booking_id = :b ORDER BY id "
                             "DESC"));
    q.bind(QStringLiteral(":b"), bookingId).exec();
    return q.next() ? q.value(0).toString() : QString();
}

} // namespace

void insertRecord(Database& db, qint64 facilityId, qint64 bookingId, const QVariant& employeeId,
                  const QString& type, const QString& channel, qint64 cents, const QString& status,
                  const QString& response, qint64 now) {
    // paidAt is set to now only for a Paid record; Pending and Refund Due records get a null paid
    // time.
    bookingrows::insertPayment(db, {.facilityId = facilityId,
                                    .bookingId = bookingId,
                                    .employeeId = employeeId,
                                    .identity = bookingcodes::newPaymentCode(db),
                                    .type = type,
                                    .channel = channel,
                                    .cents = cents,
                                    .status = status,
                                    .response = response,
                                    .createdAt = now,
                                    .paidAt = status == kPaid ? QVariant(now) : QVariant()});
}

Settlement settle(Database& db, qint64 facilityId, qint64 bookingId, const QVariant& employeeId,
                  qint64 chargeCents, const QString& differenceType, const QString& why,
                  qint64 now) {
    Settlement done;
    const qint64 paid = sumOf(recordsOf(db, bookingId, QString(kPaid)));
    const QList<Record> pending = recordsOf(db, bookingId, QString(kPending));
    const QList<Record> refunds = recordsOf(db, bookingId, QString(kRefundDue));
    // Every amount is bounded, so these differences fit; what the guest still owes, or (below
    // zero) what is owed back to the guest.
    const qint64 owed = chargeCents - paid;
    // At most one of debtWanted and refundWanted is above zero.
    const qint64 debtWanted = std::max<qint64>(owed, 0);
    const qint64 refundWanted = std::max<qint64>(-owed, 0);

    // Example: the charge is 50,000 and 30,000 is paid, so debtWanted is 20,000. With Pending
    // debts of 25,000 (newest) and 10,000, shortfall is -15,000 and excess is 15,000. The 25,000
    // debt is canceled and 10,000 of it is added again as Pending. canceledCents becomes 15,000
    // and excess drops to -10,000, which ends the loop with 20,000 still pending.
    const qint64 shortfall = debtWanted - sumOf(pending);
    qint64 excess = -shortfall;
    for (const Record& debt : pending) {
        if (excess <= 0)
            break;
        cancelRecord(db, debt.id,
                     QStringLiteral("No longer owed %1 (canceled, kept as a record).").arg(why));
        QString text = QStringLiteral("Debt %1 of TZS %2 canceled: no longer owed %3.")
                           .arg(debt.identity, money::format(debt.cents), why);
        if (debt.cents > excess) {
            // Only part of this debt is no longer owed: the rest is owed as a debt of its own.
            const qint64 rest = debt.cents - excess;
            insertRecord(db, facilityId, bookingId, employeeId, debt.type, QStringLiteral("Debt"),
                         rest, QString(kPending),
                         QStringLiteral("The part of %1 still owed; to be paid by the guest later.")
                             .arg(debt.identity),
                         now);
            text += QStringLiteral(" TZS %1 of it is still owed (%2).")
                        .arg(money::format(rest), newestIdentity(db, bookingId));
            // Only the part no longer owed counts as canceled, since the remainder is owed again.
            done.canceledCents += excess;
        } else {
            done.canceledCents += debt.cents;
        }
        // Subtracting the whole debt can push excess below zero, which stops the loop at the next
        // debt.
        excess -= debt.cents;
        done.activities << text;
    }
    // A shortfall above zero means excess started below zero, so the loop above canceled nothing.
    if (shortfall > 0) {
        done.addedCents = shortfall;
        insertRecord(db, facilityId, bookingId, employeeId, differenceType, QStringLiteral("Debt"),
                     done.addedCents, QString(kPending),
                     QStringLiteral("Difference %1; to be paid by the guest.").arg(why), now);
    }

    // Refund records are left alone when their sum already matches. Otherwise each one is
    // canceled, and at most one new record of the wanted amount replaces them, none when nothing
    // is owed back.
    if (sumOf(refunds) != refundWanted) {
        for (const Record& refund : refunds) {
            cancelRecord(db, refund.id,
                         QStringLiteral("Replaced %1: the amount owed back changed.").arg(why));
            done.activities << (QStringLiteral(
                                    "Refund %1 of TZS %2 canceled: the amount owed back to the "
                                    "guest changed %3.")
                                    .arg(refund.identity, money::format(refund.cents), why));
        }
        if (refundWanted > 0) {
            insertRecord(db, facilityId, bookingId, employeeId, QStringLiteral("Refund"),
                         QStringLiteral("Refund"), refundWanted, QString(kRefundDue),
                         QStringLiteral("Paid above the charge; to be paid back to the guest."),
                         now);
            done.activities << (QStringLiteral(
                                    "TZS %1 paid above the charge of TZS %2 is owed back to the "
                                    "guest (%3, Refund Due).")
                                    .arg(money::format(refundWanted), money::format(chargeCents),
                                         newestIdentity(db, bookingId)));
        }
    }
    // Reports the refund now due even when the existing records already matched and nothing was
    // written.
    done.refundCents = refundWanted;
    return done;
}

} // namespace debts
