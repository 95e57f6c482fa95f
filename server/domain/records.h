#pragma once
// The JSON records that the server sends. Each record is written here once; every endpoint
// that answers with one of them uses these functions. A list of records costs a fixed, small
// number of set-based queries whatever its length, never a query per record.

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

class Database;
class Sql;
class FacilityClock;

namespace records {
/// The facility's own record (also the "facility" member of an employee record).
QJsonObject facility(Database& db, qint64 facilityId);
/// The signed-in employee with the facility and the session `token`.
QJsonObject employee(Database& db, qint64 employeeId, const QString& token);
/// The same record written straight from one row as JSON text (the text QJsonDocument writes
/// for `employee`); empty when there is no such employee. The session check sends it.
QByteArray employeeJson(Database& db, qint64 employeeId, const QString& token);
/// The columns `employeeJsonFromRows` reads, in order, from a statement over employees `e`
/// joined with their facility `f` and, by `facilityPicturesJoin`, its own pictures `p` (one row
/// per picture, ordered by `p.position, p.id`): so that another statement (the session
/// look-up) can bring the record along in the same round trip.
QString employeeRecordColumns();
QString facilityPicturesJoin();
/// The record written from such a statement standing on its first row, its columns from
/// `first` on; reads the statement's remaining rows.
QByteArray employeeJsonFromRows(Sql& q, int first, const QString& token);
/// An entry of the facility's staff list (no token, no facility).
QJsonObject employeeEntry(Database& db, qint64 employeeId);
/// Full ticket records of the facility in the order of `bookingIds`; ids that do not exist (or
/// belong to another facility) are skipped.
QJsonArray tickets(Database& db, const FacilityClock& clock, qint64 facilityId,
                   const QList<qint64>& bookingIds);
/// The same list as JSON text, written straight from the query rows: what list answers send,
/// at a fraction of the cost of building the objects first.
QByteArray ticketsJson(Database& db, const FacilityClock& clock, qint64 facilityId,
                       const QList<qint64>& bookingIds);
QJsonObject ticket(Database& db, const FacilityClock& clock, qint64 facilityId, qint64 bookingId);
/// Rates of the facility with their "images" (and their "rooms" when `withRooms`), in the
/// order of `rateIds`; ids that do not exist are skipped.
QJsonArray rates(Database& db, const FacilityClock& clock, qint64 facilityId,
                 const QList<qint64>& rateIds, bool withRooms = false);
QJsonObject rate(Database& db, const FacilityClock& clock, qint64 facilityId, qint64 rateId,
                 bool withRooms = false);
QJsonObject expense(Database& db, const FacilityClock& clock, qint64 expenseId);
/// The pictures of a rate, or of the facility itself when `rateId` is 0.
QJsonArray pictures(Database& db, qint64 facilityId, qint64 rateId);
} // namespace records
