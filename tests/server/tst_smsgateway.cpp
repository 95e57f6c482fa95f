// The SMS provider's http interface as [sms] shapes it, against a fake provider on loopback: the
// request of every common shape, the answer that means sent, the settings refused at start, and
// the relay's order, back-off and failed/ folder under a set clock.

#include "config/serverconfig.h"
#include "fakesmsprovider.h"
#include "sms/httpsmsgateway.h"
#include "sms/smsrelay.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kPhone = QStringLiteral("255754100200");
// A password text as the server writes it, with the characters a form or query must escape.
const QString kText =
    QStringLiteral("Tesmor: your new password is a+b&c=d%e f ü . Do not share it.");

/// The provider's settings from INI lines of [sms].
SmsHttpSettings settingsFrom(const QString& lines, QString* error = nullptr) {
    // The temporary directory is declared before the QSettings object, so it outlives it, and the
    // INI file exists for as long as readSmsHttpSettings reads it.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.ini"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // The caller's lines go under an [sms] header so they are read as that section. Each row
    // passes plain "key = value" lines joined by \n.
    file.write(("[sms]\n" + lines + "\n").toUtf8());
    file.close();
    QSettings ini(path, QSettings::IniFormat);
    QString problem;
    const auto settings = readSmsHttpSettings(ini, true, &problem);
    if (error)
        *error = problem;
    // When the settings are refused, the optional is empty and the reason goes into problem.
    // value_or then hands back default settings, so a caller that cares must check the error
    // string, as requestShapes does.
    return settings.value_or(SmsHttpSettings{});
}

// This wraps the callback API. The lambda stores the verdict, and qWaitFor runs the event loop so
// the gateway's network work and the fake provider can proceed. If no verdict arrives within 20 s,
// a failed outcome reading "no verdict" is returned instead of the test hanging.
SmsOutcome deliver(HttpSmsGateway& gateway, const QString& text = kText) {
    std::optional<SmsOutcome> outcome;
    gateway.deliver(kPhone, text, [&](const SmsOutcome& o) { outcome = o; });
    if (!QTest::qWaitFor([&] { return outcome.has_value(); }, 20000))
        return {false, QStringLiteral("no verdict")};
    return *outcome;
}

} // namespace

