// What one client, or many, can make the real server hold: unread answers, idle or slow
// connections, connections beyond the cap, and the open-files limit.

#include "serverprocess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>
#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <memory>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

/// A connection that never reads: a small receive buffer and non-blocking writes.
struct NonReadingClient {
    // Stays -1 when the connect fails; the test checks it before sending anything, and the
    // destructor closes only a real descriptor.
    int fd = -1;
    explicit NonReadingClient(const QString& base) {
        const QUrl url(base);
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // Set before connect, so the small buffer limits the connection's receive window from the
        // start. The server's answers then fill it quickly and push back on the server.
        const int small = 4096;
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_port = htons(quint16(url.port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // A blocking connect to the loopback address on the port of the server's base URL; the
        // host part of the URL is not used.
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    ~NonReadingClient() {
        if (fd >= 0)
            ::close(fd);
    }
    /// Sends as much of `bytes` as the server takes; stops when it takes nothing for a second.
    qsizetype sendWhileTaken(const QByteArray& bytes) {
        // Counts only bytes the kernel accepted. The caller may ignore the count, since the server
        // is allowed to stop taking data.
        qsizetype sent = 0;
        while (sent < bytes.size()) {
            pollfd p{fd, POLLOUT, 0};
            // One second with no room to write ends the loop. So does an error or a hangup. Either
            // way the server is no longer taking the client's data.
            if (::poll(&p, 1, 1000) <= 0 || (p.revents & (POLLERR | POLLHUP)))
                break;
            // At most 64 KiB per call. MSG_NOSIGNAL turns a closed peer into an error instead of a
            // SIGPIPE that would kill the test. MSG_DONTWAIT keeps a full buffer from blocking the
            // call.
            const ssize_t n = ::send(fd, bytes.constData() + sent,
                                     size_t(std::min<qsizetype>(bytes.size() - sent, 65536)),
                                     MSG_NOSIGNAL | MSG_DONTWAIT);
            // EAGAIN just means the buffer filled between poll and send, so the loop polls again.
            // Any other error stops the sending.
            if (n < 0 && errno != EAGAIN)
                break;
            if (n > 0)
                sent += n;
        }
        return sent;
    }
    /// True once the server has closed or reset the connection; waits up to `ms`.
    bool closedWithin(int ms) {
        // Polls in 100 ms slices until `ms` have passed. POLLIN is not asked for, so the unread
        // answers in the buffer do not end the wait; only a hangup, reset or error does.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            pollfd p{fd, POLLRDHUP, 0};
            if (::poll(&p, 1, 100) > 0 && (p.revents & (POLLERR | POLLHUP | POLLRDHUP)))
                return true;
        }
        return false;
    }
};

} // namespace

// The test functions run in order against one shared server process. Connections left by an
// earlier function can still count against the cap in a later one.
class ServerLimits : public QObject {
    Q_OBJECT
    ServerProcess server;

    /// Opens a connection and waits until the server has taken it.
    QTcpSocket* connectRaw() {
        const QUrl url(server.base());
        // Owned by the test object, so a socket left undeleted goes with it. Callers that wrap it
        // in unique_ptr or call qDeleteAll remove it from its parent when they delete it.
        auto* socket = new QTcpSocket(this);
        socket->connectToHost(url.host(), quint16(url.port()));
        if (!socket->waitForConnected(5000)) {
            delete socket;
            return nullptr;
        }
        return socket;
    }
    /// Reads until the server closes the connection; empty when it stays open `ms` long.
    static QByteArray readUntilClosed(QTcpSocket* socket, int ms) {
        QByteArray got;
        QElapsedTimer clock;
        clock.start();
        // Waits in 100 ms steps and reads after each one. Data that arrives together with the
        // close is still collected before the state is checked.
        while (clock.elapsed() < ms) {
            socket->waitForReadyRead(100);
            got += socket->readAll();
            // A close with no bytes at all returns the marker "<closed>". An empty result
            // therefore always means the connection was still open at the deadline.
            if (socket->state() != QAbstractSocket::ConnectedState)
                return got.isEmpty() ? QByteArray("<closed>") : got;
        }
        return {};
    }

private Q_SLOTS:
    // Short timeouts (6 s idle, 2 s per request) let the 20 and 30 second waits below see the
    // server close connections. The cap of 12 is used by idleConnectionsMakeRoomAtTheCap.
    void initTestCase() {
        // Three threads take connections: the cap holds for all of them together.
        QVERIFY2(server.prepare(QStringLiteral("[server]\nidle_timeout = 6\nrequest_timeout = 2\n"
                                               "max_connections = 12\nserving_threads = 3\n")),
                 server.log().constData());
        QVERIFY2(server.start(), server.log().constData());
    }

