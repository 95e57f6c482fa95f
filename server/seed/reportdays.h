#pragma once
// The demo facility's sales of the last two weeks: bookings made at the desk and online on each
// day up to now (for stays to come), so that the report of every one of those days reads like a
// working lodge's, one of them a day whose expenses exceed its revenue.

#include <QtGlobal>

class Database;
class FacilityClock;

/// Adds the sales of today and of each of the 14 days before to the facility, inside the
/// caller's transaction; `now` is the seeding instant (nothing is dated after it).
void seedReportDays(Database& db, const FacilityClock& clock, qint64 facilityId, qint64 now);
