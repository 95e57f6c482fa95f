/*
 * Draws codes from libsodium's uniform random source over the 31-character alphabet and, for
 * stored codes, draws again until the database shows no clash. newCode takes each candidate from
 * the caller's draw and checks bookings. newPaymentCode builds its own "PAY-" candidates and
 * checks payments. Both throw a StoreError after kMaxTries clashes in a row.
 */
#include "domain/bookingcodes.h"

#include "store/database.h"

#include <sodium.h>

namespace bookingcodes {

QString randomCode() {
    QString code;
    code.reserve(kLength);
    // randombytes_uniform returns an index below kAlphabetSize with no modulo bias, so each of the
    // 31 characters is equally likely at every position.
    for (int i = 0; i < kLength; ++i)
        code += QLatin1Char(kAlphabet[randombytes_uniform(kAlphabetSize)]);
    return code;
}

bool isWellFormed(QStringView code) {
    if (code.size() != kLength)
        return false;
    // The view's length leaves out the array's trailing NUL. contains() compares case-sensitively,
    // so "ab3cd" is refused although "AB3CD" passes.
    const QLatin1StringView alphabet(kAlphabet, kAlphabetSize);
    for (const QChar c : code) {
        if (!alphabet.contains(c))
            return false;
    }
    return true;
}

QString newCode(Database& db, qint64 facilityId, const std::function<QString()>& draw) {
    for (int attempt = 0; attempt < kMaxTries; ++attempt) {
        const QString code = draw();
        // Codes are unique as written (a unique index) and, within the facility, whatever their
        // case (older codes may hold lower-case letters; an index by upper case serves it).
        Sql q(db, QStringLiteral("SELECT 1 FROM bookings WHERE identity = :code OR (facility_id = "
                                 ":f AND UPPER(identity) = :code)"));
        // One :code is compared to identity exactly and to UPPER(identity). A drawn "AB3CD"
        // therefore clashes with a stored "ab3cd" only when that booking belongs to facility :f.
        q.bind(QStringLiteral(":code"), code).bind(QStringLiteral(":f"), facilityId).exec();
        if (!q.next())
            return code;
    }
    // Reached only when all kMaxTries (16) drawn codes were already taken.
    throw StoreError(QStringLiteral("no free booking code after %1 tries").arg(kMaxTries));
}

QString newPaymentCode(Database& db) {
    for (int attempt = 0; attempt < kMaxTries; ++attempt) {
        QString code = QStringLiteral("PAY-");
        for (int i = 0; i < kPaymentCodeLength; ++i)
            code += QLatin1Char(kAlphabet[randombytes_uniform(kAlphabetSize)]);
        // Unlike bookings, the payment check is an exact match across every facility.
        Sql q(db, QStringLiteral("SELECT 1 FROM payments WHERE identity = :code"));
        q.bind(QStringLiteral(":code"), code).exec();
        if (!q.next())
            return code;
    }
    throw StoreError(QStringLiteral("no free payment code after %1 tries").arg(kMaxTries));
}

} // namespace bookingcodes
