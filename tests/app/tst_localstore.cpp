// The local store: entries survive a restart, sign-out keeps the ticket list, a damaged file
// reads as empty, and the file is the user's alone.
#include "connection/localstore.h"
#include "testmain.h"

#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>
#include <sys/stat.h>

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
        LocalStore restarted(path());
        QCOMPARE(restarted.getLocalData("employee"), QJsonObject({{"id", 9}}));
    }

    void fileIsTheUsersAlone() {
        LocalStore store(path());
        store.setLocalData("employee", {{"token", "secret"}});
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
        QCOMPARE(failures.count(), 1);
        QCOMPARE(store.getLocalData("employee"), QJsonObject({{"id", 1}}));
    }
};

TESMOR_TEST_MAIN(LocalStoreTest)
#include "tst_localstore.moc"
