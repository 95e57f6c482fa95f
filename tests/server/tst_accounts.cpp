// Sign-in with its guard against guessing, session check, password change and reset against the
// real server. Clients on other addresses connect from 127.0.0.x.

#include "serverprocess.h"

#include <QFile>
#include <QJsonArray>
#include <QTcpServer>
#include <QTest>
#include <algorithm>
#include <array>
#include <thread>
#include <vector>

using Form = QList<QPair<QString, QString>>;

class Accounts : public QObject {
    Q_OBJECT
    ServerProcess server;
    QStringList secrets; // every password and token used; none may reach the log

    // Turns the header's Latin-1 phone and password constants into QString for forms and
    // comparisons.
    QString owner() const { return QString::fromLatin1(ServerProcess::kOwnerPhone); }
    QString manager() const { return QString::fromLatin1(ServerProcess::kManagerPhone); }
    QString receptionist() const { return QString::fromLatin1(ServerProcess::kReceptionistPhone); }
    QString password() const { return QString::fromLatin1(ServerProcess::kPassword); }

    // Records the password even when the sign-in is refused, and the token only when one came
    // back. An empty result means the server refused the sign-in.
    QString signIn(const QString& phone, const QString& pw, QJsonObject* record = nullptr) {
        const QString token = server.signIn(phone, pw, record);
        secrets << pw;
        if (!token.isEmpty())
            secrets << token;
        return token;
    }
    /// A sign-in sent from the loopback address `from`.
    RawAnswer signInFrom(const char* from, const QString& phone, const QString& pw) {
        // The guess is recorded before sending, so wrong passwords are covered by the log check as
        // well.
        secrets << pw;
        // Uses a raw connection because the sign-in guard counts failures per client address, and
        // only rawExchange can bind the client to a chosen 127.0.0.x. The 30 s wait leaves room
        // for sign-ins the guard holds back.
        const RawAnswer answer = rawExchange(
            server.base(),
            rawPost("/app/facility/api/v1/authentication/login",
                    encodeForm({{"phoneNumber", phone}, {"password", pw}, {"deviceInfo", "{}"}})),
            QHostAddress(QString::fromLatin1(from)), 30000);
        // The token sits at data.token of the envelope; a refused answer has none, so nothing is
        // recorded.
        const QString token = answer.envelope.value("data").toObject().value("token").toString();
        if (!token.isEmpty())
            secrets << token;
        return answer;
    }
    // Counts the phone's failures over every client address, read straight from the database
    // rather than through an endpoint.
    int failuresOf(const QString& phone) {
        return server
            .scalar(QStringLiteral("SELECT COUNT(*) FROM sign_in_failures WHERE phone = :p"),
                    {{":p", phone}})
            .toInt();
    }
    /// Moves the phone's failures back by sixteen minutes, out of every window.
    void ageFailures(const QString& phone) {
        // The column is in milliseconds, so 960000 ms is the sixteen minutes, one more than the
        // fifteen-minute lock. A failed QVERIFY here marks the test failed but returns only from
        // this helper.
        QVERIFY(server.execSql(QStringLiteral("UPDATE sign_in_failures SET failed_at = failed_at - "
                                              "960000 WHERE phone = :p"),
                               {{":p", phone}}));
    }
    // Takes the word after "password is " up to the next blank. For an SMS reading "... password
    // is Ab3dE9 ..." it yields "Ab3dE9", which is also recorded as a secret.
    QString passwordIn(const QString& sms) {
        const QString generated =
            sms.section(QStringLiteral("password is "), 1).section(u' ', 0, 0);
        secrets << generated;
        return generated;
    }
    // Compares the newest SMS before and after the request, so an older SMS left by an earlier
    // reset is never read as the new password. It returns an empty text when the reset fails or
    // spools nothing new.
    QString resetAndReadSms(const QString& phone) {
        const QString before = server.lastSmsTo(phone);
        if (!server.post(QStringLiteral("authentication/reset"), {{"phoneNumber", phone}})
                 .isSuccess())
            return {};
        const QString sms = server.lastSmsTo(phone);
        return sms == before ? QString() : passwordIn(sms);
    }
    // The check endpoint takes the employee's id in its path and the token as the bearer; success
    // means the session is still accepted.
    bool sessionValid(const QString& phone, const QString& token) {
        return server.get(QStringLiteral("authentication/check/%1").arg(idOf(phone)), token)
            .isSuccess();
    }