    void unreadPipelinedAnswersDoNotGrowTheServer() {
        // 15,000 requests for a 47 kB picture, and not one answer read: the server stops
        // reading the connection instead of queueing 700 MB of answers, and drops it once
        // the client has made no progress for the idle time.
        const qint64 peakBefore = server.statusKb("VmHWM");
        QVERIFY(peakBefore > 0);
        NonReadingClient client(server.base());
        QVERIFY(client.fd >= 0);
        // Each request is 58 bytes, so 15,000 of them make 870,000 bytes to send. Each answer is a
        // 47 kB picture, so about 705 MB of answers would pile up if queued.
        const QByteArray one = "GET /public/images/demo-rate-1-2.jpg HTTP/1.1\r\nHost: x\r\n\r\n";
        const QByteArray all = one.repeated(15000);
        client.sendWhileTaken(all);
        // Waits up to 30 s, which is well past the 6 s idle timeout.
        const bool closed = client.closedWithin(30000);
        const qint64 growth = server.statusKb("VmHWM") - peakBefore;
        // The 64 MB limit is about a tenth of what queueing every answer would take.
        QVERIFY2(growth < 64 * 1024, qPrintable(QStringLiteral("grew by %1 kB").arg(growth)));
        QVERIFY(closed);
        // Others are still served.
        QCOMPARE(
            rawExchange(server.base(), "GET /public/images/demo-lodge.jpg HTTP/1.1\r\n\r\n").status,
            200);
    }

    void idleConnectionsAreClosed_data() {
        QTest::addColumn<QByteArray>("sent");
        // Writing an empty array sends nothing, so this row tests a connection that never sends a
        // request.
        QTest::newRow("nothing sent") << QByteArray();
        QTest::newRow("after an answer")
            << QByteArray("GET /public/images/demo-lodge-small.jpg HTTP/1.1\r\nHost: x\r\n\r\n");
    }
    void idleConnectionsAreClosed() {
        QFETCH(QByteArray, sent);
        std::unique_ptr<QTcpSocket> socket(connectRaw());
        QVERIFY(socket);
        socket->write(sent);
        // Must be closed within 20 s, against the 6 s idle timeout. In the second row the answer
        // is read first and must be a 200.
        const QByteArray got = readUntilClosed(socket.get(), 20000);
        QVERIFY2(!got.isEmpty(), "the idle connection was kept open");
        if (!sent.isEmpty())
            QVERIFY(got.startsWith("HTTP/1.1 200 OK"));
    }

    void requestsStillArrivingAfterTheTimeoutAreRefused_data() {
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("half a request line") << QByteArray("GET /public/images/demo-lod");
        QTest::newRow("headers without their end")
            << QByteArray("GET /public/images/demo-lodge.jpg HTTP/1.1\r\nHost: x\r\n");
        QTest::newRow("body shorter than announced")
            << rawPost("/app/facility/api/v1/authentication/login", "phoneNumber=2557")
                   .replace("Content-Length: 16", "Content-Length: 60");
    }
    void requestsStillArrivingAfterTheTimeoutAreRefused() {
        QFETCH(QByteArray, sent);
        std::unique_ptr<QTcpSocket> socket(connectRaw());
        QVERIFY(socket);
        socket->write(sent);
        // Each row stops part way through a request, and the 2 s request timeout must answer with
        // a 408 carrying a failure JSON before closing.
        const QByteArray got = readUntilClosed(socket.get(), 20000);
        QVERIFY2(got.startsWith("HTTP/1.1 408 "), got.left(60).constData());
        QVERIFY(got.contains("\"status\":\"failed\""));
        QVERIFY(got.contains("took too long"));
    }

