#pragma once
// Which facility a record belongs to. Every id a request names is checked against the signed-in
// employee's facility before anything reads or changes the record.

#include <QtGlobal>

class Database;

/// The records a request may name by id.
enum class OwnedRecord { Booking, Rate, Room, Payment, Expense, Picture };

/// True when record `id` of kind `record` exists and belongs to facility `facilityId`.
bool isOfFacility(Database& db, OwnedRecord record, qint64 id, qint64 facilityId);
