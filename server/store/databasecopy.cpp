/*
 * Copies a migrated SQLite store into an empty PostgreSQL store of the same schema version and
 * checks the result. copyDatabase reads the source inside one read and writes the target inside
 * one write transaction; tablesInOrder puts referenced tables first, copyTable streams each
 * table's rows in multi-row inserts, and afterwards row counts and amount sums are compared on
 * both sides. Every refusal is a Refused thrown inside the transaction, which rolls the target
 * back and is returned as text; an empty return means the copy was committed.
 */
#include "store/databasecopy.h"

#include "store/database.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <optional>

namespace {

/// A refusal inside the target's transaction: it rolls the copy back.
struct Refused {
    // The text copyDatabase returns. It is not a StoreError, so write rolls back and rethrows it
    // without running the work again.
    QString why;
};

/// Table and column names come from the source's own schema; they are pasted into statements,
/// so anything but a plain lower-case name is refused rather than quoted.
QString quoted(const QString& name) {
    // Example: guests becomes "guests"; Guests or a name containing a space is refused.
    static const QRegularExpression plain(QStringLiteral("^[a-z_][a-z0-9_]*$"));
    if (!plain.match(name).hasMatch())
        throw Refused{QStringLiteral("the source has a table or column named \"%1\", which this "
                                     "command does not copy.")
                          .arg(name)};
    return u'"' + name + u'"';
}

qint64 scalar(Database& db, const QString& statement) {
    Sql q(db, statement);
    q.exec();
    // No row gives 0, and so does a NULL value, through toLongLong.
    return q.next() ? q.value(0).toLongLong() : 0;
}

struct Table {
    QString name;
    QStringList columns;
    QSet<QString> references;
};

/// The source's tables to copy, each after the tables its rows refer to.
QList<Table> tablesInOrder(Database& from, QStringList* skipped) {
    QList<Table> pending;
    // The pattern leaves out SQLite's internal tables; sorting by name makes the order below the
    // same on every run.
    Sql names(from, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name "
                                   "NOT LIKE 'sqlite_%' ORDER BY name"));
    names.exec();
    QStringList all;
    while (names.next())
        all << names.value(0).toString();
    for (const QString& name : all) {
        // The target keeps its own migration record, compared by version in copyDatabase, so this
        // table is neither copied nor reported as skipped.
        if (name == u"schema_migrations")
            continue;
        // Tables left out are listed in `skipped` for the report and are still required to be
        // empty in the target.
        if (tablesNotCopied().contains(name)) {
            *skipped << name;
            continue;
        }
        Table table{name, {}, {}};
        Sql columns(from, QStringLiteral("SELECT name FROM pragma_table_info(:t) ORDER BY cid"));
        columns.bind(QStringLiteral(":t"), name).exec();
        while (columns.next())
            table.columns << columns.value(0).toString();
        Sql keys(from, QStringLiteral("SELECT \"table\" FROM pragma_foreign_key_list(:t)"));
        keys.bind(QStringLiteral(":t"), name).exec();
        while (keys.next()) {
            const QString referred = keys.value(0).toString();
            // A reference to its own table is dropped, else the table would wait for itself
            // forever.
            if (referred != name)
                table.references.insert(referred);
        }
        pending << table;
    }
    QList<Table> ordered;
    QSet<QString> placed;
    while (!pending.isEmpty()) {
        // Takes the first pending table whose every reference is already placed or left out: if b
        // refers to a and a to nothing, a is placed first. Each pass places one table, so n tables
        // take n passes.
        const auto ready = std::find_if(pending.begin(), pending.end(), [&](const Table& t) {
            for (const QString& referred : t.references) {
                if (!placed.contains(referred) && !tablesNotCopied().contains(referred))
                    return false;
            }
            return true;
        });
        // Tables remain but none is ready: the references form a cycle or name a table that is
        // neither copied nor left out.
        if (ready == pending.end())
            throw Refused{QStringLiteral("the source's tables refer to each other in a circle.")};
        placed.insert(ready->name);
        ordered << *ready;
        pending.erase(ready);
    }
    return ordered;
}

