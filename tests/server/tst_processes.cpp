// The server's processes and its start: a restart on the port of a server that has just ended
// with desks connected, the workers of `serve --workers` (replaced when one dies, ended with
// their parent, a second server on their port refused), a damaged database refused at start,
// and the store's reason in the log for a request that fails inside the server. SQLite only:
// none of this depends on the engine.

#include "serverprocess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>
#include <csignal>
#include <memory>
#include <sys/types.h>
#include <vector>

namespace {

/// A loopback port free at the moment.
quint16 freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

/// Makes the server of `configFile` listen on `port` instead of a port the system chooses.
bool usePort(const QString& configFile, quint16 port) {
    QFile ini(configFile);
    if (!ini.open(QIODevice::ReadWrite))
        return false;
    const QByteArray text = ini.readAll().replace("listen = 127.0.0.1:0",
                                                  "listen = 127.0.0.1:" + QByteArray::number(port));
    ini.resize(0);
    ini.write(text);
    return true;
}

/// The processes whose parent is `pid`.
QList<qint64> childrenOf(qint64 pid) {
    QList<qint64> children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool number = false;
        const qint64 candidate = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(candidate));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // "pid (name) state ppid ...": the name may hold blanks, so read after its ')'.
        const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (rest.size() > 1 && rest[0] != "Z" && rest[1].toLongLong() == pid)
            children << candidate;
    }
    return children;
}

bool alive(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    return !line.mid(line.lastIndexOf(')') + 2).startsWith('Z');
}

/// Connections that have been answered once and stay open, as desks keep them.
std::vector<std::unique_ptr<QTcpSocket>> connectDesks(const QString& base, int count) {
    std::vector<std::unique_ptr<QTcpSocket>> desks;
    const QUrl url(base);
    for (int i = 0; i < count; ++i) {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(url.host(), quint16(url.port()));
        if (!socket->waitForConnected(5000))
            break;
        socket->write("GET /public/images/demo-lodge-small.jpg HTTP/1.1\r\nHost: x\r\n\r\n");
        QByteArray got;
        while (!got.contains("\r\n\r\n") && socket->waitForReadyRead(5000))
            got += socket->readAll();
        desks.push_back(std::move(socket));
    }
    return desks;
}

} // namespace

