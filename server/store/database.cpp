#include "store/database.h"

#include "config/serverconfig.h"
#include "store/migrations.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QSqlDriver>
#include <QSqlError>
#include <dlfcn.h>
#include <mutex>
#include <sqlite3.h>

Q_LOGGING_CATEGORY(lcStore, "tesmor.store")

namespace {
// Shared by every thread that opens a connection, since QSqlDatabase connection names must be
// unique in the process.
QAtomicInt connectionCounter;

QString nextConnectionName() {
    // fetchAndAddRelaxed returns the value before the increment, so the first connection is
    // tesmor-0 and the next tesmor-1, even when two threads open at once.
    return QStringLiteral("tesmor-%1").arg(connectionCounter.fetchAndAddRelaxed(1));
}

/// Reads the first line of a PostgreSQL password file; refuses a file anyone may read.
bool readPasswordFile(const QString& path, QString* password, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("[server] database_password_file %1 cannot be read.").arg(path);
        return false;
    }
    // Only the bit for other users is tested: a file that its group may read is accepted.
    if (file.permissions() & QFile::ReadOther) {
        *error = QStringLiteral("[server] database_password_file %1 may be read by every user; "
                                "allow only the server's user (chmod 600).")
                     .arg(path);
        return false;
    }
    *password = QString::fromUtf8(file.readLine(4096)).remove(u'\n').remove(u'\r');
    // Only the first line is kept, with its line ending removed, so a file holding the password
    // and a newline yields the password alone; a blank first line counts as empty.
    if (password->isEmpty()) {
        *error = QStringLiteral("[server] database_password_file %1 is empty.").arg(path);
        return false;
    }
    return true;
}
} // namespace

const QString& Dialect::inIdsOf(const QString& statement, const QString& column) const {
    // One cache per thread, so no lock is needed, and one per engine, because the same statement
    // text expands differently on each: index 0 holds SQLite's texts, 1 PostgreSQL's.
    thread_local QHash<QString, QString> made[2];
    QHash<QString, QString>& ofEngine = made[engine == Engine::Sqlite ? 0 : 1];
    auto it = ofEngine.find(statement);
    // The statement is both the key and the format: "SELECT name FROM t WHERE %1" with column "id"
    // on SQLite is stored ending in "id IN (SELECT value FROM json_each(:ids))". The column is not
    // part of the key, so a statement text must always come with the same column.
    if (it == ofEngine.end())
        it = ofEngine.insert(statement, statement.arg(inIds(column, QStringLiteral(":ids"))));
    return *it;
}

namespace {
/// Whether the SQLite that Qt's driver plugin calls is the one this program calls, so that the
/// driver's handle may be used directly. (A driver built with its own copy of SQLite would
/// hand out a handle that only that copy understands.)
bool driverSharesOurSqlite(const QSqlDriver* driver) {
    Dl_info info{};
    // The driver's class is defined in the plugin: its virtual table names the plugin's file.
    if (!driver || !dladdr(*reinterpret_cast<void* const*>(driver), &info) || !info.dli_fname)
        return false;
    // RTLD_NOLOAD returns a handle only for an object that is already loaded and never loads
    // another copy; the dlclose below drops the reference this adds.
    void* plugin = dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
    if (!plugin)
        return false;
    // Looked up through the plugin's handle, the symbol resolves as the plugin sees it, so an
    // equal address means both call the same SQLite.
    const void* theirs = dlsym(plugin, "sqlite3_prepare_v3");
    dlclose(plugin);
    return theirs == reinterpret_cast<const void*>(&sqlite3_prepare_v3);
}

/// Before SQLite's first connection: no statistics of memory use, which SQLite keeps under
/// one lock for the whole process that every allocation of every connection takes. With
/// connections on several threads that lock was the most contended in the server.
void configureSqliteOnce() {
    static std::once_flag once;
    // Refused (and harmless) when something in the process opened SQLite before.
    std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}
} // namespace

