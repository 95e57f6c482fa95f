// The spool and its relay with the real server and the real `relay-sms` command, against a fake
// SMS provider on loopback: what the answers say while a password waits in the spool, the relay
// sending it on in order, a failing provider (back-off, failed/, --status, the old password
// still works), two relays at once, and no password in any log.

#include "fakesmsprovider.h"
#include "serverprocess.h"
#include "sms/smsgateway.h"
#include "testsupport.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <QUrlQuery>

namespace {

QString passwordIn(const QString& sms) {
    // Returns the word after "password is ", up to the next space. A text without that phrase
    // gives an empty string.
    return sms.section(QStringLiteral("password is "), 1).section(u' ', 0, 0);
}

/// The "text" field of a form body.
QString formText(const QByteArray& body) {
    // The body is parsed as a query string and fully decoded, so escapes such as %2B and %20 come
    // back as + and a space.
    return QUrlQuery(QString::fromLatin1(body))
        .queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded);
}

/// Adds lines to the [sms] section of a prepared server's configuration.
bool addSmsSettings(ServerProcess& server, const QByteArray& lines) {
    QFile ini(server.configFile());
    if (!ini.open(QIODevice::ReadWrite))
        return false;
    // The extra settings are inserted right after the "spool_dir = sms" line. If that line is
    // missing, nothing is added, yet the function still returns true.
    const QByteArray text = ini.readAll().replace("spool_dir = sms\n", "spool_dir = sms\n" + lines);
    ini.resize(0);
    ini.write(text);
    return true;
}

} // namespace

// All slots share one server, one fake provider and one spool, and QtTest runs them in declaration
// order. Each slot builds on the messages and passwords the earlier ones left behind.
class TestSmsRelay : public QObject {
    Q_OBJECT

    FakeSmsProvider provider;
    ServerProcess server;
    QString ownerToken;
    QStringList passwords; // every password sent in this test: none may reach a log

    QString idOf(const QString& phone) {
        return server
            .scalar(QStringLiteral("SELECT id FROM employees WHERE phone = :p"), {{":p", phone}})
            .toString();
    }
    // The spool is the "sms" folder inside the server's data directory.
    QString spool() const { return QDir(server.dataDir()).filePath(QStringLiteral("sms")); }
    QStringList waiting() const {
        return QDir(spool()).entryList({QStringLiteral("*.sms")}, QDir::Files, QDir::Name);
    }
    // Runs the relay-sms command through ServerProcess::run and returns its exit code, optionally
    // capturing stdout and stderr.
    int relay(const QStringList& arguments, QByteArray* out = nullptr, QByteArray* err = nullptr) {
        return server.run(QStringList{QStringLiteral("relay-sms")} + arguments, out, err);
    }
    QProcess* startRelay(const QStringList& arguments) {
        // The process is parented to the test object and started without waiting, so two relays
        // can run side by side.
        auto* p = new QProcess(this);
        p->start(testsupport::serverBinary(),
                 QStringList{QStringLiteral("--config"), server.configFile(),
                             QStringLiteral("relay-sms")} +
                     arguments);
        return p;
    }
    // Reads the "text" field of each recorded request's JSON body; a form body would yield an
    // empty string.
    QStringList sentTexts() const {
        QStringList texts;
        for (const auto& r : provider.requests())
            texts << QJsonDocument::fromJson(r.body).object().value("text").toString();
        return texts;
    }

private Q_SLOTS:
    void initTestCase() {
        TESMOR_REQUIRE_TEST_ENGINE();
        QVERIFY2(server.prepare(), server.log().constData());
        // Two attempts, a back-off of 0 and a poll of 1 keep the relay's retries and its
        // long-running loop quick.
        QVERIFY(addSmsSettings(server, "url = " + provider.url().toLatin1() +
                                           "\ntoken = provider-s3cret\nrelay_attempts = 2\n"
                                           "relay_backoff = 0\nrelay_poll = 1\n"));
        QVERIFY2(server.start(), server.log().constData());
        ownerToken = server.signIn(QString::fromLatin1(ServerProcess::kOwnerPhone));
        QVERIFY(!ownerToken.isEmpty());
    }