    void idleConnectionsMakeRoomAtTheCap() {
        // Twelve connections, each served once and then idle: a thirteenth is served, and the
        // connection idle the longest on its thread gives up its place. Connections of the
        // tests before may take a moment to be gone on the server's side.
        const QByteArray request =
            "GET /public/images/demo-lodge-small.jpg HTTP/1.1\r\nHost: x\r\n\r\n";
        QList<QTcpSocket*> open;
        // Tries up to 100 times to end up with 12 served connections. An attempt refused because
        // old connections still count is dropped, and the loop retries after 100 ms.
        for (int attempt = 0; open.size() < 12 && attempt < 100; ++attempt) {
            QTcpSocket* socket = connectRaw();
            QVERIFY(socket);
            socket->write(request);
            QByteArray got;
            // Reads only until the end of the headers. That is enough to see the status, and the
            // connection stays open and idle afterwards.
            while (!got.contains("\r\n\r\n") && socket->waitForReadyRead(5000))
                got += socket->readAll();
            if (got.startsWith("HTTP/1.1 200 OK")) {
                open << socket;
                continue;
            }
            delete socket;
            QTest::qWait(100);
        }
        QCOMPARE(open.size(), 12);
        QTest::qWait(200);
        // This thirteenth connection arrives with the cap full. It is served only if the server
        // frees a place.
        const RawAnswer extra = rawExchange(server.base(), request);
        QCOMPARE(extra.status, 200);
        // Retries for up to 5 s until at least one of the twelve has been closed. The short
        // waitForReadyRead lets each socket notice a close, since there is no event loop running
        // here.
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(open.begin(), open.end(),
                                             [](QTcpSocket* s) {
                                                 s->waitForReadyRead(10);
                                                 return s->state() !=
                                                        QAbstractSocket::ConnectedState;
                                             }),
                                 5000);
        qDeleteAll(open);
    }

    void connectionsBeyondTheCapAreRefusedWithAWholeAnswer() {
        // A server of four connections, each of them busy with a request still arriving: every
        // further client, also hundreds at once, reads the whole 503 answer before the close.
        ServerProcess capped;
        // A separate server with one serving thread and 60 s timeouts. The four half-sent requests
        // below keep every place busy for the whole test.
        QVERIFY2(capped.prepare(QStringLiteral("[server]\nmax_connections = 4\nserving_threads = "
                                               "1\nrequest_timeout = 60\nfirst_request_timeout = "
                                               "60\n")),
                 capped.log().constData());
        QVERIFY2(capped.start(), capped.log().constData());
        const QUrl url(capped.base());
        std::vector<std::unique_ptr<QTcpSocket>> busy;
        for (int i = 0; i < 4; ++i) {
            auto socket = std::make_unique<QTcpSocket>();
            socket->connectToHost(url.host(), quint16(url.port()));
            QVERIFY(socket->waitForConnected(5000));
            // Half a request line, so each of the four connections stays busy with a request that
            // is still arriving.
            socket->write("GET /public/images/demo-lod");
            QVERIFY(socket->waitForBytesWritten(5000));
            busy.push_back(std::move(socket));
        }
        // Gives the server time to take the four busy connections before the refused ones arrive.
        QTest::qWait(300);
        constexpr int kRefused = 320;
        std::vector<int> clients;
        for (int i = 0; i < kRefused; ++i) {
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in address = {};
            address.sin_family = AF_INET;
            address.sin_port = htons(quint16(url.port()));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            // The connect must succeed for every one of the 320 clients even with the cap full.
            // Refusal is expected as an HTTP answer, not as a failed connect.
            QVERIFY(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0);
            clients.push_back(fd);
        }
        int whole = 0;
        QByteArray sample;
        // The clients are read one after another, so later ones must keep their answers until they
        // are read. A client ends when the server closes its connection, on an error, or after 10
        // s with nothing to read.
        for (int fd : clients) {
            QByteArray got;
            char buffer[4096];
            for (;;) {
                pollfd p{fd, POLLIN, 0};
                if (::poll(&p, 1, 10000) <= 0)
                    break;
                const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
                if (n <= 0)
                    break;
                got.append(buffer, n);
            }
            ::close(fd);
            const qsizetype end = got.indexOf("\r\n\r\n");
            const QByteArray head = got.left(end);
            const qsizetype at = head.indexOf("Content-Length: ");
            // With no Content-Length the length is -1. The size check then asks for fewer bytes
            // than the headers alone hold, so the answer never counts as whole.
            const qint64 length = at < 0 ? -1 : head.mid(at + 16).split('\r').first().toLongLong();
            // Whole means the exact size. For example, headers ending at index 100 with
            // Content-Length 40 require exactly 144 bytes: 100 + 4 + 40.
            if (got.startsWith("HTTP/1.1 503 ") && end > 0 && got.size() == end + 4 + length &&
                got.contains("too many connections"))
                ++whole;
            else if (sample.isEmpty())
                sample = got.isEmpty() ? QByteArray("<nothing>") : got.left(80);
        }
        QVERIFY2(whole == kRefused,
                 qPrintable(QStringLiteral("%1 of %2 read the whole answer; one got: %3")
                                .arg(whole)
                                .arg(kRefused)
                                .arg(QString::fromLatin1(sample))));
    }