// PostgreSQL states are tried before SQLite's messages; on SQLite `state` is a numeric code that
// matches none of them, so "UNIQUE constraint failed: …" gives Duplicate and "room already booked"
// gives Conflict. Anything unrecognised stays Failure, which write does not run again.
StoreError::Kind StoreError::kindOf(const QString& state, const QString& text) {
    Kind kind = Kind::Failure;
    if (state == u"23P01" || text.contains(QLatin1String("room already booked")))
        kind = Kind::Conflict;
    else if (state == u"40001" || state == u"40P01")
        kind = Kind::Retry;
    else if (state == u"23505" || text.contains(QLatin1String("UNIQUE constraint failed")))
        kind = Kind::Duplicate;
    return kind;
}

StoreError StoreError::from(const QString& context, const QSqlError& error) {
    // SQLSTATE from PostgreSQL; SQLite reports its own codes and the trigger's message.
    const QString text = error.text();
    return StoreError(QStringLiteral("%1: %2").arg(context, text),
                      kindOf(error.nativeErrorCode(), text));
}

// For statements run on the adopted handle, where no QSqlError exists; the extended code becomes a
// number string that matches none of kindOf's states, so the message decides the kind.
StoreError StoreError::fromSqlite(const QString& context, sqlite3* db) {
    const QString text = QString::fromUtf8(sqlite3_errmsg(db));
    return StoreError(QStringLiteral("%1: %2").arg(context, text),
                      kindOf(QString::number(sqlite3_extended_errcode(db)), text));
}

Database::Database(QString name, Dialect::Engine engine)
    : m_name(std::move(name)) {
    m_dialect.engine = engine;
}

Database::~Database() {
    m_statements.clear(); // every prepared query before the connection goes
    {
        // The copy lives in its own scope so that no QSqlDatabase of this name is left when
        // removeDatabase runs; Qt warns of a connection still in use otherwise.
        QSqlDatabase db = connection();
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

std::unique_ptr<Database> Database::open(const ServerConfig& config, QString* error,
                                         Migrations migrations) {
    // With no password file the password stays empty and libpq looks for one itself.
    if (!config.usesPostgres)
        return openSqlite(config.databasePath, error, migrations);
    QString password;
    if (!config.databasePasswordFile.isEmpty() &&
        !readPasswordFile(config.databasePasswordFile, &password, error))
        return nullptr;
    return openPostgres(config.postgres, password, error, migrations);
}

std::unique_ptr<Database> Database::openSqlite(const QString& path, QString* error,
                                               Migrations migrations) {
    const QFileInfo info(path);
    // mkpath also succeeds when the folder already exists; the open below then creates the file
    // when it is missing.
    if (!QDir().mkpath(info.absolutePath())) {
        *error =
            QStringLiteral("The database folder %1 cannot be created.").arg(info.absolutePath());
        return nullptr;
    }
    // Must come before the process's first SQLite connection to take effect.
    configureSqliteOnce();
    std::unique_ptr<Database> store(new Database(nextConnectionName(), Dialect::Engine::Sqlite));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), store->m_name);
        db.setDatabaseName(info.absoluteFilePath());
        // The driver's wait, in milliseconds, for a lock another connection holds, instead of
        // failing at once.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open()) {
            *error = QStringLiteral("The database %1 cannot be opened: %2")
                         .arg(path, db.lastError().text());
            return nullptr;
        }
        // Set after the open, which is what creates a new file, so that only the server's user may
        // read or write it.
        QFile::setPermissions(info.absoluteFilePath(), QFile::ReadOwner | QFile::WriteOwner);
    }
    try {
        // Any refusal here becomes an open failure; returning null destroys the store and with it
        // the connection.
        for (const char* pragma : {"PRAGMA busy_timeout = 5000", "PRAGMA foreign_keys = ON",
                                   "PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL"})
            store->execDirect(QString::fromLatin1(pragma));
    } catch (const StoreError& e) {
        *error = QStringLiteral("The database %1 cannot be used: %2")
                     .arg(path, QString::fromStdString(e.what()));
        return nullptr;
    }
    store->adoptSqliteHandle();
    if (migrations == Migrations::Apply && !applyMigrations(*store, error))
        return nullptr;
    return store;
}

