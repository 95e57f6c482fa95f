#include "store/database.h"

#include "config/serverconfig.h"
#include "store/migrations.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutex>
#include <QRandomGenerator>
#include <QSqlDriver>
#include <QSqlError>
#include <QThread>
#include <atomic>
#include <dlfcn.h>
#include <mutex>
#include <sqlite3.h>

Q_LOGGING_CATEGORY(lcStore, "tesmor.store")

namespace {
QAtomicInt connectionCounter;

QString nextConnectionName() {
    return QStringLiteral("tesmor-%1").arg(connectionCounter.fetchAndAddRelaxed(1));
}

/// Reads the first line of a PostgreSQL password file; refuses a file anyone may read.
bool readPasswordFile(const QString& path, QString* password, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("[server] database_password_file %1 cannot be read.").arg(path);
        return false;
    }
    if (file.permissions() & QFile::ReadOther) {
        *error = QStringLiteral("[server] database_password_file %1 may be read by every user; "
                                "allow only the server's user (chmod 600).")
                     .arg(path);
        return false;
    }
    *password = QString::fromUtf8(file.readLine(4096)).remove(u'\n').remove(u'\r');
    if (password->isEmpty()) {
        *error = QStringLiteral("[server] database_password_file %1 is empty.").arg(path);
        return false;
    }
    return true;
}
} // namespace

namespace {
/// Whether the SQLite that Qt's driver plugin calls is the one this program calls, so that the
/// driver's handle may be used directly. (A driver built with its own copy of SQLite would
/// hand out a handle that only that copy understands.)
bool driverSharesOurSqlite(const QSqlDriver* driver) {
    Dl_info info{};
    // The driver's class is defined in the plugin: its virtual table names the plugin's file.
    if (!driver || !dladdr(*reinterpret_cast<void* const*>(driver), &info) || !info.dli_fname)
        return false;
    void* plugin = dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
    if (!plugin)
        return false;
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
        QSqlDatabase db = connection();
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

std::unique_ptr<Database> Database::open(const ServerConfig& config, QString* error,
                                         Migrations migrations) {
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
    if (!QDir().mkpath(info.absolutePath())) {
        *error =
            QStringLiteral("The database folder %1 cannot be created.").arg(info.absolutePath());
        return nullptr;
    }
    configureSqliteOnce();
    std::unique_ptr<Database> store(new Database(nextConnectionName(), Dialect::Engine::Sqlite));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), store->m_name);
        db.setDatabaseName(info.absoluteFilePath());
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open()) {
            *error = QStringLiteral("The database %1 cannot be opened: %2")
                         .arg(path, db.lastError().text());
            return nullptr;
        }
        QFile::setPermissions(info.absoluteFilePath(), QFile::ReadOwner | QFile::WriteOwner);
    }
    try {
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
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return;
    if (!driverSharesOurSqlite(db.driver())) {
        qCWarning(lcStore) << "Qt's SQLite driver has its own SQLite; statements go through it";
        return;
    }
    m_sqlite = *static_cast<sqlite3* const*>(handle.constData());
}

std::unique_ptr<Database> Database::openPostgres(const PostgresTarget& target,
                                                 const QString& password, QString* error,
                                                 Migrations migrations) {
    std::unique_ptr<Database> store(new Database(nextConnectionName(), Dialect::Engine::Postgres));
    const QString where =
        QStringLiteral("%1 on %2")
            .arg(target.database,
                 target.host.isEmpty() ? QStringLiteral("the local socket") : target.host);
    {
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
        QString options = QStringLiteral("application_name=tesmor-server");
        if (!target.options.contains(QLatin1String("connect_timeout=")))
            options += QStringLiteral(";connect_timeout=10");
        if (!target.options.isEmpty())
            options += u';' + target.options;
        db.setConnectOptions(options);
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
        Sql check(*this, QStringLiteral("PRAGMA quick_check(3)"));
        check.exec();
        while (check.next())
            found << check.value(0).toString();
    } catch (const StoreError& e) {
        return QString::fromStdString(e.what());
    }
    if (found == QStringList{QStringLiteral("ok")})
        return {};
    return found.isEmpty() ? QStringLiteral("the check gave no answer") : found.join(u"; ");
}

void Database::execDirect(const QString& statement) {
    QSqlQuery q(connection());
    ++m_executed;
    if (!q.exec(statement))
        throw StoreError::from(statement.section(u' ', 0, 1), q.lastError());
}

void Database::beginRead() {
    Sql(*this, QStringLiteral("BEGIN")).exec();
}

