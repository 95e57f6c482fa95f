// The HTTP surface of the real server: malformed requests, limits, public files, graceful stop
// and restart.

#include "serverprocess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray post(const QByteArray& path, const QByteArray& body, const QByteArray& extra = {}) {
    return rawPost(path, body, extra);
}

// Sends the bytes as they are to the server at base and waits up to waitMs milliseconds for an
// answer, passing an empty QHostAddress on to rawExchange. Callers that expect no full answer, or
// a quick one, pass 500 or 3000 instead of the 15000 default.
RawAnswer rawRequest(const QString& base, const QByteArray& bytes, int waitMs = 15000) {
    return rawExchange(base, bytes, QHostAddress(), waitMs);
}

/// A blocking socket of the operating system, for what QTcpSocket tidies away.
struct PlainSocket {
    // -1 means not connected. The constructor falls back to -1 when connect fails, and callers
    // check fd >= 0 before they use the socket.
    int fd = -1;
    // Always connects to the loopback address on the port taken from base, ignoring base's host.
    // SOCK_CLOEXEC keeps the descriptor out of any process started later. On a failed connect the
    // descriptor is closed and fd reset, so the destructor has nothing left to close.
    explicit PlainSocket(const QString& base) {
        const QUrl url(base);
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        // htons and htonl put the port and address in network byte order; for example, port 8080
        // goes on the wire as the bytes 0x1F 0x90.
        address.sin_port = htons(quint16(url.port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    // Closes only a descriptor that connected, so a failed connect is never closed twice.
    ~PlainSocket() {
        if (fd >= 0)
            ::close(fd);
    }
    /// Sends everything; false when the server closed or reset the connection first.
    bool sendAll(const QByteArray& bytes) {
        // Loops because send may take fewer bytes than asked. An 8 MiB body can leave in many
        // partial writes, each one moving sent forward by n.
        qsizetype sent = 0;
        while (sent < bytes.size()) {
            // MSG_NOSIGNAL makes a write to a connection the server already closed fail with an
            // error instead of raising SIGPIPE, which would end the whole test process.
            const ssize_t n =
                ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
            // Zero or a negative result means the peer closed or reset the connection, or another
            // error occurred. The caller treats this as the server hanging up mid-request.
            if (n <= 0)
                return false;
            sent += n;
        }
        return true;
    }
    /// Reads until the server closes (or errs, or 15 s pass).
    QByteArray readToEnd() {
        // SO_RCVTIMEO limits each recv call, not the whole read, to 15 s. A server that stays
        // silent makes recv fail with a timeout, and the loop returns what it has.
        timeval wait{15, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        QByteArray got;
        // A 64 KiB stack buffer; each recv appends however many bytes arrived, which may be fewer
        // than the buffer holds.
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            // 0 is an orderly close by the server, and -1 is an error or the timeout. Both end the
            // read and return the bytes gathered so far.
            if (n <= 0)
                return got;
            got.append(buffer, n);
        }
    }
};

} // namespace

// The slots run in declaration order against one shared server, started in initTestCase.
// restartKeepsTheData stops and restarts that shared server. Tests that need their own
// configuration, database or process state create a local ServerProcess instead.
class HttpSurface : public QObject {
    Q_OBJECT
    ServerProcess server;

    // A probe used after bad input. Any positive status from a reset request shows the process
    // still accepts and answers connections. The status value itself is not checked, so an error
    // answer counts as serving too.
    bool stillServes() {
        return server
                   .post(QStringLiteral("authentication/reset"), {{"phoneNumber", "255700000009"}})
                   .status > 0;
    }

private Q_SLOTS:
    // If preparing or starting fails, initTestCase fails with the server log as the reason, and no
    // test slot runs.
    void initTestCase() {
        TESMOR_REQUIRE_TEST_ENGINE();
        QVERIFY2(server.prepare(), server.log().constData());
        QVERIFY2(server.start(), server.log().constData());
    }

    // Each row holds the exact bytes of a request, the status it must get, and a piece of text the
    // message must contain.
    void malformedRequestsGetAFailedEnvelope_data() {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("says"); // part of the message, when it matters
        // Every API row puts this prefix before its path. The rows without it exercise the part of
        // the server outside the API.
        const QByteArray api = "/app/facility/api/v1/";
        QTest::newRow("unknown path")
            << QByteArray("GET " + api + "no/such/thing HTTP/1.1\r\nHost: x\r\n\r\n") << 404
            << QString();
        QTest::newRow("outside the api")
            << QByteArray("GET /index.php HTTP/1.1\r\nHost: x\r\n\r\n") << 404 << QString();
        // Both method rows expect 405 rather than 404, so the path is matched before the method is
        // judged.
        QTest::newRow("GET on a POST endpoint")
            << QByteArray("GET " + api + "authentication/login HTTP/1.1\r\nHost: x\r\n\r\n") << 405
            << QString();
        QTest::newRow("DELETE on a GET endpoint")
            << QByteArray("DELETE " + api + "authentication/check/1 HTTP/1.1\r\nHost: x\r\n\r\n")
            << 405 << QString();
        // A trailing slash with an empty id gives 404. By contrast, an id that is present but not
        // plain digits gives 400 in idsInPathsArePlainDigits.
        QTest::newRow("check without an id")
            << QByteArray("GET " + api + "authentication/check/ HTTP/1.1\r\nHost: x\r\n\r\n") << 404
            << QString();
        // The endpoints take form-encoded bodies, so a JSON content type is refused with 415
        // Unsupported Media Type.
        QTest::newRow("json body")
            << QByteArray("POST " + api +
                          "authentication/login HTTP/1.1\r\nHost: x\r\nContent-Type: "
                          "application/json\r\nContent-Length: 2\r\n\r\n{}")
            << 415 << QString();
        // Percent escapes that decode to bytes which are not valid UTF-8 give 400, with a message
        // naming UTF-8.
        QTest::newRow("not utf-8")
            << post(api + "authentication/login", "phoneNumber=%FF%FE&password=x") << 400
            << "UTF-8";
        // The message must quote the bad escape exactly as it was sent: here %6$, and %zz in the
        // next row.
        QTest::newRow("an escape that is not one")
            << post(api + "reports/get/bookings", "facility_id=1&date=To%6$ay") << 400 << "\"%6$\"";
        QTest::newRow("an escape of letters")
            << post(api + "authentication/login", "phoneNumber=255754100200&password=%zz") << 400
            << "\"%zz\"";
        QTest::newRow("a request line that is not HTTP")
            << QByteArray("hello there\r\n\r\n") << 400 << "not an HTTP";
        // The explicit length of 14 keeps the zero byte and everything after it. Without it, the
        // QByteArray constructor would stop at the first NUL.
        QTest::newRow("TLS on the plain port")
            << QByteArray("\x16\x03\x01\x02\x00hello\r\n\r\n", 14) << 400 << "not an HTTP";
        // A request line with only a method and a target, and no HTTP version, is refused the same
        // way as text that is not HTTP at all.
        QTest::newRow("a request line without version")
            << QByteArray("GET /public/images/demo-lodge.jpg\r\n\r\n") << 400 << "not an HTTP";
        // An empty body and a body made only of separators both yield no fields, so login lacks
        // its required values and answers 400.
        QTest::newRow("empty body") << post(api + "authentication/login", "") << 400 << QString();
        QTest::newRow("only separators")
            << post(api + "authentication/login", "&&&==&") << 400 << QString();
        QTest::newRow("missing password")
            << post(api + "authentication/login", "phoneNumber=255754100200") << 400 << QString();
        // The reset endpoint wants the field phoneNumber; a field named phone does not count, so
        // the request gives 400.
        QTest::newRow("reset without phone")
            << post(api + "authentication/reset", "phone=255754100200") << 400 << QString();
        QTest::newRow("bookings without token")
            << post(api + "reports/get/bookings", "facility_id=1&date=Today") << 401 << QString();
        // Only the Bearer scheme is accepted. A Basic header is treated like no token at all and
        // gives 401.
        QTest::newRow("malformed bearer")
            << post(api + "reports/get/bookings", "facility_id=1&date=Today",
                    "Authorization: Basic abc\r\n")
            << 401 << QString();
        // Bytes that are not ASCII, along with SQL-like text in the token, must still give a plain
        // 401 rather than a server error.
        QTest::newRow("token with odd bytes")
            << post(api + "reports/get/bookings", "facility_id=1",
                    "Authorization: Bearer \xff\xfe'; DROP TABLE sessions;--\r\n")
            << 401 << QString();
    }
    // Besides the status, each answer must be the failed JSON envelope with a non-empty message
    // containing says. The headers are lowered before the Content-Type check, so any
    // capitalisation passes. stillServes then shows the bad request did not stop the server.
    void malformedRequestsGetAFailedEnvelope() {
        QFETCH(QByteArray, request);
        QFETCH(int, status);
        QFETCH(QString, says);
        const RawAnswer answer = rawRequest(server.base(), request);
        QCOMPARE(answer.status, status);
        QCOMPARE(answer.envelope.value("status").toString(), QStringLiteral("failed"));
        QVERIFY(!answer.message().isEmpty());
        QVERIFY2(answer.message().contains(says), qPrintable(answer.message()));
        QVERIFY(answer.headers.toLower().contains("content-type: application/json; charset=utf-8"));
        QVERIFY(stillServes());
    }

    // Every method other than POST, including ones the parser does not know, must get the same 405
    // answer.
    void wrongMethodNamesBothMethods_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::newRow("GET") << QByteArray("GET");
        QTest::newRow("PUT") << QByteArray("PUT");
        QTest::newRow("a method the parser does not know") << QByteArray("PROPFIND");
        QTest::newRow("another one") << QByteArray("MKCOL");
    }
    void wrongMethodNamesBothMethods() {
        QFETCH(QByteArray, method);
        // Content-Length: 0 ends the request at the blank line, so the server has no body to wait
        // for. With PROPFIND, for example, the message must read exactly "This address does not
        // accept PROPFIND requests; use POST."
        const RawAnswer answer =
            rawRequest(server.base(), method + " /app/facility/api/v1/authentication/login "
                                               "HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n");
        QCOMPARE(answer.status, 405);
        QVERIFY(answer.headers.contains("Allow: POST"));
        QCOMPARE(answer.message(), QStringLiteral("This address does not accept %1 requests; use "
                                                  "POST.")
                                       .arg(QString::fromLatin1(method)));
    }

    // Only a bare run of decimal digits counts as an id. A sign, a blank, a hex prefix, a decimal
    // point or letters give 400.
    void idsInPathsArePlainDigits_data() {
        QTest::addColumn<QString>("path"); // {me}: the signed-in employee's id, {it}: facility's
        QTest::addColumn<int>("status");
        QTest::newRow("plain") << "authentication/check/{me}" << 200;
        QTest::newRow("plus sign") << "authentication/check/+{me}" << 400;
        // %20 is an escaped space, so these rows put the blank into the path only after percent
        // decoding.
        QTest::newRow("blank before") << "authentication/check/%20{me}" << 400;
        QTest::newRow("blank after") << "authentication/check/{me}%20" << 400;
        QTest::newRow("hexadecimal") << "authentication/check/0x{me}" << 400;
        QTest::newRow("decimal point") << "authentication/check/{me}.0" << 400;
        QTest::newRow("facility, plain") << "account/facility/{it}" << 200;
        QTest::newRow("facility, minus sign") << "account/facility/-{it}" << 400;
        QTest::newRow("facility, words") << "account/facility/abc" << 400;
    }
    // Signs in as the owner to get both a token and the employee record. The placeholders are
    // filled from that record; for example, with id 7 the "plus sign" row becomes
    // authentication/check/+7.
    void idsInPathsArePlainDigits() {
        QFETCH(QString, path);
        QFETCH(int, status);
        QJsonObject record;
        const QString token = server.signIn(QString::fromLatin1(ServerProcess::kOwnerPhone),
                                            QString::fromLatin1(ServerProcess::kPassword), &record);
        QVERIFY(!token.isEmpty());
        path.replace("{me}", QString::number(record.value("id").toInteger()))
            .replace("{it}", QString::number(record.value("facility_id").toInteger()));
        // Built by hand and sent raw, so no client library normalises or re-escapes the path
        // before it reaches the server.
        const RawAnswer answer =
            rawRequest(server.base(), "GET /app/facility/api/v1/" + path.toLatin1() +
                                          " HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer " +
                                          token.toLatin1() + "\r\n\r\n");
        QCOMPARE(answer.status, status);
        // Only the refused rows check the wording, which must mention digits. The 200 rows just
        // need the status.
        if (status == 400)
            QVERIFY2(answer.message().contains(QLatin1String("digits")),
                     qPrintable(answer.message()));
    }

    void pipelinedAnswersKeepTheOrderOfTheRequests() {
        // The sign-in is answered after its password check on a worker; the picture at once.
        // On the wire the sign-in's answer must still come first.
        const QUrl url(server.base());
        // QTcpSocket is used with its blocking waitFor calls, so no event loop has to run in this
        // slot.
        QTcpSocket socket;
        socket.connectToHost(url.host(), quint16(url.port()));
        QVERIFY(socket.waitForConnected(5000));
        // Both requests go out in one write, so the server has the picture request before it
        // answers the sign-in. The wrong password makes the sign-in answer 401.
        socket.write(post("/app/facility/api/v1/authentication/login",
                          "phoneNumber=255700000010&password=not-this-one") +
                     "GET /public/images/demo-lodge-small.jpg HTTP/1.1\r\nHost: x\r\n\r\n");
        QByteArray got;
        QElapsedTimer clock;
        clock.start();
        // Reads until two status lines have arrived and the buffer ends with the trailing bytes
        // checked here, or until 15 s pass. waitForReadyRead(200) keeps each wait short so the
        // clock is checked often.
        while (got.count("HTTP/1.1 ") < 2 || !got.endsWith(QByteArray("\xff\xd9"))) {
            if (clock.elapsed() > 15000)
                break;
            socket.waitForReadyRead(200);
            got += socket.readAll();
        }
        QVERIFY2(got.startsWith("HTTP/1.1 401 "), got.left(40).constData());
        // Searching from offset 9 skips the first answer's own "HTTP/1.1 ", which is 9 bytes long,
        // so second points at the start of the picture's answer.
        const qsizetype second = got.indexOf("HTTP/1.1 ", 9);
        QVERIFY(second > 0);
        QVERIFY(got.mid(second).startsWith("HTTP/1.1 200 OK"));
        QVERIFY(got.mid(second).contains("Content-Type: image/jpeg"));
    }

    void bodiesOverOneMebibyteAreRefused_data() {
        QTest::addColumn<qint64>("size");
        // The body is these padding bytes plus the 34-byte form prefix. "Just over" therefore
        // sends 1048577 + 34 = 1048611 bytes, which is above 1 MiB either way.
        QTest::newRow("just over") << qint64(1024 * 1024 + 1);
        QTest::newRow("far over") << qint64(8 * 1024 * 1024);
    }
    void bodiesOverOneMebibyteAreRefused() {
        QFETCH(qint64, size);
        const QByteArray body = "phoneNumber=255754100200&password=" + QByteArray(size, 'a');
        const RawAnswer answer =
            rawRequest(server.base(), post("/app/facility/api/v1/authentication/login", body));
        // 413 Payload Too Large, still inside the failed JSON envelope.
        QCOMPARE(answer.status, 413);
        QCOMPARE(answer.envelope.value("status").toString(), QStringLiteral("failed"));
        QVERIFY(stillServes());
    }

    // Some rows never finish a request. With Content-Length 100 and only three bytes sent, the
    // server is left waiting for 97 more.
    void garbageDoesNotStopTheServer_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not http") << QByteArray("\x16\x03\x01\x02\x00hello\r\n\r\n", 14);
        QTest::newRow("no request line") << QByteArray("\r\n\r\n\r\n");
        QTest::newRow("lying content length")
            << QByteArray("POST /app/facility/api/v1/authentication/login "
                          "HTTP/1.1\r\nContent-Length: 100\r\n\r\nabc");
        QTest::newRow("negative content length")
            << QByteArray("POST /x HTTP/1.1\r\nContent-Length: -5\r\n\r\n");
    }
    void garbageDoesNotStopTheServer() {
        QFETCH(QByteArray, bytes);
        // Waits only 500 ms and ignores whatever comes back. The point is that the next request,
        // in stillServes, is still answered.
        rawRequest(server.base(), bytes, 500);
        QVERIFY(stillServes());
    }