    // The server runs with gateway = spool, so every answer must say the password is waiting for
    // the relay, not that it was sent.
    void spoolAnswersSayThePasswordWaitsForTheRelay() {
        const HttpResult selfReset =
            server.post(QStringLiteral("authentication/reset"),
                        {{"phoneNumber", QString::fromLatin1(ServerProcess::kManagerPhone)}});
        QVERIFY2(selfReset.isSuccess(), selfReset.body.constData());
        QCOMPARE(selfReset.data().toObject().value("message").toString(),
                 QStringLiteral("If this phone number belongs to an employee, a new password is "
                                "waiting in the SMS spool for the relay to send it."));

        const HttpResult managerReset =
            server.get(QStringLiteral("employees/reset/") + idOf(ServerProcess::kReceptionistPhone),
                       ownerToken);
        QVERIFY2(managerReset.isSuccess(), managerReset.body.constData());
        QVERIFY2(managerReset.data().toObject().value("message").toString().endsWith(
                     QStringLiteral("was reset; the new one is waiting in the SMS spool for the "
                                    "relay to send it.")),
                 managerReset.body.constData());

        const HttpResult added = server.post(
            QStringLiteral("employees/create/add"),
            {{"name", "Neema Mushi"},
             {"phoneNumber", "255754100290"},
             {"email", "neema@example.co.tz"},
             {"level", "Receptionist"},
             {"facility_id", server
                                 .scalar(QStringLiteral("SELECT facility_id FROM employees "
                                                        "WHERE phone = :p"),
                                         {{":p", ServerProcess::kOwnerPhone}})
                                 .toString()}},
            ownerToken);
        QVERIFY2(added.isSuccess(), added.body.constData());
        QCOMPARE(added.message(),
                 QStringLiteral("The employee was added; their password is waiting in the SMS "
                                "spool for the relay to send it."));
        // The self reset, the reset of the receptionist and the new employee each left one file:
        // three in all.
        QCOMPARE(waiting().size(), 3);
    }

