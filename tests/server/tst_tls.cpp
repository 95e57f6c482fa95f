// Serving over TLS, as every deployment beyond loopback does: a certificate made here with the
// openssl program, the real server serving with it, and clients that trust that certificate alone.
#include "serverprocess.h"
#include "testsupport.h"

#include <QFile>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Takes the first certificate in folder/server.crt. If the file is missing or holds no
// certificate, it returns a null QSslCertificate instead, so callers check isNull().
QSslCertificate certificateIn(const QString& folder) {
    const auto found = QSslCertificate::fromPath(folder + QStringLiteral("/server.crt"));
    return found.isEmpty() ? QSslCertificate() : found.first();
}

// Names the certificate and key files by bare file name only. Tests add the server section after
// this text or append it to a prepared config.
const QString kTlsLines = QStringLiteral("[tls]\ncert = server.crt\nkey = server.key\n");

/// An HTTPS exchange of a client that trusts `certificate` alone.
struct SecureAnswer {
    // Holds the status, the raw body and the parsed JSON envelope. The status is 0 and the
    // envelope is empty when no HTTP answer arrived.
    HttpResult result;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    // Collects every error the sslErrors signal reported. It stays empty when the server's
    // certificate verified against the single trusted one.
    QList<QSslError> sslErrors;
    // The certificate the server presented, compared against the trusted one to prove which
    // certificate was served.
    QSslCertificate peer;
    // Stays UnknownProtocol unless a session was negotiated.
    QSsl::SslProtocol protocol = QSsl::UnknownProtocol;
};

// Sends a GET when form is null and a url-encoded POST otherwise, adding a Bearer header only for
// a non-empty token. It waits up to 30 seconds for the reply to finish, then copies everything
// needed out of the reply before deleting it.
SecureAnswer secureExchange(const QSslCertificate& certificate, const QString& url,
                            const QByteArray& form = QByteArray(),
                            const QString& token = QString()) {
    QNetworkAccessManager network;
    QNetworkRequest request{QUrl(url)};
    // Replacing the CA list drops the system roots, so only `certificate` can vouch for the
    // server. VerifyPeer turns any mismatch into a failed handshake.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates({certificate});
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(tls);
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    QNetworkReply* reply = nullptr;
    // The test is isNull, not isEmpty: the default QByteArray() sends a GET, while an empty but
    // non-null array would still be posted.
    if (form.isNull()) {
        reply = network.get(request);
    } else {
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        reply = network.post(request, form);
    }
    SecureAnswer answer;
    // The handler records the errors but never calls ignoreSslErrors, so a verification failure
    // ends the handshake. The reply is the context object, so the connection goes away with it.
    QObject::connect(reply, &QNetworkReply::sslErrors, reply,
                     [&answer](const QList<QSslError>& errors) { answer.sslErrors += errors; });
    // The spy is created before isFinished() is checked. A reply that already finished emitted its
    // signal earlier, and waiting for it would only run out the 30 seconds.
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!reply->isFinished())
        finished.wait(30000);
    answer.error = reply->error();
    answer.peer = reply->sslConfiguration().peerCertificate();
    answer.protocol = reply->sslConfiguration().sessionProtocol();
    // A reply without an HTTP status gives an invalid attribute, which toInt turns into 0.
    answer.result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.result.body = reply->readAll();
    // A body that is not JSON parses to an empty object.
    answer.result.envelope = QJsonDocument::fromJson(answer.result.body).object();
    delete reply;
    return answer;
}

// Signs in as the owner with the password ServerProcess uses, plus a fixed deviceInfo.
QByteArray signInForm() {
    return encodeForm(
        {{QStringLiteral("phoneNumber"), QString::fromLatin1(ServerProcess::kOwnerPhone)},
         {QStringLiteral("password"), QString::fromLatin1(ServerProcess::kPassword)},
         {QStringLiteral("deviceInfo"), QStringLiteral("tls test")}});
}

} // namespace

// One server with an RSA certificate and a one-second first-request timeout serves every test that
// uses m_server. Tests needing another key type, listen address or config start their own
// ServerProcess.
class Tls : public QObject {
    Q_OBJECT

