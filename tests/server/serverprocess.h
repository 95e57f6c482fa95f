#pragma once
// Runs the real tesmor-server for a test: a fresh data folder, seed-demo, serve on a free
// loopback port, and small blocking HTTP helpers.
//
// Every server test runs twice (see tests/server/CMakeLists.txt): on SQLite, and with
// TESMOR_TEST_ENGINE=postgresql on a fresh database of the PostgreSQL cluster named by
// TESMOR_TEST_POSTGRES (postgresql://user@host:port/maintenance-db, the password in PGPASSWORD
// or PGPASSFILE; scripts/with-test-postgres.sh starts such a cluster). Without that variable
// the PostgreSQL variant skips itself.

#include "config/serverconfig.h"

#include <QHostAddress>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <memory>

/// Skips the whole test case when its engine cannot run here (call first in initTestCase).
#define TESMOR_REQUIRE_TEST_ENGINE()                                                               \
    do {                                                                                           \
        const QString missing = TestDatabase::missingEngine();                                     \
        if (!missing.isEmpty())                                                                    \
            QSKIP(qPrintable(missing));                                                            \
    } while (false)

/// A fresh, empty database for one test server: a SQLite file in a private folder, or a new
/// database on the test cluster that is dropped again at the end.
class TestDatabase {
public:
    explicit TestDatabase(const QString& folder);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    static bool usesPostgres();
    /// Why this test's engine cannot run here, or empty.
    static QString missingEngine();

    /// False (with `error()`) when the database could not be made.
    bool isReady() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    /// The `[server]` lines that select it (with database_password_file when a password is
    /// needed; the file is written into the folder).
    QString iniLines() const;
    /// Where the PostgreSQL database is (PostgreSQL only) and its password (may be empty).
    PostgresTarget postgres() const { return m_target; }
    QString password() const { return m_password; }
    QString sqlitePath() const { return m_sqlitePath; }
    /// A direct connection of the test itself, added under `connectionName`.
    QSqlDatabase connect(const QString& connectionName) const;

private:
    QString m_folder;
    QString m_sqlitePath;
    PostgresTarget m_maintenance;
    PostgresTarget m_target;
    QString m_password;
    QString m_error;
};

struct HttpResult {
    int status = 0;
    QByteArray contentType;
    QByteArray body;
    QJsonObject envelope; // empty when the body is not a JSON object
    bool isSuccess() const {
        return envelope.value(QStringLiteral("status")).toString() == u"success";
    }
    bool isFailed() const {
        return envelope.value(QStringLiteral("status")).toString() == u"failed";
    }
    QJsonValue data() const { return envelope.value(QStringLiteral("data")); }
    QString message() const { return envelope.value(QStringLiteral("message")).toString(); }
};

/// One answer read from a raw connection.
struct RawAnswer {
    int status = 0;
    QByteArray headers;
    QByteArray body;
    QJsonObject envelope;     // empty when the body is not a JSON object
    bool closedAfter = false; // the server closed the connection after the answer
    QString message() const { return envelope.value(QStringLiteral("message")).toString(); }
};

/// Sends `bytes` on a new connection, from the local address `from` when one is given (any
/// 127.x.y.z works on loopback), and reads one answer; waits up to `waitMs` for it.
RawAnswer rawExchange(const QString& base, const QByteArray& bytes,
                      const QHostAddress& from = QHostAddress(), int waitMs = 15000);
/// A form POST as raw bytes.
QByteArray rawPost(const QByteArray& path, const QByteArray& body, const QByteArray& extra = {});

class ServerProcess {
public:
    static constexpr const char* kOwnerPhone = "255754100200";
    static constexpr const char* kPassword = "Karibu-Tesmor-2026";
    static constexpr const char* kManagerPhone = "255754100211";
    static constexpr const char* kReceptionistPhone = "255754100212";
    static constexpr const char* kBlockedPhone = "255754100213";

    ServerProcess();
    ~ServerProcess();

    /// Writes the config and seeds the demo facility; false on failure (see `log()`).
    /// With `sharing`, the server uses that server's database instead of a fresh one of its own.
    bool prepare(const QString& extraIni = QString(), const ServerProcess* sharing = nullptr);
    bool start();
    /// Starts the server with this open-files limit (soft, hard) instead of the inherited one.
    void setOpenFilesLimit(quint64 soft, quint64 hard) {
        m_filesSoft = soft;
        m_filesHard = hard;
    }
    /// Further arguments of `serve` (e.g. --workers 2) for the next start().
    void setServeArguments(const QStringList& arguments) { m_serveArguments = arguments; }
    qint64 pid() const;
    /// A line of the server's /proc status ("VmRSS", "VmHWM", ...) in kB, or -1.
    qint64 statusKb(const char* field) const;
    /// SIGTERM and wait; returns the exit code (-1 when it did not exit).
    int stop();
    /// Runs a command of the program to its end; returns the exit code.
    int run(const QStringList& arguments, QByteArray* out = nullptr, QByteArray* err = nullptr);

    QString dataDir() const { return m_dir.path(); }
    const TestDatabase& testDatabase() const { return *m_database; }
    QString configFile() const { return m_dir.filePath(QStringLiteral("server.ini")); }
    QString base() const { return m_base; }
    QString api(const QString& path) const;
    QByteArray log() const { return m_log; }

    HttpResult get(const QString& path, const QString& token = QString());
    HttpResult post(const QString& path, const QList<QPair<QString, QString>>& form,
                    const QString& token = QString());
    HttpResult getUrl(const QString& url);
    /// Signs in; returns the token or an empty text.
    QString signIn(const QString& phone, const QString& password = QString::fromLatin1(kPassword),
                   QJsonObject* record = nullptr);

    /// A direct connection to the server's database, for arranging what no endpoint sets yet.
    QSqlDatabase database();
    bool execSql(const QString& statement, const QVariantMap& values = {});
    QVariant scalar(const QString& statement, const QVariantMap& values = {});

    /// The newest spooled SMS for `phone`, or empty.
    QString lastSmsTo(const QString& phone) const;

    /// The owner of the tests' second facility, "Bahari Guest House" (Pangani, Tanga).
    static constexpr const char* kSecondOwnerPhone = "255713000111";
    /// Makes the second facility with create-facility (after prepare(), before or after
    /// start()); the owner's first password as its SMS carries it, empty when that failed.
    /// `out` receives what the command printed.
    QString createSecondFacility(QByteArray* out = nullptr);

private:
    HttpResult finish(class QNetworkReply* reply);
    /// The server's environment: without PGPASSWORD/PGPASSFILE when the password comes from
    /// the config's database_password_file, so that the setting itself is what is tested.
    QProcessEnvironment serverEnvironment() const;

    QTemporaryDir m_dir;
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<QProcess> m_process;
    QNetworkAccessManager m_network;
    QString m_base;
    QByteArray m_log;
    QString m_connection;
    QStringList m_serveArguments;
    quint64 m_filesSoft = 0;
    quint64 m_filesHard = 0;
};

/// Encodes a form the way the staff application does.
QByteArray encodeForm(const QList<QPair<QString, QString>>& form);
