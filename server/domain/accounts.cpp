/*
 * Handles staff sessions, sign-in and password change against the database. authenticate looks a
 * session up by the hash of its token, then applies the lookup's side effects in separate writes:
 * a language update, removal of an idle session, or a last-use touch. Sign-in and password change
 * are split into begin and finish, with the caller checking the password in between.
 * ChecksUnderWay counts checks in flight for each phone and client address, so the checks under
 * way plus recent failures stay within kMaxFailures. A claim taken by a successful begin is
 * released only by the matching abandon or finish.
 */
#include "domain/accounts.h"

#include "domain/clock.h"
#include "domain/ids.h"
#include "domain/passwords.h"
#include "domain/records.h"
#include "sms/smsgateway.h"
#include "store/database.h"

#include <QLoggingCategory>
#include <QScopeGuard>

Q_LOGGING_CATEGORY(lcAccounts, "tesmor.accounts")

namespace {
// A session's last use is written at most once a minute, not on every request.
constexpr qint64 kTouchEveryMs = 60 * 1000;
constexpr qint64 kHourMs = 60 * 60 * 1000;

Refusal wrongCredentials() {
    return {401, TextId::WrongCredentials};
}
Refusal blocked() {
    return {403, TextId::AccountBlocked};
}
} // namespace

// If the caller passes no ChecksUnderWay, this instance counts with its own. A shared one lets
// several Accounts see the same checks.
Accounts::Accounts(Database& db, const FacilityClock& clock, const ServerConfig& config,
                   SmsGateway& sms, ChecksUnderWay* underWay)
    : m_db(db)
    , m_clock(clock)
    , m_config(config)
    , m_sms(sms)
    , m_underWay(underWay ? *underWay : m_ownUnderWay) {}

Outcome<Actor> Accounts::authenticate(const QString& token, const QString& language) {
    const SessionLookUp lookUp = lookUpSession(token, language);
    settleSession(lookUp);
    return lookUp.outcome;
}

Accounts::SessionLookUp Accounts::lookUpSession(const QString& token, const QString& language,
                                                Bring bring) {
    SessionLookUp lookUp;
    // An empty token is refused without any query.
    if (token.isEmpty()) {
        lookUp.outcome = Refusal{401, TextId::SignInFirst};
        return lookUp;
    }
    lookUp.now = m_clock.nowMs();
    static const QString session =
        QStringLiteral("SELECT s.id, s.last_used_at, e.id, e.facility_id, e.level, e.status, "
                       "e.phone, f.owners_phone, e.language FROM sessions s JOIN employees e "
                       "ON e.id = s.employee_id JOIN facilities f ON f.id = e.facility_id WHERE "
                       "s.token_hash = :h AND e.deleted_at IS NULL");
    // The same, with the signed-in record's columns from the tenth on.
    static const QString withRecord =
        QStringLiteral("SELECT s.id, s.last_used_at, e.id, e.facility_id, e.level, e.status, "
                       "e.phone, f.owners_phone, e.language, ") +
        records::employeeRecordColumns() +
        QStringLiteral(" FROM sessions s JOIN employees e ON e.id = s.employee_id JOIN "
                       "facilities f ON f.id = e.facility_id ") +
        records::facilityPicturesJoin() +
        QStringLiteral(" WHERE s.token_hash = :h AND e.deleted_at IS NULL ORDER BY p.position, "
                       "p.id");
    Sql q(m_db, bring == Bring::SessionAndRecord ? withRecord : session);
    // Only the token's hash is stored, so the lookup goes by hash.
    q.bind(QStringLiteral(":h"), passwords::tokenHash(token)).exec();
    if (!q.next()) {
        lookUp.outcome = Refusal{401, TextId::SessionInvalid};
        return lookUp;
    }
    lookUp.sessionId = q.value(0).toLongLong();
    const qint64 lastUsed = q.value(1).toLongLong();
    const qint64 idleLimit = qint64(m_config.sessionDays) * 24 * kHourMs;
    // For example, with session_days = 30 the limit is 30 × 24 × 3,600,000 = 2,592,000,000 ms. An
    // older last use marks the session for removal.
    if (lookUp.now - lastUsed > idleLimit) {
        lookUp.then = SessionLookUp::Then::Remove;
        lookUp.outcome = Refusal{401, TextId::SessionExpired};
        return lookUp;
    }
    // A blocked employee gets 403, but the session is neither removed nor touched.
    if (q.value(5).toString() != u"active") {
        lookUp.outcome = blocked();
        return lookUp;
    }
    Actor actor;
    actor.employeeId = q.value(2).toLongLong();
    actor.facilityId = q.value(3).toLongLong();
    // The role is owner when the employee's phone equals the facility's owners_phone.
    actor.role = roleOf(q.value(6).toString() == q.value(7).toString(), q.value(4).toString());
    actor.token = token;
    // A language change is recorded only when the request names a language different from the
    // stored one.
    if (!language.isEmpty() && q.value(8).toString() != language)
        lookUp.newLanguage = language;
    if (bring == Bring::SessionAndRecord)
        actor.record = records::employeeJsonFromRows(q, 9, token);
    lookUp.outcome = std::move(actor);
    // Touching only after a minute keeps most requests free of a write.
    if (lookUp.now - lastUsed > kTouchEveryMs)
        lookUp.then = SessionLookUp::Then::Touch;
    return lookUp;
}