    std::unique_ptr<ServerProcess> m_server; // serves with an RSA certificate throughout
    // Read back from the shared server's data directory; clients trust this certificate alone.
    QSslCertificate m_certificate;

    /// Signs the owner in over HTTPS and reads the session back with the token it got.
    void signInAndCheck(const QString& base, const QSslCertificate& certificate) {
        // base may belong to a server other than m_server, so the API path is built here rather
        // than through m_server->api().
        const QString api = base + QStringLiteral("/app/facility/api/v1/");
        const SecureAnswer signIn =
            secureExchange(certificate, api + QStringLiteral("authentication/login"), signInForm());
        // value(0) is used instead of first() so the failure message can be built even when the
        // list is empty.
        QVERIFY2(signIn.sslErrors.isEmpty(), qPrintable(signIn.sslErrors.value(0).errorString()));
        QCOMPARE(signIn.error, QNetworkReply::NoError);
        QCOMPARE(signIn.result.status, 200);
        QVERIFY2(signIn.result.isSuccess(), signIn.result.body.constData());
        // Equality with the trusted certificate shows the configured file was served, not merely
        // some certificate that happened to verify.
        QCOMPARE(signIn.peer, certificate);
        // Only TLS 1.2 or 1.3 is accepted as the negotiated protocol.
        QVERIFY(signIn.protocol == QSsl::TlsV1_2 || signIn.protocol == QSsl::TlsV1_3);
        const QJsonObject employee = signIn.result.data().toObject();
        const QString token = employee.value(QStringLiteral("token")).toString();
        QVERIFY(!token.isEmpty());

        // No form means a GET. The check must return exactly the employee object the sign-in
        // returned, which proves the token read the same session back over TLS.
        const SecureAnswer check =
            secureExchange(certificate,
                           api + QStringLiteral("authentication/check/") +
                               QString::number(employee.value(QStringLiteral("id")).toInteger()),
                           QByteArray(), token);
        QCOMPARE(check.error, QNetworkReply::NoError);
        QVERIFY2(check.result.isSuccess(), check.result.body.constData());
        QCOMPARE(check.result.data().toObject(), employee);
    }

