/*
 * Wraps libsodium for the account code. It makes argon2id password hashes at the cost a
 * PasswordCost selects, verifies them, and keeps one cached decoy hash per cost for unknown
 * phones. It also makes short human-readable passwords, and random session tokens together with
 * the SHA-256 form the store keeps of them. initialize() must succeed before hash, verify,
 * decoyHash, generate or newToken run, since they depend on libsodium's hashing or random
 * generator.
 */
#include "domain/passwords.h"

#include <QCryptographicHash>
#include <QMutex>
#include <sodium.h>

namespace passwords {
namespace {

struct Limits {
    unsigned long long ops;
    size_t mem;
};

// Interactive, and any value the switch does not list, falls through to libsodium's interactive
// limits below.
Limits limitsFor(PasswordCost cost) {
    switch (cost) {
    case PasswordCost::Moderate:
        return {crypto_pwhash_OPSLIMIT_MODERATE, crypto_pwhash_MEMLIMIT_MODERATE};
    case PasswordCost::Sensitive:
        return {crypto_pwhash_OPSLIMIT_SENSITIVE, crypto_pwhash_MEMLIMIT_SENSITIVE};
    case PasswordCost::TestOnlyMinimal:
        return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
    case PasswordCost::Interactive:
        break;
    }
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

} // namespace

bool initialize() {
    // sodium_init returns 0 on first success and 1 when already initialized, so both count as
    // success; only a negative result is failure.
    return sodium_init() >= 0;
}

QString hash(const QString& password, PasswordCost cost) {
    const QByteArray utf8 = password.toUtf8();
    const Limits limits = limitsFor(cost);
    // STRBYTES holds the encoded hash string with its terminating NUL, which fromLatin1 relies on
    // to find the end.
    char out[crypto_pwhash_STRBYTES];
    // When libsodium fails, the result is an empty string, so callers must treat an empty hash as
    // an error rather than store it.
    if (crypto_pwhash_str_alg(out, utf8.constData(), quint64(utf8.size()), limits.ops, limits.mem,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        return {};
    return QString::fromLatin1(out);
}

bool verify(const QString& storedHash, const QString& password) {
    const QByteArray stored = storedHash.toLatin1();
    const QByteArray utf8 = password.toUtf8();
    // The stored string must fit in STRBYTES with room for its NUL; an empty or overlong value is
    // refused without running argon2id.
    if (stored.isEmpty() || stored.size() >= crypto_pwhash_STRBYTES)
        return false;
    return crypto_pwhash_str_verify(stored.constData(), utf8.constData(), quint64(utf8.size())) ==
           0;
}

const QString& decoyHash(PasswordCost cost) {
    // One cached decoy per cost is built on first use under the mutex, so concurrent callers never
    // hash twice or read a half-written string. The returned reference stays valid because the
    // array is static.
    static QMutex mutex;
    static QString decoys[4];
    QMutexLocker lock(&mutex);
    QString& decoy = decoys[int(cost)];
    if (decoy.isEmpty())
        decoy = hash(newToken(), cost);
    return decoy;
}

QString generate() {
    static const char alphabet[] = "abcdefghjkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    // sizeof counts the terminating NUL, so subtracting one leaves the 55 usable characters.
    // randombytes_uniform picks among them without modulo bias.
    const uint32_t size = sizeof(alphabet) - 1;
    QString out;
    for (int i = 0; i < 10; ++i)
        out += QLatin1Char(alphabet[randombytes_uniform(size)]);
    return out;
}

QString newToken() {
    QByteArray bytes(32, Qt::Uninitialized);
    randombytes_buf(bytes.data(), size_t(bytes.size()));
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString tokenHash(const QString& token) {
    // Gives the hex-encoded SHA-256 of the token's UTF-8 bytes, always 64 lowercase hex
    // characters.
    return QString::fromLatin1(
        QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace passwords