void Database::endRead(bool own) {
    --m_reading;
    if (!own)
        return;
    // A read changes nothing, so a failed COMMIT only leaves the snapshot open: roll it back.
    try {
        Sql(*this, QStringLiteral("COMMIT")).exec();
    } catch (const StoreError&) {
        QSqlQuery(connection()).exec(QStringLiteral("ROLLBACK"));
    }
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
    for (const QString& statement : splitSqlStatements(script))
        execDirect(statement);
}

std::optional<StoreError> Database::runControl(const QString& statement, const QString& context) {
    if (m_sqlite) {
        if (sqlite3_exec(m_sqlite, statement.toUtf8().constData(), nullptr, nullptr, nullptr) ==
            SQLITE_OK)
            return std::nullopt;
        return StoreError::fromSqlite(context, m_sqlite);
    }
    QSqlQuery q(connection());
    if (q.exec(statement))
        return std::nullopt;
    return StoreError::from(context, q.lastError());
}

namespace {
std::atomic<qint64> g_retriedWrites{0};
} // namespace

namespace {
// The key space of the facilities' write turns (pg_advisory_lock's first key).
constexpr int kWriteTurnKeys = 7387002;
} // namespace

Database::WriteTurn Database::takeTurn(qint64 facilityId) {
    if (m_dialect.engine != Dialect::Engine::Postgres || m_depth > 0 || m_reading > 0)
        return WriteTurn(nullptr, facilityId);
    Sql(*this, QStringLiteral("SELECT pg_advisory_lock(:space, CAST(:f AS INTEGER))"))
        .bind(QStringLiteral(":space"), kWriteTurnKeys)
        .bind(QStringLiteral(":f"), facilityId)
        .exec();
    return WriteTurn(this, facilityId);
}

Database::WriteTurn::~WriteTurn() {
    if (!m_db)
        return;
    try {
        Sql(*m_db, QStringLiteral("SELECT pg_advisory_unlock(:space, CAST(:f AS INTEGER))"))
            .bind(QStringLiteral(":space"), kWriteTurnKeys)
            .bind(QStringLiteral(":f"), m_facilityId)
            .exec();
    } catch (const StoreError& e) {
        // The connection is broken; PostgreSQL ends its locks with it.
        qCWarning(lcStore) << "a write turn was not given back:" << e.what();
    }
}

qint64 Database::retriedWrites() {
    return g_retriedWrites.load();
}

void Database::pauseBeforeRetry(int attempt) {
    ++g_retriedWrites;
    // 0-5 ms, 0-10 ms, 0-20 ms, ... at most 0-150 ms: nine pauses stay below a second in all.
    const int ceiling = std::min(5 << std::min(attempt - 1, 5), 150);
    QThread::usleep(QRandomGenerator::global()->bounded(ceiling * 1000 + 1));
}

void Database::begin() {
    if (m_depth++ > 0)
        return; // nested work joins the outer transaction
    if (m_writeLock)
        m_writeLock->lock();
    if (const auto failure =
            runControl(m_dialect.beginWrite(), QStringLiteral("cannot start a transaction"))) {
        m_depth = 0;
        if (m_writeLock)
            m_writeLock->unlock();
        throw *failure;
    }
}

void Database::commit() {
    if (--m_depth > 0)
        return;
    const auto failure = runControl(QStringLiteral("COMMIT"), QStringLiteral("cannot commit"));
    // SQLite keeps the transaction open after a failed COMMIT; PostgreSQL has ended it.
    if (failure && m_dialect.engine == Dialect::Engine::Sqlite)
        runControl(QStringLiteral("ROLLBACK"), {});
    if (m_writeLock)
        m_writeLock->unlock();
    if (failure)
        throw *failure;
}

void Database::rollback() {
    if (m_depth == 0)
        return;
    if (--m_depth > 0)
        return; // the outer transaction rolls back when the exception reaches it
    if (const auto failure = runControl(QStringLiteral("ROLLBACK"), QStringLiteral("rollback")))
        qCWarning(lcStore) << failure->what();
    if (m_writeLock)
        m_writeLock->unlock();
}

std::unique_ptr<QSqlQuery> Database::newQuery() const {
    auto query = std::make_unique<QSqlQuery>(connection());
    // SQLite: read rows as they come instead of keeping a copy of each. Not on PostgreSQL, where
    // a forward-only query streams its rows and another query before the last row would lose
    // them; there the whole result arrives at once anyway.
    if (m_dialect.engine == Dialect::Engine::Sqlite)
        query->setForwardOnly(true);
    return query;
}