/// The amounts the books add up, as the same statement on both engines.
const QList<std::pair<QString, QString>>& amountChecks() {
    // COALESCE turns the NULL sum of an empty table into 0, and the CAST keeps PostgreSQL's sum a
    // BIGINT, so both sides compare as whole numbers.
    static const QList<std::pair<QString, QString>> checks = {
        {QStringLiteral("payments, all"),
         QStringLiteral("SELECT COALESCE(CAST(SUM(charge_cents) AS BIGINT), 0) FROM payments")},
        {QStringLiteral("payments paid"),
         QStringLiteral("SELECT COALESCE(CAST(SUM(charge_cents) AS BIGINT), 0) FROM payments "
                        "WHERE status = 'Paid'")},
        {QStringLiteral("debts (payments pending)"),
         QStringLiteral("SELECT COALESCE(CAST(SUM(charge_cents) AS BIGINT), 0) FROM payments "
                        "WHERE status = 'Pending'")},
        {QStringLiteral("expenses"),
         QStringLiteral("SELECT COALESCE(CAST(SUM(amount_cents) AS BIGINT), 0) FROM expenses "
                        "WHERE deleted_at IS NULL")},
        {QStringLiteral("bookings' total cost"),
         QStringLiteral("SELECT COALESCE(CAST(SUM(total_cost_cents) AS BIGINT), 0) FROM bookings")},
    };
    return checks;
}

/// A statement that writes `rows` whole rows into the table at once: a round trip per batch
/// instead of per row. Positional placeholders: binding thousands of named ones costs a search
/// of the names per value.
QSqlQuery prepareInsert(Database& to, const Table& table, const QString& list, qsizetype rows) {
    // Example: columns a, b, c and 2 rows give INSERT INTO "t" ("a", "b", "c") VALUES (?, ?, ?),
    // (?, ?, ?).
    QStringList marks(table.columns.size(), QStringLiteral("?"));
    const QString row = u'(' + marks.join(QStringLiteral(", ")) + u')';
    // A plain QSqlQuery on the target's connection, outside the store's statement cache, because
    // its text depends on the number of rows.
    QSqlQuery insert(to.connection());
    const QString text =
        QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
            .arg(quoted(table.name), list, QStringList(rows, row).join(QStringLiteral(", ")));
    if (!insert.prepare(text))
        throw StoreError::from(QStringLiteral("copying %1").arg(table.name), insert.lastError());
    return insert;
}

void insertRows(QSqlQuery& insert, const Table& table, const QVariantList& values) {
    // `values` must hold exactly rows × columns of the prepared statement, row after row, as
    // copyTable builds it.
    for (qsizetype i = 0; i < values.size(); ++i)
        insert.bindValue(int(i), values.at(i));
    if (!insert.exec())
        throw StoreError::from(QStringLiteral("copying %1").arg(table.name), insert.lastError());
}

qint64 copyTable(Database& from, Database& to, const Table& table,
                 const std::function<void(const QString&, qint64, bool)>& progress) {
    QStringList names;
    for (const QString& column : table.columns)
        names << quoted(column);
    const QString list = names.join(QStringLiteral(", "));
    // Rows are read in SQLite's rowid order, so the target receives them in the order the source
    // stores them.
    Sql read(from,
             QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(list, quoted(table.name)));
    // About 4,000 values a statement: far below PostgreSQL's limit of 65,535 parameters.
    const qsizetype perBatch = std::max<qsizetype>(1, 4000 / std::max<qsizetype>(1, names.size()));
    // The statement for a full batch is prepared at the first full batch and reused for every
    // later one; a table smaller than one batch never prepares it.
    std::optional<QSqlQuery> full;
    QVariantList batch;
    qint64 rows = 0;
    read.exec();
    while (read.next()) {
        for (qsizetype i = 0; i < names.size(); ++i) {
            // SQL NULL is read as a null variant of a text and bound as an empty variant; a
            // text that is merely empty is bound as '', as the store binds texts.
            const QVariant value = read.value(int(i));
            if (value.isNull())
                batch << QVariant();
            else if (value.typeId() == QMetaType::QString && value.toString().isNull())
                batch << QVariant(QStringLiteral(""));
            else
                batch << value;
        }
        // With 7 columns perBatch is 4000 / 7 = 571, so rows 571, 1142, … each send 3,997 values
        // in one statement.
        if (++rows % perBatch == 0) {
            if (!full)
                full = prepareInsert(to, table, list, perBatch);
            insertRows(*full, table, batch);
            batch.clear();
        }
        // Progress every 20,000 rows, marked unfinished; the call marking a table done comes from
        // copyDatabase.
        if (rows % 20000 == 0 && progress)
            progress(table.name, rows, false);
    }
    // The remainder, smaller than a batch, gets a statement of its own size: 1,000 rows at 571 per
    // batch leave 429, sent as one 429-row insert.
    if (!batch.isEmpty()) {
        QSqlQuery rest = prepareInsert(to, table, list, batch.size() / names.size());
        insertRows(rest, table, batch);
    }
    // The target's ids go on after the copied ones (a table without an id sequence gives
    // NULL, which setval leaves alone).
    if (table.columns.contains(QStringLiteral("id")))
        Sql(to, QStringLiteral("SELECT setval(pg_get_serial_sequence(:t, 'id'), (SELECT "
                               "COALESCE(MAX(id), 0) + 1 FROM %1), false)")
                    .arg(quoted(table.name)))
            .bind(QStringLiteral(":t"), table.name)
            .exec();
    // The rows read from the source; copyDatabase compares its own counts of both sides rather
    // than this number.
    return rows;
}

} // namespace