void Database::adoptSqliteHandle() {
    const QSqlDatabase db = connection();
    const QVariant handle = db.driver()->handle();
    // Another driver, or a handle of another type, leaves m_sqlite null, and every statement then
    // goes through QtSql.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return;
    if (!driverSharesOurSqlite(db.driver())) {
        qCWarning(lcStore) << "Qt's SQLite driver has its own SQLite; statements go through it";
        return;
    }
    // The variant holds the sqlite3 pointer itself; the QtSql connection still owns the handle,
    // which is valid only while that connection is open.
    m_sqlite = *static_cast<sqlite3* const*>(handle.constData());
}

std::unique_ptr<Database> Database::openPostgres(const PostgresTarget& target,
                                                 const QString& password, QString* error,
                                                 Migrations migrations) {
    std::unique_ptr<Database> store(new Database(nextConnectionName(), Dialect::Engine::Postgres));
    // Used only in messages; an empty host means libpq's default local socket.
    const QString where =
        QStringLiteral("%1 on %2")
            .arg(target.database,
                 target.host.isEmpty() ? QStringLiteral("the local socket") : target.host);
    {
        // Checked before addDatabase, so a missing plugin gives a message naming the package
        // instead of the driver's generic error.
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
            *error = QStringLiteral("Qt's PostgreSQL driver is not installed (Debian package "
                                    "libqt6sql6-psql).");
            return nullptr;
        }
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), store->m_name);
        db.setDatabaseName(target.database);
        if (!target.user.isEmpty())
            db.setUserName(target.user);
        if (!target.host.isEmpty())
            db.setHostName(target.host);
        if (target.port > 0)
            db.setPort(target.port);
        if (!password.isEmpty())
            db.setPassword(password);
        // connect_timeout=10 is added only when the configured options set no timeout of their
        // own; the configured options come last.
        QString options = QStringLiteral("application_name=tesmor-server");
        if (!target.options.contains(QLatin1String("connect_timeout=")))
            options += QStringLiteral(";connect_timeout=10");
        if (!target.options.isEmpty())
            options += u';' + target.options;
        db.setConnectOptions(options);
        // simplified() folds the driver's multi-line message into one line for the error text.
        if (!db.open()) {
            *error = QStringLiteral("The database %1 cannot be opened: %2")
                         .arg(where, db.lastError().text().simplified());
            return nullptr;
        }
    }
    try {
        // Notices ("already exists, skipping") would go to stderr past the server's own log.
        store->execDirect(QStringLiteral("SET client_min_messages TO WARNING"));
    } catch (const StoreError& e) {
        *error = QStringLiteral("The database %1 cannot be used: %2")
                     .arg(where, QString::fromStdString(e.what()));
        return nullptr;
    }
    if (migrations == Migrations::Apply && !applyMigrations(*store, error))
        return nullptr;
    return store;
}

QString Database::damage() {
    if (m_dialect.engine != Dialect::Engine::Sqlite)
        return {};
    QStringList found;
    try {
        // quick_check(3) answers with at most three rows describing problems, or with the single
        // row "ok".
        Sql check(*this, QStringLiteral("PRAGMA quick_check(3)"));
        check.exec();
        while (check.next())
            found << check.value(0).toString();
    } catch (const StoreError& e) {
        // An error while checking is returned as the damage text, never thrown.
        return QString::fromStdString(e.what());
    }
    // Only exactly one row reading "ok" is sound; two problem rows are returned as "first;
    // second".
    if (found == QStringList{QStringLiteral("ok")})
        return {};
    return found.isEmpty() ? QStringLiteral("the check gave no answer") : found.join(u"; ");
}

void Database::execDirect(const QString& statement) {
    QSqlQuery q(connection());
    // Counted before running, so a failed statement counts as executed too.
    ++m_executed;
    if (!q.exec(statement))
        throw StoreError::from(statement.section(u' ', 0, 1), q.lastError());
}

void Database::execScript(const QString& script) {
    if (m_dialect.engine == Dialect::Engine::Postgres) {
        // PostgreSQL runs a whole file in one simple query (function bodies stay whole).
        QSqlQuery q(connection());
        ++m_executed;
        if (!q.exec(script))
            throw StoreError::from(QStringLiteral("schema statement failed"), q.lastError());
        return;
    }
    // On SQLite the script is split and each statement runs through execDirect, counted and
    // reported on its own.
    for (const QString& statement : splitSqlStatements(script))
        execDirect(statement);
}
