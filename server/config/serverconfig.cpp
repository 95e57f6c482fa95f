/*
 * Reads one INI file through QSettings into a ServerConfig and checks most values as it reads
 * them, so load gives either a finished configuration or nothing plus a single line in error.
 * Relative paths are taken from the file's folder by resolved. Whole numbers go through
 * readBounded, the listen address through parseListen, a PostgreSQL address through
 * PostgresTarget::parse, proxy ranges through parseSubnets, and the [sms] section through the
 * readers in smssettings. Each check returns at its first failure, so the message names the
 * earliest bad key in load's reading order. servingThreadCount later derives the thread count from
 * the loaded values.
 */
#include "config/serverconfig.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QThread>
#include <QTimeZone>
#include <QUrl>

namespace {

// An empty path stays empty, so callers can read empty as "not set". Otherwise a relative path is
// taken from base and cleaned: "../images" with base /etc/app becomes /etc/images. An absolute
// path is only cleaned.
QString resolved(const QDir& base, const QString& path) {
    if (path.isEmpty())
        return {};
    return QDir::cleanPath(base.absoluteFilePath(path));
}

bool parseListen(const QString& text, QHostAddress* address, quint16* port) {
    // Splitting at the last colon lets a bracketed IPv6 form work: "[::1]:8080" gives host
    // "[::1]", which is stripped to "::1", and port 8080. No colon (-1) or a leading colon (0) is
    // refused, so ":8080" alone fails.
    const int colon = text.lastIndexOf(u':');
    if (colon <= 0)
        return false;
    QString host = text.left(colon);
    if (host.startsWith(u'[') && host.endsWith(u']'))
        host = host.mid(1, host.size() - 2);
    bool ok = false;
    const uint value = text.mid(colon + 1).toUInt(&ok);
    // Values above 65535 are refused before the narrowing cast below. Any smaller whole number
    // passes.
    if (!ok || value > 65535)
        return false;
    // QHostAddress::setAddress parses only numeric addresses, so the one name accepted here is
    // mapped to IPv4 loopback. Any other host name fails.
    if (host == u"localhost")
        host = QStringLiteral("127.0.0.1");
    if (!address->setAddress(host))
        return false;
    *port = quint16(value);
    return true;
}

/// A whole number of `key` within [low, high], or an error naming the key.
bool readBounded(const QSettings& ini, const char* key, int fallback, int low, int high, int* out,
                 QString* error) {
    bool ok = false;
    // A missing key reads as fallback. A value that is present but not a whole number fails toInt
    // and produces the error.
    const int value = ini.value(QLatin1String(key), fallback).toInt(&ok);
    if (!ok || value < low || value > high) {
        // The key is split at its first slash, so "server/session_days" yields "[server]
        // session_days must be a whole number from 1 to 365."
        const QString name = QString::fromLatin1(key);
        *error = QStringLiteral("[%1] %2 must be a whole number from %3 to %4.")
                     .arg(name.section(u'/', 0, 0), name.section(u'/', 1))
                     .arg(low)
                     .arg(high);
        return false;
    }
    *out = value;
    return true;
}

} // namespace

