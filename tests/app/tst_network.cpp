// The network service against a raw TCP stub: how each kind of answer becomes a result, which
// dialog is asked for, that the loading callback runs exactly once, and what goes on the wire.
#include "context/appcontext.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QSignalSpy>

using testsupport::StubServer;

namespace {

struct Outcome {
    bool done = false;
    int loadingCalls = 0;
    bool loadingBeforeHandler = false;
    NetworkResult result;
};

} // namespace

class NetworkTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    StubServer* m_stub = nullptr;
    AppContext* m_app = nullptr;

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
        if (body)
            network->postNetworkData(QStringLiteral("test/path"), *body, context ? context : &guard,
                                     loading, handler);
        else
            network->getNetworkData(QStringLiteral("test/path"), context ? context : &guard,
                                    loading, handler);
        QElapsedTimer clock;
        clock.start();
        while (!(outcome->done || network->pending() == 0) && clock.elapsed() < 10000)
            QTest::qWait(10);
        QCoreApplication::processEvents();
        return *outcome;
    }

private Q_SLOTS:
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
        const QJsonValue expected =
            QJsonDocument::fromJson("{\"v\":" + dataJson.toUtf8() + "}").object().value("v");
        QCOMPARE(outcome.result.data, expected);
        if (alertKind.isEmpty()) {
            QCOMPARE(alerts.count(), 0);
        } else {
            QCOMPARE(alerts.count(), 1);
            QCOMPARE(alerts.at(0).at(0).toString(), alertKind);
            QCOMPARE(alerts.at(0).at(1).toString(), alertKind == QLatin1String("failed")
                                                        ? QStringLiteral("The Request Failed")
                                                        : QStringLiteral("An error occurred"));
            QCOMPARE(alerts.at(0).at(2).toString(), alertMessage);
        }
    }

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

    void incompleteAnswers_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("dropped connection") << int(StubServer::Mode::Drop);
        QTest::newRow("no answer before the time-out") << int(StubServer::Mode::Silent);
    }
    void incompleteAnswers() {
        QFETCH(int, mode);
        m_stub->setMode(StubServer::Mode(mode));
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
        const QString closed = m_stub->address();
        delete m_stub;
        m_stub = nullptr;
        m_app->settings()->setServerAddress(closed);
        const Outcome outcome = run();
        QCOMPARE(outcome.loadingCalls, 1);
        QVERIFY(outcome.result.isFailed());
    }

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

    void sessionToken() {
        m_stub->answerHttp(200, "application/json", R"({"status":"success","data":{}})");
        run();
        QCOMPARE(m_stub->lastHeader("authorization"), QByteArray());
        m_app->store()->setLocalData("employee", {{"id", 3}, {"token", "tok-123"}});
        run();
        QCOMPARE(m_stub->lastHeader("authorization"), "Bearer tok-123");
        QVERIFY(m_stub->lastRequest().startsWith("GET /app/facility/api/v1/test/path HTTP/1.1"));
    }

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
        m_app->settings()->setServerAddress(QStringLiteral("http://192.0.2.10:8080"));
        m_app->store()->setLocalData("employee", {{"token", "tok-123"}});
        QSignalSpy alerts(m_app->network(), &Network::alertRequested);
        const Outcome outcome = run();
        QCOMPARE(outcome.loadingCalls, 1);
        QVERIFY(outcome.result.isFailed());
        QCOMPARE(alerts.count(), 1);
    }
};

TESMOR_TEST_MAIN(NetworkTest)
#include "tst_network.moc"