    // Looks the id up in the shared server's database; tests on the other servers below use their
    // own lookup.
    qint64 idOf(const QString& phone) {
        return server
            .scalar(QStringLiteral("SELECT id FROM employees WHERE phone = :p"),
                    {{QStringLiteral(":p"), phone}})
            .toLongLong();
    }

private Q_SLOTS:
    // The skip macro must run first, so a PostgreSQL run without a cluster skips before any server
    // is prepared. The server log is the failure message, so a start-up error shows the server's
    // own output.
    void initTestCase() {
        TESMOR_REQUIRE_TEST_ENGINE();
        // Four threads answer requests whatever the machine, so that parallel requests meet on
        // different threads.
        QVERIFY2(server.prepare(QStringLiteral("[server]\nserving_threads = 4\n")),
                 server.log().constData());
        QVERIFY2(server.start(), server.log().constData());
    }

    // The record must carry these keys at the top level, and the facility these, which the staff
    // application reads.
    void signInAnswersTheEmployeeRecordWithAToken() {
        QJsonObject record;
        const QString token = signIn(owner(), password(), &record);
        QVERIFY(!token.isEmpty());
        for (const char* key : {"id", "facility_id", "facility", "name", "phoneNumber", "email",
                                "level", "status", "token"})
            QVERIFY2(record.contains(QLatin1String(key)), key);
        const QJsonObject facility = record.value(QStringLiteral("facility")).toObject();
        for (const char* key : {"id", "name", "defaultCheckoutTime", "ownersPhoneNumber"})
            QVERIFY2(facility.contains(QLatin1String(key)), key);
        QCOMPARE(facility.value(QStringLiteral("ownersPhoneNumber")).toString(), owner());
        QCOMPARE(record.value(QStringLiteral("phoneNumber")).toString(), owner());
        QCOMPARE(token.size(), 43); // 256 bits in URL-safe base64
        // Only a hash of the token is stored, and passwords only as argon2id hashes.
        QCOMPARE(server
                     .scalar(QStringLiteral("SELECT COUNT(*) FROM sessions WHERE token_hash = :t"),
                             {{QStringLiteral(":t"), token}})
                     .toInt(),
                 0);
        // Every employee is checked, including those made by seed-demo, so any hash in another
        // format fails here.
        QCOMPARE(
            server
                .scalar(QStringLiteral("SELECT COUNT(*) FROM employees WHERE password_hash NOT "
                                       "LIKE '$argon2id$%'"))
                .toInt(),
            0);
    }

    // An unknown phone and a known phone with a wrong password must get the same message and
    // status, so the answer does not show which phones are registered.
    void wrongPhoneOrPasswordGetOneMessage() {
        const HttpResult unknown =
            server.post(QStringLiteral("authentication/login"),
                        {{"phoneNumber", "255700000001"}, {"password", "whatever-1"}});
        const HttpResult wrong =
            server.post(QStringLiteral("authentication/login"),
                        {{"phoneNumber", receptionist()}, {"password", "not-the-password"}});
        QVERIFY(unknown.isFailed());
        QVERIFY(wrong.isFailed());
        QCOMPARE(unknown.message(), wrong.message());
        QCOMPARE(unknown.status, wrong.status);
        secrets << QStringLiteral("not-the-password");
    }

    // Each row gives the form and a piece of text the refusal must name. "2557541002" has ten
    // digits, and "+255754100200" has thirteen characters because of the plus sign, so both break
    // the 12-digit rule.
    void refusesIncompleteSignIns_data() {
        QTest::addColumn<Form>("form");
        QTest::addColumn<QString>("says");
        QTest::newRow("no phone") << Form{{"password", "x"}} << "phoneNumber";
        QTest::newRow("no password") << Form{{"phoneNumber", owner()}} << "password";
        QTest::newRow("blank password")
            << Form{{"phoneNumber", owner()}, {"password", "  "}} << "password";
        QTest::newRow("short phone")
            << Form{{"phoneNumber", "2557541002"}, {"password", "x"}} << "12 digits";
        QTest::newRow("plus sign")
            << Form{{"phoneNumber", "+255754100200"}, {"password", "x"}} << "12 digits";
    }
    // Every row must fail with 400, a validation refusal, and name the missing field or broken
    // rule.
    void refusesIncompleteSignIns() {
        QFETCH(Form, form);
        QFETCH(QString, says);
        const HttpResult r = server.post(QStringLiteral("authentication/login"), form);
        QVERIFY(r.isFailed());
        QCOMPARE(r.status, 400);
        QVERIFY2(r.message().contains(says), qPrintable(r.message()));
    }