Database::NativeStatement::NativeStatement(sqlite3_stmt* statement)
    : stmt(statement) {
    const int count = sqlite3_column_count(stmt);
    columns.reserve(count);
    for (int i = 0; i < count; ++i)
        columns.append(QByteArray(sqlite3_column_name(stmt, i)).replace('"', ""));
}

Database::NativeStatement::~NativeStatement() {
    sqlite3_finalize(stmt);
}

std::unique_ptr<Database::NativeStatement> Database::prepareNative(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    ++m_prepared;
    if (sqlite3_prepare_v3(m_sqlite, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT,
                           &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        throw StoreError::fromSqlite(QStringLiteral("cannot prepare a statement"), m_sqlite);
    }
    if (!stmt) // only white space or a comment
        throw StoreError(QStringLiteral("cannot prepare a statement: it is empty"));
    return std::make_unique<NativeStatement>(stmt);
}

Database::Statement* Database::acquire(const QString& text) {
    auto it = m_statements.find(text);
    if (it == m_statements.end()) {
        if (m_statements.size() >= size_t(kMaxCachedStatements))
            return nullptr;
        Statement statement;
        if (m_sqlite) {
            statement.native = prepareNative(text);
        } else {
            statement.query = newQuery();
            ++m_prepared;
            if (!statement.query->prepare(text))
                throw StoreError::from(QStringLiteral("cannot prepare a statement"),
                                       statement.query->lastError());
        }
        it = m_statements.emplace(text, std::move(statement)).first;
    } else if (it->second.inUse) {
        return nullptr; // the same text in use further up: that caller keeps its rows
    } else if (it->second.query) {
        // Back to "nothing bound", as for a fresh statement (by name: a name may stand at
        // several places). A native statement was unbound when its last user let it go.
        for (const QString& name : std::as_const(it->second.boundNames))
            it->second.query->bindValue(name, QVariant());
    }
    it->second.inUse = true;
    return &it->second;
}

Sql::Sql(Database& db, const QString& statement)
    : m_db(db) {
    m_entry = db.acquire(statement);
    if (m_entry) {
        m_query = m_entry->query.get();
        m_native = m_entry->native.get();
        return;
    }
    if (db.m_sqlite) {
        m_ownNative = db.prepareNative(statement);
        m_native = m_ownNative.get();
        return;
    }
    m_ownQuery = db.newQuery();
    ++db.m_prepared;
    if (!m_ownQuery->prepare(statement))
        throw StoreError::from(QStringLiteral("cannot prepare a statement"),
                               m_ownQuery->lastError());
    m_query = m_ownQuery.get();
}

Sql::~Sql() {
    if (!m_entry)
        return;
    // Ends the statement's read (SQLite keeps a snapshot open until then) but keeps it
    // prepared for the next caller.
    if (m_native) {
        sqlite3_reset(m_native->stmt);
        sqlite3_clear_bindings(m_native->stmt);
    } else {
        m_query->finish();
    }
    m_entry->inUse = false;
}

void Sql::failNative(const char* doing) const {
    const QByteArray text(sqlite3_sql(m_native->stmt));
    const StoreError error = StoreError::fromSqlite(
        QStringLiteral("%1 (%2…)").arg(QLatin1String(doing), QString::fromUtf8(text.left(60))),
        m_db.m_sqlite);
    sqlite3_reset(m_native->stmt);
    throw error;
}

Sql& Sql::bind(const QString& placeholder, const QVariant& value) {
    if (!m_native) {
        if (m_entry && !m_entry->boundNames.contains(placeholder))
            m_entry->boundNames << placeholder;
        // A QString that happens to be null means "no text", not SQL NULL; NULL is bound as an
        // empty QVariant on purpose.
        if (value.typeId() == QMetaType::QString && value.toString().isNull())
            m_query->bindValue(placeholder, QStringLiteral(""));
        else
            m_query->bindValue(placeholder, value);
        return *this;
    }
    sqlite3_stmt* stmt = m_native->stmt;
    if (m_rows != Rows::None) { // values change only between runs
        sqlite3_reset(stmt);
        m_rows = Rows::None;
    }
    const int index = sqlite3_bind_parameter_index(stmt, placeholder.toUtf8().constData());
    if (index == 0)
        throw StoreError(QStringLiteral("the statement has no placeholder %1 (%2…)")
                             .arg(placeholder, QString::fromUtf8(sqlite3_sql(stmt)).left(60)));
    int rc = SQLITE_OK;
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        rc = sqlite3_bind_null(stmt, index);
        break;
    case QMetaType::QString: {
        // A null QString is an empty text, as above.
        const QByteArray text = static_cast<const QString*>(value.constData())->toUtf8();
        rc = sqlite3_bind_text(stmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        break;
    }
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        rc = sqlite3_bind_int64(stmt, index, value.toLongLong());
        break;
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        rc = sqlite3_bind_int64(stmt, index, qint64(value.toULongLong()));
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        rc = sqlite3_bind_double(stmt, index, value.toDouble());
        break;
    case QMetaType::QByteArray: {
        const QByteArray* bytes = static_cast<const QByteArray*>(value.constData());
        rc = bytes->isNull() ? sqlite3_bind_null(stmt, index)
                             : sqlite3_bind_blob(stmt, index, bytes->constData(),
                                                 int(bytes->size()), SQLITE_TRANSIENT);
        break;
    }
    default: {
        if (value.isNull()) {
            rc = sqlite3_bind_null(stmt, index);
            break;
        }
        const QByteArray text = value.toString().toUtf8();
        rc = sqlite3_bind_text(stmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        break;
    }
    }
    if (rc != SQLITE_OK)
        failNative("cannot bind a value");
    return *this;
}

bool Sql::step() {
    switch (sqlite3_step(m_native->stmt)) {
    case SQLITE_ROW:
        return true;
    case SQLITE_DONE:
        return false;
    default:
        failNative("statement failed");
    }
}

Sql& Sql::exec() {
    ++m_db.m_executed;
    if (m_native) {
        sqlite3_reset(m_native->stmt);
        m_rows = Rows::None;
        // The first step runs the statement; its row, if any, is the first `next` returns.
        m_rows = step() ? Rows::First : Rows::Done;
        return *this;
    }
    if (!m_query->exec())
        throw StoreError::from(
            QStringLiteral("statement failed (%1…)").arg(m_query->lastQuery().left(60)),
            m_query->lastError());
    return *this;
}

bool Sql::next() {
    if (!m_native)
        return m_query->next();
    switch (m_rows) {
    case Rows::First:
        m_rows = Rows::Reading;
        return true;
    case Rows::Reading:
        if (step())
            return true;
        m_rows = Rows::Done;
        return false;
    case Rows::None:
    case Rows::Done:
        return false;
    }
    return false;
}

QVariant Sql::value(int index) const {
    if (!m_native)
        return m_query->value(index);
    if (m_rows != Rows::Reading || index < 0 || index >= m_native->columns.size())
        return {};
    sqlite3_stmt* stmt = m_native->stmt;
    // The types QtSql's SQLite driver gives, so that both paths read alike.
    switch (sqlite3_column_type(stmt, index)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(stmt, index)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, index));
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB: {
        const void* data = sqlite3_column_blob(stmt, index);
        return QVariant(
            QByteArray(static_cast<const char*>(data), sqlite3_column_bytes(stmt, index)));
    }
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, index));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(stmt, index)));
    }
    }
}

