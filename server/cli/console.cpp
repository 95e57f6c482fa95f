#include "cli/console.h"

#include "config/serverconfig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <sys/stat.h>
#include <unistd.h>

int fail(const QString& line) {
    QTextStream(stderr) << "tesmor-server: " << line << Qt::endl;
    return 1;
}

void warn(const QString& line) {
    QTextStream(stderr) << "tesmor-server: warning: " << line << Qt::endl;
}

namespace {
/// Creates `path` when missing and makes it the server user's alone: it holds the database or
/// the pictures. A folder of another user, or a shared one like /tmp, is only warned about.
void makePrivateFolder(const QString& path) {
    if (path.isEmpty())
        return;
    QDir().mkpath(path);
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || (info.st_mode & 077) == 0)
        return;
    if (info.st_uid == ::geteuid() && (info.st_mode & S_ISVTX) == 0 &&
        ::chmod(QFile::encodeName(path).constData(), 0700) == 0)
        return;
    warn(QStringLiteral("the folder %1 can be read by other users.").arg(path));
}
} // namespace

void makeDataFoldersPrivate(const ServerConfig& config) {
    makePrivateFolder(QFileInfo(config.databasePath).absolutePath());
    makePrivateFolder(config.imagesDir);
}

void warnAboutReadableConfig(const ServerConfig& config) {
    struct stat info = {};
    if (::stat(QFile::encodeName(config.configFile).constData(), &info) == 0 &&
        (info.st_mode & S_IROTH) != 0)
        warn(QStringLiteral("the configuration file %1 can be read by other users; it may hold "
                            "the SMS gateway's token and passwords (chmod 600 it).")
                 .arg(config.configFile));
}