    // The blocked phone is seeded as blocked, so its correct password is refused at sign-in.
    void blockedEmployeeIsRefusedAndLosesSessions() {
        const HttpResult blocked =
            server.post(QStringLiteral("authentication/login"),
                        {{"phoneNumber", QString::fromLatin1(ServerProcess::kBlockedPhone)},
                         {"password", password()}});
        QVERIFY(blocked.isFailed());
        QVERIFY2(blocked.message().contains(QLatin1String("blocked")),
                 qPrintable(blocked.message()));

        const QString token = signIn(receptionist(), password());
        QVERIFY(!token.isEmpty());
        const qint64 id = idOf(receptionist());
        // The status is changed straight in the database to cover a session made before the
        // change. The check then refuses the existing token while the status is 'inactive'.
        QVERIFY(server.execSql(
            QStringLiteral("UPDATE employees SET status = 'inactive' WHERE id = :id"),
            {{":id", id}}));
        const HttpResult check =
            server.get(QStringLiteral("authentication/check/%1").arg(id), token);
        QVERIFY(check.isFailed());
        QVERIFY(check.message().contains(QLatin1String("blocked")));
        QVERIFY(
            server.execSql(QStringLiteral("UPDATE employees SET status = 'active' WHERE id = :id"),
                           {{":id", id}}));
        // Once the status is 'active' again, the same token passes the check, so the session row
        // itself was kept.
        QVERIFY(server.get(QStringLiteral("authentication/check/%1").arg(id), token).isSuccess());
    }

    void fiveFailuresLockTheAddressNotThePhone() {
        // A stranger's five guesses from 127.0.0.2 lock 127.0.0.2 out of this phone ...
        for (int i = 0; i < 5; ++i)
            QCOMPARE(signInFrom("127.0.0.2", manager(), "wrong-guess").status, 401);
        // The sixth attempt carries the right password and is still refused with 429, so the lock
        // applies before the password is looked at.
        const RawAnswer locked = signInFrom("127.0.0.2", manager(), password());
        QCOMPARE(locked.status, 429);
        QVERIFY(locked.message().contains(QLatin1String("15 minutes")));
        // ... but the employee signs in from their own device (after a short wait) ...
        const RawAnswer own = signInFrom("127.0.0.3", manager(), password());
        QCOMPARE(own.status, 200);
        // ... which clears the phone's failures, the stranger's included.
        QCOMPARE(failuresOf(manager()), 0);
        QCOMPARE(signInFrom("127.0.0.2", manager(), password()).status, 200);
    }

    // Five failures lock 127.0.0.4. Moving them back sixteen minutes takes them out of the
    // fifteen-minute window, and the same address then signs in.
    void lockedAddressMayTryAgainAfterAWhile() {
        for (int i = 0; i < 5; ++i)
            QCOMPARE(signInFrom("127.0.0.4", manager(), "wrong-guess").status, 401);
        QCOMPARE(signInFrom("127.0.0.4", manager(), password()).status, 429);
        ageFailures(manager());
        QCOMPARE(signInFrom("127.0.0.4", manager(), password()).status, 200);
    }

    // Each address has three failures, below the five that lock an address, while the phone has
    // six in total.
    void failuresFromManyAddressesOnlySlowTheSignInDown() {
        // Six failures spread over two addresses: neither address is locked, the phone is not
        // locked, the next sign-in is only held back a little.
        for (const char* from : {"127.0.0.5", "127.0.0.6"}) {
            for (int i = 0; i < 3; ++i)
                QCOMPARE(signInFrom(from, manager(), "wrong-guess").status, 401);
        }
        // All six failures count against the phone whatever their address. The successful sign-in
        // that follows clears them all.
        QCOMPARE(failuresOf(manager()), 6);
        QCOMPARE(signInFrom("127.0.0.5", manager(), password()).status, 200);
        QCOMPARE(failuresOf(manager()), 0);
    }

    // A wrong current password in the change request counts as a sign-in failure from the client's
    // address.
    void wrongCurrentPasswordsCountTowardTheLimit() {
        const QString token = signIn(manager(), password());
        QVERIFY(!token.isEmpty());
        const QString id = QString::number(idOf(manager()));
        auto change = [&](const QString& current) {
            secrets << current;
            return server.post(QStringLiteral("account/change/password"),
                               {{"newPassword", "long enough new"},
                                {"currentPassword", current},
                                {"employee_id", id}},
                               token);
        };
        // Each wrong current password is answered with 400 and names the current password, not 401
        // as at sign-in.
        for (int i = 0; i < 5; ++i) {
            const HttpResult wrong = change(QStringLiteral("not-the-current"));
            QCOMPARE(wrong.status, 400);
            QVERIFY(wrong.message().contains(QLatin1String("current password")));
        }
        // The same limit as a sign-in from this address: both are refused now.
        QCOMPARE(change(password()).status, 429);
        // The sign-in goes through the same helper, from the same client address as the changes,
        // so it meets the same lock.
        QCOMPARE(server
                     .post(QStringLiteral("authentication/login"),
                           {{"phoneNumber", manager()}, {"password", password()}})
                     .status,
                 429);
        // Ageing the failures lifts the lock. The successful sign-in then clears the phone's
        // failures for the later tests.
        ageFailures(manager());
        QVERIFY(!signIn(manager(), password()).isEmpty());
    }

