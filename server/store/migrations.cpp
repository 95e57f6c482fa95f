/*
 * Finds the numbered .sql files of the engine's migration folder and compares their numbers with
 * the highest version recorded in schema_migrations. Each newer file runs as one write transaction
 * that also records its number and UTC time. Every such transaction first takes the dialect's
 * migration lock, when it has one, and reads the version again, so processes starting together
 * apply a file once. splitSqlStatements cuts a script into statements and keeps a trigger body
 * whole.
 */
#include "store/migrations.h"

#include "store/database.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

// Drops every line whose trimmed text starts with "--", then cuts at each semicolon. A statement
// starting with CREATE TRIGGER keeps gathering text until the part before its semicolon ends in
// END. For example, "CREATE TRIGGER t AFTER INSERT ON a BEGIN UPDATE b SET x=1; END;" gives the
// single statement "CREATE TRIGGER … END", with no semicolon. Text after the last semicolon
// becomes a last statement.
QStringList splitSqlStatements(const QString& script) {
    QStringList lines;
    for (const QString& line : script.split(u'\n')) {
        if (!line.trimmed().startsWith(QLatin1String("--")))
            lines << line;
    }
    QStringList statements;
    QString current;
    const QString text = lines.join(u'\n');
    for (const QChar c : text) {
        current += c;
        if (c != u';')
            continue;
        const QString trimmed = current.trimmed();
        const bool inTrigger =
            trimmed.startsWith(QLatin1String("CREATE TRIGGER"), Qt::CaseInsensitive) &&
            !trimmed.chopped(1).trimmed().endsWith(QLatin1String("END"), Qt::CaseInsensitive);
        if (inTrigger)
            continue;
        statements << trimmed.chopped(1).trimmed();
        current.clear();
    }
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}

namespace {
int schemaVersion(Database& db) {
    // On an empty table MAX is NULL, and COALESCE turns it into 0.
    Sql q(db, QStringLiteral("SELECT COALESCE(MAX(version), 0) FROM schema_migrations"));
    q.exec();
    return q.next() ? q.value(0).toInt() : 0;
}

/// Runs the engine's serialising step of a migration, when it has one.
void lockForMigration(Database& db) {
    const QString lock = db.dialect().migrationLock();
    if (!lock.isEmpty())
        db.execScript(lock);
}
} // namespace

QList<std::pair<int, QString>> migrationFiles(const QString& folderPath) {
    // Only three digits, an underscore, any name and .sql count, so "007_rooms.sql" becomes 7.
    // Name order is also number order because the digits are always three.
    static const QRegularExpression numbered(QStringLiteral("^(\\d{3})_.*\\.sql$"));
    const QDir folder(folderPath);
    QList<std::pair<int, QString>> files;
    for (const QString& file :
         folder.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        const auto match = numbered.match(file);
        if (match.hasMatch())
            files.append({match.captured(1).toInt(), folder.filePath(file)});
    }
    return files;
}

QList<std::pair<int, QString>> pendingMigrations(Database& db) {
    // A database without schema_migrations counts as version 0, so every file is pending.
    const int current = db.connection().tables().contains(QStringLiteral("schema_migrations"))
                            ? schemaVersion(db)
                            : 0;
    QList<std::pair<int, QString>> pending;
    for (const auto& file : migrationFiles(db.dialect().migrationFolder())) {
        if (file.first > current)
            pending.append(file);
    }
    return pending;
}

bool applyMigrations(Database& db, QString* error) {
    try {
        db.write([&] {
            lockForMigration(db);
            db.execScript(QStringLiteral("CREATE TABLE IF NOT EXISTS schema_migrations (version "
                                         "INTEGER PRIMARY KEY, applied_at TEXT NOT NULL)"));
        });
        const int current = schemaVersion(db);
        int newest = 0;
        // newest is taken from every file, applied or not, so the test after the loop sees the
        // highest number this server ships.
        for (const auto& [version, path] : migrationFiles(db.dialect().migrationFolder())) {
            newest = std::max(newest, version);
            if (version <= current)
                continue;
            QFile source(path);
            if (!source.open(QIODevice::ReadOnly))
                throw StoreError(QStringLiteral("migration %1 cannot be read").arg(path));
            const QString script = QString::fromUtf8(source.readAll());
            db.write([&] {
                lockForMigration(db);
                // Another process may have applied it while this one waited for the lock.
                if (schemaVersion(db) >= version)
                    return;
                db.execScript(script);
                Sql(db, QStringLiteral("INSERT INTO schema_migrations (version, applied_at) "
                                       "VALUES (:v, :at)"))
                    .bind(QStringLiteral(":v"), version)
                    .bind(QStringLiteral(":at"),
                          QDateTime::currentDateTimeUtc().toString(Qt::ISODate))
                    .exec();
            });
        }
        // When the database is newer than every file, no file is above current, so nothing was run
        // before refusing.
        if (current > newest) {
            *error = QStringLiteral("The database was written by a newer server (schema %1; this "
                                    "server knows %2).")
                         .arg(current)
                         .arg(newest);
            return false;
        }
    } catch (const StoreError& e) {
        *error = QStringLiteral("The database cannot be migrated: %1")
                     .arg(QString::fromStdString(e.what()));
        return false;
    }
    return true;
}
