// The books kept safe: the daily backup into its folder with rotation, restore refused while a
// server uses the database, migrate --backup-first (the package's upgrade step), and the copy of
// a SQLite database into PostgreSQL that a growing facility makes.

#include "serverprocess.h"
#include "store/databaselock.h"
#include "store/migrations.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <sys/stat.h>

namespace {

/// A value of one statement on a SQLite file of the test's own.
QVariant sqliteScalar(const QString& file, const QString& statement) {
    // The connection gets a fixed name, and the inner block ends the QSqlDatabase before
    // removeDatabase runs, so Qt never removes a connection that is still in use; calls cannot
    // nest.
    const QString name = QStringLiteral("backups-scalar");
    QVariant value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery q(db);
            // A failing statement or one with no rows leaves value invalid, and toInt() then gives
            // 0, so a check that follows fails instead of crashing.
            if (q.exec(statement) && q.next())
                value = q.value(0);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return value;
}

/// Runs statements on a SQLite file; the first error, or empty.
QString sqliteRun(const QString& file, const QStringList& statements) {
    const QString name = QStringLiteral("backups-run");
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        // When the file cannot be opened the error is set here, and the loop below still runs but
        // skips every exec because error is no longer empty.
        if (!db.open())
            error = db.lastError().text();
        for (const QString& statement : statements) {
            QSqlQuery q(db);
            // Only the first failure is kept: after it, later statements are not executed, and the
            // message starts with the first 60 characters of the failing statement.
            if (error.isEmpty() && !q.exec(statement))
                error = statement.left(60) + QStringLiteral(": ") + q.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return error;
}

/// A database as the first release left it: the first migration only, with one facility.
QString makeFirstSchemaDatabase(const QString& file) {
    // Each pair holds a version in first and a file path in second; the first pair is taken as the
    // first migration.
    const auto files = migrationFiles(QStringLiteral(":/sqlite"));
    QFile first(files.first().second);
    if (!first.open(QIODevice::ReadOnly))
        return QStringLiteral("the first migration cannot be read");
    QStringList statements = splitSqlStatements(QString::fromUtf8(first.readAll()));
    // Recording version 1 as applied leaves every later migration pending, and the one facility
    // row lets the checks see that data survives the upgrade.
    statements << QStringLiteral("CREATE TABLE schema_migrations (version INTEGER PRIMARY KEY, "
                                 "applied_at TEXT NOT NULL)")
               << QStringLiteral("INSERT INTO schema_migrations VALUES (1, '2026-01-01')")
               << QStringLiteral("INSERT INTO facilities (name, type, owners_phone, created_at) "
                                 "VALUES ('Mlima Lodge', 'Lodge', '255788000123', 0)");
    // The data folder is created first because SQLite cannot make a file in a folder that does not
    // exist.
    QDir().mkpath(QFileInfo(file).absolutePath());
    return sqliteRun(file, statements);
}

QStringList filesIn(const QString& folder) {
    // Sorting by name puts timestamped backup names in time order, which the migrate test relies
    // on when it takes the last entry as the newest backup.
    return QDir(folder).entryList(QDir::Files | QDir::System, QDir::Name);
}

} // namespace

class Backups : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { TESMOR_REQUIRE_TEST_ENGINE(); }

