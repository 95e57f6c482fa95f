#pragma once
// The commands of tesmor-server. Each runs to its end and returns the program's exit code.

#include <QtGlobal>

class QCommandLineParser;
class QString;
struct ServerConfig;

/// `serve`: answers requests until SIGINT or SIGTERM, then finishes the answers under way. A
/// `workerPort` other than 0 makes it a worker of `serve --workers` on that port.
int serve(const ServerConfig& config, quint16 workerPort = 0);
/// `serve --workers N`: N processes running `serve` on one port (SO_REUSEPORT).
int serveWithWorkers(const ServerConfig& config, int workers);
/// `seed-demo`: creates the demo facility (once).
int seedDemoCommand(const ServerConfig& config);
/// `backup FILE`: a consistent copy of a SQLite database, taken while the server may run.
int backup(const ServerConfig& config, const QString& target);
/// `backup` without a file: a copy into the configured backup folder, keeping the newest
/// `keep` of the copies it made there.
int backupIntoFolder(const ServerConfig& config);
/// `migrate --backup-first`: when migrations are pending, a backup into the backup folder, then
/// the migrations; a failure names the backup. PostgreSQL is left to pg_dump and refused.
int migrateWithBackup(const ServerConfig& config);
/// `restore FILE`: a checked SQLite backup in place of the stopped server's database; the
/// replaced database is kept beside it.
int restore(const ServerConfig& config, const QString& source);
/// `migrate [--dry-run]`: names the migrations the database lacks and, unless it is a dry run,
/// applies them.
int migrate(const ServerConfig& config, bool dryRun);
/// `copy-to-postgres --to TARGET`: the books of the SQLite database copied into an empty
/// PostgreSQL database (a configuration file or a postgresql:// address), then checked.
int copyToPostgres(const ServerConfig& config, const QString& to);
/// `create-facility`: a facility and its owner; the owner's first password goes by SMS.
int createFacilityCommand(const ServerConfig& config, const QCommandLineParser& parser);
/// `import-rooms FILE [--facility ID] [--dry-run]`: rates and rooms from a CSV file, all or none.
int importRoomsCommand(const ServerConfig& config, const QString& path, const QString& facility,
                       bool dryRun);
/// `set-online on|off [--facility ID]`: offers the facility's booking page to guests, or stops.
int setOnlineCommand(const ServerConfig& config, const QString& onOff,
                     const QCommandLineParser& parser);
/// `relay-sms [--once] [--status]`: sends the SMS spool on through the provider's http
/// interface; runs until stopped, or one pass with `once`; `status` lists what waits and failed.
int relaySmsCommand(const ServerConfig& config, bool once, bool status);