    // The port taken from the server's base URL, used for raw TCP connections that bypass TLS.
    quint16 port() const { return quint16(QUrl(m_server->base()).port()); }

private Q_SLOTS:
    void initTestCase() {
        TESMOR_REQUIRE_TEST_ENGINE();
        // Certificates are made by running the openssl program, so the whole case fails early
        // without it.
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty(),
                 "the openssl program (Debian package openssl) makes the test's certificates");
        QVERIFY(QSslSocket::supportsSsl());
        m_server = std::make_unique<ServerProcess>();
        // Collects makeCertificate's output so a failure shows why the certificate could not be
        // made.
        QByteArray said;
        QVERIFY2(testsupport::makeCertificate(m_server->dataDir(), QStringLiteral("rsa"), &said),
                 said);
        m_certificate = certificateIn(m_server->dataDir());
        QVERIFY(!m_certificate.isNull());
        // A connection that never finishes its handshake is closed after a second.
        QVERIFY2(
            m_server->prepare(kTlsLines + QStringLiteral("[server]\nfirst_request_timeout = 1\n")),
            m_server->log());
        QVERIFY2(m_server->start(), m_server->log());
    }

    // An exit code other than 0 from stop() means the server ended badly during the run.
    void cleanupTestCase() {
        if (m_server)
            QCOMPARE(m_server->stop(), 0);
    }

    void servesHttpsWithTheConfiguredCertificate() {
        // An https base on loopback shows the [tls] lines switched the server to TLS.
        QVERIFY(m_server->base().startsWith(u"https://127.0.0.1:"));
        signInAndCheck(m_server->base(), m_certificate);
    }

    // Same flow as the RSA case, but with a certificate made with an "ec" key on a server of its
    // own.
    void servesWithAnEllipticCurveKey() {
        ServerProcess server;
        QByteArray said;
        QVERIFY2(testsupport::makeCertificate(server.dataDir(), QStringLiteral("ec"), &said), said);
        const QSslCertificate certificate = certificateIn(server.dataDir());
        QVERIFY(!certificate.isNull());
        QVERIFY2(server.prepare(kTlsLines), server.log());
        QVERIFY2(server.start(), server.log());
        signInAndCheck(server.base(), certificate);
        QCOMPARE(server.stop(), 0);
    }

    // The temporary directory gets its own fresh certificate, which differs from the one the
    // server serves. Trusting only that one must make the handshake fail before any request is
    // sent.
    void clientsThatDoNotTrustTheCertificateGetNoAnswer() {
        // A certificate made for another server: the client refuses the handshake.
        QTemporaryDir other;
        QByteArray said;
        QVERIFY2(testsupport::makeCertificate(other.path(), QStringLiteral("rsa"), &said), said);
        const SecureAnswer answer =
            secureExchange(certificateIn(other.path()),
                           m_server->api(QStringLiteral("authentication/login")), signInForm());
        QCOMPARE(answer.error, QNetworkReply::SslHandshakeFailedError);
        QVERIFY(!answer.sslErrors.isEmpty());
        // An empty body shows the login form never reached the server.
        QVERIFY(answer.result.body.isEmpty());
    }

    // Each row gives the raw bytes sent over plain TCP to the TLS port. closeFirst makes the
    // client abort at once instead of waiting for the server to close.
    void refusesWhatIsNotTlsOnTheTlsPort_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("closeFirst");
        QTest::newRow("a plain HTTP request")
            << rawPost("/app/facility/api/v1/authentication/login", signInForm()) << false;
        QTest::newRow("a plain GET") << QByteArray("GET /public/images/x.jpg HTTP/1.1\r\nHost: "
                                                   "127.0.0.1\r\n\r\n")
                                     << false;
        // A handshake that never completes takes the timeout path. The one-second
        // first_request_timeout must close the connection well inside the 10-second wait below.
        QTest::newRow("a TLS hello cut short")
            << QByteArray("\x16\x03\x01\x02\x00\x01", 6) << false;
        // Sending nothing also relies on the first-request timeout to close the connection.
        QTest::newRow("nothing at all") << QByteArray() << false;
        QTest::newRow("a client gone at once")
            << QByteArray("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n") << true;
    }

    void refusesWhatIsNotTlsOnTheTlsPort() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, closeFirst);
        QTcpSocket plain;
        plain.connectToHost(QHostAddress::LocalHost, port());
        QVERIFY(plain.waitForConnected(5000));
        // Empty rows write nothing and just hold the connection open.
        if (!bytes.isEmpty()) {
            plain.write(bytes);
            QVERIFY(plain.waitForBytesWritten(5000));
        }
        if (closeFirst) {
            plain.abort();
        } else {
            // The server ends the connection itself: at once for bytes that are not TLS, after
            // the first-request time for a handshake that never completes.
            QSignalSpy closed(&plain, &QTcpSocket::disconnected);
            QVERIFY(closed.wait(10000));
            // Whatever came back (a TLS alert at most) is no HTTP answer: nothing was served.
            const QByteArray answer = plain.readAll();
            QVERIFY2(!answer.contains("HTTP/"), answer.constData());
            // The answer must carry no sign-in token.
            QVERIFY(!answer.contains("token"));
        }
        // The server is still up and still serves over TLS.
        signInAndCheck(m_server->base(), m_certificate);
    }

    // The server is started here with QProcess instead of start(), because the port it picked is
    // read from its "listening on" line on standard output.
    void servesBeyondLoopbackWithTls() {
        // The deployment case: every address, so the plain refusal does not apply with [tls].
        ServerProcess server;
        QByteArray said;
        QVERIFY2(testsupport::makeCertificate(server.dataDir(), QStringLiteral("rsa"), &said),
                 said);
        const QSslCertificate certificate = certificateIn(server.dataDir());
        QVERIFY2(server.prepare(kTlsLines), server.log());
        QFile ini(server.configFile());
        QVERIFY(ini.open(QIODevice::ReadWrite));
        const QByteArray text = ini.readAll().replace("127.0.0.1:0", "0.0.0.0:0");
        ini.resize(0);
        ini.write(text);
        ini.close();

        QProcess serving;
        serving.start(QStringLiteral(TESMOR_SERVER_BINARY),
                      {QStringLiteral("--config"), server.configFile(), QStringLiteral("serve")});
        QVERIFY(serving.waitForStarted(10000));
        // Without the multiline option, ^ and $ anchor the whole accumulated output. The match
        // succeeds only while that line is all the server has printed, with trailing whitespace
        // allowed.
        static const QRegularExpression line(
            QStringLiteral("^listening on https://0\\.0\\.0\\.0:(\\d+)\\s*$"));
        QByteArray seen;
        QRegularExpressionMatch listening;
        // Output is accumulated until the line matches, or until 20 seconds pass with nothing new
        // on any channel.
        while (!listening.hasMatch() && serving.waitForReadyRead(20000)) {
            seen += serving.readAllStandardOutput();
            listening = line.match(QString::fromUtf8(seen));
        }
        QVERIFY2(listening.hasMatch(), (seen + serving.readAllStandardError()).constData());
        // A server listening on every address is reached here through loopback.
        signInAndCheck(QStringLiteral("https://127.0.0.1:") + listening.captured(1), certificate);
        // The server must exit normally with code 0 after terminate().
        serving.terminate();
        QVERIFY(serving.waitForFinished(20000));
        QCOMPARE(serving.exitStatus(), QProcess::NormalExit);
        QCOMPARE(serving.exitCode(), 0);
    }

    // tlsLines is appended to the config. certText, when not empty, is written to broken.crt. said
    // is the text expected on standard error from serve.
    void refusesUnusableCertificates_data() {
        QTest::addColumn<QString>("tlsLines");
        QTest::addColumn<QByteArray>("certText");
        QTest::addColumn<QString>("said");
        const QByteArray notPem("this is not a certificate\n");
        QTest::newRow("missing certificate file")
            << QStringLiteral("[tls]\ncert = absent.crt\nkey = server.key\n") << QByteArray()
            << QStringLiteral("The TLS certificate or key cannot be read.");
        QTest::newRow("certificate that is not PEM")
            << QStringLiteral("[tls]\ncert = broken.crt\nkey = server.key\n") << notPem
            << QStringLiteral("The TLS certificate or key is not valid PEM.");
        QTest::newRow("key that is not PEM")
            << QStringLiteral("[tls]\ncert = server.crt\nkey = broken.crt\n") << notPem
            << QStringLiteral("The TLS certificate or key is not valid PEM.");
        // Without a key line, the check on the section itself refuses to serve.
        QTest::newRow("certificate without key")
            << QStringLiteral("[tls]\ncert = server.crt\n") << QByteArray()
            << QStringLiteral("[tls] needs both cert and key, or neither.");
    }

    void refusesUnusableCertificates() {
        QFETCH(QString, tlsLines);
        QFETCH(QByteArray, certText);
        QFETCH(QString, said);
        ServerProcess server;
        QByteArray made;
        QVERIFY2(testsupport::makeCertificate(server.dataDir(), QStringLiteral("rsa"), &made),
                 made);
        // An empty certText writes no broken.crt. The missing-file row names absent.crt, which is
        // never created.
        if (!certText.isEmpty()) {
            QFile broken(server.dataDir() + QStringLiteral("/broken.crt"));
            QVERIFY(broken.open(QIODevice::WriteOnly));
            broken.write(certText);
        }
        // Prepared (and seeded) without TLS; the [tls] lines are added for `serve` alone.
        QVERIFY2(server.prepare(), server.log());
        QFile ini(server.configFile());
        // Opening in Append mode adds the [tls] lines after everything prepare wrote.
        QVERIFY(ini.open(QIODevice::Append));
        ini.write(tlsLines.toUtf8());
        ini.close();
        QByteArray err;
        // serve must exit with code 1, with standard error captured and standard output not
        // captured.
        QCOMPARE(server.run({QStringLiteral("serve")}, nullptr, &err), 1);
        QVERIFY2(err.contains(said.toUtf8()), err.constData());
    }
};

QTEST_GUILESS_MAIN(Tls)
#include "tst_tls.moc"