    // With keep = 3 there are five older copies plus the new one, six in all; the two newest older
    // ones (the 4th and 5th) stay with the new copy, and the three oldest go.
    void dailyBackupKeepsTheNewestOfItsOwnAndNothingElse() {
        if (TestDatabase::usesPostgres())
            QSKIP("the daily backup copies SQLite databases");
        ServerProcess server;
        QVERIFY2(server.prepare(QStringLiteral("\n[backup]\nkeep = 3\n")),
                 server.log().constData());
        const QString folder = QDir(server.dataDir()).filePath(QStringLiteral("backups"));
        QVERIFY(QDir().mkpath(folder));
        // Five older copies of its own, and files that are not its own, one of them with the
        // name of a copy (a link) and one that looks like one but is not.
        const QStringList old{"tesmor-20260101-020000.sqlite", "tesmor-20260102-020000.sqlite",
                              "tesmor-20260103-020000.sqlite", "tesmor-20260104-020000.sqlite",
                              "tesmor-20260105-020000.sqlite"};
        // None of these match a daily copy's name closely enough to count as one, so rotation must
        // leave them alone.
        const QStringList foreign{"notes.txt", "tesmor-manual.sqlite",
                                  "tesmor-before-migrate-20251231-000000.sqlite",
                                  "tesmor-20250101-020000.sqlite.gz"};
        for (const QString& name : old + foreign) {
            QFile file(QDir(folder).filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The content is not a database, so rotation can only be choosing files by their
            // names.
            file.write("kept");
        }
        // A link named like the oldest copy of all, pointing at notes.txt: if rotation counted it,
        // it would be deleted first, so its survival shows links are left alone.
        QVERIFY(
            QFile::link(QDir(folder).filePath(QStringLiteral("notes.txt")),
                        QDir(folder).filePath(QStringLiteral("tesmor-20251230-020000.sqlite"))));

        QByteArray out, err;
        QCOMPARE(server.run({QStringLiteral("backup")}, &out, &err), 0);
        const QStringList now = filesIn(folder);
        QStringList made;
        // Whatever was not made by the test is the backup's own new copy, and exactly one must
        // appear.
        for (const QString& name : now) {
            if (!old.contains(name) && !foreign.contains(name) &&
                name != u"tesmor-20251230-020000.sqlite")
                made << name;
        }
        QCOMPARE(made.size(), 1);
        // The three newest of its own stay: the new copy and the two newest older ones.
        for (const QString& name : old.mid(0, 3)) {
            QVERIFY2(!now.contains(name), qPrintable(name));
            QVERIFY2(out.contains(name.toUtf8()), out.constData());
        }
        for (const QString& name :
             old.mid(3) + foreign + QStringList{"tesmor-20251230-020000.sqlite"})
            QVERIFY2(now.contains(name), qPrintable(name));
        const QString copy = QDir(folder).filePath(made.first());
        struct stat info = {};
        QCOMPARE(::stat(QFile::encodeName(copy).constData(), &info), 0);
        // The new copy must be readable and writable by its owner only.
        QCOMPARE(info.st_mode & 0777, 0600u);
        // The copy has to be a working SQLite database; the prepared server's data is expected to
        // hold four employees.
        QCOMPARE(sqliteScalar(copy, QStringLiteral("SELECT COUNT(*) FROM employees")).toInt(), 4);
    }

    void theLockLetsServersShareAndAWholeUseStandAlone_data() {
        // The ints are DatabaseLock::Use values cast back in the test; only two Serving holders
        // may share the lock.
        QTest::addColumn<int>("held"); // a DatabaseLock::Use
        QTest::addColumn<int>("wanted");
        QTest::addColumn<bool>("granted");
        const int serving = int(DatabaseLock::Use::Serving);
        const int whole = int(DatabaseLock::Use::Whole);
        QTest::newRow("two servers") << serving << serving << true;
        QTest::newRow("a restore while serving") << serving << whole << false;
        QTest::newRow("serving while restoring") << whole << serving << false;
        QTest::newRow("two restores") << whole << whole << false;
    }
    void theLockLetsServersShareAndAWholeUseStandAlone() {
        QFETCH(int, held);
        QFETCH(int, wanted);
        QFETCH(bool, granted);
        QTemporaryDir folder;
        const QString database = folder.filePath(QStringLiteral("tesmor.sqlite"));
        QString error;
        // On refusal the second take returns an empty holder and writes an error that names the
        // database path.
        auto first = DatabaseLock::take(database, DatabaseLock::Use(held), &error);
        QVERIFY2(first, qPrintable(error));
        auto second = DatabaseLock::take(database, DatabaseLock::Use(wanted), &error);
        QCOMPARE(bool(second), granted);
        if (!granted)
            QVERIFY2(error.contains(database), qPrintable(error));
        // Given back when its holder ends.
        first.reset();
        second.reset();
        QVERIFY(DatabaseLock::take(database, DatabaseLock::Use::Whole, &error));
    }

    void aServerDoesNotStartWhileTheDatabaseIsReplaced() {
        if (TestDatabase::usesPostgres())
            QSKIP("the lock is of SQLite database files");
        ServerProcess server;
        QVERIFY2(server.prepare(), server.log().constData());
        QString error;
        // The test itself holds the Whole lock on the server's live file, as a restore would.
        auto restoring = DatabaseLock::take(
            QDir(server.dataDir()).filePath(QStringLiteral("data/tesmor.sqlite")),
            DatabaseLock::Use::Whole, &error);
        QVERIFY2(restoring, qPrintable(error));
        // Start must fail while the lock is held and log why; once the lock is released, the same
        // server starts.
        QVERIFY(!server.start());
        QVERIFY2(server.log().contains("is being restored or copied"), server.log().constData());
        restoring.reset();
        QVERIFY2(server.start(), server.log().constData());
    }

    void restoreIsRefusedWhileAServerUsesTheDatabase_data() {
        QTest::addColumn<QStringList>("serveArguments");
        QTest::newRow("one process") << QStringList{};
        QTest::newRow("workers") << QStringList{QStringLiteral("--workers"), QStringLiteral("2")};
    }
    void restoreIsRefusedWhileAServerUsesTheDatabase() {
        QFETCH(QStringList, serveArguments);
        if (TestDatabase::usesPostgres())
            QSKIP("restore puts back SQLite backups");
        ServerProcess server;
        QVERIFY2(server.prepare(), server.log().constData());
        QTemporaryDir folder;
        const QString copy = folder.filePath(QStringLiteral("backup.sqlite"));
        QByteArray out, err;
        // This copy is taken before the name change, so restoring it later must undo that change.
        QCOMPARE(server.run({QStringLiteral("backup"), copy}, &out, &err), 0);
        QVERIFY(server.execSql("UPDATE facilities SET name = 'Changed while serving'"));
        server.setServeArguments(serveArguments);
        // The test server listens on a port of its own choosing, which the configuration does
        // not name: the database's lock is what finds it.
        QVERIFY2(server.start(), server.log().constData());
        // The refused restore must exit non-zero and leave the changed name in place, with both
        // one process and workers.
        QVERIFY(server.run({QStringLiteral("restore"), copy}, &out, &err) != 0);
        QVERIFY2(err.contains("a server is running on the database"), err.constData());
        QCOMPARE(server.scalar("SELECT name FROM facilities WHERE id = 1").toString(),
                 QStringLiteral("Changed while serving"));
        QCOMPARE(server.stop(), 0);
        server.database().close(); // the test's own connection would keep the replaced file
        // Once the server has stopped and the test's connection is closed, the same restore
        // succeeds and the earlier name is back.
        QVERIFY2(server.run({QStringLiteral("restore"), copy}, &out, &err) == 0, err.constData());
        QVERIFY(server.scalar("SELECT name FROM facilities WHERE id = 1").toString() !=
                QStringLiteral("Changed while serving"));
    }

    void migrateBackupFirstKeepsTheOldDatabaseAndNamesIt() {
        if (TestDatabase::usesPostgres())
            QSKIP("the backup before a migration is of SQLite databases");
        ServerProcess server;
        QVERIFY2(server.prepare(), server.log().constData());
        const QString live = QDir(server.dataDir()).filePath(QStringLiteral("data/tesmor.sqlite"));
        const QString folder = QDir(server.dataDir()).filePath(QStringLiteral("backups"));
        QByteArray out, err;
        // Up to date: nothing to back up.
        QCOMPARE(
            server.run({QStringLiteral("migrate"), QStringLiteral("--backup-first")}, &out, &err),
            0);
        // An up-to-date database makes no backup, so the folder stays empty or is never created.
        QVERIFY2(out.contains("nothing to migrate"), out.constData());
        QVERIFY(filesIn(folder).isEmpty());

        // A database of the first schema: backed up as it is, then brought up to date.
        server.database().close();
        // The test's connection is closed above so the live file can be deleted and rebuilt at the
        // first schema.
        QVERIFY(QFile::remove(live));
        QCOMPARE(makeFirstSchemaDatabase(live), QString());
        QCOMPARE(
            server.run({QStringLiteral("migrate"), QStringLiteral("--backup-first")}, &out, &err),
            0);
        QStringList backups = filesIn(folder);
        QCOMPARE(backups.size(), 1);
        QVERIFY(backups.first().startsWith(QStringLiteral("tesmor-before-migrate-")));
        const QString before = QDir(folder).filePath(backups.first());
        QVERIFY2(out.contains(before.toUtf8()), out.constData());
        // The backup is still at version 1, so it was taken before any migration ran.
        QCOMPARE(sqliteScalar(before, QStringLiteral("SELECT MAX(version) FROM schema_migrations"))
                     .toInt(),
                 1);
        // The last pair's version is taken as the newest migration, which the live database must
        // now reach.
        const int newest = migrationFiles(QStringLiteral(":/sqlite")).last().first;
        QCOMPARE(sqliteScalar(live, QStringLiteral("SELECT MAX(version) FROM schema_migrations"))
                     .toInt(),
                 newest);
        QCOMPARE(sqliteScalar(live, QStringLiteral("SELECT name FROM facilities")).toString(),
                 QStringLiteral("Mlima Lodge"));

        // A migration that fails: the failure says where the backup is and how to go back.
        QVERIFY(QFile::remove(live));
        QCOMPARE(makeFirstSchemaDatabase(live), QString());
        // The test relies on this table, created ahead of the migrations, to make migrate fail.
        QCOMPARE(sqliteRun(live, {QStringLiteral("CREATE TABLE pending_passwords (x INTEGER)")}),
                 QString());
        // Backup names carry the time to the second; waiting one second gives the second backup a
        // different name that sorts after the first.
        QThread::sleep(1); // a backup of another second
        QVERIFY(server.run({QStringLiteral("migrate"), QStringLiteral("--backup-first")}, &out,
                           &err) != 0);
        backups = filesIn(folder);
        QCOMPARE(backups.size(), 2);
        const QString second = QDir(folder).filePath(backups.last());
        // The failure message must give the restore command with the new backup's path, and that
        // backup must still hold the facility.
        QVERIFY2(err.contains("restore " + second.toUtf8()), err.constData());
        QCOMPARE(sqliteScalar(second, QStringLiteral("SELECT name FROM facilities")).toString(),
                 QStringLiteral("Mlima Lodge"));

        // While a server uses the database nothing is backed up or migrated.
        QVERIFY(QFile::remove(live));
        QCOMPARE(makeFirstSchemaDatabase(live), QString());
        // A plain migrate brings the file up to date so the server can start on it.
        QCOMPARE(server.run({QStringLiteral("migrate")}, &out, &err), 0);
        QVERIFY2(server.start(), server.log().constData());
        // Deleting the newest version row makes one migration pending again; a plain SQLite
        // connection can still write while the server holds its Serving lock.
        QCOMPARE(sqliteRun(live, {QStringLiteral("DELETE FROM schema_migrations WHERE version = "
                                                 "(SELECT MAX(version) FROM schema_migrations)")}),
                 QString());
        QVERIFY(server.run({QStringLiteral("migrate"), QStringLiteral("--backup-first")}, &out,
                           &err) != 0);
        // Refused because a server is running, and no third backup is written.
        QVERIFY2(err.contains("a server is running"), err.constData());
        QCOMPARE(filesIn(folder).size(), 2);
    }
};

// The tests run under a main without a GUI application object.
QTEST_GUILESS_MAIN(Backups)
#include "tst_backups.moc"