std::optional<PostgresTarget> PostgresTarget::parse(const QString& url, QString* error) {
    // user[:password]@host[:port]/name[?query]; host may be empty (a local socket), or given as
    // ?host=/run/postgresql for a socket folder.
    static const QRegularExpression form(QStringLiteral(
        "^postgres(?:ql)?://(?:([^@/?:]+)(:[^@/?]*)?@)?([^/?:]*)(?::([0-9]{1,5}))?/([^/?]+)"
        "(?:\\?(.*))?$"));
    const auto m = form.match(url);
    if (!m.hasMatch()) {
        *error = QStringLiteral("[server] database = %1 is not a PostgreSQL address like "
                                "postgresql://tesmor@db.example:5432/tesmor.")
                     .arg(url.section(u'@', -1));
        return std::nullopt;
    }
    // Group 2 includes its colon, so even "app:@db/main" (an empty password) has length 1 and is
    // refused.
    if (m.capturedLength(2) > 0) {
        *error = QStringLiteral("[server] database must not hold the password; put it in the "
                                "file named by [server] database_password_file, or in PGPASSFILE.");
        return std::nullopt;
    }
    PostgresTarget target;
    // Percent decoding lets the parts carry characters that the pattern's classes exclude, such as
    // '@' written as %40 in the user.
    target.user = QUrl::fromPercentEncoding(m.captured(1).toUtf8());
    target.host = QUrl::fromPercentEncoding(m.captured(3).toUtf8());
    target.database = QUrl::fromPercentEncoding(m.captured(5).toUtf8());
    // The pattern allows up to five digits, so 99999 can match and is caught here. With no port,
    // port stays 0.
    if (m.capturedLength(4) > 0) {
        target.port = m.captured(4).toInt();
        if (target.port < 1 || target.port > 65535) {
            *error = QStringLiteral("[server] database: the port must be from 1 to 65535.");
            return std::nullopt;
        }
    }
    // Only settings that choose the connection; each value is a plain word or path, so it
    // cannot smuggle another setting into libpq's connection text.
    static const QStringList allowed{
        QStringLiteral("host"),    QStringLiteral("sslmode"), QStringLiteral("sslrootcert"),
        QStringLiteral("sslcert"), QStringLiteral("sslkey"),  QStringLiteral("connect_timeout")};
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./:-]+$"));
    QStringList options;
    const QString query = m.captured(6);
    // Each pair is split at its first '='. A pair without '=' gets an empty value, and the plain
    // pattern then refuses it, because that pattern needs at least one character. "a=b=c" gives
    // the value "b=c", which is refused for its '='.
    for (const QString& pair : query.split(u'&', Qt::SkipEmptyParts)) {
        const QString key = pair.section(u'=', 0, 0);
        const QString value = QUrl::fromPercentEncoding(pair.section(u'=', 1).toUtf8());
        if (!allowed.contains(key)) {
            *error = QStringLiteral("[server] database: %1 is not a setting this server passes "
                                    "on (use %2).")
                         .arg(key.left(40), allowed.join(QStringLiteral(", ")));
            return std::nullopt;
        }
        if (!plain.match(value).hasMatch()) {
            *error = QStringLiteral("[server] database: the value of %1 may hold only letters, "
                                    "digits and . _ / : -")
                         .arg(key);
            return std::nullopt;
        }
        // A host option overrides the host written in the authority, which is how a socket folder
        // is given. Every other allowed key goes into options.
        if (key == u"host")
            target.host = value;
        else
            options << key + u'=' + value;
    }
    if (target.database.isEmpty()) {
        *error = QStringLiteral("[server] database needs the name of the database after the /.");
        return std::nullopt;
    }
    target.options = options.join(u';');
    return target;
}

