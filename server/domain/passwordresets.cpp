// The two ways to a new password: an employee's own reset by phone, limited per phone and
// delivered by SMS, and a manager's reset of a staff member's password. See accounts.h.

#include "domain/accounts.h"
#include "domain/clock.h"
#include "domain/ids.h"
#include "sms/smsgateway.h"
#include "store/database.h"
#include "texts/catalogue.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcAccounts)

namespace {
// One hour in milliseconds: the window of the reset limit, and a 24th of how long reset rows are
// kept.
constexpr qint64 kHourMs = 60 * 60 * 1000;
} // namespace

Outcome<Accounts::Reset> Accounts::beginReset(const QString& phone) {
    // The time is taken once, so the count, the insert and the cleanup all use the same `now`.
    const qint64 now = m_clock.nowMs();
    // Counted for every phone, registered or not, so the limit tells nothing about the number.
    return m_db.write([&]() -> Outcome<Reset> {
        Sql q(m_db, QStringLiteral("SELECT COUNT(*) FROM password_resets WHERE phone = :p AND "
                                   "requested_at > :since"));
        q.bind(QStringLiteral(":p"), phone).bind(QStringLiteral(":since"), now - kHourMs).exec();
        // A phone with kMaxResetsPerHour or more requests in the last hour is refused with 429,
        // and the refused request is not recorded.
        if (q.next() && q.value(0).toInt() >= kMaxResetsPerHour)
            return Refusal{429, TextId::TooManyResets};
        Sql(m_db,
            QStringLiteral("INSERT INTO password_resets (phone, requested_at) VALUES (:p, :at)"))
            .bind(QStringLiteral(":p"), phone)
            .bind(QStringLiteral(":at"), now)
            .exec();
        // The cleanup runs in the same write. Rows exactly 24 hours old survive because the test
        // is strict.
        Sql(m_db, QStringLiteral("DELETE FROM password_resets WHERE requested_at < :old"))
            .bind(QStringLiteral(":old"), now - 24 * kHourMs)
            .exec();
        Reset reset;
        reset.phone = phone;
        Sql e(m_db, QStringLiteral("SELECT id, facility_id FROM employees WHERE phone = :p AND "
                                   "deleted_at IS NULL"));
        e.bind(QStringLiteral(":p"), phone).exec();
        // A phone with no live employee gets a Reset with only the phone set, and finishReset
        // treats an employeeId of 0 as nobody.
        if (e.next()) {
            reset.employeeId = e.value(0).toLongLong();
            reset.facilityId = e.value(1).toLongLong();
        }
        return reset;
    });
}

void Accounts::finishReset(const Reset& attempt, const QString& password, const QString& hash,
                           Finished done, texts::Language language) {
    // The answer is made before anything is checked, so a known and an unknown phone get the same
    // message. The spool wording is used when the gateway waits for a relay.
    const QJsonObject answer{
        {QStringLiteral("message"),
         texts::render(language,
                       m_sms.waitsForRelay() ? TextId::ResetAnswerSpool : TextId::ResetAnswer)}};
    // With no employee or no hash, the answer goes out at once, and nothing is stored or sent.
    if (attempt.employeeId == 0 || hash.isEmpty())
        return done(answer);
    // Anyone who knows the phone number can ask for this, so nothing changes for the employee
    // until the new password is used: the current one and the sessions stay valid.
    const qint64 now = m_clock.nowMs();
    m_db.write([&] {
        // Any earlier pending password of this employee and every expired one are deleted before
        // the insert, so this code leaves at most one pending password per employee.
        Sql(m_db, QStringLiteral("DELETE FROM pending_passwords WHERE employee_id = :id OR "
                                 "expires_at <= :now"))
            .bind(QStringLiteral(":id"), attempt.employeeId)
            .bind(QStringLiteral(":now"), now)
            .exec();
        Sql(m_db, QStringLiteral("INSERT INTO pending_passwords (employee_id, password_hash, "
                                 "created_at, expires_at) VALUES (:id, :h, :now, :until)"))
            .bind(QStringLiteral(":id"), attempt.employeeId)
            .bind(QStringLiteral(":h"), hash)
            .bind(QStringLiteral(":now"), now)
            .bind(QStringLiteral(":until"), now + kPendingPasswordMs)
            .exec();
    });
    // The phone and id are copied out because the callback runs after `attempt` may be gone.
    const QString phone = attempt.phone;
    const qint64 employeeId = attempt.employeeId;
    deliverPassword(
        attempt.facilityId, phone, password, QStringLiteral("password-reset"),
        [this, phone, employeeId, hash, answer, done](bool delivered) {
            // A StoreError is caught so `done` is still called with the delivery result.
            try {
                m_db.write([&] {
                    if (delivered) {
                        // The employee may have locked their own device out: the new password must
                        // not be refused as well.
                        clearFailures(phone);
                        return;
                    }
                    // Nobody can know a password that was never delivered.
                    Sql(m_db,
                        QStringLiteral("DELETE FROM pending_passwords WHERE employee_id = :id "
                                       "AND password_hash = :h"))
                        .bind(QStringLiteral(":id"), employeeId)
                        .bind(QStringLiteral(":h"), hash)
                        .exec();
                });
            } catch (const StoreError& e) {
                // The message went out or not whatever this write did: the answer says which.
                qCWarning(lcAccounts) << "a reset was not settled:" << e.what();
            }
            if (delivered)
                done(answer);
            else
                done(Refusal{502, TextId::PasswordNotSent});
        });
}

