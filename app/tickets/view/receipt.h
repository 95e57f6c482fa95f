// The receipt of a booking: a one-page A5 PDF with the facility, the booking code and its QR
// code, the guest, the rate, the room, the stay, every payment record, the charge, what was paid,
// what is still pending and the employee who printed it.
#pragma once

#include <QJsonObject>
#include <QString>

namespace receipt {

/// The money of a booking, in shillings.
struct Totals {
    /// "chargeAmount": what the guest is charged.
    double charge = 0;
    /// Payment records whose status is "Paid".
    double paid = 0;
    /// Payment records whose status is "Pending": the balance still open.
    double pending = 0;
};
/// Sums the ticket's payment records (amounts counted in whole cents, so no rounding creeps in).
Totals totals(const QJsonObject& ticket);

/// "<identity>.pdf"; "booking.pdf" for a ticket without a code. Characters that cannot stand in
/// a file name become "-".
QString fileName(const QJsonObject& ticket);

/// Writes the receipt of `ticket` to `path`, printed by `employee` (the stored employee record,
/// whose "facility" names the place). False with `error` set when the file cannot be written.
bool write(const QString& path, const QJsonObject& ticket, const QJsonObject& employee,
           QString* error = nullptr);

} // namespace receipt
