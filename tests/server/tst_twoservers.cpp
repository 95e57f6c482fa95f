// Two server processes on one PostgreSQL database, as behind a load balancer: what one of them
// decides about sessions, passwords and sign-in failures holds on the other at once.

#include "serverprocess.h"

#include <QJsonObject>
#include <QTest>

// b is prepared against a, so both processes work on the same PostgreSQL data. Each test's
// sign-ins, password changes and failures land in that shared state, which later tests see.
class TwoServers : public QObject {
    Q_OBJECT
    ServerProcess a;
    ServerProcess b;

    static QString password() { return QString::fromLatin1(ServerProcess::kPassword); }
    static QString receptionist() { return QString::fromLatin1(ServerProcess::kReceptionistPhone); }
    static QString manager() { return QString::fromLatin1(ServerProcess::kManagerPhone); }

    // Posts the login form with the connection bound to the loopback address `from`. This lets
    // tests pick which client address the server counts failures against. Each exchange waits at
    // most 30 seconds.
    static RawAnswer signInFrom(ServerProcess& server, const char* from, const QString& phone,
                                const QString& pw) {
        return rawExchange(
            server.base(),
            rawPost("/app/facility/api/v1/authentication/login",
                    encodeForm({{"phoneNumber", phone}, {"password", pw}, {"deviceInfo", "{}"}})),
            QHostAddress(QString::fromLatin1(from)), 30000);
    }
    // The check succeeds only for a token the server accepts for employee id.
    static bool valid(ServerProcess& server, qint64 id, const QString& token) {
        return server.get(QStringLiteral("authentication/check/%1").arg(id), token).isSuccess();
    }

private Q_SLOTS:
    void initTestCase() {
        TESMOR_REQUIRE_TEST_ENGINE();
        if (!TestDatabase::usesPostgres())
            QSKIP("Several server processes on one database are tested on PostgreSQL (on SQLite "
                  "the processes of one machine share the file: see serve --workers).");
        QVERIFY2(a.prepare(), a.log().constData());
        QVERIFY2(b.prepare(QString(), &a), b.log().constData());
        QVERIFY2(a.start(), a.log().constData());
        QVERIFY2(b.start(), b.log().constData());
        // Different bases mean two separate listening processes.
        QVERIFY(a.base() != b.base());
    }

    void aSessionMadeThroughOneIsValidOnTheOther() {
        QJsonObject record;
        const QString token =
            a.signIn(QString::fromLatin1(ServerProcess::kOwnerPhone), password(), &record);
        QVERIFY(!token.isEmpty());
        const qint64 id = record.value("id").toInteger();
        // A token issued by a is accepted by b. Appending one character makes b reject it, so b
        // compares the full token.
        QVERIFY(valid(b, id, token));
        QVERIFY(valid(a, id, token));
        QVERIFY(!valid(b, id, token + u'x'));
    }

    void aPasswordChangeThroughOneEndsTheSessionsOnTheOther() {
        QJsonObject record;
        // The receptionist gets one session on each server.
        const QString onB = b.signIn(receptionist(), password(), &record);
        const QString onA = a.signIn(receptionist(), password());
        QVERIFY(!onB.isEmpty() && !onA.isEmpty());
        const qint64 id = record.value("id").toInteger();
        QVERIFY(valid(a, id, onB));
        const QString next = QStringLiteral("another-pass-2026");
        // The change is made through a, using a's session. It changes the receptionist's password
        // in the shared database for the rest of the run.
        const HttpResult changed = a.post(QStringLiteral("account/change/password"),
                                          {{"newPassword", next},
                                           {"currentPassword", password()},
                                           {"employee_id", QString::number(id)}},
                                          onA);
        QVERIFY2(changed.isSuccess(), changed.body.constData());
        // The change answers with a new token, which b must accept while both older sessions are
        // refused.
        const QString fresh = changed.data().toObject().value("token").toString();
        QVERIFY(!valid(b, id, onB));
        QVERIFY(!valid(b, id, onA));
        QVERIFY(valid(b, id, fresh));
        // On b, the old password no longer signs in and the new one does.
        QVERIFY(b.signIn(receptionist(), password()).isEmpty());
        QVERIFY(!b.signIn(receptionist(), next).isEmpty());
    }

    void signInFailuresAddUpAcrossBoth() {
        // Three wrong guesses through A and two through B, from one address: together they are
        // the five that lock that address out of the phone, on both servers.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(signInFrom(a, "127.0.0.7", manager(), "wrong-guess").status, 401);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(signInFrom(b, "127.0.0.7", manager(), "wrong-guess").status, 401);
        const RawAnswer locked = signInFrom(a, "127.0.0.7", manager(), password());
        // With the right password, the locked address still gets 429 instead of 200.
        QCOMPARE(locked.status, 429);
        QVERIFY2(locked.message().contains(QLatin1String("15 minutes")),
                 qPrintable(locked.message()));
        QCOMPARE(signInFrom(b, "127.0.0.7", manager(), password()).status, 429);
        // Another address is not locked, on either server.
        QCOMPARE(signInFrom(b, "127.0.0.8", manager(), password()).status, 200);
    }
};

QTEST_GUILESS_MAIN(TwoServers)
#include "tst_twoservers.moc"