    void tooLargeIsAnsweredBeforeTheConnectionCloses() {
        // A client that sends the whole body before it reads (as most do) must get to read the
        // answer: the server reads on and drops the rest instead of closing the connection
        // under the client's feet.
        PlainSocket client(server.base());
        QVERIFY(client.fd >= 0);
        // 8 << 20 is 8 MiB of padding, far over the limit, so the server can decide to refuse long
        // before the body ends.
        const QByteArray body = "phoneNumber=255754100200&password=" + QByteArray(8 << 20, 'a');
        // sendAll fails if the server closes or resets the connection while bytes are still
        // unsent. A TCP reset would also throw away an answer the client has not read yet.
        QVERIFY2(client.sendAll(post("/app/facility/api/v1/authentication/login", body)),
                 "the connection was closed while the request was still being sent");
        // Reads until the server closes the connection; the whole 413 answer must be in those
        // bytes.
        const QByteArray answer = client.readToEnd();
        QVERIFY2(answer.startsWith("HTTP/1.1 413 "), answer.left(80).constData());
        QVERIFY(answer.contains("at most 1 MiB"));
        QVERIFY(stillServes());
    }

    // %2F is an encoded slash. %252e is a percent sign encoded twice, so one decoding of
    // %252e%252e%252f leaves %2e%2e%2f, which a second decoding would turn into ../. Every such
    // row must stay 404.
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
    // Pictures are served outside the API prefix, straight from the images folder.
    void imagesStayInsideTheirFolder() {
        QFETCH(QString, path);
        QFETCH(int, status);
        // Raw, so that no client tidies the path first.
        const RawAnswer answer =
            rawRequest(server.base(), "GET " + path.toLatin1() + " HTTP/1.1\r\nHost: x\r\n\r\n");
        // A served picture must also carry the JPEG type and public caching. The refused rows need
        // only the 404.
        QCOMPARE(answer.status, status);
        if (status == 200) {
            QVERIFY(answer.headers.contains("Content-Type: image/jpeg"));
            QVERIFY(answer.headers.contains("Cache-Control: public"));
        }
    }

