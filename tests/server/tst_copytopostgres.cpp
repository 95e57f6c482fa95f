// copy-to-postgres: a facility's history moves from SQLite to an empty PostgreSQL database,
// checked on both sides, never into a database that holds anything, and a server started on
// the copy answers as the old one did. Runs in the PostgreSQL variant (the target needs the test
// cluster); the source is always a SQLite server of its own.

#include "serverprocess.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

namespace {

/// Sets TESMOR_TEST_ENGINE while it lives, so that a server process of the other engine can
/// be made beside the variant's own.
class EngineScope {
public:
    explicit EngineScope(const char* engine)
        : m_old(qgetenv("TESMOR_TEST_ENGINE")) {
        qputenv("TESMOR_TEST_ENGINE", engine);
    }
    ~EngineScope() { qputenv("TESMOR_TEST_ENGINE", m_old); }

private:
    QByteArray m_old;
};

/// COUNT(*) of every table on one connection.
QMap<QString, qint64> counts(QSqlDatabase db, const QStringList& tables) {
    QMap<QString, qint64> out;
    for (const QString& table : tables) {
        QSqlQuery q(db);
        // The names are the test's own list.
        if (q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)) && q.next())
            out.insert(table, q.value(0).toLongLong());
    }
    return out;
}

const QStringList kBooks{"facilities", "employees",        "rates",
                         "rooms",      "pictures",         "customers",
                         "bookings",   "payments",         "booking_activities",
                         "expenses",   "outgoing_messages"};

} // namespace

