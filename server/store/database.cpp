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

void execPragma(QSqlDatabase& db, const QString& pragma) {
    QSqlQuery q(db);
    if (!q.exec(pragma))
        throw StoreError(QStringLiteral("%1 failed: %2").arg(pragma, q.lastError().text()));
}
} // namespace

Database::Database(QString name)
    : m_name(std::move(name)) {}

Database::~Database() {
    {
        QSqlDatabase db = connection();
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

std::unique_ptr<Database> Database::open(const ServerConfig& config, QString* error) {
    return openSqlite(config.databasePath, error);
}

std::unique_ptr<Database> Database::openSqlite(const QString& path, QString* error) {
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) {
        *error =
            QStringLiteral("The database folder %1 cannot be created.").arg(info.absolutePath());
        return nullptr;
    }
    const QString name = QStringLiteral("tesmor-%1").arg(connectionCounter.fetchAndAddRelaxed(1));
    std::unique_ptr<Database> store(new Database(name));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(info.absoluteFilePath());
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open()) {
            *error = QStringLiteral("The database %1 cannot be opened: %2")
                         .arg(path, db.lastError().text());
            return nullptr;
        }
        try {
            execPragma(db, QStringLiteral("PRAGMA busy_timeout = 5000"));
            execPragma(db, QStringLiteral("PRAGMA foreign_keys = ON"));
            execPragma(db, QStringLiteral("PRAGMA journal_mode = WAL"));
            execPragma(db, QStringLiteral("PRAGMA synchronous = NORMAL"));
        } catch (const StoreError& e) {
            *error = QStringLiteral("The database %1 cannot be used: %2")
                         .arg(path, QString::fromStdString(e.what()));
            return nullptr;
        }
        QFile::setPermissions(info.absoluteFilePath(), QFile::ReadOwner | QFile::WriteOwner);
    }
    if (!applyMigrations(*store, error))
        return nullptr;
    return store;
}

void Database::begin() {
    if (m_depth++ > 0)
        return; // nested work joins the outer transaction
    QSqlDatabase db = connection();
    QSqlQuery q(db);
    if (!q.exec(m_dialect.beginWrite())) {
        m_depth = 0;
        throw StoreError(
            QStringLiteral("cannot start a transaction: %1").arg(q.lastError().text()));
    }
}

void Database::commit() {
    if (--m_depth > 0)
        return;
    QSqlDatabase db = connection();
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("COMMIT"))) {
        const QString text = q.lastError().text();
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        throw StoreError(QStringLiteral("cannot commit: %1").arg(text));
    }
}

void Database::rollback() {
    if (m_depth == 0)
        return;
    if (--m_depth > 0)
        return; // the outer transaction rolls back when the exception reaches it
    QSqlDatabase db = connection();
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("ROLLBACK")))
        qCWarning(lcStore) << "rollback failed:" << q.lastError().text();
}

Sql::Sql(Database& db, const QString& statement)
    : m_query(db.connection()) {
    if (!m_query.prepare(statement))
        throw StoreError(
            QStringLiteral("cannot prepare a statement: %1").arg(m_query.lastError().text()));
}

Sql& Sql::bind(const QString& placeholder, const QVariant& value) {
    // A QString that happens to be null means "no text", not SQL NULL; NULL is bound as an
    // empty QVariant on purpose.
    if (value.typeId() == QMetaType::QString && value.toString().isNull())
        m_query.bindValue(placeholder, QStringLiteral(""));
    else
        m_query.bindValue(placeholder, value);
    return *this;
}

Sql& Sql::exec() {
    if (!m_query.exec()) {
        const QString text = m_query.lastError().text();
        throw StoreError(QStringLiteral("statement failed: %1").arg(text),
                         text.contains(QLatin1String("room already booked")));
    }
    return *this;
}
