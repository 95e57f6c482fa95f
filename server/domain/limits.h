#pragma once
// How long each text a client may store can be: enough for its use at a lodge's desk, and small
// enough that no list the server answers (every booking to come, a day's report) grows large
// because one field was filled with a book.

#include "domain/result.h"

#include <QString>
#include <optional>

namespace limits {

inline constexpr int kGuestName = 100;        ///< customerName
inline constexpr int kPlace = 100;            ///< from, to
inline constexpr int kNote = 1000;            ///< otherInformation
inline constexpr int kRateName = 60;          ///< a rate's name
inline constexpr int kRateDescription = 1000; ///< a rate's description
inline constexpr int kRoomName = 40;          ///< a room's name or number
inline constexpr int kExpenseItem = 120;      ///< what an expense paid for
inline constexpr int kExpenseDescription = 1000;
inline constexpr int kPaymentReference = 100;
inline constexpr int kSearch = 40;        ///< a booking code as typed or scanned
inline constexpr int kFacilityName = 100; ///< the facility's own name
inline constexpr int kFacilityType = 40;  ///< Hotel, Lodge, Guest House ...

/// Refuses a text of more than `max` characters (counted as the user sees them, after
/// surrounding blanks are dropped): "The text of customerName is too long: at most 100
/// characters, this one has 1500."
std::optional<Refusal> tooLong(const char* field, const QString& text, int max);

} // namespace limits
