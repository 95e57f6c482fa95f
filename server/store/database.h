#pragma once
// The store's connection to its database: opening, the SQL dialect, prepared statements and
// transactions. Every store error is a StoreError, so one place turns it into an answer.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <memory>
#include <stdexcept>

struct ServerConfig;

class StoreError : public std::runtime_error {
public:
    explicit StoreError(const QString& what, bool conflict = false)
        : std::runtime_error(what.toStdString())
        , m_conflict(conflict) {}
    /// A rule of the schema refused the change (for example an overlapping booking).
    bool isConflict() const { return m_conflict; }

private:
    bool m_conflict;
};

/// Everything that differs between SQL engines lives here.
struct Dialect {
    enum class Engine { Sqlite, Postgres };
    Engine engine = Engine::Sqlite;
    /// Starts a transaction that takes the write lock at once, so a check followed by a write
    /// cannot race with another writer.
    QString beginWrite() const {
        return engine == Engine::Sqlite ? QStringLiteral("BEGIN IMMEDIATE")
                                        : QStringLiteral("BEGIN ISOLATION LEVEL SERIALIZABLE");
    }
    QString migrationFolder() const {
        return engine == Engine::Sqlite ? QStringLiteral(":/sqlite")
                                        : QStringLiteral(":/postgresql");
    }
};

class Database {
public:
    ~Database();
    /// Opens (creating when needed) and migrates the database of `config`.
    static std::unique_ptr<Database> open(const ServerConfig& config, QString* error);
    /// Opens a file directly (used by tests and tools).
    static std::unique_ptr<Database> openSqlite(const QString& path, QString* error);

    QSqlDatabase connection() const { return QSqlDatabase::database(m_name, false); }
    const Dialect& dialect() const { return m_dialect; }

    /// Runs `work` inside one write transaction; any exception rolls everything back.
    template <typename Work>
    auto write(Work&& work) -> decltype(work()) {
        begin();
        try {
            if constexpr (std::is_void_v<decltype(work())>) {
                work();
                commit();
            } else {
                auto result = work();
                commit();
                return result;
            }
        } catch (...) {
            rollback();
            throw;
        }
    }

private:
    explicit Database(QString name);
    void begin();
    void commit();
    void rollback();

    QString m_name;
    Dialect m_dialect;
    int m_depth = 0;
};

/// A prepared statement with named placeholders; values are always bound, never pasted.
class Sql {
public:
    Sql(Database& db, const QString& statement);
    Sql& bind(const QString& placeholder, const QVariant& value);
    Sql& exec();
    bool next() { return m_query.next(); }
    QVariant value(const char* column) const { return m_query.value(QLatin1String(column)); }
    QVariant value(int index) const { return m_query.value(index); }
    qint64 lastInsertId() const { return m_query.lastInsertId().toLongLong(); }
    int rowsAffected() const { return m_query.numRowsAffected(); }
    QSqlQuery& query() { return m_query; }

private:
    QSqlQuery m_query;
};