class TestSmsGateway : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs [sms] lines with the exact request the fake provider must record: method,
    // path with query, content type, one auth header and its value, and body. An empty authHeader
    // skips the header check, and an empty contentType means no content-type was sent.
    void requestShapes_data() {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("authHeader");
        QTest::addColumn<QByteArray>("authValue");
        QTest::addColumn<QByteArray>("body");
        // Form and query rows are compared byte for byte, so kText is escaped here with
        // QUrl::toPercentEncoding. The gateway must escape the same way, e.g. a space as %20 and +
        // as %2B.
        const QByteArray text = QUrl::toPercentEncoding(kText);
        // With only a token set, the defaults show: a POST of a JSON body with "to" and "text"
        // fields and a "Bearer" authorization header.
        QTest::newRow("the first shape: url and token")
            << "token = s3cret" << QByteArray("POST") << QByteArray("/v1/send")
            << QByteArray("application/json") << QByteArray("authorization")
            << QByteArray("Bearer s3cret")
            << QJsonDocument(QJsonObject{{"to", kPhone}, {"text", kText}}).toJson();
        QTest::newRow("JSON with a bearer header, a sender and +255")
            << "token = s3cret\nphone_field = recipient\ntext_field = message\nsender_field = "
               "from\nsender = UPENDO\nphone_format = plus"
            << QByteArray("POST") << QByteArray("/v1/send") << QByteArray("application/json")
            << QByteArray("authorization") << QByteArray("Bearer s3cret")
            << QJsonDocument(
                   QJsonObject{{"recipient", "+" + kPhone}, {"message", kText}, {"from", "UPENDO"}})
                   .toJson();
        // The form fields come in the order phone, text, sender, then the key. The comma and space
        // in the sender are escaped as %2C%20.
        QTest::newRow("form with the key in a field")
            << "body = form\nauth = field\ntoken_field = api_key\ntoken = s3cret\nphone_field = "
               "mobile\ntext_field = sms\nsender_field = sender_id\nsender = Upendo, Arusha"
            << QByteArray("POST") << QByteArray("/v1/send")
            << QByteArray("application/x-www-form-urlencoded") << QByteArray() << QByteArray()
            << "mobile=" + kPhone.toLatin1() + "&sms=" + text +
                   "&sender_id=Upendo%2C%20Arusha&api_key=s3cret";
        // The fields follow the url's own "?type=plain" and are joined with &. The key comes last,
        // as in the form row. A GET carries no content type and an empty body.
        QTest::newRow("GET with the fields in the query")
            << "method = GET\nauth = field\ntoken_field = key\ntoken = s3cret\nurl_suffix = "
               "?type=plain"
            << QByteArray("GET")
            << "/v1/send?type=plain&to=" + kPhone.toLatin1() + "&text=" + text + "&key=s3cret"
            << QByteArray() << QByteArray() << QByteArray() << QByteArray();
        // An empty auth_prefix sends the token bare. The header is looked up by its lower-case
        // name, as with content-type above.
        QTest::newRow("a key header without prefix")
            << "token = s3cret\nauth_header = X-API-Key\nauth_prefix =" << QByteArray("POST")
            << QByteArray("/v1/send") << QByteArray("application/json") << QByteArray("x-api-key")
            << QByteArray("s3cret")
            << QJsonDocument(QJsonObject{{"to", kPhone}, {"text", kText}}).toJson();
        // Basic authentication sends "user:token" in base64, here "lodge:s3cret".
        QTest::newRow("basic authentication, form")
            << "auth = basic\nuser = lodge\ntoken = s3cret\nbody = form" << QByteArray("POST")
            << QByteArray("/v1/send") << QByteArray("application/x-www-form-urlencoded")
            << QByteArray("authorization") << "Basic " + QByteArray("lodge:s3cret").toBase64()
            << "to=" + kPhone.toLatin1() + "&text=" + text;
        // With auth = none the token is not sent. The expected empty value requires the
        // authorization header to be absent, since value() of a missing key yields an empty array.
        QTest::newRow("no credential")
            << "auth = none\ntoken = s3cret" << QByteArray("POST") << QByteArray("/v1/send")
            << QByteArray("application/json") << QByteArray("authorization") << QByteArray()
            << QJsonDocument(QJsonObject{{"to", kPhone}, {"text", kText}}).toJson();
    }
    void requestShapes() {
        QFETCH(QString, ini);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, authHeader);
        QFETCH(QByteArray, authValue);
        QFETCH(QByteArray, body);
        FakeSmsProvider provider;
        // Everything after "url_suffix = " in the row is taken, or an empty string for rows
        // without it. It is appended directly to the provider's url.
        QString suffix = ini.section(QStringLiteral("url_suffix = "), 1);
        QString error;
        // The url line comes first, then the row's own lines. Any settings error fails the row
        // before anything is sent.
        HttpSmsGateway gateway(settingsFrom(
            QStringLiteral("url = %1%2\n%3").arg(provider.url(), suffix, ini), &error));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const SmsOutcome outcome = deliver(gateway);
        QVERIFY2(outcome.sent, qPrintable(outcome.problem));
        // Exactly one request: a successful send makes no second call.
        QCOMPARE(provider.requests().size(), 1);
        const FakeSmsProvider::Request r = provider.requests().first();
        QCOMPARE(r.method, method);
        QCOMPARE(r.target, target);
        QCOMPARE(r.headers.value("content-type"), contentType);
        if (!authHeader.isEmpty())
            QCOMPARE(r.headers.value(authHeader), authValue);
        // JSON bodies are compared as parsed documents, so key order and whitespace do not matter.
        // Other bodies must match byte for byte.
        if (contentType == "application/json")
            QCOMPARE(QJsonDocument::fromJson(r.body), QJsonDocument::fromJson(body));
        else
            QCOMPARE(r.body, body);
    }

    // Each row sets the fake provider's status and body and the [sms] rule. problem is a substring
    // the outcome's text must contain; an empty one matches any text.
    void successRule_data() {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("problem");
        QTest::newRow("2xx is enough by default")
            << "" << 201 << QByteArray("queued") << true << "";
        QTest::newRow("5xx") << "" << 500 << QByteArray() << false << "HTTP 500";
        // The status decides first: a 4xx fails even when the body carries the success_text.
        QTest::newRow("4xx, whatever the body says")
            << "success_text = OK" << 401 << QByteArray("OK") << false << "HTTP 401";
        QTest::newRow("2xx but the field says failed")
            << "success_field = status\nsuccess_value = ok" << 200
            << QByteArray(R"({"status":"failed"})") << false << "no /status = ok";
        QTest::newRow("2xx and the field says ok")
            << "success_field = status\nsuccess_value = ok" << 200
            << QByteArray(R"({"status":"ok"})") << true << "";
        // success_field takes a JSON pointer into arrays. success_value 0 matches the number 0 in
        // the answer, not only a string.
        QTest::newRow("a pointer into a list, a number")
            << "success_field = /messages/0/status\nsuccess_value = 0" << 200
            << QByteArray(R"({"messages":[{"status":0,"to":"255754100200"}]})") << true << "";
        // Index 1 is past the one-element list, so the pointer finds nothing and the problem names
        // the pointer.
        QTest::newRow("the pointer leads nowhere")
            << "success_field = /messages/1/status\nsuccess_value = 0" << 200
            << QByteArray(R"({"messages":[{"status":0}]})") << false << "no /messages/1/status";
        QTest::newRow("a field rule and an answer that is not JSON")
            << "success_field = status\nsuccess_value = ok" << 200 << QByteArray("OK") << false
            << "not JSON";
        // success_text is a substring test of the body. "1701|255754100200|id-77" contains it;
        // "ERR: no credit" does not.
        QTest::newRow("2xx but the text is missing")
            << "success_text = 1701" << 200 << QByteArray("ERR: no credit") << false
            << "does not contain \"1701\"";
        QTest::newRow("2xx and the text is there")
            << "success_text = 1701" << 200 << QByteArray("1701|255754100200|id-77") << true << "";
        // A 302 fails on its status. The single-request check below shows the Location target was
        // never fetched.
        QTest::newRow("a redirect is not followed")
            << "" << 302 << QByteArray() << false << "HTTP 302";
    }
    void successRule() {
        QFETCH(QString, ini);
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        QFETCH(bool, sent);
        QFETCH(QString, problem);
        FakeSmsProvider provider;
        // The lambda captures status, answer and provider by reference; all of them stay in scope
        // until the test ends.
        provider.setAnswering([&](const FakeSmsProvider::Request&) {
            FakeSmsProvider::Answer a;
            a.status = status;
            a.body = answer;
            // Only the redirect row gets a Location header, pointing back at the same fake
            // provider.
            if (status == 302)
                a.location = provider.url().toLatin1() + "/elsewhere";
            return a;
        });
        HttpSmsGateway gateway(
            settingsFrom(QStringLiteral("url = %1\ntoken = s3cret\n%2").arg(provider.url(), ini)));
        const SmsOutcome outcome = deliver(gateway);
        QCOMPARE(outcome.sent, sent);
        QVERIFY2(outcome.problem.contains(problem), qPrintable(outcome.problem));
        // Whatever the failure, the token must not appear in the problem text.
        QVERIFY(!outcome.problem.contains(QStringLiteral("s3cret")));
        QCOMPARE(provider.requests().size(), 1);
    }

    void unreachableOrSilentProvider() {
        FakeSmsProvider provider;
        provider.setAnswering([](const FakeSmsProvider::Request&) {
            // The answer comes only after 3000 ms, longer than the one-second timeout, so the
            // gateway must give up on its own and say so.
            return FakeSmsProvider::Answer{200, "{}", 3000, {}};
        });
        HttpSmsGateway silent(
            settingsFrom(QStringLiteral("url = %1?key=s3cret\ntimeout = 1").arg(provider.url())));
        SmsOutcome outcome = deliver(silent);
        QVERIFY(!outcome.sent);
        QVERIFY2(outcome.problem.contains(QStringLiteral("did not answer within 1 s")),
                 qPrintable(outcome.problem));

        // The port is saved before the provider stops, so the second gateway aims at a loopback
        // port with nothing listening on it.
        const quint16 port = provider.port();
        provider.quit();
        provider.wait();
        // The key sits in the url's query, so an error text quoting the url would expose it. The
        // checks below require that it does not.
        HttpSmsGateway closed(settingsFrom(
            QStringLiteral("method = GET\nurl = http://127.0.0.1:%1/send?key=s3cret").arg(port)));
        outcome = deliver(closed);
        QVERIFY(!outcome.sent);
        // The error's name, never Qt's text, which quotes the address (and the key in it).
        QVERIFY2(outcome.problem.contains(QStringLiteral("cannot be reached")),
                 qPrintable(outcome.problem));
        QVERIFY(!outcome.problem.contains(QStringLiteral("s3cret")));
        // "password" is checked as well because kText, the text delivered by default, contains
        // that word.
        QVERIFY(!outcome.problem.contains(QStringLiteral("password")));
    }

    // Each row gives [sms] lines for a whole server.ini and a fragment of ServerConfig::load's
    // error. An empty fragment means the file must load.
    void settingsCheckedAtStart_data() {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("error"); // empty: accepted
        QTest::newRow("the first shape") << "gateway = http\nurl = https://sms.example/send\n"
                                            "token = t"
                                         << "";
        // gateway = spool needs no url. A url given alongside spool is still checked, as the later
        // spool rows show.
        QTest::newRow("spool without provider") << "gateway = spool"
                                                << "";
        QTest::newRow("spool with a provider for the relay")
            << "gateway = spool\nurl = https://api.sms-provider.example/v1/send\nauth = field\n"
               "token = t\nbody = form\nrelay_attempts = 5\nrelay_backoff = 30"
            << "";
        QTest::newRow("http without url") << "gateway = http"
                                          << "[sms] url";
        // A plain-http url to a remote host is refused even under gateway = spool, where only the
        // relay would use it.
        QTest::newRow("plain http elsewhere, also for the relay")
            << "gateway = spool\nurl = http://sms.example/send"
            << "[sms] url";
        QTest::newRow("method") << "gateway = http\nurl = https://s.example/\nmethod = PUT"
                                << "[sms] method = PUT";
        QTest::newRow("body") << "gateway = http\nurl = https://s.example/\nbody = xml"
                              << "[sms] body = xml";
        // A GET sends its fields in the query, so a JSON body is refused with a message naming the
        // method it needs.
        QTest::newRow("GET with a JSON body")
            << "gateway = http\nurl = https://s.example/\nmethod = GET\nbody = json"
            << "[sms] body = json needs method = POST";
        QTest::newRow("auth") << "gateway = http\nurl = https://s.example/\nauth = oauth"
                              << "[sms] auth = oauth";
        QTest::newRow("key field without token")
            << "gateway = http\nurl = https://s.example/\nauth = field"
            << "[sms] token";
        QTest::newRow("basic without user")
            << "gateway = http\nurl = https://s.example/\nauth = basic\ntoken = t"
            << "[sms] user";
        QTest::newRow("header name")
            << "gateway = http\nurl = https://s.example/\ntoken = t\nauth_header = X API Key"
            << "[sms] auth_header";
        // phone_field and text_field may not be the same name; the message says so rather than
        // naming a key.
        QTest::newRow("two fields of one name")
            << "gateway = http\nurl = https://s.example/\nphone_field = to\ntext_field = to"
            << "must name different fields";
        QTest::newRow("a field rule without its value")
            << "gateway = http\nurl = https://s.example/\nsuccess_field = status"
            << "[sms] success_field and success_value";
        QTest::newRow("phone format") << "gateway = http\nurl = https://s.example/\n"
                                         "phone_format = local"
                                      << "[sms] phone_format = local";
        // The accepted range is 1 to 120 seconds, so 0 is out.
        QTest::newRow("timeout") << "gateway = http\nurl = https://s.example/\ntimeout = 0"
                                 << "[sms] timeout must be a whole number from 1 to 120";
        // The relay rows have no gateway line: the relay limits are checked on their own.
        QTest::newRow("relay attempts") << "relay_attempts = 0"
                                        << "[sms] relay_attempts must be a whole number";
        // relay_backoff_max may not be below relay_backoff; a cap of 60 under a base of 600 is
        // refused.
        QTest::newRow("back-off cap below the base")
            << "relay_backoff = 600\nrelay_backoff_max = 60"
            << "[sms] relay_backoff_max";
    }
    void settingsCheckedAtStart() {
        QFETCH(QString, lines);
        QFETCH(QString, error);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("server.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(("[sms]\n" + lines + "\n").toUtf8());
        file.close();
        QString problem;
        const auto config = ServerConfig::load(file.fileName(), &problem);
        if (error.isEmpty()) {
            QVERIFY2(config.has_value(), qPrintable(problem));
        } else {
            QVERIFY(!config.has_value());
            QVERIFY2(problem.contains(error), qPrintable(problem));
            // Every refusal must be a single line of text.
            QVERIFY(!problem.contains(u'\n'));
        }
    }

    // The provider answers 503 only for the unlucky phone. Every other request gets a default
    // Answer, which the two counted sends below show the gateway takes as sent.
    void relaySendsInOrderBacksOffAndGivesUp() {
        FakeSmsProvider provider;
        const QString unlucky = QStringLiteral("255754100999");
        provider.setAnswering([&](const FakeSmsProvider::Request& r) {
            FakeSmsProvider::Answer a;
            if (QJsonDocument::fromJson(r.body).object().value("to").toString() == unlucky)
                a.status = 503;
            return a;
        });
        QTemporaryDir dir;
        const QString spool = dir.filePath(QStringLiteral("sms"));
        // SpoolSmsGateway writes each message as a file in the spool. The three are queued in this
        // order, and the relay must keep it.
        SpoolSmsGateway writer(spool);
        const QStringList phones{QStringLiteral("255754100201"), unlucky,
                                 QStringLiteral("255754100203")};
        for (const QString& phone : phones)
            writer.send(phone, QStringLiteral("Tesmor: for %1").arg(phone),
                        [](bool ok) { QVERIFY(ok); });
        // A file that is no message of the server goes to failed/ at once.
        QFile stray(QDir(spool).filePath(QStringLiteral("00000000T000000000-stray.sms")));
        // The stray file's name ends in .sms like a spooled message, but its content is not one of
        // the server's messages. The first pass must move it to failed/ without sending it.
        QVERIFY(stray.open(QIODevice::WriteOnly));
        stray.write("hello\n");
        stray.close();

        // now is a millisecond clock handed to the relay and moved by hand, so the back-off is
        // tested without any real waiting.
        qint64 now = 1'000'000'000'000;
        SmsRelaySettings settings;
        settings.attempts = 4;
        settings.backoffSeconds = 60;
        // With a base of 60 s and a cap of 150 s, the waits double as 60, 120, then 240 cut to
        // 150. Four attempts in all means three retries.
        settings.backoffMaxSeconds = 150;
        HttpSmsGateway gateway(settingsFrom(QStringLiteral("url = %1").arg(provider.url())));
        SmsRelay relay(spool, settings, gateway, [&now] { return now; });

        // First pass: two messages are sent, the unlucky one is set to retry, and the stray one
        // fails. The provider sees three requests, in spool order.
        RelayPass pass = relay.runOnce();
        QCOMPARE(pass.sent, 2);
        QCOMPARE(pass.retrying, 1);
        QCOMPARE(pass.failed, 1);
        QStringList order;
        for (const auto& r : provider.requests())
            order << QJsonDocument::fromJson(r.body).object().value("to").toString();
        QCOMPARE(order, phones);
        // entries(false) lists what is waiting and entries(true) lists failed/. At this point the
        // stray file is the only failed entry.
        QCOMPARE(relay.entries(false).size(), 1);
        QCOMPARE(relay.entries(false).first().phone, unlucky);
        QCOMPARE(relay.entries(true).size(), 1);

        // Tried again after 60 s, then 120 s, then the cap of 150 s; the fourth try is the last.
        const QList<qint64> waits{60, 120, 150};
        for (int i = 0; i < waits.size(); ++i) {
            // One millisecond short of each wait, the message is reported as waiting and no
            // request is made; one millisecond later it is sent. For example, at i = 1 the clock
            // moves 119 999 ms, the request count stays at 4, and it reaches 5 after the next
            // pass.
            now += waits.at(i) * 1000 - 1;
            QCOMPARE(relay.runOnce().waiting, 1);
            QCOMPARE(provider.requests().size(), 3 + i);
            now += 1;
            pass = relay.runOnce();
            QCOMPARE(provider.requests().size(), 4 + i);
            // Only the fourth attempt, at i = 2, moves the message to failed/; the earlier ones
            // reschedule it.
            QCOMPARE(pass.failed, i == waits.size() - 1 ? 1 : 0);
        }
        QCOMPARE(relay.entries(false).size(), 0);
        const QList<SpoolEntry> failed = relay.entries(true);
        QCOMPARE(failed.size(), 2);
        QCOMPARE(failed.last().phone, unlucky);
        QCOMPARE(failed.last().attempts, 4);
        QVERIFY2(failed.last().problem.contains(QStringLiteral("HTTP 503")),
                 qPrintable(failed.last().problem));
        // No file whose name contains ".s" is left directly in the spool: everything was either
        // sent or moved into failed/.
        QCOMPARE(QDir(spool).entryList(QDir::Files).filter(QStringLiteral(".s")).size(), 0);
        // 0x0077 covers Qt's group and other permission flags, so failed/ must grant nothing to
        // anyone but its owner.
        QCOMPARE(QFile::permissions(relay.failedFolder()) & 0x0077, QFileDevice::Permissions());
    }
};

QTEST_MAIN(TestSmsGateway)
#include "tst_smsgateway.moc"
