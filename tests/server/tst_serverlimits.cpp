// What one client, or many, can make the real server hold: unread answers, idle or slow
// connections, connections beyond the cap, and the open-files limit.

#include "serverprocess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>
#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

/// A connection that never reads: a small receive buffer and non-blocking writes.
struct NonReadingClient {
    int fd = -1;
    explicit NonReadingClient(const QString& base) {
        const QUrl url(base);
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int small = 4096;
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_port = htons(quint16(url.port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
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
        qsizetype sent = 0;
        while (sent < bytes.size()) {
            pollfd p{fd, POLLOUT, 0};
            if (::poll(&p, 1, 1000) <= 0 || (p.revents & (POLLERR | POLLHUP)))
                break;
            const ssize_t n = ::send(fd, bytes.constData() + sent,
                                     size_t(std::min<qsizetype>(bytes.size() - sent, 65536)),
                                     MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && errno != EAGAIN)
                break;
            if (n > 0)
                sent += n;
        }
        return sent;
    }
    /// True once the server has closed or reset the connection; waits up to `ms`.
    bool closedWithin(int ms) {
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

class ServerLimits : public QObject {
    Q_OBJECT
    ServerProcess server;

    /// Opens a connection and waits until the server has taken it.
    QTcpSocket* connectRaw() {
        const QUrl url(server.base());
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
        while (clock.elapsed() < ms) {
            socket->waitForReadyRead(100);
            got += socket->readAll();
            if (socket->state() != QAbstractSocket::ConnectedState)
                return got.isEmpty() ? QByteArray("<closed>") : got;
        }
        return {};
    }

private Q_SLOTS:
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
        const QByteArray one = "GET /public/images/demo-rate-1-2.jpg HTTP/1.1\r\nHost: x\r\n\r\n";
        const QByteArray all = one.repeated(15000);
        client.sendWhileTaken(all);
        const bool closed = client.closedWithin(30000);
        const qint64 growth = server.statusKb("VmHWM") - peakBefore;
        QVERIFY2(growth < 64 * 1024, qPrintable(QStringLiteral("grew by %1 kB").arg(growth)));
        QVERIFY(closed);
        // Others are still served.
        QCOMPARE(
            rawExchange(server.base(), "GET /public/images/demo-lodge.jpg HTTP/1.1\r\n\r\n").status,
            200);
    }

    void idleConnectionsAreClosed_data() {
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("nothing sent") << QByteArray();
        QTest::newRow("after an answer")
            << QByteArray("GET /public/images/demo-lodge-small.jpg HTTP/1.1\r\nHost: x\r\n\r\n");
    }
    void idleConnectionsAreClosed() {
        QFETCH(QByteArray, sent);
        std::unique_ptr<QTcpSocket> socket(connectRaw());
        QVERIFY(socket);
        socket->write(sent);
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
        const QByteArray got = readUntilClosed(socket.get(), 20000);
        QVERIFY2(got.startsWith("HTTP/1.1 408 "), got.left(60).constData());
        QVERIFY(got.contains("\"status\":\"failed\""));
        QVERIFY(got.contains("took too long"));
    }

    void connectionsBeyondTheCapAreRefused() {
        // Twelve connections, each served once and kept open. Connections of the tests before
        // may take a moment to be gone on the server's side: a slot refused meanwhile is
        // tried again.
        const QByteArray request =
            "GET /public/images/demo-lodge-small.jpg HTTP/1.1\r\nHost: x\r\n\r\n";
        QList<QTcpSocket*> open;
        for (int attempt = 0; open.size() < 12 && attempt < 100; ++attempt) {
            QTcpSocket* socket = connectRaw();
            QVERIFY(socket);
            socket->write(request);
            QByteArray got;
            while (!got.contains("\r\n\r\n") && socket->waitForReadyRead(5000))
                got += socket->readAll();
            if (got.startsWith("HTTP/1.1 200 OK")) {
                open << socket;
                continue;
            }
            QVERIFY2(got.isEmpty() || got.startsWith("HTTP/1.1 503 "), got.left(60).constData());
            delete socket;
            QTest::qWait(100);
        }
        QCOMPARE(open.size(), 12);
        // The thirteenth is told why it is not served, and closed.
        std::unique_ptr<QTcpSocket> extra(connectRaw());
        QVERIFY(extra);
        const QByteArray refused = readUntilClosed(extra.get(), 10000);
        QVERIFY2(refused.startsWith("HTTP/1.1 503 "), refused.left(60).constData());
        QVERIFY(refused.contains("too many connections"));
        // One closed makes room again.
        delete open.takeLast();
        int status = 0;
        for (int attempt = 0; attempt < 50 && status != 200; ++attempt) {
            status = rawExchange(server.base(),
                                 "GET /public/images/demo-lodge-small.jpg HTTP/1.1\r\n\r\n")
                         .status;
            if (status != 200)
                QTest::qWait(100);
        }
        QCOMPARE(status, 200);
        qDeleteAll(open);
    }

    void openFilesLimitIsRaisedAtStart() {
        ServerProcess limited;
        QVERIFY(limited.prepare());
        limited.setOpenFilesLimit(256, 512);
        QVERIFY2(limited.start(), limited.log().constData());
        QFile limits(QStringLiteral("/proc/%1/limits").arg(limited.pid()));
        QVERIFY(limits.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(limits.readAll());
        static const QRegularExpression files(QStringLiteral("Max open files\\s+(\\d+)\\s+(\\d+)"));
        const auto m = files.match(text);
        QVERIFY(m.hasMatch());
        QCOMPARE(m.captured(1), QStringLiteral("512"));
        QCOMPARE(m.captured(2), QStringLiteral("512"));
        QCOMPARE(limited.stop(), 0);
        // 512 files cannot carry the default 1000 connections: the server says what it does.
        QVERIFY2(limited.log().contains("at most 448 connections"), limited.log().constData());
    }
};

QTEST_GUILESS_MAIN(ServerLimits)
#include "tst_serverlimits.moc"
