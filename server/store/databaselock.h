#pragma once
// Who is using a SQLite database file: every serving process holds a shared lock on a file
// beside it (DATABASE.lock) for as long as it runs, and the commands that replace or copy the
// database whole (restore, copy-to-postgres) take it exclusively, so they are refused while any
// server on this machine uses the file, whatever address it listens on. The lock is the
// kernel's (flock): a server that crashed holds nothing.

#include <QString>
#include <memory>

class DatabaseLock {
public:
    enum class Use {
        Serving, ///< shared: any number of serving processes at once
        Whole,   ///< exclusive: nobody serves while it is held
    };

    ~DatabaseLock();
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;

    /// Takes the lock of the database file `databasePath` without waiting; null (with a
    /// one-line `error` that says who is in the way) when it is held in the other way.
    static std::unique_ptr<DatabaseLock> take(const QString& databasePath, Use use, QString* error);
    /// The lock file of `databasePath`.
    static QString lockFileOf(const QString& databasePath);

private:
    explicit DatabaseLock(int fd)
        : m_fd(fd) {}
    int m_fd;
};
