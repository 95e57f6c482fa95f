// The HTTP surface of the real server: malformed requests, limits, public files, graceful stop
// and restart.

#include "serverprocess.h"

#include <QJsonDocument>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>

namespace {

struct RawAnswer {
    int status = 0;
    QByteArray headers;
    QJsonObject envelope;
};

/// Sends raw bytes and reads one answer (or up to the connection's end).
RawAnswer rawRequest(const QString& base, const QByteArray& bytes) {
    const QUrl url(base);
    QTcpSocket socket;
    socket.connectToHost(url.host(), quint16(url.port()));
    RawAnswer answer;
    if (!socket.waitForConnected(5000))
        return answer;
    socket.write(bytes);
    QByteArray got;
    qint64 expected = -1;
    while (socket.waitForReadyRead(5000) || socket.bytesAvailable() > 0) {
        got += socket.readAll();
        const qsizetype end = got.indexOf("\r\n\r\n");
        if (end >= 0 && expected < 0) {
            answer.headers = got.left(end);
            for (const QByteArray& line : answer.headers.split('\n')) {
                if (line.toLower().startsWith("content-length:"))
                    expected = end + 4 + line.mid(15).trimmed().toLongLong();
            }
        }
        if (expected >= 0 && got.size() >= expected)
            break;
    }
    const QList<QByteArray> status = got.left(got.indexOf("\r\n")).split(' ');
    if (status.size() >= 2)
        answer.status = status[1].toInt();
    answer.envelope = QJsonDocument::fromJson(got.mid(got.indexOf("\r\n\r\n") + 4)).object();
    return answer;
}

QByteArray post(const QByteArray& path, const QByteArray& body, const QByteArray& extra = {}) {
    return "POST " + path +
           " HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n" + extra +
           "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

} // namespace

class HttpSurface : public QObject {
    Q_OBJECT
    ServerProcess server;

    bool stillServes() {
        return server
                   .post(QStringLiteral("authentication/reset"), {{"phoneNumber", "255700000009"}})
                   .status > 0;
    }

private Q_SLOTS:
    void initTestCase() {
        TESMOR_REQUIRE_TEST_ENGINE();
        QVERIFY2(server.prepare(), server.log().constData());
        QVERIFY2(server.start(), server.log().constData());
    }

    void malformedRequestsGetAFailedEnvelope_data() {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("status");
        const QByteArray api = "/app/facility/api/v1/";
        QTest::newRow("unknown path")
            << QByteArray("GET " + api + "no/such/thing HTTP/1.1\r\nHost: x\r\n\r\n") << 404;
        QTest::newRow("outside the api")
            << QByteArray("GET /index.php HTTP/1.1\r\nHost: x\r\n\r\n") << 404;
        QTest::newRow("GET on a POST endpoint")
            << QByteArray("GET " + api + "authentication/login HTTP/1.1\r\nHost: x\r\n\r\n") << 405;
        QTest::newRow("DELETE on a GET endpoint")
            << QByteArray("DELETE " + api + "authentication/check/1 HTTP/1.1\r\nHost: x\r\n\r\n")
            << 405;
        QTest::newRow("check without an id")
            << QByteArray("GET " + api + "authentication/check/ HTTP/1.1\r\nHost: x\r\n\r\n")
            << 404;
        QTest::newRow("json body")
            << QByteArray("POST " + api +
                          "authentication/login HTTP/1.1\r\nHost: x\r\nContent-Type: "
                          "application/json\r\nContent-Length: 2\r\n\r\n{}")
            << 415;
        QTest::newRow("not utf-8")
            << post(api + "authentication/login", "phoneNumber=%FF%FE&password=x") << 400;
        QTest::newRow("empty body") << post(api + "authentication/login", "") << 400;
        QTest::newRow("only separators") << post(api + "authentication/login", "&&&==&") << 400;
        QTest::newRow("missing password")
            << post(api + "authentication/login", "phoneNumber=255754100200") << 400;
        QTest::newRow("reset without phone")
            << post(api + "authentication/reset", "phone=255754100200") << 400;
        QTest::newRow("bookings without token")
            << post(api + "reports/get/bookings", "facility_id=1&date=Today") << 401;
        QTest::newRow("malformed bearer")
            << post(api + "reports/get/bookings", "facility_id=1&date=Today",
                    "Authorization: Basic abc\r\n")
            << 401;
        QTest::newRow("token with odd bytes")
            << post(api + "reports/get/bookings", "facility_id=1",
                    "Authorization: Bearer \xff\xfe'; DROP TABLE sessions;--\r\n")
            << 401;
    }
    void malformedRequestsGetAFailedEnvelope() {
        QFETCH(QByteArray, request);
        QFETCH(int, status);
        const RawAnswer answer = rawRequest(server.base(), request);
        QCOMPARE(answer.status, status);
        QCOMPARE(answer.envelope.value("status").toString(), QStringLiteral("failed"));
        QVERIFY(!answer.envelope.value("message").toString().isEmpty());
        QVERIFY(answer.headers.toLower().contains("content-type: application/json; charset=utf-8"));
        QVERIFY(stillServes());
    }

