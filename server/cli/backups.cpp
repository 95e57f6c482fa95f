// The backups the package takes by itself: `backup` without a file (the daily timer: one copy
// into the configured folder, the oldest of its own copies beyond `keep` removed) and
// `migrate --backup-first` (an upgrade: a copy before the schema changes, named in every
// failure).

#include "cli/commands.h"
#include "cli/console.h"
#include "config/serverconfig.h"
#include "store/database.h"
#include "store/databaselock.h"
#include "store/migrations.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <sys/stat.h>

namespace {

/// The name of the daily copies; rotation never touches a file with another name.
const QRegularExpression& dailyName() {
    static const QRegularExpression name(QStringLiteral("^tesmor-\\d{8}-\\d{6}\\.sqlite$"));
    return name;
}

QString utcStamp() {
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

/// The backup folder, made (the server user's alone) when missing; false with `error` when it
/// cannot be.
bool ensureFolder(const QString& folder, QString* error) {
    if (QFileInfo(folder).isDir())
        return true;
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot create the backup folder %1").arg(folder);
        return false;
    }
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    return true;
}

/// Removes the oldest daily copies of `folder` beyond the newest `keep`; the names of the
/// removed, or false with `error` naming the first that could not be removed.
bool rotate(const QString& folder, int keep, QStringList* removed, QString* error) {
    QStringList ours;
    const QDir dir(folder);
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name)) {
        if (dailyName().match(file.fileName()).hasMatch())
            ours << file.fileName();
    }
    // The names hold the time they were taken, so their order is their age.
    ours.sort();
    for (qsizetype i = 0; i + keep < ours.size(); ++i) {
        QFile old(dir.filePath(ours.at(i)));
        if (!old.remove()) {
            *error = QStringLiteral("the old backup %1 could not be removed: %2")
                         .arg(old.fileName(), old.errorString());
            return false;
        }
        *removed << ours.at(i);
    }
    return true;
}

} // namespace

int backupIntoFolder(const ServerConfig& config) {
    if (config.usesPostgres)
        return fail(QStringLiteral("backup copies SQLite databases; back up PostgreSQL with "
                                   "pg_dump (see docs/operations.md)."));
    QTextStream out(stdout);
    if (!QFileInfo::exists(config.databasePath)) {
        out << "There is no database at " << config.databasePath << " yet; nothing to back up."
            << Qt::endl;
        return 0;
    }
    QString error;
    if (!ensureFolder(config.backup.folder, &error))
        return fail(error);
    const QString file =
        QDir(config.backup.folder).filePath(QStringLiteral("tesmor-%1.sqlite").arg(utcStamp()));
    if (const int code = backup(config, file); code != 0)
        return code;
    QStringList removed;
    const bool rotated = rotate(config.backup.folder, config.backup.keep, &removed, &error);
    for (const QString& name : removed)
        out << "removed the old backup " << name << Qt::endl;
    if (!rotated)
        return fail(QStringLiteral("the backup was written, but %1").arg(error));
    return 0;
}

int migrateWithBackup(const ServerConfig& config) {
    QTextStream out(stdout);
    if (!config.usesPostgres && !QFileInfo::exists(config.databasePath)) {
        out << "There is no database at " << config.databasePath
            << " yet; nothing to back up or migrate." << Qt::endl;
        return 0;
    }
    QString error;
    QList<std::pair<int, QString>> pending;
    {
        auto db = Database::open(config, &error, Database::Migrations::Leave);
        if (!db)
            return fail(error);
        try {
            pending = pendingMigrations(*db);
        } catch (const StoreError& e) {
            return fail(QStringLiteral("the schema's version cannot be read: %1")
                            .arg(QString::fromStdString(e.what())));
        }
    }
    if (pending.isEmpty()) {
        out << "The database is up to date; nothing to migrate." << Qt::endl;
        return 0;
    }
    QStringList names;
    for (const auto& file : pending)
        names << QFileInfo(file.second).fileName();
    if (config.usesPostgres)
        return fail(QStringLiteral("the PostgreSQL database needs the migrations %1; nothing was "
                                   "changed. Back it up with pg_dump first (see the owner's guide, "
                                   "Upgrading), then run: tesmor-server --config %2 migrate")
                        .arg(names.join(QStringLiteral(", ")), config.configFile));

    // An upgrade changes the schema under the old program: nothing may serve meanwhile.
    const auto whole = DatabaseLock::take(config.databasePath, DatabaseLock::Use::Whole, &error);
    if (!whole)
        return fail(error);
    if (!ensureFolder(config.backup.folder, &error))
        return fail(error + QStringLiteral("; nothing was migrated."));
    const QString copy =
        QDir(config.backup.folder)
            .filePath(QStringLiteral("tesmor-before-migrate-%1.sqlite").arg(utcStamp()));
    if (backup(config, copy) != 0)
        return fail(QStringLiteral("nothing was migrated, since the database could not be backed "
                                   "up first (see above)."));
    out << "Applying:" << Qt::endl;
    for (const QString& name : names)
        out << "  " << name << Qt::endl;
    auto db = Database::open(config, &error, Database::Migrations::Leave);
    if (!db || !applyMigrations(*db, &error))
        return fail(QStringLiteral("%1. The migrations before the failed one were applied; the "
                                   "backup taken before any of them is %2; to go back to it: "
                                   "tesmor-server --config %3 restore %2")
                        .arg(error, copy, config.configFile));
    out << "The database is up to date; the backup taken before is " << copy << Qt::endl;
    return 0;
}
