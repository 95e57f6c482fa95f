#pragma once
// The store's connection to its database (SQLite or PostgreSQL): opening, the SQL dialect,
// statements prepared once per connection and reused, and transactions. QtSql opens the
// connection; on SQLite the statements then run through SQLite's own interface on its handle.
// A connection belongs to the thread that opened it. Every store error is a StoreError, so one
// place turns it into an answer.

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

struct ServerConfig;
struct sqlite3;
struct sqlite3_stmt;
struct PostgresTarget;
class QMutex;
class QSqlError;

class StoreError : public std::runtime_error {
public:
    enum class Kind {
        Failure,   ///< anything else: the request fails, nothing was changed
        Conflict,  ///< a rule of the schema refused the change (an overlapping booking)
        Duplicate, ///< a unique index refused the change (a second guest checked in to a room)
        Retry,     ///< the engine gave up on this transaction (serialization, deadlock): redo it
    };
    explicit StoreError(const QString& what, Kind kind = Kind::Failure)
        : std::runtime_error(what.toStdString())
        , m_kind(kind) {}
    /// Classifies an error of the driver; `context` says what was being done.
    static StoreError from(const QString& context, const QSqlError& error);
    /// The same for the last error of a SQLite connection used directly.
    static StoreError fromSqlite(const QString& context, sqlite3* db);

    bool isConflict() const { return m_kind == Kind::Conflict; }
    bool isRetry() const { return m_kind == Kind::Retry; }
    bool isDuplicate() const { return m_kind == Kind::Duplicate; }

private:
    static Kind kindOf(const QString& state, const QString& text);
    Kind m_kind;
};

/// Everything that differs between SQL engines lives here; statements are otherwise written
/// in the SQL both engines share:
/// - a new row's id: `INSERT … RETURNING id` and `Sql::insertedId()`;
/// - upserts: `INSERT … ON CONFLICT (…) DO NOTHING` / `DO UPDATE SET …` (never `INSERT OR …`);
/// - sums: `CAST(SUM(x) AS BIGINT)` (PostgreSQL sums BIGINT as NUMERIC); flags are 0/1 integers;
/// - case-insensitive matches: `LOWER(column) LIKE LOWER(:pattern)` (SQLite's LIKE ignores
///   ASCII case, PostgreSQL's does not);
/// - ORDER BY ends with a unique key and never sorts a column that may be NULL (SQLite puts
///   NULLs first, PostgreSQL last); texts sort by bytes on both;
/// - no date functions in SQL: instants are UTC milliseconds computed by `FacilityClock`.
struct Dialect {
    enum class Engine { Sqlite, Postgres };
    Engine engine = Engine::Sqlite;

    /// Starts a transaction in which a check followed by a write cannot race with another
    /// writer: SQLite takes its single write lock at once; PostgreSQL runs it serializable and
    /// `Database::write` runs it again when the engine reports a serialization failure.
    QString beginWrite() const {
        return engine == Engine::Sqlite ? QStringLiteral("BEGIN IMMEDIATE")
                                        : QStringLiteral("BEGIN ISOLATION LEVEL SERIALIZABLE");
    }
    /// The compiled-in folder of numbered migration files of this engine.
    QString migrationFolder() const {
        return engine == Engine::Sqlite ? QStringLiteral(":/sqlite")
                                        : QStringLiteral(":/postgresql");
    }
    /// Run first inside each migration's transaction, so that processes starting together
    /// migrate one after the other (SQLite's BEGIN IMMEDIATE does that already).
    QString migrationLock() const {
        return engine == Engine::Sqlite ? QString()
                                        : QStringLiteral("SELECT pg_advisory_xact_lock(7387001)");
    }
    /// "`column` is one of the whole numbers in the JSON array bound to `placeholder`" (see
    /// `Sql::idList`), so that one prepared statement serves a list of any length. PostgreSQL
    /// gets the list as an array, which it searches by index whatever the table's size (a
    /// set-returning function would be taken for a hundred rows and joined by hash).
    QString inIds(const QString& column, const QString& placeholder) const {
        return engine == Engine::Sqlite
                   ? QStringLiteral("%1 IN (SELECT value FROM json_each(%2))")
                         .arg(column, placeholder)
                   : QStringLiteral("%1 = ANY(ARRAY(SELECT CAST(value AS BIGINT) FROM "
                                    "json_array_elements_text(CAST(%2 AS JSON))))")
                         .arg(column, placeholder);
    }
    /// `statement` with its %1 replaced by `inIds(column, ":ids")`: made once per thread,
    /// statement and engine, not again for each request.
    const QString& inIdsOf(const QString& statement, const QString& column) const;
};

