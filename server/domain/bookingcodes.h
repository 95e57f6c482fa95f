#pragma once
// Booking codes: the five characters a guest reads, types or shows as a QR code. Made here
// only, from the system's cryptographic random source, so that nobody can guess another guest's
// code from their own.

#include <QString>
#include <QStringView>
#include <functional>

class Database;

namespace bookingcodes {

/// Letters and digits that cannot be taken for one another when read aloud or typed from a
/// screenshot: no 0 or O, no 1, I or L.
inline constexpr char kAlphabet[] = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
inline constexpr int kAlphabetSize = int(sizeof(kAlphabet) - 1);
/// As many characters as the boxes of the typed search.
inline constexpr int kLength = 5;
/// Fresh codes tried before `newCode` gives up (each try hits a used code with a chance of
/// bookings / 31^5, about one in 286 with 100,000 codes in use).
inline constexpr int kMaxTries = 16;

/// A random code of kLength characters of kAlphabet (not checked against the store).
QString randomCode();
/// True when `code` has kLength characters, each of kAlphabet.
bool isWellFormed(QStringView code);
/// A random code that no booking uses yet: no booking anywhere has exactly this code and no
/// booking of the facility has it in any case (the search ignores case). Call it inside the
/// write that inserts the booking, so that no other writer takes the same code in between.
/// Throws a StoreError when kMaxTries codes in a row are taken.
/// `draw` makes each candidate (randomCode; a test hands in its own sequence).
QString newCode(Database& db, qint64 facilityId, const std::function<QString()>& draw = randomCode);

/// Characters of a payment code after "PAY-".
inline constexpr int kPaymentCodeLength = 8;
/// "PAY-" and kPaymentCodeLength random characters of kAlphabet that no payment record uses
/// yet; call it inside the write that inserts the record. Throws a StoreError when kMaxTries
/// codes in a row are taken.
QString newPaymentCode(Database& db);

} // namespace bookingcodes