Outcome<Accounts::ManagerReset> Accounts::beginManagerReset(const Actor& actor,
                                                            const QString& employeeIdText) {
    const auto id = parseId(employeeIdText);
    Sql q(m_db, QStringLiteral("SELECT e.id, e.facility_id, e.phone, e.name, f.owners_phone FROM "
                               "employees e JOIN facilities f ON f.id = e.facility_id WHERE "
                               "e.id = :id AND e.facility_id = :f AND e.deleted_at IS NULL"));
    // When the id does not parse, the query runs with 0 and `!id` refuses anyway. A deleted
    // employee and one of another facility get the same 404.
    q.bind(QStringLiteral(":id"), id.value_or(0))
        .bind(QStringLiteral(":f"), actor.facilityId)
        .exec();
    if (!id || !q.next())
        return Refusal{404, TextId::NoSuchEmployee};
    // An employee whose phone is the facility owner's phone cannot be reset by a manager: 403.
    if (q.value(2).toString() == q.value(4).toString())
        return Refusal{403, TextId::OwnerResetRefused};
    return ManagerReset{q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toString(),
                        q.value(3).toString()};
}

void Accounts::finishManagerReset(const ManagerReset& reset, const QString& password,
                                  const QString& hash, Finished done, texts::Language language) {
    // Sent first and stored once it was handed over: an employee whose message is lost keeps
    // the password that works.
    deliverPassword(
        reset.facilityId, reset.phone, password, QStringLiteral("manager-reset"),
        [this, reset, hash, done, language](bool delivered) {
            // An undelivered password is never stored, so the old one keeps working.
            if (!delivered)
                return done(Refusal{502, TextId::PasswordNotSent});
            try {
                // The new hash and the cleared failures are written together in one write.
                m_db.write([&] {
                    replacePassword(reset.employeeId, hash);
                    clearFailures(reset.phone);
                });
            } catch (const StoreError& e) {
                qCWarning(lcAccounts) << "a reset was not stored:" << e.what();
                return done(Refusal{500, TextId::StoreFailure});
            }
            done(QJsonObject{{QStringLiteral("message"),
                              texts::render(language, Message(m_sms.waitsForRelay()
                                                                  ? TextId::PasswordResetForSpool
                                                                  : TextId::PasswordResetFor,
                                                              {reset.name}))}});
        });
}

texts::Language Accounts::smsLanguage(const QString& phone) {
    // Uses the language stored for the phone's live employee. With no employee, or an empty
    // language, the server's configured language is used.
    const QString remembered = m_db.read([&] {
        Sql q(m_db, QStringLiteral("SELECT language FROM employees WHERE phone = :p AND "
                                   "deleted_at IS NULL"));
        q.bind(QStringLiteral(":p"), phone).exec();
        return q.next() ? q.value(0).toString() : QString();
    });
    return texts::languageOfCode(remembered.isEmpty() ? m_config.language : remembered);
}

void Accounts::deliverPassword(qint64 facilityId, const QString& phone, const QString& password,
                               const QString& kind, std::function<void(bool)> delivered) {
    // The message is recorded as queued before it is sent, with facility 0 stored as NULL. The row
    // holds no text, so the password is never written to outgoing_messages.
    const qint64 messageId = m_db.write([&] {
        Sql insert(m_db, QStringLiteral("INSERT INTO outgoing_messages (facility_id, phone, kind, "
                                        "status, created_at) VALUES (:f, :p, :k, 'queued', :at) "
                                        "RETURNING id"));
        insert.bind(QStringLiteral(":f"), facilityId == 0 ? QVariant() : QVariant(facilityId))
            .bind(QStringLiteral(":p"), phone)
            .bind(QStringLiteral(":k"), kind)
            .bind(QStringLiteral(":at"), m_clock.nowMs())
            .exec();
        return insert.insertedId();
    });
    const QString text =
        texts::render(smsLanguage(phone), Message(TextId::SmsNewPassword, {password}));
    Database* db = &m_db;
    const FacilityClock* clock = &m_clock;
    m_sms.send(phone, text, [db, clock, messageId, done = std::move(delivered)](bool sent) {
        try {
            // The status becomes sent or failed with the time of the answer. A failed write is
            // only logged, and `done`, if set, still hears whether the message went out.
            db->write([&] {
                Sql(*db, QStringLiteral("UPDATE outgoing_messages SET status = :s, sent_at = :at "
                                        "WHERE id = :id"))
                    .bind(QStringLiteral(":s"),
                          sent ? QStringLiteral("sent") : QStringLiteral("failed"))
                    .bind(QStringLiteral(":at"), clock->nowMs())
                    .bind(QStringLiteral(":id"), messageId)
                    .exec();
            });
        } catch (const StoreError& e) {
            qCWarning(lcAccounts) << "a message status was not recorded:" << e.what();
        }
        if (done)
            done(sent);
    });
}
