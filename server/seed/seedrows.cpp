/*
 * Writes the seed rows that the domain code does not write itself, each as one statement on the
 * given Database: a booking with every column bound by name, an expense, and a room-charge payment
 * passed on to bookingrows::insertPayment. Two helpers serve the seeders: codes drawn from a
 * generator the caller owns, and amounts written from cents in a fixed locale.
 */
#include "seed/seedrows.h"

#include "domain/bookingrows.h"
#include "store/database.h"

#include <QLocale>
#include <QRandomGenerator>

namespace seedrows {

// The checkout time is the literal '10:00' in the statement rather than a bound value, so Booking
// carries no field for it; RETURNING id is what lets insertedId() hand back the new row's id.
qint64 insertBooking(Database& db, const Booking& b) {
    Sql insert(db, QStringLiteral(
                       "INSERT INTO bookings (facility_id, identity, status, rate_id, "
                       "rate_snapshot, room_id, customer_id, employee_id, stay_start, stay_end, "
                       "stay_duration, checkout_time, total_cost_cents, charge_cents, origin, "
                       "destination, other_information, assignment, checked_in_at, "
                       "checked_out_at, created_at, updated_at) VALUES (:f, :i, :s, :rate, "
                       ":snap, :room, :c, :e, :start, :end, :n, '10:00', :total, :charge, "
                       ":from, :to, :other, :assign, :in, :out, :created, :updated) RETURNING id"));
    // employeeId, checkedInAt and checkedOutAt are QVariants so a booking can leave them empty, as
    // one made online leaves its employee.
    insert.bind(QStringLiteral(":f"), b.facilityId)
        .bind(QStringLiteral(":i"), b.identity)
        .bind(QStringLiteral(":s"), b.status)
        .bind(QStringLiteral(":rate"), b.rateId)
        .bind(QStringLiteral(":snap"), b.rateSnapshot)
        .bind(QStringLiteral(":room"), b.roomId)
        .bind(QStringLiteral(":c"), b.customerId)
        .bind(QStringLiteral(":e"), b.employeeId)
        .bind(QStringLiteral(":start"), b.stayStart)
        .bind(QStringLiteral(":end"), b.stayEnd)
        .bind(QStringLiteral(":n"), b.nights)
        .bind(QStringLiteral(":total"), b.totalCents)
        .bind(QStringLiteral(":charge"), b.chargeCents)
        .bind(QStringLiteral(":from"), b.origin)
        .bind(QStringLiteral(":to"), b.destination)
        .bind(QStringLiteral(":other"), b.otherInformation)
        .bind(QStringLiteral(":assign"), b.assignment)
        .bind(QStringLiteral(":in"), b.checkedInAt)
        .bind(QStringLiteral(":out"), b.checkedOutAt)
        .bind(QStringLiteral(":created"), b.createdAt)
        .bind(QStringLiteral(":updated"), b.updatedAt)
        .exec();
    return insert.insertedId();
}

// The single :at placeholder fills both spent_at and created_at, so each expense counts as created
// at the instant it was spent.
void insertExpense(Database& db, const Expense& e) {
    Sql(db, QStringLiteral("INSERT INTO expenses (facility_id, employee_id, item, amount_cents, "
                           "description, payment_reference, spent_at, created_at) VALUES (:f, "
                           ":e, :i, :a, :d, :r, :at, :at)"))
        .bind(QStringLiteral(":f"), e.facilityId)
        .bind(QStringLiteral(":e"), e.employeeId)
        .bind(QStringLiteral(":i"), e.item)
        .bind(QStringLiteral(":a"), e.amountCents)
        .bind(QStringLiteral(":d"), e.description)
        .bind(QStringLiteral(":r"), e.paymentReference)
        .bind(QStringLiteral(":at"), e.spentAt)
        .exec();
}

void insertRoomCharge(Database& db, qint64 facilityId, qint64 bookingId, const QVariant& employee,
                      const QString& identity, const QString& channel, qint64 cents,
                      const QString& status, const QString& response, qint64 at) {
    // The type is always "Room Charge"; paidAt takes the same instant only when status is exactly
    // "Paid", so any other status leaves it null.
    bookingrows::insertPayment(db, {.facilityId = facilityId,
                                    .bookingId = bookingId,
                                    .employeeId = employee,
                                    .identity = identity,
                                    .type = QStringLiteral("Room Charge"),
                                    .channel = channel,
                                    .cents = cents,
                                    .status = status,
                                    .response = response,
                                    .createdAt = at,
                                    .paidAt = status == u"Paid" ? QVariant(at) : QVariant()});
}

QString randomCode(QRandomGenerator& rng, int length) {
    // 32 characters, without I, O, 0 and 1; sizeof minus one leaves out the terminating NUL, so
    // bounded(32) picks an index from 0 to 31. A length of 0 or less gives an empty code.
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString out;
    for (int i = 0; i < length; ++i)
        out += QLatin1Char(alphabet[rng.bounded(int(sizeof(alphabet) - 1))]);
    return out;
}

QString shillings(qint64 cents) {
    // Fixing US English makes the group separator a comma and the decimal mark a point whatever
    // the system locale: 4500000 cents becomes "45,000.00".
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(double(cents) / 100.0, 'f', 2);
}

} // namespace seedrows
