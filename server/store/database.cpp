#include "store/database.h"

#include "config/serverconfig.h"
#include "store/migrations.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSqlError>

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

StoreError StoreError::from(const QString& context, const QSqlError& error) {
    // SQLSTATE from PostgreSQL; SQLite reports its own codes and the trigger's message.
    const QString state = error.nativeErrorCode();
    const QString text = error.text();
    Kind kind = Kind::Failure;
    if (state == u"23P01" || text.contains(QLatin1String("room already booked")))
        kind = Kind::Conflict;
    else if (state == u"40001" || state == u"40P01")
        kind = Kind::Retry;
    else if (state == u"23505" || text.contains(QLatin1String("UNIQUE constraint failed")))
        kind = Kind::Duplicate;
    return StoreError(QStringLiteral("%1: %2").arg(context, text), kind);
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
    if (migrations == Migrations::Apply && !applyMigrations(*store, error))
        return nullptr;
    return store;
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

void Database::begin() {
    if (m_depth++ > 0)
        return; // nested work joins the outer transaction
    QSqlQuery q(connection());
    if (!q.exec(m_dialect.beginWrite())) {
        m_depth = 0;
        throw StoreError::from(QStringLiteral("cannot start a transaction"), q.lastError());
    }
}

void Database::commit() {
    if (--m_depth > 0)
        return;
    QSqlQuery q(connection());
    if (!q.exec(QStringLiteral("COMMIT"))) {
        const QSqlError error = q.lastError();
        // SQLite keeps the transaction open after a failed COMMIT; PostgreSQL has ended it.
        if (m_dialect.engine == Dialect::Engine::Sqlite)
            QSqlQuery(connection()).exec(QStringLiteral("ROLLBACK"));
        throw StoreError::from(QStringLiteral("cannot commit"), error);
    }
}

void Database::rollback() {
    if (m_depth == 0)
        return;
    if (--m_depth > 0)
        return; // the outer transaction rolls back when the exception reaches it
    QSqlQuery q(connection());
    if (!q.exec(QStringLiteral("ROLLBACK")))
        qCWarning(lcStore) << "rollback failed:" << q.lastError().text();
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

QSqlQuery* Database::acquire(const QString& text, Statement** entry) {
    *entry = nullptr;
    auto it = m_statements.find(text);
    if (it == m_statements.end()) {
        if (m_statements.size() >= size_t(kMaxCachedStatements))
            return nullptr;
        auto query = newQuery();
        ++m_prepared;
        if (!query->prepare(text))
            throw StoreError::from(QStringLiteral("cannot prepare a statement"),
                                   query->lastError());
        it = m_statements.emplace(text, Statement{std::move(query), false, {}}).first;
    } else if (it->second.inUse) {
        return nullptr; // the same text in use further up: that caller keeps its rows
    } else {
        // Back to "nothing bound", as for a fresh statement (by name: a name may stand at
        // several places).
        for (const QString& name : std::as_const(it->second.boundNames))
            it->second.query->bindValue(name, QVariant());
    }
    it->second.inUse = true;
    *entry = &it->second;
    return it->second.query.get();
}

Sql::Sql(Database& db, const QString& statement)
    : m_db(db) {
    m_query = db.acquire(statement, &m_entry);
    if (m_query)
        return;
    m_own = db.newQuery();
    ++db.m_prepared;
    if (!m_own->prepare(statement))
        throw StoreError::from(QStringLiteral("cannot prepare a statement"), m_own->lastError());
    m_query = m_own.get();
}

Sql::~Sql() {
    if (!m_entry)
        return;
    // Ends the statement's read (SQLite keeps a snapshot open until then) but keeps it
    // prepared for the next caller.
    m_query->finish();
    m_entry->inUse = false;
}

Sql& Sql::bind(const QString& placeholder, const QVariant& value) {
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

Sql& Sql::exec() {
    ++m_db.m_executed;
    if (!m_query->exec())
        throw StoreError::from(
            QStringLiteral("statement failed (%1…)").arg(m_query->lastQuery().left(60)),
            m_query->lastError());
    return *this;
}

qint64 Sql::insertedId() {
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
