// The network service against a raw TCP stub: how each kind of answer becomes a result, which
// dialog is asked for, that the loading callback runs exactly once, what goes on the wire, and
// that a session the server refuses ends with one dialog; against the real server over TLS,
// that a certificate this computer does not trust is named as the cause. The settings files:
// the computer's below the user's.
#include "context/appcontext.h"
#include "testmain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>

using testsupport::StubServer;

namespace {

// One request's callbacks, recorded. done is set by the handler, loadingCalls counts calls to the
// loading callback, and loadingBeforeHandler is true only when exactly one loading call came
// before the handler.
struct Outcome {
    bool done = false;
    int loadingCalls = 0;
    bool loadingBeforeHandler = false;
    NetworkResult result;
};

} // namespace

// Cases for the network service. Each case gets a fresh stub and context from init, and both are
// deleted in cleanup.
class NetworkTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Set to null by unreachableServer after deleting it early, so that cleanup's delete does
    // nothing.
    StubServer* m_stub = nullptr;
    AppContext* m_app = nullptr;

    // The Outcome is shared so the callbacks stored by the network keep it alive whatever happens
    // to this frame. `guard` stands in as the context when none is given, and it lives until run
    // returns.
    Outcome run(const FormBody* body = nullptr, QObject* context = nullptr) {
        auto outcome = std::make_shared<Outcome>();
        QObject guard;
        auto loading = [outcome] {
            ++outcome->loadingCalls;
        };
        auto handler = [outcome](const NetworkResult& result) {
            outcome->loadingBeforeHandler = outcome->loadingCalls == 1;
            outcome->result = result;
            outcome->done = true;
        };
        Network* network = m_app->network();
        // A body selects POST, and no body selects GET. Both go to the same "test/path".
        if (body)
            network->postNetworkData(QStringLiteral("test/path"), *body, context ? context : &guard,
                                     loading, handler);
        else
            network->getNetworkData(QStringLiteral("test/path"), context ? context : &guard,
                                    loading, handler);
        QElapsedTimer clock;
        clock.start();
        // The loop also stops when nothing is pending, which covers requests whose handler never
        // runs. The 10000 ms cap keeps a hung case from blocking forever.
        while (!(outcome->done || network->pending() == 0) && clock.elapsed() < 10000)
            QTest::qWait(10);
        // One more pass of the event loop lets work queued by the finishing request run before the
        // Outcome is copied.
        QCoreApplication::processEvents();
        return *outcome;
    }