    // Four ways a name in the images folder can reach another file: a hard link to the database
    // file, a symbolic link to a picture, a hard link to a picture, and a named pipe.
    void picturesWithAnotherNameAreNeverOpened_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("a second name of the database") << "store.png";
        QTest::newRow("a link to a picture") << "link.jpg";
        QTest::newRow("a second name of a picture") << "twin.jpg";
        QTest::newRow("a pipe") << "pipe.png";
    }
    void picturesWithAnotherNameAreNeverOpened() {
        QFETCH(QString, name);
        // With Postgres there is no database file in the data folder for a link to point at.
        if (TestDatabase::usesPostgres())
            QSKIP("Only on SQLite is the database a file beside the pictures.");
        const QDir images(server.dataDir() + "/images");
        const QString database = server.dataDir() + "/data/tesmor.sqlite";
        const QString picture = images.filePath(QStringLiteral("demo-lodge.jpg"));
        // Clears any leftover from an earlier failed run, so link and mkfifo do not fail with
        // EEXIST.
        QFile::remove(images.filePath(name));
        const QByteArray target = QFile::encodeName(images.filePath(name));
        // ::link makes a hard link, which is a second name for the same file. QFile::link makes a
        // symbolic link on this platform.
        if (name == u"store.png")
            QCOMPARE(::link(QFile::encodeName(database).constData(), target.constData()), 0);
        else if (name == u"link.jpg")
            QVERIFY(QFile::link(picture, images.filePath(name)));
        else if (name == u"twin.jpg")
            QCOMPARE(::link(QFile::encodeName(picture).constData(), target.constData()), 0);
        else
            QCOMPARE(::mkfifo(target.constData(), 0600), 0);

        // Opening the database under another name, even briefly, would drop its locks.
        const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        // inotify reports every open of the watched database file by any process, the server
        // included. The watch starts only now, so the server's earlier opens are not reported.
        QVERIFY(watch >= 0);
        // Watches for IN_OPEN only, set just before the request, so any event queued afterwards
        // was caused by serving that name.
        QVERIFY(::inotify_add_watch(watch, QFile::encodeName(database).constData(), IN_OPEN) >= 0);
        const RawAnswer answer = rawRequest(server.base(), "GET /public/images/" + name.toLatin1() +
                                                               " HTTP/1.1\r\nHost: x\r\n\r\n");
        // With nothing queued, the non-blocking read fails with EAGAIN; a single open event would
        // make it return bytes instead.
        char events[4096];
        const ssize_t opened = ::read(watch, events, sizeof events);
        // errno is saved at once, because close and QFile::remove may change it.
        const int readError = errno;
        ::close(watch);
        // Removes the extra name so later tests see the images folder as it was.
        QFile::remove(images.filePath(name));

        // All four names give the failed 404 envelope. Even the hard link to a real picture is
        // refused, not served.
        QCOMPARE(answer.status, 404);
        QCOMPARE(answer.envelope.value("status").toString(), QStringLiteral("failed"));
        QVERIFY2(opened < 0 && readError == EAGAIN, "the database file was opened");
        // The picture itself, under its only name, is still served.
        QCOMPARE(server.getUrl(server.base() + "/public/images/demo-lodge.jpg").status, 200);
    }

    void picturesAndAvatarsAnswerNotModified_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("type");
        QTest::newRow("picture") << "/public/images/demo-lodge-small.jpg"
                                 << QByteArray("image/jpeg");
        QTest::newRow("avatar") << "/api/?name=Baraka%20Mollel&size=128&length=2"
                                << QByteArray("image/png");
    }
    // Fetches once to learn the ETag, then checks which If-None-Match values count as a match.
    void picturesAndAvatarsAnswerNotModified() {
        QFETCH(QString, path);
        QFETCH(QByteArray, type);
        // Builds a raw GET and adds If-None-Match only when a value is given. Each wait is cut to
        // 3 s.
        auto get = [&](const QByteArray& ifNoneMatch) {
            QByteArray request = "GET " + path.toLatin1() + " HTTP/1.1\r\nHost: x\r\n";
            if (!ifNoneMatch.isEmpty())
                request += "If-None-Match: " + ifNoneMatch + "\r\n";
            return rawRequest(server.base(), request + "\r\n", 3000);
        };
        const RawAnswer first = get({});
        QCOMPARE(first.status, 200);
        QVERIFY(first.headers.contains("Content-Type: " + type));
        QByteArray tag;
        // Splitting on '\n' leaves '\r' at the end of each header line; trimmed() removes it along
        // with the spaces.
        for (const QByteArray& line : first.headers.split('\n')) {
            if (line.startsWith("ETag: "))
                tag = line.mid(6).trimmed();
        }
        // The tag must be a quoted strong tag with something inside the quotes, for example "abc".
        QVERIFY(tag.startsWith('"') && tag.endsWith('"') && tag.size() > 2);

        // Each form must match: the tag itself, its weak W/ form, a list where it comes second,
        // and *. Each one gives 304 with no body and no Content-Length, and repeats the same ETag.
        for (const QByteArray& same : {tag, "W/" + tag, "\"other\", " + tag, QByteArray("*")}) {
            const RawAnswer again = get(same);
            QCOMPARE(again.status, 304);
            QVERIFY(again.body.isEmpty());
            QVERIFY(again.headers.contains("ETag: " + tag));
            QVERIFY(!again.headers.contains("Content-Length"));
        }
        // A tag that matches nothing gives the full 200, with a body of the same length as the
        // first answer.
        const RawAnswer changed = get("\"0000000000000000\"");
        QCOMPARE(changed.status, 200);
        QCOMPARE(changed.body.size(), first.body.size());
    }

    // Sizes above 512 are held at 512, and 8 is raised to 16; a request for 999999, for example,
    // returns a 512×512 PNG.
    void avatarsAreAtMost512Pixels_data() {
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("pixels");
        QTest::newRow("asked for 512") << "512" << 512;
        QTest::newRow("asked for 1024") << "1024" << 512;
        QTest::newRow("asked for a million") << "999999" << 512;
        QTest::newRow("asked for 8") << "8" << 16;
    }
    // Decodes the returned PNG and compares its real pixel size, not any header value.
    void avatarsAreAtMost512Pixels() {
        QFETCH(QString, size);
        QFETCH(int, pixels);
        const HttpResult r = server.getUrl(
            server.base() + "/api/?name=Neema%20Kisanga&background=random&size=" + size +
            "&font-size=0.5&length=1&bold=true");
        QCOMPARE(r.status, 200);
        QCOMPARE(r.contentType, QByteArray("image/png"));
        QImage image;
        QVERIFY(image.loadFromData(r.body, "PNG"));
        QCOMPARE(image.size(), QSize(pixels, pixels));
    }

    void avatarsDoNotHoldUpOtherRequests() {
        // Sixteen large avatars, then a picture: the picture must not wait for the drawing.
        const QUrl url(server.base());
        QList<QTcpSocket*> sockets;
        QList<QByteArray> targets;
        QList<int> finishedOrder; // index of each connection as its answer completes
        // Each connection records its target and its index, so the readyRead handler can report
        // which connection finished.
        auto open = [&](const QByteArray& target) {
            targets << target;
            auto* socket = new QTcpSocket(this);
            socket->connectToHost(url.host(), quint16(url.port()));
            const int index = int(sockets.size());
            sockets << socket;
            // peek leaves the bytes in the socket, so each readyRead sees everything received so
            // far, not only the new part.
            connect(socket, &QTcpSocket::readyRead, socket, [socket, index, &finishedOrder] {
                const QByteArray seen = socket->peek(socket->bytesAvailable());
                const qsizetype end = seen.indexOf("\r\n\r\n");
                // Nothing is done until the header is complete, and an index is recorded only once
                // even if more readyRead signals follow.
                if (end < 0 || finishedOrder.contains(index))
                    return;
                // Takes up to 12 characters after "Content-Length: " (16 characters) and cuts them
                // at the CR; "Content-Length: 5120\r\n" gives 5120.
                const qsizetype length = seen.mid(seen.indexOf("Content-Length: ") + 16, 12)
                                             .split('\r')
                                             .first()
                                             .toLongLong();
                // An answer is complete once the header, the 4-byte blank line and the body are
                // in. With the header ending at 150 and a length of 5120, that needs 5274 bytes.
                if (seen.size() >= end + 4 + length)
                    finishedOrder << index;
            });
        };
        // Sixteen avatars at size 1024, each distinct by name; as avatarsAreAtMost512Pixels shows,
        // each is drawn at 512 pixels.
        for (int i = 0; i < 16; ++i)
            open("/api/?name=Guest%20" + QByteArray::number(i) + "&size=1024&length=2");
        // The picture is the seventeenth connection, so its index is 16.
        open("/public/images/demo-lodge-small.jpg");
        // Every connection is made before any request is written, so all seventeen requests arrive
        // close together.
        for (QTcpSocket* socket : std::as_const(sockets))
            QVERIFY(socket->waitForConnected(5000));
        for (int i = 0; i < sockets.size(); ++i)
            sockets[i]->write("GET " + targets[i] + " HTTP/1.1\r\nHost: x\r\n\r\n");
        // QTRY_COMPARE_WITH_TIMEOUT keeps processing events, so the readyRead handlers run while
        // it waits up to 30 s for all 17 answers.
        QTRY_COMPARE_WITH_TIMEOUT(finishedOrder.size(), 17, 30000);
        // An index below 16 means the picture did not finish last of the seventeen.
        QVERIFY2(finishedOrder.indexOf(16) < 16, "the picture waited for every avatar");
        qDeleteAll(sockets);
    }

    // The token issued before the stop must still work after the restart, and the check must
    // return the same record as at sign-in, so the session outlives the process.
    void restartKeepsTheData() {
        QJsonObject record;
        const QString token = server.signIn(QString::fromLatin1(ServerProcess::kOwnerPhone),
                                            QString::fromLatin1(ServerProcess::kPassword), &record);
        QVERIFY(!token.isEmpty());
        const int bookings = server.scalar(QStringLiteral("SELECT COUNT(*) FROM bookings")).toInt();
        // A clean stop must end with exit code 0.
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
        QTest::newRow("backup of two files") << QStringList{"backup", "/tmp/a", "/tmp/b"};
        QTest::newRow("copy-to-postgres without a target") << QStringList{"copy-to-postgres"};
        QTest::newRow("backup over a file") << QStringList{"backup", "/etc/hostname"};
        QTest::newRow("backup into a missing folder")
            << QStringList{"backup", "/nonexistent/backups/tesmor.sqlite"};
        QTest::newRow("import without a file") << QStringList{"import-rooms"};
        QTest::newRow("import of a missing file")
            << QStringList{"import-rooms", "/nonexistent/rooms.csv"};
        QTest::newRow("import of a file without the header")
            << QStringList{"import-rooms", "/etc/hostname"};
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
    // Adds --config, pointing at the shared server's file, unless the row names its own. An empty
    // list stays empty, to cover the no-command case.
    void commandLineFailuresAreOneLine() {
        QFETCH(QStringList, arguments);
        QByteArray out, err;
        QProcess p;
        QStringList args = arguments;
        if (!args.contains(QStringLiteral("--config")) && !args.isEmpty())
            args = QStringList{QStringLiteral("--config"), server.configFile()} + args;
        p.start(QStringLiteral(TESMOR_SERVER_BINARY), args);
        // Thirty seconds for the command to end; it must exit normally, not crash, and with a
        // non-zero code.
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QVERIFY(p.exitCode() != 0);
        // trimmed drops the final newline, so a one-line message splits into exactly one element.
        // A blank stderr also gives one, empty element, which the prefix check then rejects.
        const QList<QByteArray> lines = p.readAllStandardError().trimmed().split('\n');
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().startsWith("tesmor-server: "));
    }

    // On Postgres the backup command must fail and mention pg_dump. On SQLite it writes a file
    // copy whose mode and contents are checked here.
    void backupIsACopyForTheOwnerAlone() {
        QTemporaryDir folder;
        const QString copy = folder.filePath(QStringLiteral("copy of tesmor.sqlite"));
        QByteArray out, err;
        const int code = server.run({QStringLiteral("backup"), copy}, &out, &err);
        if (TestDatabase::usesPostgres()) {
            QVERIFY(code != 0);
            QVERIFY(err.contains("pg_dump"));
            return;
        }
        QCOMPARE(code, 0);
        struct stat info = {};
        QCOMPARE(::stat(QFile::encodeName(copy).constData(), &info), 0);
        // & 0777 keeps only the permission bits; 0600 means read and write for the owner alone.
        QCOMPARE(info.st_mode & 0777, 0600u);
        {
            // A named connection leaves the default one alone. The block destroys db and its query
            // before removeDatabase, which would otherwise warn that the connection is still in
            // use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "backup-copy");
            db.setDatabaseName(copy);
            QVERIFY(db.open());
            QSqlQuery q(db);
            // ORDER BY phone makes the list deterministic, so it can be compared with a fixed one.
            QVERIFY(q.exec(QStringLiteral("SELECT phone FROM employees ORDER BY phone")));
            QStringList phones;
            while (q.next())
                phones << q.value(0).toString();
            // The demo facility's four employees (see the seed).
            QCOMPARE(phones,
                     (QStringList{"255754100200", "255754100211", "255754100212", "255754100213"}));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("backup-copy"));
        // A second backup to the same name is refused, and the first copy is kept.
        QVERIFY(server.run({QStringLiteral("backup"), copy}, &out, &err) != 0);
        QVERIFY(err.contains("already exists"));
        // A folder that is not there is named as the cause, and nothing is left behind.
        const QString lost = folder.filePath(QStringLiteral("gone/tesmor.sqlite"));
        QVERIFY(server.run({QStringLiteral("backup"), lost}, &out, &err) != 0);
        // The message names the missing folder, not the file. The check after it shows no partial
        // file was created.
        QVERIFY2(err.contains(QStringLiteral("cannot write to %1: no such file or directory")
                                  .arg(folder.filePath(QStringLiteral("gone")))
                                  .toUtf8()),
                 err.constData());
        QVERIFY(!QFile::exists(lost));
    }

    void restorePutsTheBackupBackAndKeepsWhatItReplaced() {
        // prepare alone, with no start, so backup and restore run against a database no serving
        // process holds.
        ServerProcess other;
        QVERIFY(other.prepare());
        QTemporaryDir folder;
        const QString copy = folder.filePath(QStringLiteral("backup.sqlite"));
        QByteArray out, err;
        if (TestDatabase::usesPostgres()) {
            QVERIFY(other.run({QStringLiteral("restore"), copy}, &out, &err) != 0);
            return;
        }
        QCOMPARE(other.run({QStringLiteral("backup"), copy}, &out, &err), 0);
        const QString name = other.scalar("SELECT name FROM facilities WHERE id = 1").toString();
        const int bookings = other.scalar("SELECT COUNT(*) FROM bookings").toInt();
        QVERIFY(bookings > 0);
        // Changed after the backup: the restore takes the change away and keeps the rest.
        QVERIFY(other.execSql("UPDATE facilities SET name = 'Changed after the backup'"));
        QVERIFY(other.execSql("DELETE FROM payments"));
        // Closes this process's own handle on the database before the command replaces the file.
        other.database().close();
        QVERIFY2(other.run({QStringLiteral("restore"), copy}, &out, &err) == 0, err.constData());
        // The output must report both the restore and the name under which the replaced file was
        // kept.
        QVERIFY2(out.contains("restored ") && out.contains("kept as "), out.constData());
        QCOMPARE(other.scalar("SELECT name FROM facilities WHERE id = 1").toString(), name);
        QCOMPARE(other.scalar("SELECT COUNT(*) FROM bookings").toInt(), bookings);
        // Payments deleted after the backup are present again, because the whole file was
        // replaced.
        QVERIFY(other.scalar("SELECT COUNT(*) FROM payments").toInt() > 0);
        // The replaced database is kept beside it, the owner's alone, with the change.
        const QFileInfoList kept = QFileInfo(other.database().databaseName())
                                       .dir()
                                       .entryInfoList({QStringLiteral("*.before-restore-*")},
                                                      QDir::Files, QDir::Name | QDir::Reversed);
        // Reversed name order makes first() the greatest matching name. That file must be
        // unreadable by group and others, and must still hold the change made after the backup.
        QVERIFY(!kept.isEmpty());
        QCOMPARE(int(kept.first().permissions() & (QFile::ReadOther | QFile::ReadGroup)), 0);
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("kept"));
            db.setDatabaseName(kept.first().absoluteFilePath());
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("SELECT name FROM facilities WHERE id = 1")) && q.next());
            QCOMPARE(q.value(0).toString(), QStringLiteral("Changed after the backup"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("kept"));

        // Refused before anything is touched: not a database, not Tesmor's, a newer schema.
        const auto refused = [&](const QString& file, const QByteArray& why) {
            QVERIFY(other.run({QStringLiteral("restore"), file}, &out, &err) != 0);
            QVERIFY2(err.contains(why), err.constData());
        };
        // 8192 bytes of 'x' form a file that SQLite cannot read as a database.
        const QString text = folder.filePath(QStringLiteral("notes.sqlite"));
        QFile notes(text);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write(QByteArray(8192, 'x'));
        notes.close();
        refused(text, "is not a sound SQLite database");
        // A valid SQLite file holding only an unrelated table, so it fails the check for the
        // expected schema.
        const QString foreign = folder.filePath(QStringLiteral("foreign.sqlite"));
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign"));
            db.setDatabaseName(foreign);
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE t (x INTEGER)")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
        refused(foreign, "is not a Tesmor database");
        {
            // Recording migration version 999, beyond any the server has, makes the backup look
            // like a newer schema than this server knows.
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
            db.setDatabaseName(copy);
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec(QStringLiteral(
                "INSERT INTO schema_migrations (version, applied_at) VALUES (999, '')")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("newer"));
        refused(copy, "newer than this server knows");
        // After three refusals the live database still has its name, so none of them changed
        // anything.
        QCOMPARE(other.scalar("SELECT name FROM facilities WHERE id = 1").toString(), name);
    }

    void migrateNamesWhatIsPendingAndADryRunChangesNothing() {
        ServerProcess other;
        QVERIFY(other.prepare());
        QByteArray out, err;
        // Straight after prepare, the schema is current and a dry run reports nothing to do.
        QCOMPARE(other.run({QStringLiteral("migrate"), QStringLiteral("--dry-run")}, &out, &err),
                 0);
        QVERIFY2(out.contains("up to date"), out.constData());

        // Forget the newest migration: a dry run names it and leaves the record as it is.
        const int newest = other.scalar("SELECT MAX(version) FROM schema_migrations").toInt();
        QVERIFY(newest >= 3);
        // Migration numbers may have gaps while branches are apart.
        const int previous = other
                                 .scalar("SELECT MAX(version) FROM schema_migrations WHERE version "
                                         "< :v",
                                         {{":v", newest}})
                                 .toInt();
        // Deleting the record makes the newest migration pending again without undoing its
        // changes.
        QVERIFY(
            other.execSql("DELETE FROM schema_migrations WHERE version = :v", {{":v", newest}}));
        out.clear();
        QCOMPARE(other.run({QStringLiteral("migrate"), QStringLiteral("--dry-run")}, &out, &err),
                 0);
        QVERIFY2(out.contains("Would apply:"), out.constData());
        // The pending migration's name begins with its version padded to three digits and an
        // underscore; version 7, for example, gives 007_.
        QVERIFY2(out.contains(QStringLiteral("%1_").arg(newest, 3, 10, QChar(u'0')).toLatin1()),
                 out.constData());
        // After the dry run the newest recorded version is still the one before, so nothing was
        // applied.
        QCOMPARE(other.scalar("SELECT MAX(version) FROM schema_migrations").toInt(), previous);
    }

    void everyRequestIsInTheLogAfterACleanStop() {
        // The request log is written a moment after the answers; a stop right after the last
        // answer must still leave every line in the log.
        ServerProcess logged;
        QVERIFY(logged.prepare());
        QVERIFY(logged.start());
        constexpr int kRequests = 300;
        for (int i = 0; i < kRequests; ++i)
            QCOMPARE(logged.get(QStringLiteral("probe-%1").arg(i)).status, 404);
        QCOMPARE(logged.stop(), 0);
        const QByteArray log = logged.log();
        for (int i = 0; i < kRequests; ++i) {
            // The trailing space after 404 stops probe-1 from matching inside the probe-10 line.
            const QByteArray line =
                "tesmor.http GET /app/facility/api/v1/probe-" + QByteArray::number(i) + " 404 ";
            QVERIFY2(log.contains(line), line.constData());
        }
    }

    void workersShareOnePort() {
        ServerProcess pool;
        QVERIFY(pool.prepare());
        // Two workers, which start as two child processes of the server process.
        pool.setServeArguments({QStringLiteral("--workers"), QStringLiteral("2")});
        QVERIFY2(pool.start(), pool.log().constData());
        // The two children of the server, as the system sees them.
        QList<qint64> children;
        // Finds processes whose parent is the server. In /proc/<pid>/stat the fields after the
        // last ')' are the state and then the parent pid, so fields[1] is the parent. Using the
        // last ')' copes with process names that contain ')' or spaces.
        for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
            // Entries that are not processes, or processes that have since exited, cannot be
            // opened and are skipped.
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray text = stat.readAll();
            const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 1 && fields[1].toLongLong() == pool.pid())
                children << entry.toLongLong();
        }
        QCOMPARE(children.size(), 2);
        // New connections are spread over both (by the kernel, from the client's port).
        for (int i = 0; i < 60; ++i) {
            // Connection: close makes each request a fresh connection, and fresh connections are
            // what the kernel spreads across the workers.
            const RawAnswer answer =
                rawExchange(pool.base(), "GET /app/facility/api/v1/probe HTTP/1.1\r\nHost: "
                                         "x\r\nConnection: close\r\n\r\n");
            QCOMPARE(answer.status, 404);
        }
        QVERIFY(pool.signIn(QString::fromLatin1(ServerProcess::kOwnerPhone)).size() > 0);
        QCOMPARE(pool.stop(), 0);
        // The log tags each line with the worker's pid in brackets. Both workers must have
        // answered a probe, and after the stop neither pid is left in /proc.
        for (const qint64 child : std::as_const(children)) {
            QVERIFY2(pool.log().contains("tesmor.http [" + QByteArray::number(child) +
                                         "] GET /app/facility/api/v1/probe 404"),
                     pool.log().constData());
            QVERIFY(!QFile::exists(QStringLiteral("/proc/%1").arg(child)));
        }
    }

    void portInUseIsReported() {
        const QUrl url(server.base());
        ServerProcess second;
        QVERIFY(second.prepare());
        QFile ini(second.configFile());
        QVERIFY(ini.open(QIODevice::ReadWrite));
        // The second configuration asks for port 0, meaning any free port; putting in the shared
        // server's port makes listening fail.
        const QByteArray text =
            ini.readAll().replace("127.0.0.1:0", "127.0.0.1:" + QByteArray::number(url.port()));
        // Truncates the file so the new text replaces the old one instead of following it.
        ini.resize(0);
        ini.write(text);
        ini.close();
        QVERIFY(!second.start());
        // The failed start must leave "Cannot listen" in the log.
        QVERIFY(second.log().contains("Cannot listen"));
    }

    void dataFoldersArePrivateAndAReadableConfigIsWarnedAbout() {
        if (TestDatabase::usesPostgres())
            QSKIP("Only SQLite keeps the database in the data folder.");
        ServerProcess other;
        QVERIFY(other.prepare());
        const QString images = other.dataDir() + "/images";
        const QString data = other.dataDir() + "/data";
        // rwxr-xr-x, which opens both folders to group and others. The configuration file is given
        // rw-r--r-- below.
        const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                          QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(images, open));
        QVERIFY(QFile::setPermissions(data, open));
        QVERIFY(QFile::setPermissions(other.configFile(), QFile::ReadOwner | QFile::WriteOwner |
                                                              QFile::ReadGroup | QFile::ReadOther));
        // A start and a stop are enough: the server must tighten both folders to 0700 and log a
        // warning about the readable configuration.
        QVERIFY(other.start());
        QCOMPARE(other.stop(), 0);
        for (const QString& folder : {images, data}) {
            struct stat info = {};
            QCOMPARE(::stat(QFile::encodeName(folder).constData(), &info), 0);
            QCOMPARE(info.st_mode & 0777, 0700u);
        }
        QVERIFY(other.log().contains("configuration file"));
        QVERIFY(other.log().contains("can be read by other users"));

        QVERIFY(QFile::setPermissions(other.configFile(), QFile::ReadOwner | QFile::WriteOwner));
        // Only the log written after this point is checked, since the earlier warning stays in the
        // log.
        const qsizetype before = other.log().size();
        QVERIFY(other.start());
        QCOMPARE(other.stop(), 0);
        QVERIFY(!other.log().mid(before).contains("can be read by other users"));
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

// QTEST_MAIN builds the application object and runs every private slot as a test, calling each
// _data function first to fill that test's rows.
QTEST_MAIN(HttpSurface)
#include "tst_httpsurface.moc"
