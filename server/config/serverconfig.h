#pragma once
// The settings of one server installation, read from its INI file; relative paths are taken
// from the folder of the file.

#include "config/smssettings.h"

#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

/// True for an https address, or a plain http one whose host is this machine (127.0.0.0/8, ::1,
/// or exactly "localhost"): a message holds a password and must not cross a network in clear.
bool isAllowedSmsUrl(const QString& url);

/// An address or a range of addresses (`10.0.0.0/8`, `::1`) of a proxy whose X-Forwarded-For
/// header the server believes.
using Subnet = QPair<QHostAddress, int>;

/// Reads `[server] trusted_proxies` (entries separated by commas or blanks); on failure returns
/// nothing and sets `error`.
std::optional<QList<Subnet>> parseSubnets(const QStringList& entries, QString* error);

/// The guests' booking page: its address as the guests' SMS links to it, and its limits.
struct OnlineBookingSettings {
    /// Scheme and host the guests reach the server at ("https://lodge.example.co.tz"); empty:
    /// the listen address.
    QString publicAddress;
    int perPhonePerDay = 3;
    int perAddressPerHour = 10;
    int maxNights = 30;
    int daysAhead = 365;
    /// The share of a facility's rooms, in percent, that online bookings may hold on one night.
    int shareOfRooms = 50;
    /// The key of the page's form tokens; empty: one the server makes once and keeps.
    QString formKey;
    /// How often the server lapses held bookings whose guest did not come (0: never).
    int lapseCheckSeconds = 60;
};

/// The daily backups of a SQLite database (`backup` without a file).
struct BackupSettings {
    /// Where they are written; made when missing, the server user's alone.
    QString folder;
    /// How many of them are kept: the newest; older ones of this folder are removed.
    int keep = 14;
};

enum class PasswordCost { Interactive, Moderate, Sensitive, TestOnlyMinimal };

/// Where a PostgreSQL database is: `postgresql://user@host:port/name?key=value`. Never holds
/// the password.
struct PostgresTarget {
    QString user;
    QString host; // a name, an address, or the folder of a unix socket; empty: libpq's default
    int port = 0; // 0: libpq's default (5432)
    QString database;
    /// Further libpq settings from the address's query (sslmode, sslrootcert, sslcert, sslkey,
    /// connect_timeout), as `key=value` pairs joined by ';'.
    QString options;

    /// Reads an address; on failure returns nothing and sets `error` to what is wrong.
    static std::optional<PostgresTarget> parse(const QString& url, QString* error);
};

struct ServerConfig {
    QString configFile;
    QHostAddress listenAddress = QHostAddress(QHostAddress::LocalHost);
    quint16 listenPort = 8080;
    QString databaseUrl; // as written, e.g. "sqlite:/var/lib/tesmor/tesmor.sqlite"
    bool usesPostgres = false;
    QString databasePath; // SQLite: resolved path of the file
    PostgresTarget postgres;
    QString databasePasswordFile; // PostgreSQL: file holding the password (optional)
    QString imagesDir;
    QString timezone = QStringLiteral("Africa/Dar_es_Salaam");
    /// The facility's language ("en" or "sw"): its SMS where the reader's own is not known.
    QString language = QStringLiteral("en");
    int sessionDays = 30;
    QString tlsCert;
    QString tlsKey;
    QString smsGateway = QStringLiteral("spool");
    QString smsSpoolDir;
    /// The provider's http interface: used by the http gateway, and by the relay of the spool.
    SmsHttpSettings smsHttp;
    SmsRelaySettings smsRelay;
    QString demoOwnerPhone;
    QString demoOwnerPassword;
    QString demoStaffPassword;
    PasswordCost passwordCost = PasswordCost::Interactive;
    /// Threads answering requests, each with its own database connection (0: see
    /// `servingThreadCount`).
    int servingThreads = 0;
    /// The serving threads to run: as configured, else one per core on SQLite and four per core
    /// on PostgreSQL, where a thread spends most of a request waiting for the database.
    int servingThreadCount() const;
    int workerThreads = 0; // 0: one per core
    /// Password hashes waiting for a worker; one more is answered 503.
    int hashingQueue = 64;
    int maxConnections = 1000;
    int idleTimeoutSeconds = 60;
    int requestTimeoutSeconds = 30;
    int firstRequestTimeoutSeconds = 10;
    /// Proxies whose X-Forwarded-For names the client; empty: the peer is always the client.
    QList<Subnet> trustedProxies;
    OnlineBookingSettings online;
    BackupSettings backup;

    bool tlsEnabled() const { return !tlsCert.isEmpty() && !tlsKey.isEmpty(); }

    /// Reads and checks the file; on failure returns nothing and sets `error` to one line.
    static std::optional<ServerConfig> load(const QString& path, QString* error);
};