// The language update is applied only to a found, active actor, and in its own write, separate
// from the remove or touch.
void Accounts::settleSession(const SessionLookUp& lookUp) {
    if (const Actor* actor = std::get_if<Actor>(&lookUp.outcome);
        actor && !lookUp.newLanguage.isEmpty()) {
        m_db.write([&] {
            Sql(m_db, QStringLiteral("UPDATE employees SET language = :l WHERE id = :id"))
                .bind(QStringLiteral(":l"), lookUp.newLanguage)
                .bind(QStringLiteral(":id"), actor->employeeId)
                .exec();
        });
    }
    switch (lookUp.then) {
    case SessionLookUp::Then::Nothing:
        return;
    case SessionLookUp::Then::Remove:
        m_db.write([&] {
            Sql(m_db, QStringLiteral("DELETE FROM sessions WHERE id = :id"))
                .bind(QStringLiteral(":id"), lookUp.sessionId)
                .exec();
        });
        return;
    case SessionLookUp::Then::Touch:
        m_db.write([&] {
            Sql(m_db, QStringLiteral("UPDATE sessions SET last_used_at = :now WHERE id = :id"))
                .bind(QStringLiteral(":now"), lookUp.now)
                .bind(QStringLiteral(":id"), lookUp.sessionId)
                .exec();
        });
        return;
    }
}

// Below kMaxFailures there is no delay. At kMaxFailures the delay is 1000 ms, then 2000 ms, 4000
// ms and so on. The doublings stop at 20 (1000 << 20 = 1,048,576,000 ms), and the result is capped
// at kMaxSignInDelayMs.
qint64 Accounts::signInDelayMs(int recentFailures) {
    if (recentFailures < kMaxFailures)
        return 0;
    const int doublings = std::min(recentFailures - kMaxFailures, 20);
    return std::min(kMaxSignInDelayMs, qint64(1000) << doublings);
}

// For example, with allowed = 2 the first two claims succeed and a third is refused until a
// release. When allowed is 0 or less, the entry just created by operator[] is removed, so a
// refused key leaves no trace.
bool ChecksUnderWay::claim(const QString& key, int allowed) {
    QMutexLocker lock(&m_mutex);
    int& count = m_counts[key];
    if (count >= allowed) {
        if (count == 0)
            m_counts.remove(key);
        return false;
    }
    ++count;
    return true;
}

void ChecksUnderWay::release(const QString& key) {
    QMutexLocker lock(&m_mutex);
    const auto it = m_counts.find(key);
    // The entry is removed when it reaches zero, so the map holds only keys with checks in flight.
    if (it != m_counts.end() && --*it <= 0)
        m_counts.erase(it);
}

