#pragma once
// Employees' accounts and sessions: sign-in with its guard against guessing, the session check,
// password change and the two kinds of reset. The slow password hashing is not done here: each
// operation is split into a begin step (store reads and checks) and a finish step (store
// writes) so that the caller can run the hashing on a worker thread in between.
//
// Guessing is held back per phone and client address: five failures from one address within
// 15 minutes lock that address out of that phone for 15 minutes. Failures from every address
// only slow the phone's sign-in down, so a stranger cannot shut the employee out.

#include "config/serverconfig.h"
#include "domain/policy.h"
#include "domain/result.h"
#include "texts/language.h"

#include <QHash>
#include <QJsonObject>
#include <QMutex>
#include <functional>

class Database;
class FacilityClock;
class SmsGateway;

struct Actor {
    qint64 employeeId = 0;
    qint64 facilityId = 0;
    Role role = Role::Receptionist;
    QString token;
    /// The employee's record as the session check answers it, when the route's look-up brought
    /// it along (`Accounts::Bring::SessionAndRecord`); empty otherwise.
    QByteArray record{};
};

/// Password checks under way per phone and client address, shared by the serving threads of one
/// process.
class ChecksUnderWay {
public:
    /// Held from reading a pair's failures to claiming a check, and from recording a failure
    /// to releasing its check, so that one thread never sees a check neither under way nor
    /// recorded.
    QRecursiveMutex& order() { return m_mutex; }
    /// Counts one more check of `key` unless `allowed` checks of it are under way already.
    bool claim(const QString& key, int allowed);
    void release(const QString& key);

private:
    QRecursiveMutex m_mutex;
    QHash<QString, int> m_counts;
};

class Accounts {
public:
    static constexpr int kMaxFailures = 5;
    static constexpr qint64 kLockoutMs = 15 * 60 * 1000;
    static constexpr qint64 kMaxSignInDelayMs = 10 * 1000;
    static constexpr int kMaxResetsPerHour = 3;
    static constexpr qint64 kPendingPasswordMs = 24 * 60 * 60 * 1000;
    static constexpr int kMinPasswordLength = 8;

    /// `underWay` is shared by the serving threads of the process; without it the accounts keep
    /// their own.
    Accounts(Database& db, const FacilityClock& clock, const ServerConfig& config, SmsGateway& sms,
             ChecksUnderWay* underWay = nullptr);

    /// How long a sign-in for a phone waits before it is checked, given the phone's failures
    /// of the last 15 minutes from every address: none for the first five, then one second
    /// doubling with each further failure, at most kMaxSignInDelayMs.
    static qint64 signInDelayMs(int recentFailures);

    /// `language` ("en", "sw"): the request's, remembered as the employee's when it changed.
    Outcome<Actor> authenticate(const QString& token, const QString& language = {});

    /// `authenticate` in two steps, so that a request that only reads can look its session up
    /// inside its own read: `lookUpSession` only reads; `settleSession` afterwards writes what
    /// the look-up found due (an expired session removed, a used one touched now and then).
    struct SessionLookUp {
        Outcome<Actor> outcome = Refusal{};
        enum class Then { Nothing, Touch, Remove } then = Then::Nothing;
        qint64 sessionId = 0;
        qint64 now = 0;
        /// The request's language, to be remembered as the employee's (empty: nothing to do).
        QString newLanguage;
    };
    /// What a look-up reads besides the session: the signed-in record too, in the same
    /// statement (one round trip for the session check).
    enum class Bring { Session, SessionAndRecord };
    SessionLookUp lookUpSession(const QString& token, const QString& language = {},
                                Bring bring = Bring::Session);
    void settleSession(const SessionLookUp& lookUp);