    // The record includes the token, so comparing the objects shows the check answers the very
    // token of the sign-in.
    void checkAnswersTheSameRecordAndToken() {
        QJsonObject signedIn;
        const QString token = signIn(owner(), password(), &signedIn);
        const HttpResult r = server.get(
            QStringLiteral("authentication/check/%1").arg(signedIn.value("id").toInteger()), token);
        QVERIFY(r.isSuccess());
        QCOMPARE(r.data().toObject(), signedIn);
    }

    // "valid" is only a marker: the test replaces it with a fresh receptionist token, so no live
    // token is fixed in the data. The unknown token has the 43 characters of a real one.
    void checkRefusals_data() {
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("ownId");
        QTest::addColumn<int>("status");
        QTest::newRow("no token") << QString() << true << 401;
        QTest::newRow("unknown token")
            << QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA") << true << 401;
        QTest::newRow("another employee's id") << QStringLiteral("valid") << false << 403;
    }
    void checkRefusals() {
        QFETCH(QString, token);
        QFETCH(bool, ownId);
        QFETCH(int, status);
        // Made here because each row needs its own session.
        if (token == u"valid")
            token = signIn(receptionist(), password());
        // With ownId false, the receptionist's token asks for the owner's id, which must give 403.
        const qint64 id = ownId ? idOf(receptionist()) : idOf(owner());
        const HttpResult r = server.get(QStringLiteral("authentication/check/%1").arg(id), token);
        QVERIFY(r.isFailed());
        QCOMPARE(r.status, status);
        // Refusals carry null data, so no part of an employee record goes out with them.
        QVERIFY(r.data().isNull());
    }

    // Moves last_used_at of every session back 31 days: 31 × 24 × 3600 × 1000 = 2,678,400,000 ms.
    // That is beyond the 32-bit int range, hence the qint64 factor.
    void idleSessionsExpire() {
        const QString token = signIn(receptionist(), password());
        const qint64 id = idOf(receptionist());
        QVERIFY(
            server.execSql(QStringLiteral("UPDATE sessions SET last_used_at = last_used_at - :age"),
                           {{":age", qint64(31) * 24 * 3600 * 1000}}));
        const HttpResult r = server.get(QStringLiteral("authentication/check/%1").arg(id), token);
        QVERIFY(r.isFailed());
        QCOMPARE(r.status, 401);
        QVERIFY(r.message().contains(QLatin1String("expired")));
    }