bool CopyReport::matches() const {
    // Every row count and every sum must agree; empty lists count as matching.
    for (const auto* figures : {&rows, &sums}) {
        for (const Figure& f : *figures) {
            if (f.source != f.target)
                return false;
        }
    }
    return true;
}

// Left out of the copy and reported as skipped; copyDatabase still requires them to be empty in
// the target.
QStringList tablesNotCopied() {
    return {QStringLiteral("sessions"), QStringLiteral("sign_in_failures"),
            QStringLiteral("password_resets"), QStringLiteral("pending_passwords")};
}

QString copyDatabase(Database& from, Database& to, CopyReport* report,
                     const std::function<void(const QString&, qint64, bool)>& progress) {
    // Only SQLite to PostgreSQL; checked before anything is read.
    if (from.dialect().engine != Dialect::Engine::Sqlite ||
        to.dialect().engine != Dialect::Engine::Postgres)
        return QStringLiteral("the copy goes from a SQLite database to a PostgreSQL one.");
    const QString version = QStringLiteral("SELECT COALESCE(MAX(version), 0) FROM "
                                           "schema_migrations");
    try {
        // On a SQLite source one read transaction, so the version, the table list, the rows and
        // the source's counts all come from one snapshot.
        from.read([&] {
            const qint64 sourceVersion = scalar(from, version);
            // The target's version is read outside any transaction; any difference, e.g. 12
            // against 11, refuses the copy before anything is written.
            const qint64 targetVersion = scalar(to, version);
            if (sourceVersion != targetVersion)
                throw Refused{QStringLiteral("the source has schema version %1 and the target %2; "
                                             "run migrate on both first.")
                                  .arg(sourceVersion)
                                  .arg(targetVersion)};
            report->schemaVersion = int(sourceVersion);
            QStringList skipped;
            const QList<Table> tables = tablesInOrder(from, &skipped);
            // write runs the lambda again when PostgreSQL refuses to serialize it, so the report
            // is rebuilt from scratch at the start of each attempt instead of appended to.
            to.write([&] {
                *report = CopyReport{int(sourceVersion), {}, {}, skipped};
                // Refused while the target holds anything at all, the running server's own
                // tables included: it may already be in use.
                QStringList everything = skipped;
                for (const Table& t : tables)
                    everything << t.name;
                // Skipped tables are counted too; a single row in any of them refuses the copy
                // before anything is written.
                for (const QString& name : everything) {
                    const qint64 n =
                        scalar(to, QStringLiteral("SELECT COUNT(*) FROM %1").arg(quoted(name)));
                    if (n > 0)
                        throw Refused{QStringLiteral("the target is not empty: its table %1 has %2 "
                                                     "rows. Copy into a new, empty database.")
                                          .arg(name)
                                          .arg(n)};
                }
                for (const Table& table : tables) {
                    // The order of tablesInOrder makes every referenced row exist before the rows
                    // that point to it.
                    const qint64 copied = copyTable(from, to, table, progress);
                    const QString count =
                        QStringLiteral("SELECT COUNT(*) FROM %1").arg(quoted(table.name));
                    // Counted again on both sides after the copy; the source's count reads the
                    // same snapshot the copy read.
                    report->rows.append({table.name, scalar(from, count), scalar(to, count)});
                    if (progress)
                        progress(table.name, copied, true);
                }
                for (const auto& [what, statement] : amountChecks())
                    report->sums.append({what, scalar(from, statement), scalar(to, statement)});
                // A mismatch throws inside write, so every copied row is rolled back.
                if (!report->matches())
                    throw Refused{QStringLiteral("the figures of the two sides differ (see "
                                                 "above); nothing was kept in the target.")};
            });
        });
    } catch (const Refused& refused) {
        // Only Refused is turned into text here; a StoreError from either engine goes on to the
        // caller.
        return refused.why;
    }
    // Empty: the target was committed and `report` holds matching figures.
    return {};
}
