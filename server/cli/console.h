#pragma once
// What the commands tell the person at the terminal, and the data folders they make private.

#include <QString>

struct ServerConfig;

/// Writes "tesmor-server: LINE" to stderr; returns 1, the exit code of a command that failed.
int fail(const QString& line);
/// Writes "tesmor-server: warning: LINE" to stderr.
void warn(const QString& line);
/// Creates the folders of the database and of the pictures when missing and makes them the
/// server user's alone.
void makeDataFoldersPrivate(const ServerConfig& config);
/// Warns when the configuration file can be read by other users.
void warnAboutReadableConfig(const ServerConfig& config);
