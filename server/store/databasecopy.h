#pragma once
// Copies the books of a SQLite database into an empty PostgreSQL database of the same schema
// version: every table but the running server's own (sessions, sign-in failures, password
// resets and pending passwords), with their ids, in one transaction, the target's id sequences
// moved past the copied ids, and the counts of every table and the sums of the amounts checked
// on both sides before it commits.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class Database;

/// What the copy found on both sides.
struct CopyReport {
    struct Figure {
        QString what;
        qint64 source = 0;
        qint64 target = 0;
    };
    int schemaVersion = 0;
    QList<Figure> rows; ///< per copied table
    QList<Figure> sums; ///< cents of the amounts that the books add up
    QStringList skipped;

    bool matches() const;
};

/// Tables of the running server that are not copied: staff sign in again on the new engine and
/// ask again for a password they had asked for but not used.
QStringList tablesNotCopied();

/// Copies `from` (SQLite) into `to` (PostgreSQL). Returns an empty text and fills `report` when
/// the copy is committed; otherwise why it was refused (a target that is not empty, schema
/// versions that differ, figures that do not match: then nothing was kept). `progress` hears of
/// each table while it is copied (every 20,000 rows) and when it is done. Throws StoreError on an
/// error of either database.
QString
copyDatabase(Database& from, Database& to, CopyReport* report,
             const std::function<void(const QString& table, qint64 rows, bool done)>& progress);
