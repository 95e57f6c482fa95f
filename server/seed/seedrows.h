#pragma once
// The rows both demo seeders write beyond what the domain writes itself: a booking with every
// column given (its times, its check-in and check-out, who made it), an expense, and the codes
// they are named by. Payment and activity records go through domain/bookingrows.h.

#include <QString>
#include <QVariant>

class Database;
class QRandomGenerator;

namespace seedrows {

/// A booking as a seeder makes it; columns in the order a seeder works them out.
struct Booking {
    qint64 facilityId = 0;
    QString identity{};
    QString status{};
    qint64 rateId = 0;
    QString rateSnapshot{};
    qint64 roomId = 0;
    qint64 customerId = 0;
    QVariant employeeId{}; ///< null for a booking made online
    qint64 stayStart = 0;
    qint64 stayEnd = 0;
    int nights = 0;
    qint64 totalCents = 0;
    qint64 chargeCents = 0;
    QString origin = QStringLiteral("None");
    QString destination = QStringLiteral("None");
    QString otherInformation{};
    QString assignment = QStringLiteral("Auto-Assigned Room");
    QVariant checkedInAt{};
    QVariant checkedOutAt{};
    qint64 createdAt = 0;
    qint64 updatedAt = 0;
};
/// Adds the booking; its id.
qint64 insertBooking(Database& db, const Booking& booking);

struct Expense {
    qint64 facilityId = 0;
    qint64 employeeId = 0;
    QString item{};
    qint64 amountCents = 0;
    QString description{};
    QString paymentReference{};
    qint64 spentAt = 0;
};
void insertExpense(Database& db, const Expense& expense);

/// A "Room Charge" payment of a seeded booking, paid at `at` when its status is "Paid".
void insertRoomCharge(Database& db, qint64 facilityId, qint64 bookingId, const QVariant& employee,
                      const QString& identity, const QString& channel, qint64 cents,
                      const QString& status, const QString& response, qint64 at);

/// `length` characters of the booking codes' alphabet drawn from `rng`, so that a seeding
/// started from the same seed names its records alike.
QString randomCode(QRandomGenerator& rng, int length);
/// "45,000.00": an amount as the seeded activities write it.
QString shillings(qint64 cents);

} // namespace seedrows