    void aConnectionWithoutARequestIsClosedSoon_data() {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QByteArray>("answer");
        // "<closed>" is the marker readUntilClosed gives for a close with no bytes, so this row
        // expects a silent close rather than a 408.
        QTest::newRow("nothing sent") << QByteArray() << QByteArray("<closed>");
        QTest::newRow("half a request line")
            << QByteArray("GET /public/images/demo-lod") << QByteArray("HTTP/1.1 408 ");
    }
    void aConnectionWithoutARequestIsClosedSoon() {
        // The first request must arrive whole within the first-request time (1 s here), long
        // before the idle and request times (60 s) would close the connection.
        QFETCH(QByteArray, sent);
        QFETCH(QByteArray, answer);
        ServerProcess impatient;
        QVERIFY2(impatient.prepare(QStringLiteral("[server]\nfirst_request_timeout = 1\n"
                                                  "idle_timeout = 60\nrequest_timeout = 60\n")),
                 impatient.log().constData());
        QVERIFY2(impatient.start(), impatient.log().constData());
        const QUrl url(impatient.base());
        QTcpSocket socket;
        socket.connectToHost(url.host(), quint16(url.port()));
        QVERIFY(socket.waitForConnected(5000));
        socket.write(sent);
        // 15 s is far past the 1 s first-request time but well short of the 60 s idle and request
        // times.
        const QByteArray got = readUntilClosed(&socket, 15000);
        QVERIFY2(got.startsWith(answer), got.left(60).constData());
        // A client that sends its request in time is served as before.
        QCOMPARE(rawExchange(impatient.base(), "GET /public/images/demo-lodge.jpg HTTP/1.1\r\n\r\n")
                     .status,
                 200);
    }

    void ambiguousFramingIsRefusedAndCloses_data() {
        QTest::addColumn<QByteArray>("framing");
        QTest::addColumn<QByteArray>("body");
        // 61 bytes: a complete GET request hidden in the body. If the server read the body the
        // wrong way, it would answer this GET too, giving a second status line.
        const QByteArray smuggled =
            "GET /public/images/demo-lodge-small.jpg HTTP/1.1\r\nHost: x\r\n\r\n";
        QTest::newRow("length and chunked")
            << QByteArray("Content-Length: 70\r\nTransfer-Encoding: chunked\r\n")
            << "0\r\n\r\n" + smuggled;
        QTest::newRow("chunked and length")
            << QByteArray("Transfer-Encoding: chunked\r\nContent-Length: 5\r\n")
            << "0\r\n\r\n" + smuggled;
        // "a=b&c" plus the hidden request is 66 bytes. A reader that takes 5 as the length sees
        // the GET as a second request, while one that takes 66 sees it as body.
        QTest::newRow("two lengths")
            << QByteArray("Content-Length: 5\r\nContent-Length: 66\r\n") << "a=b&c" + smuggled;
        QTest::newRow("two lengths in one line")
            << QByteArray("Content-Length: 5, 66\r\n") << "a=b&c" + smuggled;
        QTest::newRow("negative length") << QByteArray("Content-Length: -5\r\n") << smuggled;
        // The number is larger than any 64-bit unsigned value.
        QTest::newRow("huge length")
            << QByteArray("Content-Length: 18446744073709551621\r\n") << "a=b&c" + smuggled;
        QTest::newRow("length with letters")
            << QByteArray("Content-Length: 5a\r\n") << "a=b&c" + smuggled;
        QTest::newRow("blank before the colon")
            << QByteArray("Content-Length : 5\r\n") << "a=b&c" + smuggled;
        QTest::newRow("another transfer coding")
            << QByteArray("Transfer-Encoding: gzip, chunked\r\n") << "0\r\n\r\n" + smuggled;
    }
    void ambiguousFramingIsRefusedAndCloses() {
        // Read one way by a proxy and another by the server, such a request would carry a
        // second one past the proxy. It is refused, and nothing after it is answered.
        QFETCH(QByteArray, framing);
        QFETCH(QByteArray, body);
        std::unique_ptr<QTcpSocket> socket(connectRaw());
        QVERIFY(socket);
        socket->write("POST /app/facility/api/v1/authentication/login HTTP/1.1\r\nHost: x\r\n"
                      "Content-Type: application/x-www-form-urlencoded\r\n" +
                      framing + "\r\n" + body);
        const QByteArray got = readUntilClosed(socket.get(), 20000);
        QVERIFY2(got.startsWith("HTTP/1.1 400 "), got.left(80).constData());
        // Exactly one status line: the hidden request must not be answered.
        QCOMPARE(got.count("HTTP/1.1 "), 1);
        QVERIFY(got.contains("\"status\":\"failed\""));
    }

