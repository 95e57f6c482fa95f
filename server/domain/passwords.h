#pragma once
// Password hashing (argon2id through libsodium), generated passwords and session tokens.
// The hash functions are slow on purpose and safe to call from worker threads.

#include "config/serverconfig.h"

#include <QByteArray>
#include <QString>

namespace passwords {
/// Must run once before any other function here.
bool initialize();

QString hash(const QString& password, PasswordCost cost);
bool verify(const QString& storedHash, const QString& password);
/// A hash of a random password, verified against when the phone is unknown so that a wrong
/// phone takes as long as a wrong password.
const QString& decoyHash(PasswordCost cost);

/// Ten characters without look-alikes (no 0/O, 1/l/I).
QString generate();
/// 256 random bits as 43 URL-safe base64 characters.
QString newToken();
/// What the store keeps of a token: its SHA-256 in hex.
QString tokenHash(const QString& token);
} // namespace passwords