class CopyToPostgres : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        TESMOR_REQUIRE_TEST_ENGINE();
        if (!TestDatabase::usesPostgres())
            QSKIP("the copy into PostgreSQL is tested in the PostgreSQL variant");
    }

    void theHistoryMovesWholeAndTheCopyServesTheSameBookings() {
        // The source: the demo facility's history on SQLite, with a sign-in of its own.
        std::unique_ptr<ServerProcess> source;
        {
            EngineScope sqlite("sqlite");
            source = std::make_unique<ServerProcess>();
            QVERIFY2(source->prepare(), source->log().constData());
        }
        const QString sqliteFile =
            QDir(source->dataDir()).filePath(QStringLiteral("data/tesmor.sqlite"));
        QVERIFY2(source->start(), source->log().constData());
        const QString sourceToken = source->signIn(QString::fromLatin1(ServerProcess::kOwnerPhone));
        QVERIFY(!sourceToken.isEmpty());

        // The target: an empty database of the cluster and the configuration the server will
        // use on it, its password in database_password_file.
        ServerProcess target;
        {
            QFile ini(target.configFile());
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
            ini.write(QStringLiteral("[server]\nlisten = 127.0.0.1:0\n%1images = %2\n\n"
                                     "[sms]\ngateway = spool\nspool_dir = sms\n\n"
                                     "[security]\npassword_hashing = test-only-minimal\n\n"
                                     "[online]\nlapse_check_seconds = 0\n")
                          .arg(target.testDatabase().iniLines(),
                               QDir(source->dataDir()).filePath(QStringLiteral("images")))
                          .toUtf8());
        }
        // The password comes from the file alone: none in the environment.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("PGPASSWORD"));
        environment.remove(QStringLiteral("PGPASSFILE"));
        const auto copy = [&](const QStringList& arguments, QByteArray* out, QByteArray* err) {
            QProcess p;
            p.setProcessEnvironment(environment);
            p.start(QStringLiteral(TESMOR_SERVER_BINARY),
                    QStringList{QStringLiteral("--config"), source->configFile(),
                                QStringLiteral("copy-to-postgres")} +
                        arguments);
            if (!p.waitForFinished(120000))
                return -1;
            *out = p.readAllStandardOutput();
            *err = p.readAllStandardError();
            return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        };
        QByteArray out, err;
        const QStringList toTarget{QStringLiteral("--to"), target.configFile()};

        // Not while the source's server runs.
        QVERIFY(copy(toTarget, &out, &err) != 0);
        QVERIFY2(err.contains("a server is running"), err.constData());
        QCOMPARE(source->stop(), 0);
        // A password on the command line is refused before anything is done.
        QVERIFY(copy({QStringLiteral("--to"),
                      QStringLiteral("postgresql://tesmor:secret@/x?host=/nonexistent")},
                     &out, &err) != 0);
        QVERIFY2(err.contains("must not hold the password"), err.constData());

        // A database with tables of its own is not taken for an empty one, and is not migrated.
        {
            QSqlDatabase other = target.testDatabase().connect(QStringLiteral("copy-other"));
            QVERIFY(other.open());
            QVERIFY(QSqlQuery(other).exec(QStringLiteral("CREATE TABLE notes (x INTEGER)")));
            QVERIFY(copy(toTarget, &out, &err) != 0);
            QVERIFY2(err.contains("has tables but not this server's schema"), err.constData());
            QCOMPARE(other.tables(), QStringList{QStringLiteral("notes")});
            QVERIFY(QSqlQuery(other).exec(QStringLiteral("DROP TABLE notes")));
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("copy-other"));

        QVERIFY2(copy(toTarget, &out, &err) == 0, (out + err).constData());
        QVERIFY2(out.contains("figures match"), out.constData());
        QVERIFY2(out.contains("debts (payments pending)"), out.constData());
        qInfo().noquote() << out;
        QVERIFY2(out.contains("not copied (the running server's own): "), out.constData());

        // Every table of the books holds the same rows on both sides, and the sums agree.
        QSqlDatabase sqlite = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "copy-source");
        sqlite.setDatabaseName(sqliteFile);
        QVERIFY(sqlite.open());
        QSqlDatabase postgres = target.testDatabase().connect(QStringLiteral("copy-target"));
        QVERIFY(postgres.open());
        const auto before = counts(sqlite, kBooks);
        QCOMPARE(before.size(), kBooks.size());
        QVERIFY(before.value(QStringLiteral("bookings")) > 0);
        QVERIFY(before.value(QStringLiteral("payments")) > 0);
        QCOMPARE(counts(postgres, kBooks), before);
        QCOMPARE(counts(postgres, {"sessions"}).value("sessions"), 0);
        for (const char* statement :
             {"SELECT CAST(SUM(charge_cents) AS BIGINT) FROM payments WHERE status = 'Pending'",
              "SELECT CAST(SUM(amount_cents) AS BIGINT) FROM expenses",
              "SELECT MAX(id) FROM bookings"}) {
            QSqlQuery a(sqlite), b(postgres);
            QVERIFY(a.exec(QString::fromLatin1(statement)) && a.next());
            QVERIFY(b.exec(QString::fromLatin1(statement)) && b.next());
            QCOMPARE(b.value(0).toLongLong(), a.value(0).toLongLong());
        }
        // New rows of the target take ids after the copied ones.
        {
            QSqlQuery q(postgres);
            QVERIFY(q.exec(QStringLiteral("SELECT nextval(pg_get_serial_sequence('bookings', "
                                          "'id')) > (SELECT MAX(id) FROM bookings)")) &&
                    q.next());
            QVERIFY(q.value(0).toBool());
        }

        // A second copy meets a target that is not empty, and changes nothing.
        QVERIFY(copy(toTarget, &out, &err) != 0);
        QVERIFY2(err.contains("the target is not empty"), err.constData());
        QCOMPARE(counts(postgres, kBooks), before);
        sqlite.close();
        postgres.close();
        sqlite = QSqlDatabase();
        postgres = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("copy-source"));
        QSqlDatabase::removeDatabase(QStringLiteral("copy-target"));

        // The server on PostgreSQL signs the owner in with the same password and lists the same
        // bookings as the server on SQLite did.
        QVERIFY2(source->start(), source->log().constData());
        QVERIFY2(target.start(), target.log().constData());
        const QString targetToken = target.signIn(QString::fromLatin1(ServerProcess::kOwnerPhone));
        QVERIFY2(!targetToken.isEmpty(), target.log().constData());
        const QString inThreeDays =
            QDate::currentDate().addDays(3).toString(QStringLiteral("yyyy-MM-dd 00:00:00.000"));
        qsizetype listed = 0;
        for (const QString& date : {QStringLiteral("Today"), inThreeDays}) {
            const QList<QPair<QString, QString>> form{{"date", date}, {"facility_id", "1"}};
            const HttpResult a = source->post(QStringLiteral("booking/all"), form, sourceToken);
            const HttpResult b = target.post(QStringLiteral("booking/all"), form, targetToken);
            QVERIFY2(a.isSuccess(), a.body.constData());
            QVERIFY2(b.isSuccess(), b.body.constData());
            QCOMPARE(QJsonDocument(b.data().toArray()).toJson(),
                     QJsonDocument(a.data().toArray()).toJson());
            listed += a.data().toArray().size();
        }
        QVERIFY(listed > 0);
        {
            EngineScope sqlite("sqlite");
            source.reset();
        }
    }
};

QTEST_GUILESS_MAIN(CopyToPostgres)
#include "tst_copytopostgres.moc"
