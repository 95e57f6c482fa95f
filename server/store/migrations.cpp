#include "store/migrations.h"

#include "store/database.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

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

bool applyMigrations(Database& db, QString* error) {
    try {
        db.write([&] {
            Sql(db, QStringLiteral("CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER "
                                   "PRIMARY KEY, applied_at TEXT NOT NULL)"))
                .exec();
        });
        int current = 0;
        {
            Sql q(db, QStringLiteral("SELECT COALESCE(MAX(version), 0) FROM schema_migrations"));
            q.exec();
            if (q.next())
                current = q.value(0).toInt();
        }
        const QDir folder(db.dialect().migrationFolder());
        const QStringList files =
            folder.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
        static const QRegularExpression numbered(QStringLiteral("^(\\d{3})_.*\\.sql$"));
        int newest = 0;
        for (const QString& file : files) {
            const auto match = numbered.match(file);
            if (!match.hasMatch())
                continue;
            const int version = match.captured(1).toInt();
            newest = std::max(newest, version);
            if (version <= current)
                continue;
            QFile source(folder.filePath(file));
            if (!source.open(QIODevice::ReadOnly))
                throw StoreError(QStringLiteral("migration %1 cannot be read").arg(file));
            const QString script = QString::fromUtf8(source.readAll());
            db.write([&] {
                for (const QString& statement : splitSqlStatements(script))
                    Sql(db, statement).exec();
                Sql(db, QStringLiteral("INSERT INTO schema_migrations (version, applied_at) "
                                       "VALUES (:v, :at)"))
                    .bind(QStringLiteral(":v"), version)
                    .bind(QStringLiteral(":at"),
                          QDateTime::currentDateTimeUtc().toString(Qt::ISODate))
                    .exec();
            });
        }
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
