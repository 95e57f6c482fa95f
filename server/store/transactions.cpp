// Transactions (write, read and the facilities' write turns) and the cache of prepared
// statements of a connection.

#include "store/database.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QRandomGenerator>
#include <QSqlError>
#include <QThread>
#include <atomic>
#include <sqlite3.h>

Q_DECLARE_LOGGING_CATEGORY(lcStore)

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