    void wrongMethodNamesTheRightOne() {
        const RawAnswer answer =
            rawRequest(server.base(),
                       "GET /app/facility/api/v1/authentication/login HTTP/1.1\r\nHost: x\r\n\r\n");
        QVERIFY(answer.headers.contains("Allow: POST"));
    }

    void bodiesOverOneMebibyteAreRefused_data() {
        QTest::addColumn<qint64>("size");
        QTest::newRow("just over") << qint64(1024 * 1024 + 1);
        QTest::newRow("far over") << qint64(8 * 1024 * 1024);
    }
    void bodiesOverOneMebibyteAreRefused() {
        QFETCH(qint64, size);
        const QByteArray body = "phoneNumber=255754100200&password=" + QByteArray(size, 'a');
        const RawAnswer answer =
            rawRequest(server.base(), post("/app/facility/api/v1/authentication/login", body));
        QCOMPARE(answer.status, 413);
        QCOMPARE(answer.envelope.value("status").toString(), QStringLiteral("failed"));
        QVERIFY(stillServes());
    }

    void garbageDoesNotStopTheServer_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not http") << QByteArray("\x16\x03\x01\x02\x00hello\r\n\r\n");
        QTest::newRow("no request line") << QByteArray("\r\n\r\n\r\n");
        QTest::newRow("lying content length")
            << QByteArray("POST /app/facility/api/v1/authentication/login "
                          "HTTP/1.1\r\nContent-Length: 100\r\n\r\nabc");
        QTest::newRow("negative content length")
            << QByteArray("POST /x HTTP/1.1\r\nContent-Length: -5\r\n\r\n");
    }
    void garbageDoesNotStopTheServer() {
        QFETCH(QByteArray, bytes);
        rawRequest(server.base(), bytes);
        QVERIFY(stillServes());
    }