    struct SignIn {
        QString phone;
        QString address;
        qint64 employeeId = 0; // 0 when no employee has this phone
        QString storedHash;    // the decoy hash when no employee has this phone
        QString pendingHash;   // a reset's password not yet used, or the decoy hash
        qint64 delayMs = 0;    // wait this long before checking the password
    };
    struct PasswordCheck {
        bool current = false; // the password is the employee's current one
        bool pending = false; // the password is the one a reset sent
    };
    Outcome<SignIn> beginSignIn(const QString& phone, const QString& address);
    Outcome<QJsonObject> finishSignIn(const SignIn& attempt, PasswordCheck check,
                                      const QString& deviceInfo);
    /// The attempt will not be checked (the server is busy): it no longer counts as under way.
    void abandonSignIn(const SignIn& attempt);

    Outcome<JsonText> check(const Actor& actor, const QString& employeeIdText);

    struct Change {
        qint64 employeeId = 0;
        QString phone;
        QString address;
        QString storedHash;
    };
    Outcome<Change> beginChange(const Actor& actor, const QString& employeeIdText,
                                const QString& newPassword, const QString& address);
    Outcome<QJsonObject> finishChange(const Actor& actor, const Change& attempt,
                                      bool currentMatches, const QString& newHash);
    void abandonChange(const Change& attempt);

    /// A reset asked for from the sign-in screen: the new password is sent, but the current
    /// one and the sessions stay valid until the new one is first used.
    struct Reset {
        QString phone;
        qint64 employeeId = 0; // 0 when no employee has this phone
        qint64 facilityId = 0;
    };
    Outcome<Reset> beginReset(const QString& phone);
    /// Called once with the answer of a reset, after the gateway's verdict on the message: a
    /// message that was not handed over is a refusal, and nothing was changed.
    /// The answer is {"message": the message for the user, in `language`}.
    using Finished = std::function<void(Outcome<QJsonObject>)>;
    /// `password` is the generated one and `hash` its hash; both unused without an employee.
    void finishReset(const Reset& attempt, const QString& password, const QString& hash,
                     Finished done, texts::Language language = texts::Language::English);

    /// A manager's reset of an employee of the facility: takes effect at once.
    struct ManagerReset {
        qint64 employeeId = 0;
        qint64 facilityId = 0;
        QString phone;
        QString name;
    };
    Outcome<ManagerReset> beginManagerReset(const Actor& actor, const QString& employeeIdText);
    void finishManagerReset(const ManagerReset& reset, const QString& password, const QString& hash,
                            Finished done, texts::Language language = texts::Language::English);

    /// Sends a generated password to a phone and records the message (without its text);
    /// `delivered` runs with the gateway's verdict.
    void deliverPassword(qint64 facilityId, const QString& phone, const QString& password,
                         const QString& kind, std::function<void(bool)> delivered = {});

    PasswordCost passwordCost() const { return m_config.passwordCost; }
    /// The language of the messages sent to `phone`: its employee's, else the facility's.
    texts::Language smsLanguage(const QString& phone);

private:
    QString openSession(qint64 employeeId, const QString& deviceInfo);
    /// Refuses when the pair is locked out; else sets `recent` to the pair's failures within the
    /// lockout window.
    std::optional<Refusal> guardPair(const QString& phone, const QString& address, int* recent);
    /// Counts a check of the pair as under way, unless the checks under way and the `recent`
    /// failures already reach the limit: checks under way count as failures, so that parallel
    /// requests cannot slip past it.
    std::optional<Refusal> claimPair(const QString& phone, const QString& address, int recent);
    void recordFailure(const QString& phone, const QString& address);
    /// Sets the password, drops a waiting reset password and ends every session (inside a write).
    void replacePassword(qint64 employeeId, const QString& hash);
    void clearFailures(const QString& phone);
    void release(const QString& phone, const QString& address);

    Database& m_db;
    const FacilityClock& m_clock;
    const ServerConfig& m_config;
    SmsGateway& m_sms;
    ChecksUnderWay m_ownUnderWay;
    ChecksUnderWay& m_underWay; // password checks under way per phone and address
};
