// `copy-to-postgres --to TARGET`: the facility's books, from this server's SQLite database into
// an empty PostgreSQL database, for a facility that moves to PostgreSQL (docs/scaling.md).
// TARGET is the configuration file the server will use on PostgreSQL (its password in
// database_password_file), or a postgresql:// address whose password libpq finds in PGPASSWORD,
// PGPASSFILE or ~/.pgpass: never on the command line.

#include "cli/commands.h"
#include "cli/console.h"
#include "config/serverconfig.h"
#include "store/database.h"
#include "store/databasecopy.h"
#include "store/databaselock.h"
#include "store/migrations.h"

#include <QTextStream>

namespace {

/// The target database as it is; null with `error` when it cannot be opened.
std::unique_ptr<Database> openTarget(const QString& to, QString* error) {
    if (to.startsWith(u"postgresql://") || to.startsWith(u"postgres://")) {
        const auto target = PostgresTarget::parse(to, error);
        if (!target)
            return nullptr;
        return Database::openPostgres(*target, QString(), error, Database::Migrations::Leave);
    }
    const auto config = ServerConfig::load(to, error);
    if (!config)
        return nullptr;
    if (!config->usesPostgres) {
        *error = QStringLiteral("%1 does not name a PostgreSQL database ([server] database = "
                                "postgresql://...).")
                     .arg(to);
        return nullptr;
    }
    return Database::open(*config, error, Database::Migrations::Leave);
}

/// Brings a target without any table to this server's schema. A target with tables of an older
/// schema is left alone: it is someone's database, not an empty one.
bool migrateEmptyTarget(Database& target, QString* error) {
    try {
        if (pendingMigrations(target).isEmpty())
            return true;
    } catch (const StoreError& e) {
        *error = QString::fromStdString(e.what());
        return false;
    }
    if (!target.connection().tables().isEmpty()) {
        *error = QStringLiteral("the target has tables but not this server's schema; copy into a "
                                "new, empty database.");
        return false;
    }
    return applyMigrations(target, error);
}

void printFigures(QTextStream& out, const QString& heading,
                  const QList<CopyReport::Figure>& figures) {
    out << heading << Qt::endl;
    for (const CopyReport::Figure& f : figures)
        out << "  " << f.what.leftJustified(28) << QString::number(f.source).rightJustified(14)
            << QString::number(f.target).rightJustified(14)
            << (f.source == f.target ? "" : "   DIFFERS") << Qt::endl;
}

} // namespace

int copyToPostgres(const ServerConfig& config, const QString& to) {
    if (config.usesPostgres)
        return fail(QStringLiteral("copy-to-postgres copies this server's SQLite database; its "
                                   "configuration names PostgreSQL already."));
    if (to.isEmpty())
        return fail(QStringLiteral("copy-to-postgres needs --to: the PostgreSQL configuration "
                                   "file, or a postgresql:// address (password in PGPASSFILE)."));
    QString error;
    // The books must not change while they are copied: the server stays stopped meanwhile.
    const auto whole = DatabaseLock::take(config.databasePath, DatabaseLock::Use::Whole, &error);
    if (!whole)
        return fail(error);
    auto source = Database::open(config, &error, Database::Migrations::Leave);
    if (!source)
        return fail(error);
    try {
        if (!pendingMigrations(*source).isEmpty())
            return fail(QStringLiteral("the SQLite database lacks migrations of this server; run "
                                       "tesmor-server --config %1 migrate first.")
                            .arg(config.configFile));
    } catch (const StoreError& e) {
        return fail(QString::fromStdString(e.what()));
    }
    auto target = openTarget(to, &error);
    if (!target || !migrateEmptyTarget(*target, &error))
        return fail(error);

    QTextStream out(stdout);
    CopyReport report;
    QString refusal;
    try {
        refusal = copyDatabase(
            *source, *target, &report, [&out](const QString& table, qint64 n, bool done) {
                out << (done ? "copied " : "copying ") << table << ": " << n
                    << (n == 1 ? " row" : " rows") << (done ? "" : "...") << Qt::endl;
            });
    } catch (const StoreError& e) {
        return fail(QStringLiteral("the copy failed and nothing was kept in the target: %1")
                        .arg(QString::fromStdString(e.what())));
    }
    if (!report.rows.isEmpty()) {
        out << "schema version " << report.schemaVersion
            << "; figures (SQLite, PostgreSQL):" << Qt::endl;
        printFigures(out, QStringLiteral("rows"), report.rows);
        printFigures(out, QStringLiteral("amounts in cents"), report.sums);
    }
    if (!refusal.isEmpty())
        return fail(refusal);
    out << "not copied (the running server's own): " << report.skipped.join(QStringLiteral(", "))
        << Qt::endl
        << "The copy is complete and its figures match." << Qt::endl;
    return 0;
}
