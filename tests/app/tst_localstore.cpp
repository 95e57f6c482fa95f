// The local store: entries survive a restart, sign-out keeps the ticket list, a damaged file
// reads as empty, the file is the user's alone, and writes happen after the call that asked for
// them, in order, without losing the last one at destruction or at quit.
#include "connection/localstore.h"
#include "testmain.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSignalSpy>
#include <QTimer>
#include <cstdlib>
#include <sys/stat.h>

namespace {

// A ticket list about as heavy as a busy day's: `count` records of some hundred bytes each.
QJsonObject ticketList(int count, int generation) {
    QJsonArray tickets;
    for (int i = 0; i < count; ++i) {
        tickets.append(QJsonObject{
            {"id", i},
            {"identity", QString("T%1-%2").arg(generation).arg(i)},
            {"status", "pending"},
            {"customerName", "Rehema Ally"},
            {"rate", QJsonObject{{"name", "Deluxe"},
                                 {"price", "75000.00"},
                                 {"images", QJsonArray{QJsonObject{{"optimizedImage", "a.jpg"}}}}}},
        });
    }
    return QJsonObject{{"tickets", tickets}, {"generation", generation}};
}

// What the file itself holds, read without a store.
QJsonObject fileContent(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

constexpr char writeAndQuitArgument[] = "--write-and-quit";

// The child of writeAndQuitKeepsTheWrite: one heavy write, then the event loop quits and the
// process ends at once. The store is never destroyed, so only the flush at quit can save it.
int writeAndQuit(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    auto* store = new LocalStore(QString::fromLocal8Bit(argv[2]));
    store->setLocalData("tickets", ticketList(2000, 7));
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    app.exec();
    std::_Exit(0);
}

} // namespace

class LocalStoreTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path() const { return m_dir.filePath(QStringLiteral("data/store.json")); }

private Q_SLOTS:
    void cleanup() { QFile::remove(path()); }

    void entriesSurviveARestart() {
        const QJsonObject employee{{"id", 4}, {"name", "Asha"}, {"token", "t"}};
        const QJsonObject tickets{{"tickets", QJsonArray{QJsonObject{{"id", 1}}}}};
        {
            LocalStore store(path());
            QCOMPARE(store.getLocalData("employee"), QJsonObject());
            store.setLocalData("employee", employee);
            // Readable at once, before anything is read back from disk.
            QCOMPARE(store.getLocalData("employee"), employee);
            store.setLocalData("tickets", tickets);
        }
        LocalStore restarted(path());
        QCOMPARE(restarted.getLocalData("employee"), employee);
        QCOMPARE(restarted.getLocalData("tickets"), tickets);
        QCOMPARE(restarted.getLocalData("never-written"), QJsonObject());
    }

    void removalKeepsTheTicketList() {
        const QJsonObject tickets{{"tickets", QJsonArray{QJsonObject{{"id", 1}}}}};
        {
            LocalStore store(path());
            store.setLocalData("employee", {{"id", 4}});
            store.setLocalData("tickets", tickets);
            store.removeLocalData();
            QCOMPARE(store.getLocalData("employee"), QJsonObject());
            QCOMPARE(store.getLocalData("tickets"), tickets);
        }
        LocalStore restarted(path());
        QCOMPARE(restarted.getLocalData("employee"), QJsonObject());
        QCOMPARE(restarted.getLocalData("tickets"), tickets);
    }

    void damagedFileReadsAsEmpty_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not JSON") << QByteArray("{\"employee\": {\"id\": 4");
        QTest::newRow("a list") << QByteArray("[1, 2]");
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe", 3);
        QTest::newRow("empty file") << QByteArray();
    }
    void damagedFileReadsAsEmpty() {
        QFETCH(QByteArray, content);
        QDir().mkpath(QFileInfo(path()).absolutePath());
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Local store is not a JSON object"));
        LocalStore store(path());
        QCOMPARE(store.getLocalData("employee"), QJsonObject());
        // The next write replaces the damaged file with a good one.
        store.setLocalData("employee", {{"id", 9}});
        store.flush();
        LocalStore restarted(path());
        QCOMPARE(restarted.getLocalData("employee"), QJsonObject({{"id", 9}}));
    }

    void fileIsTheUsersAlone() {
        LocalStore store(path());
        store.setLocalData("employee", {{"token", "secret"}});
        store.flush();
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(path()).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0600));
        QCOMPARE(::stat(QFile::encodeName(QFileInfo(path()).absolutePath()).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0077, mode_t(0));
    }

    void unwritableFolderKeepsTheSession() {
        QFile blocker(m_dir.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // A path below a plain file can never be written.
        LocalStore store(m_dir.filePath("blocker/store.json"));
        QSignalSpy failures(&store, &LocalStore::writeFailed);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be written"));
        store.setLocalData("employee", {{"id", 1}});
        // The disk is not touched by the call itself: the failure comes later, from the writer.
        QCOMPARE(failures.count(), 0);
        QCOMPARE(store.getLocalData("employee"), QJsonObject({{"id", 1}}));
        QVERIFY(failures.wait());
        QCOMPARE(failures.count(), 1);
        QCOMPARE(store.getLocalData("employee"), QJsonObject({{"id", 1}}));
    }

    void manyQuickWritesEndWithTheLast() {
        {
            LocalStore store(path());
            for (int generation = 1; generation <= 200; ++generation) {
                store.setLocalData("tickets", ticketList(50 + generation, generation));
                store.setLocalData("employee", {{"id", 4}, {"generation", generation}});
                // Every read sees the write just made, whatever the file holds yet.
                QCOMPARE(store.getLocalData("tickets").value("generation").toInt(), generation);
            }
            store.removeLocalData();
        }
        const QJsonObject file = fileContent(path());
        QCOMPARE(file.value("tickets").toObject(), ticketList(250, 200));
        QVERIFY(!file.contains("employee"));
    }

    void writeAndQuitKeepsTheWrite() {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {writeAndQuitArgument, path()});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(fileContent(path()).value("tickets").toObject(), ticketList(2000, 7));
    }
};

int main(int argc, char* argv[]) {
    if (argc == 3 && qstrcmp(argv[1], writeAndQuitArgument) == 0)
        return writeAndQuit(argc, argv);
    QTemporaryDir userRoot;
    if (!userRoot.isValid() || !testsupport::isolateUserFolders(userRoot.path()))
        return 2;
    QCoreApplication app(argc, argv);
    LocalStoreTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_localstore.moc"
