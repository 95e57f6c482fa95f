/*
 * Finds which facility a record belongs to by reading its facility_id with a query picked by the
 * record's kind, then compares it with the facility asked about. A missing record and a record of
 * another facility both give false, so a caller cannot tell them apart.
 */
#include "domain/ownership.h"

#include "store/database.h"

namespace {
// Each kind maps to a fixed query, so no table name is ever built from request input.
QString ownerQuery(OwnedRecord record) {
    switch (record) {
    case OwnedRecord::Booking:
        return QStringLiteral("SELECT facility_id FROM bookings WHERE id = :id");
    case OwnedRecord::Rate:
        return QStringLiteral("SELECT facility_id FROM rates WHERE id = :id");
    case OwnedRecord::Room:
        return QStringLiteral("SELECT facility_id FROM rooms WHERE id = :id");
    case OwnedRecord::Payment:
        return QStringLiteral("SELECT facility_id FROM payments WHERE id = :id");
    case OwnedRecord::Expense:
        return QStringLiteral("SELECT facility_id FROM expenses WHERE id = :id");
    case OwnedRecord::Picture:
        return QStringLiteral("SELECT facility_id FROM pictures WHERE id = :id");
    }
    Q_UNREACHABLE();
}
} // namespace

bool isOfFacility(Database& db, OwnedRecord record, qint64 id, qint64 facilityId) {
    Sql q(db, ownerQuery(record));
    q.bind(QStringLiteral(":id"), id).exec();
    return q.next() && q.value(0).toLongLong() == facilityId;
}
