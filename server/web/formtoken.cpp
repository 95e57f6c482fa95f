/*
 * Issues and checks booking form tokens shaped issued.mac. issued is the time in milliseconds as
 * decimal text, and mac is an unpadded base64url HMAC-SHA256 of "booking-form|facility|issued"
 * under the key. Validation recomputes the mac from the token's own issued text, so a token
 * matches only the key and facility it was issued for.
 */
#include "web/formtoken.h"

#include <QMessageAuthenticationCode>

namespace web {

namespace {

QByteArray mac(const QByteArray& key, qint64 facilityId, const QByteArray& issued) {
    const QByteArray message = "booking-form|" + QByteArray::number(facilityId) + '|' + issued;
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256)
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

/// Compares in time independent of where the two differ.
bool sameBytes(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

QString issueFormToken(const QByteArray& key, qint64 facilityId, qint64 nowMs) {
    const QByteArray issued = QByteArray::number(nowMs);
    return QString::fromLatin1(issued + '.' + mac(key, facilityId, issued));
}

bool formTokenValid(const QByteArray& key, qint64 facilityId, const QString& token, qint64 nowMs) {
    // An empty key makes every token invalid, and tokens over 100 characters are refused before
    // any parsing.
    if (key.isEmpty() || token.size() > 100)
        return false;
    const QByteArray bytes = token.toLatin1();
    const qsizetype dot = bytes.indexOf('.');
    if (dot <= 0)
        return false;
    const QByteArray issued = bytes.left(dot);
    bool ok = false;
    const qint64 at = issued.toLongLong(&ok);
    // A minute of grace for the clocks of several servers.
    if (!ok || at > nowMs + 60'000 || nowMs - at > kFormLifetimeMs)
        return false;
    return sameBytes(bytes.mid(dot + 1), mac(key, facilityId, issued));
}

} // namespace web