    void imagesStayInsideTheirFolder_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::newRow("a demo picture") << "/public/images/demo-rate-1-1-small.jpg" << 200;
        QTest::newRow("encoded parent") << "/public/images/..%2Fserver.ini" << 404;
        QTest::newRow("double encoded") << "/public/images/%252e%252e%252fserver.ini" << 404;
        QTest::newRow("parent segments") << "/public/images/../../server.ini" << 404;
        QTest::newRow("database by name") << "/public/images/..%2Fdata%2Ftesmor.sqlite" << 404;
        QTest::newRow("not a picture") << "/public/images/notes.txt" << 404;
        QTest::newRow("missing") << "/public/images/nothing.jpg" << 404;
    }
    void imagesStayInsideTheirFolder() {
        QFETCH(QString, path);
        QFETCH(int, status);
        // Raw, so that no client tidies the path first.
        const RawAnswer answer =
            rawRequest(server.base(), "GET " + path.toLatin1() + " HTTP/1.1\r\nHost: x\r\n\r\n");
        QCOMPARE(answer.status, status);
        if (status == 200) {
            QVERIFY(answer.headers.contains("Content-Type: image/jpeg"));
            QVERIFY(answer.headers.contains("Cache-Control: public"));
        }
    }

    void avatarIsAPngOfTheRequestedSize() {
        const HttpResult r = server.getUrl(
            server.base() +
            "/api/?name=Neema+Kisanga&background=random&size=512&font-size=0.5&length=1&bold=true");
        QCOMPARE(r.status, 200);
        QCOMPARE(r.contentType, QByteArray("image/png"));
        QImage image;
        QVERIFY(image.loadFromData(r.body, "PNG"));
        QCOMPARE(image.size(), QSize(512, 512));
        // Absurd sizes are clamped, not honoured.
        const HttpResult huge = server.getUrl(server.base() + "/api/?name=A&size=999999");
        QVERIFY(image.loadFromData(huge.body, "PNG"));
        QVERIFY(image.width() <= 1024);
    }

    void restartKeepsTheData() {
        QJsonObject record;
        const QString token = server.signIn(QString::fromLatin1(ServerProcess::kOwnerPhone),
                                            QString::fromLatin1(ServerProcess::kPassword), &record);
        QVERIFY(!token.isEmpty());
        const int bookings = server.scalar(QStringLiteral("SELECT COUNT(*) FROM bookings")).toInt();
        QCOMPARE(server.stop(), 0);
        // Seeding again does not duplicate anything.
        QCOMPARE(server.run({QStringLiteral("seed-demo")}), 0);
        QCOMPARE(server.scalar(QStringLiteral("SELECT COUNT(*) FROM facilities")).toInt(), 1);
        QCOMPARE(server.scalar(QStringLiteral("SELECT COUNT(*) FROM bookings")).toInt(), bookings);
        QVERIFY(server.start());
        const HttpResult check = server.get(
            QStringLiteral("authentication/check/%1").arg(record.value("id").toInteger()), token);
        QVERIFY(check.isSuccess());
        QCOMPARE(check.data().toObject(), record);
    }

    void commandLineFailuresAreOneLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no command") << QStringList{};
        QTest::newRow("unknown command") << QStringList{"explode"};
        QTest::newRow("missing config") << QStringList{"--config", "/nonexistent/x.ini", "serve"};
        QTest::newRow("facility without phone")
            << QStringList{"create-facility", "--name", "X", "--type", "Hotel", "--owner-name", "Y",
                           "--owner-email",   "y@x.tz"};
        QTest::newRow("facility with a bad phone") << QStringList{"create-facility",
                                                                  "--name",
                                                                  "X",
                                                                  "--type",
                                                                  "Hotel",
                                                                  "--owner-name",
                                                                  "Y",
                                                                  "--owner-phone",
                                                                  "0754",
                                                                  "--owner-email",
                                                                  "y@x.tz"};
        QTest::newRow("facility with a taken phone")
            << QStringList{"create-facility", "--name",        "X",     "--type",
                           "Hotel",           "--owner-name",  "Y",     "--owner-phone",
                           "255754100211",    "--owner-email", "y@x.tz"};
    }
    void commandLineFailuresAreOneLine() {
        QFETCH(QStringList, arguments);
        QByteArray out, err;
        QProcess p;
        QStringList args = arguments;
        if (!args.contains(QStringLiteral("--config")) && !args.isEmpty())
            args = QStringList{QStringLiteral("--config"), server.configFile()} + args;
        p.start(QStringLiteral(TESMOR_SERVER_BINARY), args);
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QVERIFY(p.exitCode() != 0);
        const QList<QByteArray> lines = p.readAllStandardError().trimmed().split('\n');
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().startsWith("tesmor-server: "));
    }

    void portInUseIsReported() {
        const QUrl url(server.base());
        ServerProcess second;
        QVERIFY(second.prepare());
        QFile ini(second.configFile());
        QVERIFY(ini.open(QIODevice::ReadWrite));
        const QByteArray text =
            ini.readAll().replace("127.0.0.1:0", "127.0.0.1:" + QByteArray::number(url.port()));
        ini.resize(0);
        ini.write(text);
        ini.close();
        QVERIFY(!second.start());
        QVERIFY(second.log().contains("Cannot listen"));
    }

    void refusesToListenBeyondLoopbackWithoutTls() {
        ServerProcess open;
        QVERIFY(open.prepare());
        QFile ini(open.configFile());
        QVERIFY(ini.open(QIODevice::ReadWrite));
        QByteArray text = ini.readAll().replace("127.0.0.1:0", "0.0.0.0:0");
        ini.resize(0);
        ini.write(text);
        ini.close();
        QByteArray err;
        QVERIFY(open.run({QStringLiteral("serve")}, nullptr, &err) != 0);
        QVERIFY(err.contains("without TLS"));
    }
};

QTEST_MAIN(HttpSurface)
#include "tst_httpsurface.moc"
