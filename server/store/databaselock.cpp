/*
 * Takes a non-blocking flock on a file beside the database and keeps its descriptor in a
 * DatabaseLock until that object is destroyed. take opens or creates the file, asks for a shared
 * or exclusive lock according to Use, and retries only when a signal interrupts the call. On any
 * failure it closes the descriptor, writes a one-line reason to error and returns null.
 */
#include "store/databaselock.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

DatabaseLock::~DatabaseLock() {
    ::close(m_fd); // closing drops the lock
}

QString DatabaseLock::lockFileOf(const QString& databasePath) {
    return QFileInfo(databasePath).absoluteFilePath() + QStringLiteral(".lock");
}

std::unique_ptr<DatabaseLock> DatabaseLock::take(const QString& databasePath, Use use,
                                                 QString* error) {
    // A file of its own: a second descriptor on the database file would drop SQLite's own
    // locks of this process when it is closed.
    const QString path = lockFileOf(databasePath);
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        *error = QStringLiteral("cannot open the lock file %1: %2")
                     .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return nullptr;
    }
    // LOCK_NB makes a lock held the other way fail at once with EWOULDBLOCK instead of waiting.
    // Shared locks coexist, so several serving processes run together while a Whole request is
    // refused.
    const int operation = (use == Use::Serving ? LOCK_SH : LOCK_EX) | LOCK_NB;
    int result;
    do {
        result = ::flock(fd, operation);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // errno is saved before close, because close may overwrite it.
        const int cause = errno;
        ::close(fd);
        if (cause == EWOULDBLOCK)
            *error = use == Use::Serving
                         ? QStringLiteral("the database %1 is being restored or copied by "
                                          "another command; start the server when it has "
                                          "finished.")
                               .arg(databasePath)
                         : QStringLiteral("a server is running on the database %1; stop it "
                                          "first (sudo systemctl stop tesmor-server).")
                               .arg(databasePath);
        else
            *error = QStringLiteral("cannot lock %1: %2")
                         .arg(path, QString::fromLocal8Bit(std::strerror(cause)));
        return nullptr;
    }
    return std::unique_ptr<DatabaseLock>(new DatabaseLock(fd));
}