class Database {
public:
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Whether opening brings the schema up to date (every command but `migrate --dry-run`).
    enum class Migrations { Apply, Leave };
    /// Opens (creating when needed) and migrates the database of `config`.
    static std::unique_ptr<Database> open(const ServerConfig& config, QString* error,
                                          Migrations migrations = Migrations::Apply);
    /// Opens a SQLite file directly (used by tests and tools).
    static std::unique_ptr<Database> openSqlite(const QString& path, QString* error,
                                                Migrations migrations = Migrations::Apply);
    /// Connects to a PostgreSQL database; an empty `password` leaves it to libpq (PGPASSWORD,
    /// PGPASSFILE, ~/.pgpass or no password at all).
    static std::unique_ptr<Database> openPostgres(const PostgresTarget& target,
                                                  const QString& password, QString* error,
                                                  Migrations migrations = Migrations::Apply);

    QSqlDatabase connection() const { return QSqlDatabase::database(m_name, false); }
    const Dialect& dialect() const { return m_dialect; }

    /// Runs `work` inside one write transaction; any exception rolls everything back. On
    /// PostgreSQL a transaction that the engine refused to serialize, or chose as the victim of
    /// a deadlock, is rolled back and `work` runs again after a short random pause (at most
    /// kWriteAttempts times in all, under a second of pauses), so `work` must change nothing
    /// but the database. When every attempt was refused the last refusal (`isRetry()`) goes up.
    template <typename Work>
    auto write(Work&& work) -> decltype(work()) {
        if (m_reading > 0 && m_depth == 0)
            throw std::logic_error("a write cannot start inside a read");
        const bool outermost = m_depth == 0;
        for (int attempt = 1;; ++attempt) {
            begin();
            try {
                if constexpr (std::is_void_v<decltype(work())>) {
                    work();
                    commit();
                    return;
                } else {
                    auto result = work();
                    commit();
                    return result;
                }
            } catch (const StoreError& e) {
                rollback();
                if (!(outermost && e.isRetry() && attempt < kWriteAttempts))
                    throw;
                pauseBeforeRetry(attempt);
            } catch (...) {
                rollback();
                throw;
            }
        }
    }

    /// While it lives, no other connection (of this process or another) holds the turn of the
    /// same facility. See `takeTurn`.
    class WriteTurn {
    public:
        WriteTurn(WriteTurn&& other) noexcept
            : m_db(std::exchange(other.m_db, nullptr))
            , m_facilityId(other.m_facilityId) {}
        WriteTurn(const WriteTurn&) = delete;
        WriteTurn& operator=(const WriteTurn&) = delete;
        WriteTurn& operator=(WriteTurn&&) = delete;
        ~WriteTurn();

    private:
        friend class Database;
        WriteTurn(Database* db, qint64 facilityId)
            : m_db(db)
            , m_facilityId(facilityId) {}
        Database* m_db; // null when no turn was taken
        qint64 m_facilityId;
    };
    /// Waits until no other connection is changing the bookings of `facilityId`, and keeps the
    /// others waiting until the turn ends. Taken before `write` (outside any transaction), so
    /// that the transaction's snapshot is taken after the previous writer committed: desks of
    /// one facility then never collide, neither over one room (the loser sees the winner's
    /// booking) nor over the facility's stays that every booking reads, which PostgreSQL's
    /// serializable checks took for a conflict. PostgreSQL only (a session advisory lock);
    /// SQLite lets one transaction write at a time anyway, and inside a transaction or a read
    /// nothing is taken.
    [[nodiscard]] WriteTurn takeTurn(qint64 facilityId);

    /// Runs `work`, which only reads, so that all its statements see one snapshot. On SQLite
    /// that is one transaction instead of one per statement, each of which takes and drops the
    /// file's read lock; on PostgreSQL the statements run as they are (a transaction there costs
    /// two more round trips). Inside `write` it joins the write transaction. `work` must not
    /// write: a read transaction of SQLite that turns into a write fails when another
    /// connection wrote in between, so `write` refuses to start inside a read.
    template <typename Work>
    auto read(Work&& work) -> decltype(work()) {
        const bool own =
            m_depth == 0 && m_reading == 0 && m_dialect.engine == Dialect::Engine::Sqlite;
        if (own)
            beginRead();
        ++m_reading;
        try {
            if constexpr (std::is_void_v<decltype(work())>) {
                work();
                endRead(own);
            } else {
                auto result = work();
                endRead(own);
                return result;
            }
        } catch (...) {
            endRead(own);
            throw;
        }
    }

    /// A lock that the connections of one process to one SQLite file hold for each write
    /// transaction, so that they queue for the file's write lock here instead of polling it.
    /// Set before the first write; not for PostgreSQL, whose writers do not exclude each other.
    void setWriteLock(QMutex* lock) { m_writeLock = lock; }

    /// A quick check of the database's own structure, run before serving it: SQLite's
    /// quick_check, which reads every page once. Empty when sound, else what is wrong (its
    /// first lines). PostgreSQL checks its pages itself as it reads them: nothing is done there.
    QString damage();

    /// Runs schema statements (a migration file) as they are, without preparing them.
    void execScript(const QString& script);