bool isAllowedSmsUrl(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    if (url.scheme() == u"https")
        return true;
    if (url.scheme() != u"http")
        return false;
    const QString host = url.host();
    if (host == u"localhost")
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

namespace {
bool readOnlineSettings(const QSettings& ini, ServerConfig* config, QString* error) {
    OnlineBookingSettings& online = config->online;
    online.publicAddress = ini.value("online/public_address").toString().trimmed();
    while (online.publicAddress.endsWith(u'/'))
        online.publicAddress.chop(1);
    if (!online.publicAddress.isEmpty()) {
        const QUrl url(online.publicAddress, QUrl::StrictMode);
        if (!url.isValid() || url.host().isEmpty() ||
            (url.scheme() != u"https" && url.scheme() != u"http")) {
            *error = QStringLiteral("[online] public_address must be an http:// or https:// "
                                    "address.");
            return false;
        }
    }
    // The form key is taken as written. Empty is left empty.
    online.formKey = ini.value("online/form_key").toString().trimmed();
    // The && chain stops at the first failing key, so error keeps that key's message. The
    // fallbacks equal the OnlineBookingSettings defaults. Zero is allowed for the rate limits,
    // days ahead, share and lapse check, while max_nights must be at least 1.
    return readBounded(ini, "online/bookings_per_phone_per_day", 3, 0, 1000, &online.perPhonePerDay,
                       error) &&
           readBounded(ini, "online/bookings_per_address_per_hour", 10, 0, 100000,
                       &online.perAddressPerHour, error) &&
           readBounded(ini, "online/max_nights", 30, 1, 366, &online.maxNights, error) &&
           readBounded(ini, "online/days_ahead", 365, 0, 1825, &online.daysAhead, error) &&
           readBounded(ini, "online/share_of_rooms", 50, 0, 100, &online.shareOfRooms, error) &&
           readBounded(ini, "online/lapse_check_seconds", 60, 0, 3600, &online.lapseCheckSeconds,
                       error);
}
} // namespace

std::optional<ServerConfig> ServerConfig::load(const QString& path, QString* error) {
    const QFileInfo info(path);
    // This is checked before QSettings opens the file, because QSettings reads a missing file as
    // empty settings. A wrong path is therefore reported instead of being run with every default.
    if (!info.exists() || !info.isFile() || !info.isReadable()) {
        *error = QStringLiteral("The configuration file %1 cannot be read.").arg(path);
        return std::nullopt;
    }
    QSettings ini(info.absoluteFilePath(), QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) {
        *error = QStringLiteral("The configuration file %1 is not a valid INI file.").arg(path);
        return std::nullopt;
    }
    // This is the base against which every relative path below is resolved.
    const QDir base = info.absoluteDir();
    ServerConfig config;
    config.configFile = info.absoluteFilePath();

    const QString listen = ini.value("server/listen", "127.0.0.1:8080").toString().trimmed();
    if (!parseListen(listen, &config.listenAddress, &config.listenPort)) {
        *error = QStringLiteral("[server] listen = %1 is not an address:port.").arg(listen);
        return std::nullopt;
    }

    // mid(7) drops "sqlite:", so "sqlite:data/app.sqlite" resolves to <config
    // folder>/data/app.sqlite. The default puts the database beside the INI file.
    config.databaseUrl = ini.value("server/database", "sqlite:tesmor.sqlite").toString().trimmed();
    if (config.databaseUrl.startsWith(u"sqlite:")) {
        config.databasePath = resolved(base, config.databaseUrl.mid(7));
        if (config.databasePath.isEmpty()) {
            *error = QStringLiteral("[server] database = sqlite: needs a file path.");
            return std::nullopt;
        }
    } else if (config.databaseUrl.startsWith(u"postgresql://") ||
               config.databaseUrl.startsWith(u"postgres://")) {
        // PostgresTarget::parse has already set error when it returns nothing.
        const auto target = PostgresTarget::parse(config.databaseUrl, error);
        if (!target)
            return std::nullopt;
        config.usesPostgres = true;
        config.postgres = *target;
        // The password file is optional: an absent key resolves to empty.
        config.databasePasswordFile =
            resolved(base, ini.value("server/database_password_file").toString().trimmed());
    } else {
        *error = QStringLiteral("[server] database = %1 is not supported; use sqlite:PATH or "
                                "postgresql://user@host:port/name.")
                     .arg(config.databaseUrl.section(u':', 0, 0));
        return std::nullopt;
    }
    config.imagesDir = resolved(base, ini.value("server/images", "images").toString().trimmed());

    // The struct's default is the fallback, so an absent key keeps that zone. The IANA identifier
    // is then checked by QTimeZone.
    config.timezone = ini.value("server/timezone", config.timezone).toString().trimmed();
    if (!QTimeZone(config.timezone.toUtf8()).isValid()) {
        *error =
            QStringLiteral("[server] timezone = %1 is not a known time zone.").arg(config.timezone);
        return std::nullopt;
    }
    // The value is lowercased, so "SW" or "En" are accepted.
    config.language = ini.value("server/language", config.language).toString().trimmed().toLower();
    if (config.language != u"en" && config.language != u"sw") {
        *error = QStringLiteral("[server] language must be en (English) or sw (Kiswahili).");
        return std::nullopt;
    }
    // Zero thread counts mean automatic: see servingThreadCount and the header. The || chain stops
    // at the first bad key.
    if (!readBounded(ini, "server/session_days", 30, 1, 365, &config.sessionDays, error) ||
        !readBounded(ini, "server/serving_threads", 0, 0, 64, &config.servingThreads, error) ||
        !readBounded(ini, "server/worker_threads", 0, 0, 64, &config.workerThreads, error) ||
        !readBounded(ini, "server/hashing_queue", 64, 0, 100000, &config.hashingQueue, error) ||
        !readBounded(ini, "server/max_connections", 1000, 1, 1000000, &config.maxConnections,
                     error) ||
        !readBounded(ini, "server/idle_timeout", 60, 1, 86400, &config.idleTimeoutSeconds, error) ||
        !readBounded(ini, "server/first_request_timeout", 10, 1, 3600,
                     &config.firstRequestTimeoutSeconds, error) ||
        !readBounded(ini, "server/request_timeout", 30, 1, 3600, &config.requestTimeoutSeconds,
                     error))
        return std::nullopt;

    // QSettings reads an unquoted INI value with commas as a list, and parseSubnets also splits
    // each entry at commas and blanks, so either way of writing the ranges works.
    const auto proxies = parseSubnets(ini.value("server/trusted_proxies").toStringList(), error);
    if (!proxies)
        return std::nullopt;
    config.trustedProxies = *proxies;

    config.tlsCert = resolved(base, ini.value("tls/cert").toString().trimmed());
    config.tlsKey = resolved(base, ini.value("tls/key").toString().trimmed());
    // Exactly one of the two being set is an error. Both empty means tlsEnabled is false.
    if (config.tlsCert.isEmpty() != config.tlsKey.isEmpty()) {
        *error = QStringLiteral("[tls] needs both cert and key, or neither.");
        return std::nullopt;
    }

    config.smsGateway = ini.value("sms/gateway", "spool").toString().trimmed();
    // The spool folder is resolved whichever gateway is chosen.
    config.smsSpoolDir = resolved(base, ini.value("sms/spool_dir", "sms").toString().trimmed());
    if (config.smsGateway != u"spool" && config.smsGateway != u"http") {
        *error = QStringLiteral("[sms] gateway must be spool or http.");
        return std::nullopt;
    }
    // A url is required only with the http gateway. With the spool gateway, any given http
    // settings are still checked, since the relay uses them.
    const auto smsHttp = readSmsHttpSettings(ini, config.smsGateway == u"http", error);
    if (!smsHttp)
        return std::nullopt;
    config.smsHttp = *smsHttp;
    const auto smsRelay = readSmsRelaySettings(ini, error);
    if (!smsRelay)
        return std::nullopt;
    config.smsRelay = *smsRelay;

    if (!readOnlineSettings(ini, &config, error))
        return std::nullopt;
    // If the key is present but blank, the fallback is not used, and the empty result is refused
    // below.
    config.backup.folder =
        resolved(base, ini.value("backup/folder", "backups").toString().trimmed());
    if (config.backup.folder.isEmpty()) {
        *error = QStringLiteral("[backup] folder must name a folder.");
        return std::nullopt;
    }
    if (!readBounded(ini, "backup/keep", 14, 1, 3650, &config.backup.keep, error))
        return std::nullopt;

    // The demo values are read without checks. The staff password falls back to the owner
    // password, so setting only the owner's gives both.
    config.demoOwnerPhone = ini.value("demo/owner_phone").toString().trimmed();
    config.demoOwnerPassword = ini.value("demo/owner_password").toString();
    config.demoStaffPassword =
        ini.value("demo/staff_password", config.demoOwnerPassword).toString();

    const QString cost = ini.value("security/password_hashing", "interactive").toString().trimmed();
    if (cost == u"interactive")
        config.passwordCost = PasswordCost::Interactive;
    else if (cost == u"moderate")
        config.passwordCost = PasswordCost::Moderate;
    else if (cost == u"sensitive")
        config.passwordCost = PasswordCost::Sensitive;
    else if (cost == u"test-only-minimal")
        config.passwordCost = PasswordCost::TestOnlyMinimal;
    else {
        *error = QStringLiteral("[security] password_hashing must be interactive, moderate or "
                                "sensitive.");
        return std::nullopt;
    }
    return config;
}

std::optional<QList<Subnet>> parseSubnets(const QStringList& entries, QString* error) {
    QList<Subnet> subnets;
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    for (const QString& entry : entries) {
        for (const QString& part : entry.split(separators, Qt::SkipEmptyParts)) {
            Subnet subnet;
            if (part.contains(u'/')) {
                // parseSubnet returns a null address and -1 for bad text, which the check below
                // catches.
                subnet = QHostAddress::parseSubnet(part);
            } else {
                const QHostAddress host(part);
                if (!host.isNull())
                    subnet = {host, host.protocol() == QAbstractSocket::IPv6Protocol ? 128 : 32};
            }
            if (subnet.first.isNull() || subnet.second < 0) {
                *error = QStringLiteral("[server] trusted_proxies: %1 is not an address or a "
                                        "range such as 10.0.0.0/8.")
                             .arg(part);
                return std::nullopt;
            }
            subnets << subnet;
        }
    }
    return subnets;
}

// For example, 8 cores give 8 threads on SQLite and min(32, 32) = 32 on PostgreSQL, while 12 cores
// on PostgreSQL give min(48, 32) = 32. idealThreadCount is clamped to at least 1.
int ServerConfig::servingThreadCount() const {
    if (servingThreads > 0)
        return servingThreads;
    const int cores = std::max(1, QThread::idealThreadCount());
    return usesPostgres ? std::min(4 * cores, 32) : std::min(cores, 16);
}