std::optional<Refusal> Accounts::claimPair(const QString& phone, const QString& address,
                                           int recent) {
    // Allowing kMaxFailures - recent claims keeps the checks in flight plus recent failures within
    // kMaxFailures. The key joins phone and address with '|'.
    if (m_underWay.claim(phone + u'|' + address, kMaxFailures - recent))
        return std::nullopt;
    return Refusal{429, TextId::SignInUnderWay};
}

std::optional<Refusal> Accounts::guardPair(const QString& phone, const QString& address,
                                           int* recentOut) {
    const qint64 now = m_clock.nowMs();
    // The newest five failures of the pair: when they all fall within the window, the pair is
    // locked for the window after the newest of them.
    Sql q(m_db, QStringLiteral("SELECT failed_at FROM sign_in_failures WHERE phone = :p AND "
                               "client_address = :a ORDER BY failed_at DESC LIMIT :n"));
    q.bind(QStringLiteral(":p"), phone)
        .bind(QStringLiteral(":a"), address)
        .bind(QStringLiteral(":n"), kMaxFailures)
        .exec();
    QList<qint64> failures;
    while (q.next())
        failures << q.value(0).toLongLong();
    // recent counts failures within the window from now, and it is what claimPair subtracts. It is
    // written out only when the pair is not locked.
    int recent = 0;
    for (qint64 at : failures) {
        if (now - at < kLockoutMs)
            ++recent;
    }
    // All three must hold: a full set of kMaxFailures rows, spread no wider than the window, with
    // the newest still inside it.
    if (failures.size() == kMaxFailures && failures.first() - failures.last() <= kLockoutMs &&
        now - failures.first() < kLockoutMs) {
        return Refusal{429, TextId::TooManyFailures};
    }
    *recentOut = recent;
    return std::nullopt;
}

void Accounts::release(const QString& phone, const QString& address) {
    m_underWay.release(phone + u'|' + address);
}

void Accounts::recordFailure(const QString& phone, const QString& address) {
    const qint64 now = m_clock.nowMs();
    m_db.write([&] {
        Sql(m_db, QStringLiteral("INSERT INTO sign_in_failures (phone, client_address, failed_at) "
                                 "VALUES (:p, :a, :at)"))
            .bind(QStringLiteral(":p"), phone)
            .bind(QStringLiteral(":a"), address)
            .bind(QStringLiteral(":at"), now)
            .exec();
        // Failures older than 24 hours are pruned in the same write, for every phone.
        Sql(m_db, QStringLiteral("DELETE FROM sign_in_failures WHERE failed_at < :old"))
            .bind(QStringLiteral(":old"), now - 24 * kHourMs)
            .exec();
    });
}

// Pending reset passwords and every session of the employee are removed. This runs no write of its
// own, and both callers call it inside m_db.write.
void Accounts::replacePassword(qint64 employeeId, const QString& hash) {
    Sql(m_db, QStringLiteral("UPDATE employees SET password_hash = :h WHERE id = :id"))
        .bind(QStringLiteral(":h"), hash)
        .bind(QStringLiteral(":id"), employeeId)
        .exec();
    Sql(m_db, QStringLiteral("DELETE FROM pending_passwords WHERE employee_id = :id"))
        .bind(QStringLiteral(":id"), employeeId)
        .exec();
    Sql(m_db, QStringLiteral("DELETE FROM sessions WHERE employee_id = :id"))
        .bind(QStringLiteral(":id"), employeeId)
        .exec();
}

// This clears the phone's failures from every address, not only the current one.
void Accounts::clearFailures(const QString& phone) {
    Sql(m_db, QStringLiteral("DELETE FROM sign_in_failures WHERE phone = :p"))
        .bind(QStringLiteral(":p"), phone)
        .exec();
}