    /// Statements prepared on this connection and statements run, since it was opened.
    qint64 preparedCount() const { return m_prepared; }
    qint64 executedCount() const { return m_executed; }

    static constexpr int kWriteAttempts = 10;
    /// Transactions run again after a refusal by the engine, since the process started.
    static qint64 retriedWrites();
    /// Statement texts kept prepared at most; the code has far fewer, this only guards a
    /// mistake that would make texts from values.
    static constexpr int kMaxCachedStatements = 512;

private:
    friend class Sql;
    /// A statement of SQLite's own interface: prepared once, reset and unbound for each use.
    /// QtSql's SQLite driver rebuilds the description of every column and converts every
    /// value through UTF-16 on each run, which cost more than the statement itself.
    struct NativeStatement {
        explicit NativeStatement(sqlite3_stmt* statement);
        ~NativeStatement();
        NativeStatement(const NativeStatement&) = delete;
        NativeStatement& operator=(const NativeStatement&) = delete;
        sqlite3_stmt* stmt;
        QList<QByteArray> columns; // the result's column names, as QSqlRecord would name them
    };
    struct Statement {
        std::unique_ptr<QSqlQuery> query;        // PostgreSQL (and SQLite without its handle)
        std::unique_ptr<NativeStatement> native; // SQLite
        bool inUse = false;
        QStringList boundNames; // every placeholder a caller has bound, to unbind for the next
    };

    Database(QString name, Dialect::Engine engine);
    bool initialise(QString* error);
    void begin();
    /// Waits a random time that grows with `attempt`, so that writers that collided once do
    /// not collide again at once.
    static void pauseBeforeRetry(int attempt);
    void commit();
    void rollback();
    void execDirect(const QString& statement);
    /// BEGIN, COMMIT or ROLLBACK; the engine's refusal, if it refused.
    std::optional<StoreError> runControl(const QString& statement, const QString& context);
    void beginRead();
    /// Ends a read: the transaction `read` began when `own`.
    void endRead(bool own);
    std::unique_ptr<QSqlQuery> newQuery() const;
    /// `text` prepared through SQLite's own interface.
    std::unique_ptr<NativeStatement> prepareNative(const QString& text);
    /// Takes the connection's SQLite handle when it is safe to call SQLite directly.
    void adoptSqliteHandle();
    /// The prepared statement for `text`, prepared on first use; null when the cached one is
    /// still in use by an enclosing caller.
    Statement* acquire(const QString& text);

    QString m_name;
    Dialect m_dialect;
    sqlite3* m_sqlite = nullptr; // the open connection's handle, when statements go to it
    QMutex* m_writeLock = nullptr;
    int m_depth = 0;
    int m_reading = 0;
    // Node-based, so a statement stays where it is while later ones are added.
    std::unordered_map<QString, Statement> m_statements;
    qint64 m_prepared = 0;
    qint64 m_executed = 0;
};

/// A prepared statement with named placeholders; values are always bound, never pasted. The
/// statement is prepared once per connection and kept: constructing an `Sql` with the same text
/// again reuses it, with every placeholder back to NULL.
class Sql {
public:
    Sql(Database& db, const QString& statement);
    ~Sql();
    Sql(const Sql&) = delete;
    Sql& operator=(const Sql&) = delete;

    Sql& bind(const QString& placeholder, const QVariant& value);
    Sql& exec();
    /// Moves to the next row of the result; false after the last.
    bool next();
    /// A column of the current row by name (the first of that name) or by position. SQL NULL
    /// is a null QVariant of type QString; whole numbers are qint64, texts QString.
    QVariant value(const char* column) const;
    QVariant value(int index) const;
    /// A text column of the current row as the UTF-8 bytes SQLite holds, read in place (valid
    /// until the row changes), for writing it out without a QString in between; nullopt for
    /// NULL and for statements that run through QtSql, where `value` is the way.
    std::optional<QByteArrayView> utf8(int index) const;
    /// A whole-number column of the current row (0 for NULL).
    qint64 integer(int index) const;
    bool isNull(int index) const;
    /// The id of the row an `INSERT … RETURNING id` made (the only form both engines share).
    qint64 insertedId();
    int rowsAffected() const;

    /// A JSON array text of ids for a placeholder of `Dialect::inIds`.
    static QString idList(const QList<qint64>& ids);

private:
    [[noreturn]] void failNative(const char* doing) const;
    /// Steps the native statement: true on a row, false at the end; throws on an error.
    bool step();

    Database& m_db;
    Database::Statement* m_entry = nullptr; // null when the statement is our own
    std::unique_ptr<QSqlQuery> m_ownQuery;
    std::unique_ptr<Database::NativeStatement> m_ownNative;
    QSqlQuery* m_query = nullptr; // one of these two is set
    Database::NativeStatement* m_native = nullptr;
    enum class Rows { None, First, Reading, Done } m_rows = Rows::None;
};