    void theRelaySendsTheSpoolInOrderAndRemovesWhatWasSent() {
        QStringList expected;
        // Passwords are gathered in the order the messages were spooled. The relay must send them
        // in that order, which is checked index by index below.
        for (const char* phone :
             {ServerProcess::kManagerPhone, ServerProcess::kReceptionistPhone, "255754100290"})
            expected << passwordIn(server.lastSmsTo(QString::fromLatin1(phone)));
        passwords << expected;
        QByteArray out;
        QCOMPARE(relay({QStringLiteral("--once")}, &out), 0);
        QVERIFY2(out.contains("sent 3,"), out.constData());
        QCOMPARE(waiting().size(), 0);
        const QStringList texts = sentTexts();
        QCOMPARE(texts.size(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(passwordIn(texts.at(i)), expected.at(i));
        QCOMPARE(provider.requests().first().headers.value("authorization"),
                 QByteArray("Bearer provider-s3cret"));
        // The new employee signs in with the password the provider was given.
        QVERIFY(!server.signIn(QStringLiteral("255754100290"), expected.at(2)).isEmpty());
        // Nothing left: another pass sends nothing.
        QCOMPARE(relay({QStringLiteral("--once")}, &out), 0);
        // The second pass found nothing and made no request.
        QCOMPARE(provider.requests().size(), 3);
    }

    void aFailedResetLeavesTheOldPasswordWorking() {
        provider.clear();
        // Every send now gets HTTP 500. With relay_attempts = 2 the first pass retries, and
        // because relay_backoff = 0 the second pass tries again at once and then gives up.
        provider.setAnswering([](const FakeSmsProvider::Request&) {
            return FakeSmsProvider::Answer{500, "{}", 0, {}};
        });
        const QString owner = QString::fromLatin1(ServerProcess::kOwnerPhone);
        QVERIFY(server.post(QStringLiteral("authentication/reset"), {{"phoneNumber", owner}})
                    .isSuccess());
        passwords << passwordIn(server.lastSmsTo(owner));
        QByteArray out, err;
        QCOMPARE(relay({QStringLiteral("--once")}, &out, &err), 0);
        QVERIFY2(out.contains("to be tried again 1,"), out.constData());
        QCOMPARE(waiting().size(), 1);
        QCOMPARE(relay({QStringLiteral("--once")}, &out, &err), 0);
        QVERIFY2(out.contains("moved to failed/ 1,"), out.constData());
        QVERIFY2(err.contains("was not sent after 2 attempts (last: the provider answered HTTP "
                              "500)"),
                 err.constData());
        QCOMPARE(provider.requests().size(), 2);
        QCOMPARE(waiting().size(), 0);

        QCOMPARE(relay({QStringLiteral("--status")}, &out), 0);
        // "oldest 0 min" because the message failed just now. The status names the recipient, but
        // the check below requires the password not to appear.
        QVERIFY2(out.contains("waiting none, failed 1 (oldest 0 min)"), out.constData());
        QVERIFY2(out.contains("to " + owner.toLatin1() + ", written "), out.constData());
        QVERIFY(!out.contains(passwords.last().toUtf8()));
        // The reset never reached the owner: the password they have still signs them in.
        QVERIFY(!server.signIn(owner).isEmpty());
        // The server says so in its log when it starts.
        QCOMPARE(server.stop(), 0);
        QVERIFY2(server.start(), server.log().constData());
        QCOMPARE(server.stop(), 0); // its stderr is read when it ends
        // On start the server reports how many messages sit in failed/.
        QVERIFY2(server.log().contains("SMS messages the relay could not send: 1, kept in "),
                 server.log().constData());
        // Restarted so the later slots have a running server.
        QVERIFY2(server.start(), server.log().constData());
        QVERIFY(!server.signIn(owner).isEmpty());
        // Clearing the answering function returns the provider to its default answer for the later
        // slots.
        provider.setAnswering({});
    }

    void twoRelaysAtOnceSendEachMessageOnce() {
        provider.clear();
        provider.setAnswering([](const FakeSmsProvider::Request&) {
            // Each answer comes only after 150 ms, which keeps the two relays' passes overlapping.
            return FakeSmsProvider::Answer{200, R"({"status":"ok"})", 150, {}};
        });
        SpoolSmsGateway writer(spool());
        for (int i = 0; i < 6; ++i)
            writer.send(QStringLiteral("25575410030%1").arg(i),
                        QStringLiteral("Tesmor: message %1").arg(i), [](bool ok) { QVERIFY(ok); });
        QProcess* first = startRelay({QStringLiteral("--once")});
        QProcess* second = startRelay({QStringLiteral("--once")});
        // At least one relay exits 0. The other may find the first one's lock and exit non-zero
        // with "another relay (pid" on stderr.
        QVERIFY(first->waitForFinished(30000) && second->waitForFinished(30000));
        QList<int> codes{first->exitCode(), second->exitCode()};
        std::sort(codes.begin(), codes.end());
        QCOMPARE(codes.first(), 0);
        if (codes.last() != 0)
            QVERIFY((first->readAllStandardError() + second->readAllStandardError())
                        .contains("another relay (pid "));
        QStringList texts = sentTexts();
        texts.sort();
        QCOMPARE(texts.size(), 6);
        texts.removeDuplicates();
        // Six texts with no duplicates shows that each file was sent by exactly one relay.
        QCOMPARE(texts.size(), 6);

        // The long-running relay: sends what arrives, and keeps a --once out while it runs.
        QProcess* loop = startRelay({});
        QVERIFY(loop->waitForStarted());
        // Half a second lets the loop take its lock before the late message is written.
        QTest::qWait(500);
        writer.send(QStringLiteral("255754100399"), QStringLiteral("Tesmor: late message"),
                    [](bool ok) { QVERIFY(ok); });
        QVERIFY(QTest::qWaitFor([this] { return provider.requests().size() == 7; }, 15000));
        // The provider has the request before it answers: wait for the relay to hear the answer
        // and take the file away, so that stopping it below does not cut a send short.
        QVERIFY(QTest::qWaitFor(
            [this] {
                return QDir(spool()).entryList({QStringLiteral("*.sms")}, QDir::Files).isEmpty();
            },
            15000));
        QByteArray err;
        // While the loop holds the lock, a --once run exits with 1.
        QCOMPARE(relay({QStringLiteral("--once")}, nullptr, &err), 1);
        QVERIFY2(err.contains("another relay (pid "), err.constData());
        loop->terminate();
        QVERIFY(loop->waitForFinished(10000));
        // Its lock went with it.
        QCOMPARE(relay({QStringLiteral("--once")}), 0);
        // No eighth request: the --once run after terminate found nothing left to send.
        QCOMPARE(provider.requests().size(), 7);
        provider.setAnswering({});
    }

    // A second server uses gateway = http, so resets are sent at once and nothing is spooled.
    void theHttpGatewaySaysSentAndLogsNoPassword() {
        ServerProcess direct;
        QVERIFY2(direct.prepare(), direct.log().constData());
        QFile ini(direct.configFile());
        QVERIFY(ini.open(QIODevice::ReadWrite));
        // The spool gateway line is replaced by an http form gateway whose key goes in a "key"
        // field and whose success means a body containing "accepted".
        const QByteArray text = ini.readAll().replace(
            "gateway = spool", "gateway = http\nurl = " + provider.url().toLatin1() +
                                   "\nauth = field\ntoken_field = key\ntoken = provider-s3cret\n"
                                   "body = form\nsuccess_text = accepted");
        ini.resize(0);
        ini.write(text);
        ini.close();
        QVERIFY2(direct.start(), direct.log().constData());
        provider.clear();
        provider.setAnswering([](const FakeSmsProvider::Request&) {
            return FakeSmsProvider::Answer{200, "accepted", 0, {}};
        });
        const QString manager = QString::fromLatin1(ServerProcess::kManagerPhone);
        const HttpResult sent =
            direct.post(QStringLiteral("authentication/reset"), {{"phoneNumber", manager}});
        QCOMPARE(sent.data().toObject().value("message").toString(),
                 QStringLiteral("If this phone number belongs to an employee, a new password has "
                                "been sent to it by SMS."));
        QCOMPARE(provider.requests().size(), 1);
        QVERIFY(provider.requests().first().body.contains("key=provider-s3cret"));
        passwords << passwordIn(formText(provider.requests().first().body));
        // Each password is ten characters long.
        QCOMPARE(passwords.last().size(), 10);

        // A provider that answers 200 without the success text did not take it: 502.
        provider.setAnswering([](const FakeSmsProvider::Request&) {
            return FakeSmsProvider::Answer{200, "rejected: no credit", 0, {}};
        });
        const QString owner = QString::fromLatin1(ServerProcess::kOwnerPhone);
        const HttpResult refused =
            direct.post(QStringLiteral("authentication/reset"), {{"phoneNumber", owner}});
        // A 200 answer without "accepted" is not a send, so the reset answers 502 and the owner's
        // old password still signs in. The empty spool shows the http gateway did not fall back to
        // it.
        QCOMPARE(refused.status, 502);
        passwords << passwordIn(formText(provider.requests().last().body));
        QVERIFY(!direct.signIn(owner).isEmpty());
        QVERIFY(QDir(QDir(direct.dataDir()).filePath(QStringLiteral("sms")))
                    .entryList({QStringLiteral("*.sms")})
                    .isEmpty());
        direct.stop();
        // The direct server's log must hold none of the passwords collected in the whole test, the
        // spooled ones included.
        for (const QString& password : std::as_const(passwords)) {
            QVERIFY(!password.isEmpty());
            QVERIFY2(!direct.log().contains(password.toUtf8()), qPrintable(password));
        }
        QVERIFY(!direct.log().contains("provider-s3cret"));
        provider.setAnswering({});
    }

    void cleanupTestCase() {
        server.stop();
        // The server's log and every relay's output (ServerProcess::run keeps them) hold no
        // password and no provider token.
        QVERIFY(passwords.size() >= 4);
        for (const QString& password : std::as_const(passwords)) {
            QVERIFY(!password.isEmpty());
            QVERIFY2(!server.log().contains(password.toUtf8()), qPrintable(password));
        }
        QVERIFY(!server.log().contains("provider-s3cret"));
    }
};

QTEST_MAIN(TestSmsRelay)
#include "tst_smsrelay.moc"
