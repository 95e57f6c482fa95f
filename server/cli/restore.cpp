// `restore FILE`: puts a backup of a SQLite database back in place of the live one. The file is
// checked first (a SQLite file that passes its integrity check, a Tesmor schema, not newer than
// this server knows); the server must be stopped (no process serves the file, see DatabaseLock,
// and its listen address does not answer), and the database being replaced is kept beside it,
// so that a restore can itself be undone.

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
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QTextStream>
#include <QUuid>
#include <cstdio>

namespace {

/// What a backup file holds, or why it cannot be restored.
struct Checked {
    QString refusal;
    int version = 0;
    int facilities = 0;
    int bookings = 0;
};

Checked checkBackup(const QString& path) {
    Checked out;
    const QString name = QStringLiteral("restore-check-") + QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery q(db);
        const auto scalar = [&q](const QString& sql) -> std::optional<QVariant> {
            if (!q.exec(sql) || !q.next())
                return std::nullopt;
            return q.value(0);
        };
        if (!db.open()) {
            out.refusal = QStringLiteral("%1 cannot be opened as a SQLite database.").arg(path);
        } else if (const auto ok = scalar(QStringLiteral("PRAGMA integrity_check"));
                   !ok || ok->toString() != u"ok") {
            out.refusal = QStringLiteral("%1 is not a sound SQLite database (its integrity check "
                                         "failed); it is not restored.")
                              .arg(path);
        } else if (const auto v = scalar(QStringLiteral("SELECT MAX(version) FROM "
                                                        "schema_migrations"));
                   !v || v->isNull()) {
            out.refusal = QStringLiteral("%1 is not a Tesmor database (it has no schema "
                                         "version).")
                              .arg(path);
        } else {
            out.version = v->toInt();
            out.facilities =
                scalar(QStringLiteral("SELECT COUNT(*) FROM facilities")).value_or(0).toInt();
            out.bookings =
                scalar(QStringLiteral("SELECT COUNT(*) FROM bookings")).value_or(0).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return out;
}

/// Whether something answers on the server's listen address.
bool serverAnswers(const ServerConfig& config) {
    QTcpSocket socket;
    QHostAddress address = config.listenAddress;
    if (address == QHostAddress::AnyIPv4 || address == QHostAddress::Any)
        address = QHostAddress(QHostAddress::LocalHost);
    socket.connectToHost(address, config.listenPort);
    return socket.waitForConnected(1000);
}

} // namespace

int restore(const ServerConfig& config, const QString& source) {
    if (config.usesPostgres)
        return fail(QStringLiteral("restore puts back SQLite backups; restore PostgreSQL with "
                                   "pg_restore (see the owner's guide)."));
    const QFileInfo backupFile(source);
    if (!backupFile.isFile())
        return fail(QStringLiteral("%1 is not a file.").arg(source));
    const Checked checked = checkBackup(backupFile.absoluteFilePath());
    if (!checked.refusal.isEmpty())
        return fail(checked.refusal);
    int newest = 0;
    for (const auto& [version, path] : migrationFiles(QStringLiteral(":/sqlite")))
        newest = std::max(newest, version);
    if (checked.version > newest)
        return fail(QStringLiteral("%1 has schema version %2, newer than this server knows (%3); "
                                   "restore it with the server version that wrote it.")
                        .arg(source)
                        .arg(checked.version)
                        .arg(newest));
    // A server on this machine holds the database's lock whatever it listens on; the address
    // is asked as well, for a server too old to take the lock.
    QString lockError;
    makeDataFoldersPrivate(config);
    const auto whole =
        DatabaseLock::take(config.databasePath, DatabaseLock::Use::Whole, &lockError);
    if (!whole)
        return fail(lockError);
    if (serverAnswers(config))
        return fail(QStringLiteral("the server still answers on %1:%2; stop it first "
                                   "(sudo systemctl stop tesmor-server), then restore.")
                        .arg(config.listenAddress.toString())
                        .arg(config.listenPort));

    // The live database is kept beside the restored one, whole and private.
    const QFileInfo live(config.databasePath);
    QString kept;
    if (live.exists()) {
        kept = live.absoluteFilePath() + QStringLiteral(".before-restore-") +
               QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        QString error;
        auto db = Database::open(config, &error, Database::Migrations::Leave);
        if (!db)
            return fail(error);
        QFile copy(kept);
        if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                       QFile::ReadOwner | QFile::WriteOwner))
            return fail(QStringLiteral("cannot keep the current database as %1: %2")
                            .arg(kept, copy.errorString()));
        copy.close();
        try {
            Sql(*db, QStringLiteral("VACUUM INTO :file"))
                .bind(QStringLiteral(":file"), kept)
                .exec();
        } catch (const StoreError& e) {
            QFile::remove(kept);
            return fail(QStringLiteral("the current database could not be kept: %1")
                            .arg(QString::fromStdString(e.what())));
        }
    }

    // The backup is copied next to the database and renamed over it in one step; the old
    // journal files belong to the replaced database and go with it.
    const QString staged = live.absoluteFilePath() + QStringLiteral(".restoring");
    QFile::remove(staged);
    if (!QFile::copy(backupFile.absoluteFilePath(), staged))
        return fail(QStringLiteral("cannot write to %1.").arg(live.absolutePath()));
    QFile::setPermissions(staged, QFile::ReadOwner | QFile::WriteOwner);
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        QFile::remove(live.absoluteFilePath() + QLatin1String(suffix));
    if (::rename(QFile::encodeName(staged).constData(),
                 QFile::encodeName(live.absoluteFilePath()).constData()) != 0) {
        QFile::remove(staged);
        return fail(QStringLiteral("cannot put the backup in place of %1.").arg(live.filePath()));
    }

    // A backup of an older version is brought up to this server's schema now.
    QString error;
    auto db = Database::open(config, &error);
    if (!db)
        return fail(error);
    if (!applyMigrations(*db, &error))
        return fail(error);
    QTextStream out(stdout);
    out << "restored " << backupFile.absoluteFilePath() << " (schema " << checked.version << ", "
        << checked.facilities << (checked.facilities == 1 ? " facility, " : " facilities, ")
        << checked.bookings << (checked.bookings == 1 ? " booking" : " bookings") << ") as "
        << live.absoluteFilePath() << Qt::endl;
    if (!kept.isEmpty())
        out << "the database it replaced is kept as " << kept << Qt::endl;
    return 0;
}