class Processes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { TESMOR_REQUIRE_TEST_ENGINE(); }

    void aServerRestartsAtOnceOnItsPort_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("threads");
        QTest::newRow("stopped, one thread") << int(SIGTERM) << QStringLiteral("1");
        QTest::newRow("stopped, two threads") << int(SIGTERM) << QStringLiteral("2");
        QTest::newRow("killed, two threads") << int(SIGKILL) << QStringLiteral("2");
    }
    void aServerRestartsAtOnceOnItsPort() {
        // Desks connected when the server ends leave its side of their connections waiting
        // (TIME_WAIT) for a minute; the new server must not wait for them.
        QFETCH(int, signal);
        QFETCH(QString, threads);
        ServerProcess server;
        QVERIFY2(server.prepare(QStringLiteral("[server]\nserving_threads = %1\n").arg(threads)),
                 server.log().constData());
        QVERIFY(usePort(server.configFile(), freePort()));
        QVERIFY2(server.start(), server.log().constData());
        auto desks = connectDesks(server.base(), 5);
        QCOMPARE(desks.size(), size_t(5));
        ::kill(pid_t(server.pid()), signal);
        server.stop();
        desks.clear();
        QVERIFY2(server.start(), server.log().constData());
        QCOMPARE(
            rawExchange(server.base(), "GET /public/images/demo-lodge-small.jpg HTTP/1.1\r\n\r\n")
                .status,
            200);
        QCOMPARE(server.stop(), 0);
    }

    void aDeadWorkerIsReplacedAndWorkersEndWithTheirParent() {
        ServerProcess server;
        QVERIFY2(server.prepare(), server.log().constData());
        server.setServeArguments({QStringLiteral("--workers"), QStringLiteral("2")});
        QVERIFY2(server.start(), server.log().constData());
        QList<qint64> workers = childrenOf(server.pid());
        QCOMPARE(workers.size(), 2);

        // One killed: another takes its place, and the port is served all along.
        const qint64 killed = workers.first();
        ::kill(pid_t(killed), SIGKILL);
        QTRY_VERIFY_WITH_TIMEOUT(childrenOf(server.pid()).size() == 2 &&
                                     !childrenOf(server.pid()).contains(workers.first()),
                                 20000);
        QVERIFY(!server.signIn(QString::fromLatin1(ServerProcess::kOwnerPhone)).isEmpty());

        // A second server on the port still served is refused, with one process or several.
        for (const QString& extra : {QString(), QStringLiteral("--workers")}) {
            ServerProcess second;
            QVERIFY2(second.prepare(), second.log().constData());
            QVERIFY(usePort(second.configFile(), quint16(QUrl(server.base()).port())));
            if (!extra.isEmpty())
                second.setServeArguments({extra, QStringLiteral("2")});
            QVERIFY2(!second.start(), "a second server started on a port still served");
            QVERIFY2(second.log().contains("Cannot listen"), second.log().constData());
        }

        // The parent killed: its workers end too, and nothing serves the port any more.
        workers = childrenOf(server.pid());
        ::kill(pid_t(server.pid()), SIGKILL);
        server.stop();
        // The replacement was reported under the killed worker's own id.
        QVERIFY2(server.log().contains(
                     QStringLiteral("worker %1 ended (killed); worker ").arg(killed).toUtf8()),
                 server.log().constData());
        QTRY_VERIFY_WITH_TIMEOUT(!alive(workers[0]) && !alive(workers[1]), 20000);
    }

    void aWorkerThatKeepsDyingIsNotReplacedForEver() {
        ServerProcess server;
        QVERIFY2(server.prepare(), server.log().constData());
        server.setServeArguments({QStringLiteral("--workers"), QStringLiteral("2")});
        QVERIFY2(server.start(), server.log().constData());
        const qint64 parent = server.pid();
        for (int round = 0; round < 12 && alive(parent); ++round) {
            const QList<qint64> workers = childrenOf(parent);
            if (!workers.isEmpty())
                ::kill(pid_t(workers.first()), SIGKILL);
            QTest::qWait(300);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!alive(parent), 30000);
        QCOMPARE(server.stop(), 1);
        QVERIFY2(server.log().contains("were replaced in the last minute"),
                 server.log().constData());
    }

    void aDamagedDatabaseIsNotServed() {
        ServerProcess server;
        QVERIFY2(server.prepare(), server.log().constData());
        const QString path = server.dataDir() + QStringLiteral("/data/tesmor.sqlite");
        // The pages of three tables overwritten, the schema left whole: SQLite still opens the
        // file, and only reading those tables finds the damage.
        QList<qint64> pages;
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("damage"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("SELECT pageno FROM dbstat WHERE name IN ('bookings', "
                                          "'payments', 'activities')")));
            while (q.next())
                pages << q.value(0).toLongLong();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("damage"));
        QVERIFY(!pages.isEmpty());
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadWrite), qPrintable(path));
        QByteArray garbage(4096, '\0');
        for (qint64 page : std::as_const(pages)) {
            for (char& byte : garbage)
                byte = char(QRandomGenerator::global()->bounded(256));
            file.seek((page - 1) * 4096);
            file.write(garbage);
        }
        file.close();
        QVERIFY2(!server.start(), "a damaged database was served");
        QVERIFY2(server.log().contains("is damaged"), server.log().constData());
    }

    void aStoreFailureIsLoggedWithItsReason() {
        // A sign-in whose session cannot be written: the answer is 500, and the log says why.
        ServerProcess server;
        QVERIFY2(server.prepare(), server.log().constData());
        QVERIFY2(server.start(), server.log().constData());
        QVERIFY(
            server.execSql(QStringLiteral("CREATE TRIGGER no_sessions BEFORE INSERT ON sessions "
                                          "BEGIN SELECT RAISE(ABORT, 'the disk is full "
                                          "(simulated)'); END")));
        const HttpResult r =
            server.post(QStringLiteral("authentication/login"),
                        {{"phoneNumber", QString::fromLatin1(ServerProcess::kOwnerPhone)},
                         {"password", QString::fromLatin1(ServerProcess::kPassword)},
                         {"deviceInfo", "{}"}});
        QCOMPARE(r.status, 500);
        server.stop();
        QVERIFY2(server.log().contains("the disk is full (simulated)"), server.log().constData());
    }
};

QTEST_GUILESS_MAIN(Processes)
#include "tst_processes.moc"
