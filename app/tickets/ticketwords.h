#pragma once
// The words of a ticket that both the ticket cards and the ticket view show: its status and its
// nights, in the user's language.

#include <QString>

namespace ticketwords {

/// A status as a screen shows it ("Pending", "Checked-In", "Paid") in the user's language;
/// a status the app does not know stays as it came.
QString statusWord(const QString& shown);

/// "1 night", "2 nights", capitalized, in the user's language.
QString nightsText(const QString& duration);

/// The same with the count in English words ("Three nights") where the language writes it so.
QString nightsInWords(const QString& duration, const QString& words);

} // namespace ticketwords