Outcome<Accounts::SignIn> Accounts::beginSignIn(const QString& phone, const QString& address) {
    // The order lock is held from the guard to the claim, so two requests cannot both pass the
    // guard before either has claimed.
    const QMutexLocker order(&m_underWay.order());
    int failures = 0;
    if (const auto refusal = guardPair(phone, address, &failures))
        return *refusal;
    const qint64 now = m_clock.nowMs();
    SignIn attempt;
    attempt.phone = phone;
    attempt.address = address;
    Sql recent(m_db, QStringLiteral("SELECT COUNT(*) FROM sign_in_failures WHERE phone = :p AND "
                                    "failed_at > :since"));
    recent.bind(QStringLiteral(":p"), phone)
        .bind(QStringLiteral(":since"), now - kLockoutMs)
        .exec();
    // The delay counts the phone's failures from every address, while the lockout counts only this
    // address.
    attempt.delayMs = signInDelayMs(recent.next() ? recent.value(0).toInt() : 0);
    Sql e(m_db, QStringLiteral("SELECT e.id, e.password_hash, p.password_hash FROM employees e "
                               "LEFT JOIN pending_passwords p ON p.employee_id = e.id AND "
                               "p.expires_at > :now WHERE e.phone = :p AND e.deleted_at IS NULL"));
    e.bind(QStringLiteral(":p"), phone).bind(QStringLiteral(":now"), now).exec();
    const QString& decoy = passwords::decoyHash(m_config.passwordCost);
    if (e.next()) {
        attempt.employeeId = e.value(0).toLongLong();
        attempt.storedHash = e.value(1).toString();
        // A pending password appears only while unexpired, through the join's condition. Without
        // one, the decoy stands in its place.
        attempt.pendingHash = e.value(2).isNull() ? decoy : e.value(2).toString();
    } else {
        // An unknown phone still gets hashes of the configured cost to check, but employeeId stays
        // 0, so finishSignIn refuses it.
        attempt.storedHash = decoy;
        attempt.pendingHash = decoy;
    }
    // The claim is taken last, once every refusal above has passed, so a refused begin holds
    // nothing to release.
    if (const auto refusal = claimPair(phone, address, failures))
        return *refusal;
    return attempt;
}

void Accounts::abandonSignIn(const SignIn& attempt) {
    release(attempt.phone, attempt.address);
}

Outcome<QJsonObject> Accounts::finishSignIn(const SignIn& attempt, PasswordCheck check,
                                            const QString& deviceInfo) {
    // Released once a failure is recorded (see ChecksUnderWay::order).
    const QMutexLocker order(&m_underWay.order());
    // The guard is destroyed before the lock, so the claim is released while order is still held
    // and after any failure has been recorded.
    const auto done = qScopeGuard([&] { release(attempt.phone, attempt.address); });
    // The current password wins. The pending one is used only when the current one does not match.
    const bool pending = !check.current && check.pending;
    if ((!check.current && !pending) || attempt.employeeId == 0) {
        recordFailure(attempt.phone, attempt.address);
        return wrongCredentials();
    }
    Sql q(m_db,
          QStringLiteral("SELECT status FROM employees WHERE id = :id AND deleted_at IS NULL"));
    q.bind(QStringLiteral(":id"), attempt.employeeId).exec();
    // An employee deleted during the check is refused without a recorded failure.
    if (!q.next())
        return wrongCredentials();
    if (q.value(0).toString() != u"active")
        return blocked();
    // Clearing failures, the optional password replacement, the new session and the record are all
    // done inside one write.
    return m_db.write([&] {
        clearFailures(attempt.phone);
        if (pending) {
            // The reset's password is used for the first time: it becomes the password, and
            // every other session ends.
            replacePassword(attempt.employeeId, attempt.pendingHash);
        }
        const QString token = openSession(attempt.employeeId, deviceInfo);
        return Outcome<QJsonObject>(records::employee(m_db, attempt.employeeId, token));
    });
}

