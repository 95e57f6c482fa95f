#pragma once
// Numbered schema migrations, applied in order at start; each one is a single transaction.

#include <QString>
#include <QStringList>

class Database;

/// Brings the schema up to the newest version; false (with a one-line `error`) when it cannot.
bool applyMigrations(Database& db, QString* error);

/// Splits a migration file into statements (a trigger body stays whole).
QStringList splitSqlStatements(const QString& script);
