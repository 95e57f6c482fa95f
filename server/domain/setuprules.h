#pragma once
// The rules of setting a facility up that need no database: a rate's fields, a run of rooms
// ("101" to "108") and the facility's own details.

#include "domain/result.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace setup {

/// The most rooms one request adds.
inline constexpr int kMaxRun = 100;

/// Refuses a rate's name (already trimmed) or description that is missing or too long. A new
/// rate may come without a description; a rate that is changed keeps one.
std::optional<Refusal> rateFieldsRefused(const QString& name, const QString& description,
                                         bool descriptionRequired);
/// The nightly price in cents: above zero, at most two decimals, within the server's bound.
Outcome<qint64> rateCents(const QString& price);

/// The names of a run of rooms: `first` alone (or `last` blank or the same) is one room; else
/// both end in a number after the same beginning ("101".."108", "A1".."A8", "Room 01".."Room
/// 12"), the last not before the first, at most kMaxRun rooms, the numbers as wide as the first
/// one's when it starts with a zero.
Outcome<QStringList> roomRun(const QString& first, const QString& last);

/// The facility's own details as the owner sends them (texts as received).
struct FacilityDetails {
    QString name;
    QString type;
    QString location;
    QString defaultCheckoutTime;
    QString onlineAvailability;
};
/// Refuses details that are missing, too long or not of their form.
std::optional<Refusal> facilityDetailsRefused(const FacilityDetails& details);

} // namespace setup
