#pragma once
// Numbered schema migrations, applied in order at start; each one is a single transaction.

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

class Database;

/// Brings the schema up to the newest version; false (with a one-line `error`) when it cannot.
bool applyMigrations(Database& db, QString* error);

/// The migrations not yet applied to `db`, by number: (number, path). Throws StoreError.
QList<std::pair<int, QString>> pendingMigrations(Database& db);

/// The numbered files (`NNN_name.sql`) of a migration folder, by number: (number, path).
QList<std::pair<int, QString>> migrationFiles(const QString& folder);

/// Splits a migration file into statements (a trigger body stays whole).
QStringList splitSqlStatements(const QString& script);