    void aChunkedBodyIsStillRead() {
        // Chunked bodies that follow the rules are read, and a request after one is answered.
        const QByteArray form =
            encodeForm({{"phoneNumber", QString::fromLatin1(ServerProcess::kOwnerPhone)},
                        {"password", QString::fromLatin1(ServerProcess::kPassword)},
                        {"deviceInfo", "{}"}});
        // Two chunks, the first of 10 bytes (size "a" in hex) and the second holding the rest of
        // the form, then the zero chunk. For a 60-byte form the sizes would be "a" and "32".
        const QByteArray chunked = QByteArray::number(10, 16) + "\r\n" + form.left(10) + "\r\n" +
                                   QByteArray::number(form.size() - 10, 16) + "\r\n" +
                                   form.mid(10) + "\r\n0\r\n\r\n";
        std::unique_ptr<QTcpSocket> socket(connectRaw());
        QVERIFY(socket);
        socket->write("POST /app/facility/api/v1/authentication/login HTTP/1.1\r\nHost: x\r\n"
                      "Content-Type: application/x-www-form-urlencoded\r\n"
                      "Transfer-Encoding: chunked\r\n\r\n" +
                      chunked +
                      "GET /public/images/demo-lodge-small.jpg HTTP/1.1\r\nHost: x\r\n"
                      "Connection: close\r\n\r\n");
        const QByteArray got = readUntilClosed(socket.get(), 20000);
        QVERIFY2(got.startsWith("HTTP/1.1 200 "), got.left(80).constData());
        QVERIFY(got.contains("\"token\""));
        // Two 200 answers, the login and then the picture, show that the chunked body was read to
        // its exact end.
        QCOMPARE(got.count("HTTP/1.1 200 "), 2);
    }

    void openFilesLimitIsRaisedAtStart() {
        ServerProcess limited;
        QVERIFY(limited.prepare());
        // Starts the server with a low file limit. The check below expects both numbers in /proc
        // to be 512, so the server must have raised its first limit up to the second.
        limited.setOpenFilesLimit(256, 512);
        QVERIFY2(limited.start(), limited.log().constData());
        QFile limits(QStringLiteral("/proc/%1/limits").arg(limited.pid()));
        QVERIFY(limits.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(limits.readAll());
        // In /proc/<pid>/limits this row lists the soft limit, then the hard limit.
        static const QRegularExpression files(QStringLiteral("Max open files\\s+(\\d+)\\s+(\\d+)"));
        const auto m = files.match(text);
        QVERIFY(m.hasMatch());
        QCOMPARE(m.captured(1), QStringLiteral("512"));
        QCOMPARE(m.captured(2), QStringLiteral("512"));
        // The whole log is checked after the server stops.
        QCOMPARE(limited.stop(), 0);
        // 512 files cannot carry the default 1000 connections: the server says what it does.
        QVERIFY2(limited.log().contains("at most 448 connections"), limited.log().constData());
    }
};

// Runs the tests with a QCoreApplication and no GUI. The moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(ServerLimits)
#include "tst_serverlimits.moc"