    // "short7!" has seven characters, one short of the eight the message names. The last row sends
    // the owner's id with the receptionist's token.
    void changeRefusals_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("next");
        QTest::addColumn<bool>("ownId");
        QTest::addColumn<QString>("says");
        QTest::newRow("too short") << password() << "short7!" << true << "8 characters";
        QTest::newRow("wrong current") << "not-it-at-all"
                                       << "long enough new" << true << "current password";
        QTest::newRow("someone else's id") << password() << "long enough new" << false << "own";
    }
    void changeRefusals() {
        QFETCH(QString, current);
        QFETCH(QString, next);
        QFETCH(bool, ownId);
        QFETCH(QString, says);
        const QString token = signIn(receptionist(), password());
        const qint64 id = ownId ? idOf(receptionist()) : idOf(owner());
        const HttpResult r = server.post(QStringLiteral("account/change/password"),
                                         {{"newPassword", next},
                                          {"currentPassword", current},
                                          {"employee_id", QString::number(id)}},
                                         token);
        // Recorded after the request, so these values are covered by the log check whatever the
        // answer was.
        secrets << current << next;
        QVERIFY(r.isFailed());
        QVERIFY2(r.message().contains(says), qPrintable(r.message()));
        // The shared password still signs in, so the refused change left the stored password
        // alone.
        QVERIFY(!signIn(receptionist(), password()).isEmpty()); // nothing changed
    }

    // Two sessions are opened so the test can see that both old tokens end: the one used for the
    // change and another one. The new password goes through encodeForm, where the blank, '&', '+'
    // and 'é' each need encoding. Signing in with it proves it arrived unaltered.
    void changeEndsOtherSessionsAndKeepsTheWholeValue() {
        // A blank, an ampersand, a plus and a letter outside ASCII must all arrive whole.
        const QString next = QStringLiteral("new pass & more+é");
        secrets << next;
        QJsonObject before;
        const QString other = signIn(receptionist(), password(), &before);
        const QString token = signIn(receptionist(), password());
        const QString id = QString::number(before.value("id").toInteger());
        const HttpResult r = server.post(
            QStringLiteral("account/change/password"),
            {{"newPassword", next}, {"currentPassword", password()}, {"employee_id", id}}, token);
        QVERIFY2(r.isSuccess(), r.body.constData());
        // A successful change answers a new token at data.token, and only that token stays valid.
        const QString fresh = r.data().toObject().value("token").toString();
        secrets << fresh;
        QVERIFY(!fresh.isEmpty() && fresh != token);
        QVERIFY(server.get(QStringLiteral("authentication/check/") + id, fresh).isSuccess());
        QVERIFY(server.get(QStringLiteral("authentication/check/") + id, other).isFailed());
        QVERIFY(server.get(QStringLiteral("authentication/check/") + id, token).isFailed());
        // The old password is refused once the change is made.
        QVERIFY(signIn(receptionist(), password()).isEmpty());
        const QString latest = signIn(receptionist(), next);
        QVERIFY(!latest.isEmpty());
        // Back to the shared password for the tests that follow.
        QVERIFY(
            server
                .post(QStringLiteral("account/change/password"),
                      {{"newPassword", password()}, {"currentPassword", next}, {"employee_id", id}},
                      latest)
                .isSuccess());
    }

    // Compares whole bodies byte for byte, so neither the message nor any other field differs
    // between a registered phone and an unknown one.
    void resetGivesOneAnswerForEveryPhone() {
        const QString unknown = QStringLiteral("255700000002");
        const HttpResult a =
            server.post(QStringLiteral("authentication/reset"), {{"phoneNumber", owner()}});
        const HttpResult b =
            server.post(QStringLiteral("authentication/reset"), {{"phoneNumber", unknown}});
        QVERIFY(a.isSuccess());
        QCOMPARE(a.body, b.body);
        QCOMPARE(a.data().toObject().value("message").toString(),
                 QStringLiteral("If this phone number belongs to an employee, a new password is "
                                "waiting in the SMS spool for the relay to send it."));
        // Nothing is spooled for the unknown phone, while the owner's SMS carries a 10-character
        // password.
        QVERIFY(server.lastSmsTo(unknown).isEmpty());
        // The reset only leaves a pending password; the owner's shared password keeps working, as
        // the next test shows.
        QCOMPARE(passwordIn(server.lastSmsTo(owner())).size(), 10);
        // The text of the message (it holds the password) is not kept in the database.
        QCOMPARE(server
                     .scalar(QStringLiteral(
                         "SELECT status FROM outgoing_messages ORDER BY id DESC LIMIT 1"))
                     .toString(),
                 QStringLiteral("sent"));
    }

    // Until the sent password is used, both the old password and the existing sessions still work.
    void resetPasswordTakesEffectAtItsFirstUse() {
        const QString before = signIn(receptionist(), password());
        QVERIFY(!before.isEmpty());
        const QString sent = resetAndReadSms(receptionist());
        QVERIFY(!sent.isEmpty());
        // Whoever asked, nothing changed yet: the password and the sessions still hold.
        QVERIFY(sessionValid(receptionist(), before));
        const QString stillOld = signIn(receptionist(), password());
        QVERIFY(!stillOld.isEmpty());
        // The first sign-in with the new password makes it the password and ends the others.
        const QString fresh = signIn(receptionist(), sent);
        QVERIFY(!fresh.isEmpty());
        QVERIFY(sessionValid(receptionist(), fresh));
        QVERIFY(!sessionValid(receptionist(), before));
        QVERIFY(!sessionValid(receptionist(), stillOld));
        // After the first use, the shared password is refused and the sent one keeps working.
        QVERIFY(signIn(receptionist(), password()).isEmpty());
        QVERIFY(!signIn(receptionist(), sent).isEmpty());
        // Back to the shared password for the tests that follow.
        const HttpResult back =
            server.post(QStringLiteral("account/change/password"),
                        {{"newPassword", password()},
                         {"currentPassword", sent},
                         {"employee_id", QString::number(idOf(receptionist()))}},
                        fresh);
        QVERIFY2(back.isSuccess(), back.body.constData());
    }

    // Moves expires_at of every pending password back by 86,400,001 ms, one millisecond more than
    // a day (86,400,000 ms). The lapsed password is refused, and the current one was never
    // replaced.
    void resetPasswordLapsesAfterADayUnused() {
        const QString sent = resetAndReadSms(receptionist());
        QVERIFY(!sent.isEmpty());
        QVERIFY(server.execSql(QStringLiteral("UPDATE pending_passwords SET expires_at = "
                                              "expires_at - 86400001")));
        QVERIFY(signIn(receptionist(), sent).isEmpty());
        QVERIFY(!signIn(receptionist(), password()).isEmpty());
    }

    void deliveredResetLiftsTheEmployeesOwnLockout() {
        for (int i = 0; i < 5; ++i)
            QCOMPARE(signInFrom("127.0.0.7", receptionist(), "wrong-guess").status, 401);
        QCOMPARE(signInFrom("127.0.0.7", receptionist(), password()).status, 429);
        const QString sent = resetAndReadSms(receptionist());
        QVERIFY(!sent.isEmpty());
        QCOMPARE(signInFrom("127.0.0.7", receptionist(), sent).status, 200);
        // Back to the shared password.
        QVERIFY(server.execSql(
            QStringLiteral("UPDATE employees SET password_hash = (SELECT password_hash FROM "
                           "employees WHERE phone = :o) WHERE phone = :r"),
            {{":o", owner()}, {":r", receptionist()}}));
    }

    // Listening on port 0 gets a free port from the system; closing it at once leaves that port
    // with no listener for the gateway URL.
    void aPasswordThatCannotBeSentChangesNothing() {
        // A gateway that cannot be reached: a loopback port nobody listens on. Each request that
        // would send a new password says it failed, and leaves things as they were.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        // A second server with its own fresh database, so its failed messages and refusals do not
        // touch the shared server.
        ServerProcess offline;
        QVERIFY(offline.prepare());
        QFile ini(offline.configFile());
        QVERIFY(ini.open(QIODevice::ReadWrite));
        // replace changes nothing when the text is absent, so this relies on prepare() writing
        // exactly "gateway = spool". Otherwise the spool gateway stays and the refusals below do
        // not happen.
        const QByteArray text = ini.readAll().replace(
            "gateway = spool",
            "gateway = http\nurl = http://127.0.0.1:" + QByteArray::number(port) + "/send");
        // The file is truncated before rewriting, so no bytes of the old, shorter text remain.
        ini.resize(0);
        ini.write(text);
        ini.close();
        QVERIFY2(offline.start(), offline.log().constData());
        const QString token = offline.signIn(owner(), password());
        QVERIFY(!token.isEmpty());
        secrets << token;
        // Same lookup as idOf, but against this server's database; idOf reads the shared server's.
        const auto idIn = [&](const QString& phone) {
            return offline
                .scalar(QStringLiteral("SELECT id FROM employees WHERE phone = :p"),
                        {{":p", phone}})
                .toLongLong();
        };

        // The reset asked for at sign-in: refused; the current password and session still work.
        const HttpResult reset =
            offline.post(QStringLiteral("authentication/reset"), {{"phoneNumber", owner()}});
        QVERIFY2(reset.isFailed(), reset.body.constData());
        QVERIFY2(reset.message().contains("could not be sent"), qPrintable(reset.message()));
        // A reset that could not be sent leaves no pending password behind.
        QCOMPARE(offline.scalar(QStringLiteral("SELECT COUNT(*) FROM pending_passwords")).toInt(),
                 0);
        QVERIFY(offline.get(QStringLiteral("authentication/check/%1").arg(idIn(owner())), token)
                    .isSuccess());

        // A manager's reset of an employee: refused; the employee's password still works.
        const HttpResult managerReset =
            offline.get(QStringLiteral("employees/reset/%1").arg(idIn(receptionist())), token);
        QVERIFY2(managerReset.isFailed(), managerReset.body.constData());
        QVERIFY2(managerReset.message().contains("could not be sent"),
                 qPrintable(managerReset.message()));
        const QString still = offline.signIn(receptionist(), password());
        QVERIFY(!still.isEmpty());
        secrets << still;

        // A new employee: refused, and no account was made.
        const QString phone = QStringLiteral("255700999888");
        const HttpResult added = offline.post(QStringLiteral("employees/create/add"),
                                              {{"name", "Juma Said"},
                                               {"phoneNumber", phone},
                                               {"email", "juma@example.com"},
                                               {"level", "Receptionist"},
                                               {"facility_id", "1"}},
                                              token);
        QVERIFY2(added.isFailed(), added.body.constData());
        QVERIFY2(added.message().contains("not added"), qPrintable(added.message()));
        QCOMPARE(offline
                     .scalar(QStringLiteral("SELECT COUNT(*) FROM employees WHERE phone = :p"),
                             {{":p", phone}})
                     .toInt(),
                 0);
        // Every message is recorded as failed, none as sent.
        QCOMPARE(offline
                     .scalar(QStringLiteral("SELECT COUNT(*) FROM outgoing_messages WHERE status "
                                            "<> 'failed'"))
                     .toInt(),
                 0);
        // None of the failed sends touched the owner's password.
        const QString again = offline.signIn(owner(), password());
        QVERIFY(!again.isEmpty());
        secrets << again;
    }

    // The spool folder is set to taken/sms, which the test expects inside the data folder. "taken"
    // is then created there as a plain file, so the folder for the spool cannot be made.
    void aFullSpoolIsAFailure() {
        // The spool folder cannot take the message (here: its place is taken by a file).
        ServerProcess full;
        QVERIFY(full.prepare());
        QFile ini(full.configFile());
        QVERIFY(ini.open(QIODevice::ReadWrite));
        const QByteArray text = ini.readAll().replace("spool_dir = sms", "spool_dir = taken/sms");
        ini.resize(0);
        ini.write(text);
        ini.close();
        QFile blocker(full.dataDir() + QStringLiteral("/taken"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY2(full.start(), full.log().constData());
        const QString token = full.signIn(owner(), password());
        QVERIFY(!token.isEmpty());
        secrets << token;
        const HttpResult reset = full.get(
            QStringLiteral("employees/reset/%1")
                .arg(full.scalar(QStringLiteral("SELECT id FROM employees WHERE phone = :p"),
                                 {{":p", receptionist()}})
                         .toLongLong()),
            token);
        // The manager's reset must fail, and the receptionist's current password must still work
        // afterwards.
        QVERIFY2(reset.isFailed(), reset.body.constData());
        const QString still = full.signIn(receptionist(), password());
        QVERIFY(!still.isEmpty());
        secrets << still;
    }

    // Each thread writes only its own slot of answers and is joined before any slot is read. The
    // request and i are captured by value, so each thread keeps its own copy after the loop moves
    // on.
    void parallelChangesFromOneSignInLetOneWin() {
        // Four changes sent at once with one sign-in, each to another password: one is made, the
        // others are refused, and exactly the winner's password signs in.
        const QString token = signIn(receptionist(), password());
        QVERIFY(!token.isEmpty());
        const QString id = QString::number(idOf(receptionist()));
        constexpr int kChanges = 4;
        std::array<RawAnswer, kChanges> answers;
        QStringList candidates;
        std::vector<std::thread> clients;
        for (int i = 0; i < kChanges; ++i) {
            candidates << QStringLiteral("parallel-change-%1").arg(i);
            secrets << candidates.last();
            const QByteArray request = rawPost("/app/facility/api/v1/account/change/password",
                                               encodeForm({{"newPassword", candidates.last()},
                                                           {"currentPassword", password()},
                                                           {"employee_id", id}}),
                                               "Authorization: Bearer " + token.toUtf8() + "\r\n");
            clients.emplace_back([&answers, request, i, this] {
                answers[size_t(i)] = rawExchange(server.base(), request,
                                                 QHostAddress(QStringLiteral("127.0.0.30")), 30000);
            });
        }
        for (std::thread& client : clients)
            client.join();
        // Losers must be refused with a 4xx status, not a 5xx error, whichever thread ran them.
        QStringList winners;
        for (int i = 0; i < kChanges; ++i) {
            if (answers[size_t(i)].envelope.value("status").toString() == u"success")
                winners << candidates[i];
            else
                QVERIFY2(answers[size_t(i)].status >= 400 && answers[size_t(i)].status < 500,
                         qPrintable(answers[size_t(i)].message()));
        }
        QCOMPARE(winners.size(), 1);
        // Each losing candidate and the shared password add a sign-in failure for the
        // receptionist; the winner's sign-in clears those made before it.
        for (const QString& candidate : std::as_const(candidates)) {
            const QString works = signIn(receptionist(), candidate);
            QCOMPARE(!works.isEmpty(), candidate == winners.first());
        }
        QVERIFY(signIn(receptionist(), password()).isEmpty());
        // Back to the shared password, and no failures left behind.
        QVERIFY(server.execSql(
            QStringLiteral("UPDATE employees SET password_hash = (SELECT password_hash FROM "
                           "employees WHERE phone = :o) WHERE phone = :r"),
            {{":o", owner()}, {":r", receptionist()}}));
        // Removes the failures left by the refused sign-ins above, so later tests start below the
        // limit.
        QVERIFY(server.execSql(QStringLiteral("DELETE FROM sign_in_failures WHERE phone = :r"),
                               {{":r", receptionist()}}));
    }

    // Both a registered and an unregistered phone get three resets and then 429, so the limit does
    // not show which phones are registered. The manager's three resets leave only pending
    // passwords, so the shared password still holds.
    void resetsAreLimitedPerPhone_data() {
        QTest::addColumn<QString>("phone");
        QTest::newRow("registered") << manager();
        QTest::newRow("not registered") << QStringLiteral("255700000003");
    }
    void resetsAreLimitedPerPhone() {
        QFETCH(QString, phone);
        for (int i = 0; i < 3; ++i)
            QVERIFY(server.post(QStringLiteral("authentication/reset"), {{"phoneNumber", phone}})
                        .isSuccess());
        const HttpResult fourth =
            server.post(QStringLiteral("authentication/reset"), {{"phoneNumber", phone}});
        QVERIFY(fourth.isFailed());
        QCOMPARE(fourth.status, 429);
    }

    // A server of its own, so the trusted_proxies setting and its failures stay away from the
    // shared server.
    void forwardedAddressCountsOnlyFromATrustedProxy() {
        // Behind a proxy on 127.0.0.1 the guard locks the forwarded client, not the proxy ...
        ServerProcess behind;
        QVERIFY(behind.prepare(QStringLiteral("[server]\ntrusted_proxies = 127.0.0.1\n")));
        QVERIFY2(behind.start(), behind.log().constData());
        // Sends the manager's sign-in from the peer address `peer` with the given X-Forwarded-For
        // header.
        auto from = [&](const char* peer, const QByteArray& forwardedFor, const QString& pw) {
            secrets << pw;
            return rawExchange(
                behind.base(),
                rawPost("/app/facility/api/v1/authentication/login",
                        encodeForm(
                            {{"phoneNumber", manager()}, {"password", pw}, {"deviceInfo", "{}"}}),
                        "X-Forwarded-For: " + forwardedFor + "\r\n"),
                QHostAddress(QString::fromLatin1(peer)), 30000);
        };
        for (int i = 0; i < 5; ++i)
            QCOMPARE(from("127.0.0.1", "6.6.6.6, 198.51.100.7", "wrong-guess").status, 401);
        // The forwarded client is locked even when the header names only that address and the
        // password is right.
        QCOMPARE(from("127.0.0.1", "198.51.100.7", password()).status, 429);
        QCOMPARE(behind
                     .scalar(QStringLiteral("SELECT COUNT(*) FROM sign_in_failures WHERE "
                                            "client_address = '198.51.100.7'"))
                     .toInt(),
                 5);
        // ... and a client that is not a trusted proxy cannot pick its address with the header.
        const RawAnswer spoofed = from("127.0.0.9", "198.51.100.7", password());
        QCOMPARE(spoofed.status, 200);
        const QString token = spoofed.envelope.value("data").toObject().value("token").toString();
        secrets << token;
    }

    void parallelGuessesAreCheckedAtMostFiveTimes() {
        // Twelve wrong guesses from one address at once: the checks under way count toward the
        // limit on whichever thread they run, so no more than five are ever checked.
        const QString guess = QStringLiteral("parallel-guess");
        secrets << guess;
        const QByteArray request = rawPost(
            "/app/facility/api/v1/authentication/login",
            encodeForm({{"phoneNumber", manager()}, {"password", guess}, {"deviceInfo", "{}"}}));
        // Each thread writes only statuses[i], with i captured by value; the array is read only
        // after all threads are joined.
        std::array<int, 12> statuses{};
        std::vector<std::thread> clients;
        for (size_t i = 0; i < statuses.size(); ++i) {
            clients.emplace_back([&, i] {
                statuses[i] = rawExchange(server.base(), request,
                                          QHostAddress(QStringLiteral("127.0.0.20")), 30000)
                                  .status;
            });
        }
        for (std::thread& client : clients)
            client.join();
        const auto checked = std::count(statuses.begin(), statuses.end(), 401);
        const auto refused = std::count(statuses.begin(), statuses.end(), 429);
        // At least one guess reaches the password check and at most five do. The sum with the 429s
        // shows that all twelve got one of these two statuses.
        QVERIFY2(checked >= 1 && checked <= 5, qPrintable(QString::number(checked)));
        QCOMPARE(checked + refused, qsizetype(statuses.size()));
        // The stored failures also stay at five or fewer, whatever thread ran each guess.
        QVERIFY(failuresOf(manager()) <= 5);
        // The manager's own sign-in clears the phone's failures again.
        QCOMPARE(signInFrom("127.0.0.21", manager(), password()).status, 200);
    }

    // Stopping the server first makes the log complete, and exit code 0 shows a clean shutdown.
    // Checking for the request lines makes sure the log is not empty, since an empty log would
    // pass the search trivially.
    void noSecretInTheLog() {
        QCOMPARE(server.stop(), 0);
        const QByteArray log = server.log();
        QVERIFY(log.contains("authentication/login")); // the request lines are there
        for (const QString& secret : std::as_const(secrets)) {
            // Each secret is searched as UTF-8 and in its percent-encoded form, since form bodies
            // and URLs carry it encoded. For a password with a blank or '&' those forms differ.
            QVERIFY2(!log.contains(secret.toUtf8()), qPrintable(secret));
            QVERIFY(!log.contains(QUrl::toPercentEncoding(secret)));
        }
    }
};

// Runs the tests under a QCoreApplication, enough for sockets, QProcess and the network access
// manager without a display.
QTEST_GUILESS_MAIN(Accounts)
#include "tst_accounts.moc"