QVariant Sql::value(const char* column) const {
    if (!m_native)
        return m_query->value(QLatin1String(column));
    const QList<QByteArray>& columns = m_native->columns;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (qstricmp(columns[i].constData(), column) == 0)
            return value(int(i));
    }
    qCWarning(lcStore) << "no column" << column << "in" << sqlite3_sql(m_native->stmt);
    return {};
}

int Sql::rowsAffected() const {
    return m_native ? sqlite3_changes(m_db.m_sqlite) : m_query->numRowsAffected();
}

qint64 Sql::insertedId() {
    if (m_native) {
        if (!next())
            throw StoreError(
                QStringLiteral("an insert whose id is needed must end with RETURNING id"));
        const qint64 id = sqlite3_column_int64(m_native->stmt, 0);
        // Done with it: an INSERT … RETURNING not stepped to its end is still a write under
        // way on the connection.
        sqlite3_reset(m_native->stmt);
        m_rows = Rows::Done;
        return id;
    }
    if (!m_query->isSelect() || !m_query->next())
        throw StoreError(QStringLiteral("an insert whose id is needed must end with RETURNING id"));
    const qint64 id = m_query->value(0).toLongLong();
    // Done with it: on SQLite an INSERT … RETURNING not stepped to its end is still a write
    // under way on the connection.
    m_query->finish();
    return id;
}

QString Sql::idList(const QList<qint64>& ids) {
    QString text;
    text.reserve(ids.size() * 8 + 2);
    text += u'[';
    for (qsizetype i = 0; i < ids.size(); ++i) {
        if (i > 0)
            text += u',';
        text += QString::number(ids[i]);
    }
    text += u']';
    return text;
}
