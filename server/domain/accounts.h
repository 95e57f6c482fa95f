#pragma once
// Employees' accounts and sessions: sign-in with lockout, the session check, password change
// and reset. The slow password hashing is not done here: each operation is split into a
// begin step (store reads and checks) and a finish step (store writes) so that the caller can
// run the hashing on a worker thread in between.

#include "config/serverconfig.h"
#include "domain/policy.h"
#include "domain/result.h"

#include <QHash>
#include <QJsonObject>

class Database;
class FacilityClock;
class SmsGateway;

struct Actor {
    qint64 employeeId = 0;
    qint64 facilityId = 0;
    Role role = Role::Receptionist;
    QString token;
};

class Accounts {
public:
    static constexpr int kMaxFailures = 5;
    static constexpr qint64 kLockoutMs = 15 * 60 * 1000;
    static constexpr int kMaxResetsPerHour = 3;
    static constexpr int kMinPasswordLength = 8;

    Accounts(Database& db, const FacilityClock& clock, const ServerConfig& config, SmsGateway& sms);

    Outcome<Actor> authenticate(const QString& token);

    struct SignIn {
        QString phone;
        qint64 employeeId = 0; // 0 when no employee has this phone
        QString storedHash;    // the decoy hash when no employee has this phone
    };
    Outcome<SignIn> beginSignIn(const QString& phone);
    Outcome<QJsonObject> finishSignIn(const SignIn& attempt, bool passwordMatches,
                                      const QString& deviceInfo);

    Outcome<QJsonObject> check(const Actor& actor, const QString& employeeIdText);

    struct Change {
        qint64 employeeId = 0;
        QString storedHash;
    };
    Outcome<Change> beginChange(const Actor& actor, const QString& employeeIdText,
                                const QString& newPassword);
    Outcome<QJsonObject> finishChange(const Actor& actor, const Change& attempt,
                                      bool currentMatches, const QString& newHash);

    struct Reset {
        QString phone;
        qint64 employeeId = 0; // 0 when no employee has this phone
        qint64 facilityId = 0;
    };
    Outcome<Reset> beginReset(const QString& phone);
    /// `password` is the generated one and `hash` its hash; both unused without an employee.
    QJsonObject finishReset(const Reset& attempt, const QString& password, const QString& hash);

    /// Sends a generated password to a phone and records the message (without its text).
    void deliverPassword(qint64 facilityId, const QString& phone, const QString& password,
                         const QString& kind);

    PasswordCost passwordCost() const { return m_config.passwordCost; }
    static QString resetAnswerText();

private:
    QString openSession(qint64 employeeId, const QString& deviceInfo);

    Database& m_db;
    const FacilityClock& m_clock;
    const ServerConfig& m_config;
    SmsGateway& m_sms;
    QHash<QString, int> m_signInsUnderWay;
};