private Q_SLOTS:
    // The support address is part of the connection-failure text. incompleteAnswers checks that
    // the message ends with it in quotes.
    void init() {
        m_stub = new StubServer(this);
        auto* settings = new Settings;
        settings->setServerAddress(m_stub->address());
        settings->setSupportEmail(QStringLiteral("help@example.org"));
        m_app = new AppContext(settings, new LocalStore(m_dir.filePath(QStringLiteral("s.json"))),
                               this);
    }
    void cleanup() {
        delete m_app;
        delete m_stub;
    }

    // The enum kind is stored as an int in the data table. dataJson is the expected data as JSON
    // text: "null" for failures and "{}" for refusals. An empty alertKind means no dialog is
    // expected; otherwise it is "failed" or "error".
    void answers_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("dataJson");
        QTest::addColumn<QString>("alertKind");
        QTest::addColumn<QString>("alertMessage");

        const QString failure =
            Network::connectionFailureMessage(QStringLiteral("help@example.org"));
        const QByteArray json = "application/json; charset=utf-8";
        const int data = int(NetworkResult::Kind::Data);
        const int refused = int(NetworkResult::Kind::Refused);
        const int failed = int(NetworkResult::Kind::Failed);

        // The body's status decides, not the HTTP status: 500 with "success" is Data, and 404 or
        // 401 with "failed" is Refused. A success without "data" is Failed with no dialog, and a
        // non-text message such as 42 is shown as "42".
        QTest::newRow("success object")
            << 200 << json << QByteArray(R"({"status":"success","message":"ok","data":{"id":7}})")
            << data << R"({"id":7})"
            << ""
            << "";
        QTest::newRow("success empty list")
            << 200 << json << QByteArray(R"({"status":"success","message":"","data":[]})") << data
            << "[]"
            << ""
            << "";
        QTest::newRow("refused")
            << 200 << json
            << QByteArray(R"({"status":"failed","message":"Wrong password.","data":[]})") << refused
            << "{}"
            << "failed"
            << "Wrong password.";
        QTest::newRow("HTTP 500 with success")
            << 500 << json << QByteArray(R"({"status":"success","message":"","data":{"a":1}})")
            << data << R"({"a":1})"
            << ""
            << "";
        QTest::newRow("HTTP 404 with refusal")
            << 404 << json << QByteArray(R"({"status":"failed","message":"No such record."})")
            << refused << "{}"
            << "failed"
            << "No such record.";
        QTest::newRow("HTTP 401 with refusal")
            << 401 << json << QByteArray(R"({"status":"failed","message":"Sign in again."})")
            << refused << "{}"
            << "failed"
            << "Sign in again.";
        QTest::newRow("not JSON") << 200 << QByteArray("text/html")
                                  << QByteArray("<html>Bad gateway</html>") << failed << "null"
                                  << "error" << failure;
        QTest::newRow("JSON but not an object")
            << 200 << json << QByteArray(R"([1,2])") << failed << "null"
            << "error" << failure;
        QTest::newRow("empty body") << 200 << json << QByteArray() << failed << "null"
                                    << "error" << failure;
        QTest::newRow("success without data")
            << 200 << json << QByteArray(R"({"status":"success","message":"x"})") << failed
            << "null"
            << ""
            << "";
        QTest::newRow("message not a text")
            << 200 << json << QByteArray(R"({"status":"failed","message":42})") << refused << "{}"
            << "failed"
            << "42";
    }
    void answers() {
        QFETCH(int, status);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(int, kind);
        QFETCH(QString, dataJson);
        QFETCH(QString, alertKind);
        QFETCH(QString, alertMessage);

        m_stub->answerHttp(status, contentType, body);
        QSignalSpy alerts(m_app->network(), &Network::alertRequested);
        const Outcome outcome = run();
        QVERIFY(outcome.done);
        QCOMPARE(outcome.loadingCalls, 1);
        QVERIFY(outcome.loadingBeforeHandler);
        QCOMPARE(int(outcome.result.kind), kind);
        // Wrapping the text as {"v": ...} lets any JSON value parse as a member, including null
        // and arrays. For example "null" becomes a null QJsonValue, and that is compared with the
        // result's data.
        const QJsonValue expected =
            QJsonDocument::fromJson("{\"v\":" + dataJson.toUtf8() + "}").object().value("v");
        QCOMPARE(outcome.result.data, expected);
        if (alertKind.isEmpty()) {
            QCOMPARE(alerts.count(), 0);
        } else {
            QCOMPARE(alerts.count(), 1);
            QCOMPARE(alerts.at(0).at(0).toString(), alertKind);
            // The dialog title follows the kind: "The Request Failed" for a refusal and "An error
            // occurred" for a failure.
            QCOMPARE(alerts.at(0).at(1).toString(), alertKind == QLatin1String("failed")
                                                        ? QStringLiteral("The Request Failed")
                                                        : QStringLiteral("An error occurred"));
            QCOMPARE(alerts.at(0).at(2).toString(), alertMessage);
        }
    }

    // Byte 0xEB is ë in Latin-1. The UTF-8 body holds ë as two bytes, and reading those as Latin-1
    // gives "Ã«". Latin-1 is used when no charset is named, when there is no content type, or when
    // the charset is unknown.
    void charsets_data() {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("name");
        const QByteArray utf8Body = QByteArray(R"({"status":"success","data":{"name":"Zoë"}})");
        // Built from plain literals: moc counts braces inside raw strings.
        const QByteArray latin1Body = "{\"status\":\"success\",\"data\":{\"name\":\"Zo\xEB"
                                      "\"}}";
        QTest::newRow("UTF-8 named") << QByteArray("application/json; charset=utf-8") << utf8Body
                                     << QString::fromUtf8("Zoë");
        QTest::newRow("quoted charset") << QByteArray("application/json; charset=\"UTF-8\"")
                                        << utf8Body << QString::fromUtf8("Zoë");
        QTest::newRow("UTF-8 without charset reads as Latin-1")
            << QByteArray("application/json") << utf8Body << QString::fromUtf8("ZoÃ«");
        QTest::newRow("no content type reads as Latin-1")
            << QByteArray() << utf8Body << QString::fromUtf8("ZoÃ«");
        QTest::newRow("Latin-1 named") << QByteArray("application/json; charset=iso-8859-1")
                                       << latin1Body << QString::fromUtf8("Zoë");
        QTest::newRow("unknown charset reads as Latin-1")
            << QByteArray("application/json; charset=x-made-up") << latin1Body
            << QString::fromUtf8("Zoë");
    }
    void charsets() {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QString, name);
        m_stub->answerHttp(200, contentType, body);
        const Outcome outcome = run();
        QVERIFY(outcome.result.isData());
        QCOMPARE(outcome.result.object().value("name").toString(), name);
    }

    // Drop closes the connection without an answer, and Silent never answers. The mode is stored
    // as an int in the table.
    void incompleteAnswers_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("dropped connection") << int(StubServer::Mode::Drop);
        QTest::newRow("no answer before the time-out") << int(StubServer::Mode::Silent);
    }
    void incompleteAnswers() {
        QFETCH(int, mode);
        m_stub->setMode(StubServer::Mode(mode));
        // The 300 ms time-out keeps the Silent row short. Both rows must end as one failure with
        // one error dialog and leave nothing pending.
        m_app->network()->setTimeout(300);
        QSignalSpy alerts(m_app->network(), &Network::alertRequested);
        const Outcome outcome = run();
        QVERIFY(outcome.done);
        QCOMPARE(outcome.loadingCalls, 1);
        QVERIFY(outcome.result.isFailed());
        QCOMPARE(alerts.count(), 1);
        QCOMPARE(alerts.at(0).at(1).toString(), "An error occurred");
        QVERIFY(alerts.at(0).at(2).toString().endsWith("'help@example.org'"));
        QCOMPARE(m_app->network()->pending(), 0);
    }

    void unreachableServer() {
        // The stub's address is taken before the stub is deleted, so the request goes to a port
        // that no longer listens. Loading must still run once.
        const QString closed = m_stub->address();
        delete m_stub;
        m_stub = nullptr;
        m_app->settings()->setServerAddress(closed);
        const Outcome outcome = run();
        QCOMPARE(outcome.loadingCalls, 1);
        QVERIFY(outcome.result.isFailed());
    }

    // The fields go out in the order given. A space becomes "+", and "&", "=" and "+" are escaped
    // as %26, %3D and %2B. Non-ASCII text is percent-encoded UTF-8, so ë becomes %C3%AB, and an
    // empty value still sends "empty=".
    void formBodyOnTheWire() {
        m_stub->answerHttp(200, "application/json", R"({"status":"success","data":{}})");
        const FormBody body{
            {"zeta", "a b&c=d+e"}, {"alpha", QString::fromUtf8("Zoë/ü?")}, {"empty", ""}};
        const Outcome outcome = run(&body);
        QVERIFY(outcome.done);
        QCOMPARE(m_stub->lastBody(), "zeta=a+b%26c%3Dd%2Be&alpha=Zo%C3%AB%2F%C3%BC%3F&empty=");
        QVERIFY(m_stub->lastHeader("content-type").startsWith("application/x-www-form-urlencoded"));
        QVERIFY(m_stub->lastRequest().startsWith("POST /app/facility/api/v1/test/path HTTP/1.1"));
    }

    // With no employee stored, no authorization header is sent. After the token is stored, the
    // next request carries "Bearer tok-123", so the token is read when each request is made.
    void sessionToken() {
        m_stub->answerHttp(200, "application/json", R"({"status":"success","data":{}})");
        run();
        QCOMPARE(m_stub->lastHeader("authorization"), QByteArray());
        m_app->store()->setLocalData("employee", {{"id", 3}, {"token", "tok-123"}});
        run();
        QCOMPARE(m_stub->lastHeader("authorization"), "Bearer tok-123");
        QVERIFY(m_stub->lastRequest().startsWith("GET /app/facility/api/v1/test/path HTTP/1.1"));
    }

    // The screen is deleted before the answer arrives. Neither the loading callback nor the
    // handler may run, and the request must still leave the pending count.
    void closedScreenGetsNoCallback() {
        m_stub->answerHttp(200, "application/json", R"({"status":"success","data":{}})");
        int calls = 0;
        auto* screen = new QObject;
        m_app->network()->getNetworkData(
            "test/path", screen, [&calls] { ++calls; },
            [&calls](const NetworkResult&) { ++calls; });
        delete screen;
        QTRY_COMPARE(m_app->network()->pending(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(calls, 0);
    }

    void plainHttpToAnotherMachineIsNotSent() {
        // A plain-http address on another machine, with a token stored: the request fails at once
        // with one dialog, and loading still runs exactly once.
        m_app->settings()->setServerAddress(QStringLiteral("http://192.0.2.10:8080"));
        m_app->store()->setLocalData("employee", {{"token", "tok-123"}});
        QSignalSpy alerts(m_app->network(), &Network::alertRequested);
        const Outcome outcome = run();
        QCOMPARE(outcome.loadingCalls, 1);
        QVERIFY(outcome.result.isFailed());
        QCOMPARE(alerts.count(), 1);
    }
    // --- A session the server no longer knows ---

    void sessionRefusedByTheServer_data() {
        // An empty token means no employee is stored. The sign-in path answers 401 on its own, so
        // its refusals must not end a session.
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("ends");
        // Three requests out at once, as a page sends them; all refused with 401.
        QTest::newRow("signed in: one dialog, back to the start") << "tok-old"
                                                                  << "test/path" << true;
        QTest::newRow("no session sent: every refusal shown") << ""
                                                              << "test/path" << false;
        QTest::newRow("the sign-in says it itself") << "tok-old"
                                                    << "authentication/login" << false;
    }
    // Three requests go out before any answer arrives. When a session ends there must be one
    // dialog, one sessionEnded, a cleared employee and a single trip to "SplashScreen". Otherwise
    // every refusal shows its dialog and a stored token is kept.
    void sessionRefusedByTheServer() {
        QFETCH(QString, token);
        QFETCH(QString, path);
        QFETCH(bool, ends);
        if (!token.isEmpty())
            m_app->store()->setLocalData("employee", {{"token", token}, {"name", "Asha"}});
        m_stub->answerHttp(
            401, "application/json",
            R"({"status":"failed","message":"Your session is not valid any more. Please sign in again."})");
        QSignalSpy alerts(m_app->network(), &Network::alertRequested);
        QSignalSpy ended(m_app->network(), &Network::sessionEnded);
        QSignalSpy navigation(m_app->navigator(), &Navigator::replaceAllRequested);
        QObject screen;
        int answered = 0;
        for (int i = 0; i < 3; ++i)
            m_app->network()->getNetworkData(path, &screen, {},
                                             [&answered](const NetworkResult&) { ++answered; });
        QTRY_COMPARE(answered, 3);
        QCOMPARE(alerts.count(), ends ? 1 : 3);
        QCOMPARE(alerts.first().at(2).toString(),
                 "Your session is not valid any more. Please sign in again.");
        QCOMPARE(ended.count(), ends ? 1 : 0);
        if (ends) {
            QVERIFY(m_app->store()->getLocalData("employee").isEmpty());
            QCOMPARE(navigation.count(), 1);
            QCOMPARE(navigation.first().first().toString(), "SplashScreen");
        } else if (!token.isEmpty()) {
            QCOMPARE(m_app->store()->getLocalData("employee").value("token").toString(), token);
        }
    }

    // --- A certificate this computer does not trust ---

    void untrustedCertificateIsNamed() {
        // The certificate and key are made in a temporary folder; if that fails, `said` holds the
        // reason shown by QFAIL.
        QTemporaryDir folder;
        QByteArray said;
        if (!testsupport::makeCertificate(folder.path(), QStringLiteral("rsa"), &said))
            QFAIL(said.constData());
        const QString config = folder.filePath(QStringLiteral("server.ini"));
        QFile ini(config);
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // Port 0 lets the server pick a free port. startServing reports the address it chose, or
        // an error text if it could not start.
        ini.write("[server]\nlisten = 127.0.0.1:0\ndatabase = sqlite:tesmor.sqlite\n"
                  "images = images\n[tls]\ncert = server.crt\nkey = server.key\n");
        ini.close();
        QProcess server;
        QString error;
        const QString address = testsupport::startServing(server, config, {}, &error);
        QVERIFY2(address.startsWith("https://"), qPrintable(error));
        m_app->settings()->setServerAddress(address);
        QSignalSpy alerts(m_app->network(), &Network::alertRequested);
        const Outcome outcome = run();
        QVERIFY(outcome.result.isFailed());
        // The failure must name the host and say that the certificate is not trusted. Either
        // spelling of "self signed" is accepted inside the brackets.
        QVERIFY2(outcome.result.message.startsWith(
                     "Tesmor did not connect to 127.0.0.1: this computer does not trust the "
                     "server's certificate ("),
                 qPrintable(outcome.result.message));
        QVERIFY(outcome.result.message.contains("self signed", Qt::CaseInsensitive) ||
                outcome.result.message.contains("self-signed", Qt::CaseInsensitive));
        QCOMPARE(alerts.count(), 1);
        QCOMPARE(alerts.first().at(0).toString(), "error");
        QCOMPARE(alerts.first().at(2).toString(), outcome.result.message);
        // The server is stopped so it does not outlive the case.
        server.terminate();
        server.waitForFinished(5000);
    }

    // --- The settings files ---

    void computerSettingsUnderTheUsers() {
        // The computer file is the last of the system paths and must lie outside the user's XDG
        // config folder.
        const QStringList system = Settings::systemConfigPaths();
        QVERIFY(!system.isEmpty());
        const QString computerFile = system.last();
        QVERIFY(computerFile.endsWith("/Tesmor/tesmor-manager.conf"));
        QVERIFY(!computerFile.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
        QVERIFY(QDir().mkpath(QFileInfo(computerFile).path()));
        QVERIFY(QDir().mkpath(QFileInfo(Settings::userConfigPath()).path()));
        const auto write = [](const QString& path, const QByteArray& text) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
        };
        // The trailing slash in the address is dropped when it is read back.
        write(computerFile, "[server]\naddress = https://lodge.lan:8443/\n"
                            "[support]\nemail = desk@lodge.example\n");
        Settings settings;
        settings.loadInstalledFiles();
        QCOMPARE(settings.serverAddress(), "https://lodge.lan:8443");
        QCOMPARE(settings.supportEmail(), "desk@lodge.example");
        // The user's own file wins where it says something.
        write(Settings::userConfigPath(), "[server]\naddress = https://192.0.2.7:8443\n");
        Settings mine;
        mine.loadInstalledFiles();
        QCOMPARE(mine.serverAddress(), "https://192.0.2.7:8443");
        QCOMPARE(mine.supportEmail(), "desk@lodge.example");
        // Both files are removed so other cases read no settings from them.
        QFile::remove(computerFile);
        QFile::remove(Settings::userConfigPath());
    }
};

TESMOR_TEST_MAIN(NetworkTest)
#include "tst_network.moc"