QString Accounts::openSession(qint64 employeeId, const QString& deviceInfo) {
    // The token is returned in clear once, and only its hash is stored.
    const QString token = passwords::newToken();
    const qint64 now = m_clock.nowMs();
    Sql(m_db, QStringLiteral("INSERT INTO sessions (employee_id, token_hash, created_at, "
                             "last_used_at, device_info) VALUES (:e, :h, :now, :now, :d)"))
        .bind(QStringLiteral(":e"), employeeId)
        .bind(QStringLiteral(":h"), passwords::tokenHash(token))
        .bind(QStringLiteral(":now"), now)
        .bind(QStringLiteral(":d"), deviceInfo.left(200))
        .exec();
    // Sessions of any employee idle beyond session_days are pruned on each sign-in.
    Sql(m_db, QStringLiteral("DELETE FROM sessions WHERE last_used_at < :old"))
        .bind(QStringLiteral(":old"), now - qint64(m_config.sessionDays) * 24 * kHourMs)
        .exec();
    return token;
}

Outcome<JsonText> Accounts::check(const Actor& actor, const QString& employeeIdText) {
    if (parseId(employeeIdText) != actor.employeeId)
        return Refusal{403, TextId::SignInOfAnother};
    // A record fetched with SessionAndRecord is reused. Otherwise it is read again.
    JsonText record{actor.record.isEmpty()
                        ? records::employeeJson(m_db, actor.employeeId, actor.token)
                        : actor.record};
    if (record.text.isEmpty())
        record.text = QByteArrayLiteral("{}");
    return record;
}

Outcome<Accounts::Change> Accounts::beginChange(const Actor& actor, const QString& employeeIdText,
                                                const QString& newPassword,
                                                const QString& address) {
    if (parseId(employeeIdText.trimmed()) != actor.employeeId)
        return Refusal{403, TextId::OwnPasswordOnly};
    // The length is checked before any query.
    if (newPassword.size() < kMinPasswordLength)
        return Refusal{400, TextId::PasswordTooShort};
    Sql q(m_db, QStringLiteral("SELECT phone, password_hash FROM employees WHERE id = :id"));
    q.bind(QStringLiteral(":id"), actor.employeeId).exec();
    if (!q.next())
        return Refusal{401, TextId::SignInFirst};
    // The hash read here is compared again in finishChange, to detect a change made meanwhile.
    Change change{actor.employeeId, q.value(0).toString(), address, q.value(1).toString()};
    // A wrong current password is a guess like a wrong sign-in and counts the same way.
    const QMutexLocker order(&m_underWay.order());
    int failures = 0;
    if (const auto refusal = guardPair(change.phone, address, &failures))
        return *refusal;
    if (const auto refusal = claimPair(change.phone, address, failures))
        return *refusal;
    return change;
}

void Accounts::abandonChange(const Change& attempt) {
    release(attempt.phone, attempt.address);
}

Outcome<QJsonObject> Accounts::finishChange(const Actor& actor, const Change& attempt,
                                            bool currentMatches, const QString& newHash) {
    const QMutexLocker order(&m_underWay.order());
    const auto done = qScopeGuard([&] { release(attempt.phone, attempt.address); });
    if (!currentMatches) {
        recordFailure(attempt.phone, attempt.address);
        return Refusal{400, TextId::CurrentPasswordWrong};
    }
    // An empty hash means the new password was not hashed. This gives 500, and no failure is
    // recorded.
    if (newHash.isEmpty())
        return Refusal{500, TextId::PasswordNotChanged};
    return m_db.write([&]() -> Outcome<QJsonObject> {
        // The current password was checked against the hash read before hashing: a change that
        // finished meanwhile (another request of the same sign-in) wins, and this one is
        // refused rather than silently replacing it.
        Sql q(m_db, QStringLiteral("SELECT password_hash FROM employees WHERE id = :id"));
        q.bind(QStringLiteral(":id"), attempt.employeeId).exec();
        if (!q.next() || q.value(0).toString() != attempt.storedHash)
            return Refusal{409, TextId::PasswordChangedMeanwhile};
        clearFailures(attempt.phone);
        replacePassword(attempt.employeeId, newHash);
        // replacePassword removed every session of the employee, including the one in use, so the
        // token returned here is the one that stays valid.
        const QString token = openSession(actor.employeeId, QStringLiteral("password change"));
        return records::employee(m_db, actor.employeeId, token);
    });
}
