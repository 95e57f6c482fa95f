#pragma once
// A booking's payment records kept true to what the guest owes. After its charge changes (a
// reschedule) or it is canceled, its open debts ("Pending") must add up to the charge less what
// was paid: a debt no longer owed is canceled (its record stays, "Canceled", with an activity),
// a debt still missing is added, and money paid above the charge is shown as a refund due to
// the guest. Runs inside the caller's write transaction.

#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QVariant>

class Database;

namespace debts {

/// Payment record statuses.
inline constexpr QLatin1String kPaid("Paid");
inline constexpr QLatin1String kPending("Pending");
inline constexpr QLatin1String kCanceled("Canceled");
/// Money paid above the booking's charge, to be paid back to the guest (type and channel
/// "Refund"). Neither paid nor owed by the guest: the desk's sums of "Paid" and "Pending" leave
/// it out.
inline constexpr QLatin1String kRefundDue("Refund Due");

/// Adds one payment record with a fresh "PAY-" code.
/// `employeeId` is null for a record no employee made (a booking made online, its lapse).
void insertRecord(Database& db, qint64 facilityId, qint64 bookingId, const QVariant& employeeId,
                  const QString& type, const QString& channel, qint64 cents, const QString& status,
                  const QString& response, qint64 now);

/// What `settle` changed.
struct Settlement {
    qint64 canceledCents = 0; ///< debts canceled, less what was added again as still owed
    qint64 addedCents = 0;    ///< a new debt for what the payments did not cover
    qint64 refundCents = 0;   ///< paid above the charge, now due back to the guest
    QStringList activities;   ///< what the caller records, after its own activity
};

/// Makes the booking's open records match `chargeCents`: the guest owes the charge less the
/// "Paid" records. Debts above that are canceled newest first (a debt canceled in part is
/// canceled whole and its remaining part added again as a new debt of its type); a shortfall
/// is added as a debt of `differenceType`; paid money above the charge becomes one "Refund
/// Due" record (replacing an earlier one of another amount). Each cancellation and refund comes
/// back as an activity text for the caller to record, saying `why` ("after rescheduling").
Settlement settle(Database& db, qint64 facilityId, qint64 bookingId, const QVariant& employeeId,
                  qint64 chargeCents, const QString& differenceType, const QString& why,
                  qint64 now);

} // namespace debts
