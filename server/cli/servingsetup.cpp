/*
 * Prepares a process to serve. It checks whether the configuration and the database may be served,
 * fits the connection limit to the open-files limit, turns stop signals into bytes on a socket
 * pair, builds the first line printed, and lets a worker notice its parent's end. The signal
 * handler and catchStopSignals share the pair in g_signalPipe: the handler writes to its second
 * end and the caller reads the first.
 */
#include "cli/servingsetup.h"

#include "cli/console.h"
#include "config/serverconfig.h"
#include "store/database.h"

#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Both ends stay -1 until catchStopSignals fills them, and the handler is installed only after
// that.
int g_signalPipe[2] = {-1, -1};

void onSignal(int) {
    const char byte = 1;
    // The handler does nothing but write, which may be called inside a signal handler; its result
    // is ignored.
    [[maybe_unused]] const auto written = ::write(g_signalPipe[1], &byte, 1);
}

/// Raises the open-files limit as far as the system allows; returns the limit now in force.
rlim_t raiseOpenFilesLimit() {
    struct rlimit limit = {};
    // When the limit cannot be read, 1024 is assumed.
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 1024;
    // The soft limit is raised to the hard limit; if setrlimit fails, the old soft limit is
    // returned.
    if (limit.rlim_cur < limit.rlim_max) {
        struct rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0)
            limit = raised;
    }
    return limit.rlim_cur;
}

} // namespace

/// The connection limits of `config`, within what the open-files limit lets the server keep.
ServerLimits limitsFor(const ServerConfig& config) {
    // Files the server needs besides its connections: the database and its journal, pictures
    // being read, the SMS gateway, the event loop's own.
    constexpr rlim_t kFilesOfTheServer = 64;
    // This call changes the process limit as a side effect, so limitsFor both raises the limit and
    // reads it.
    const rlim_t files = raiseOpenFilesLimit();
    ServerLimits limits;
    limits.connection.idleTimeoutMs = config.idleTimeoutSeconds * 1000;
    limits.connection.requestTimeoutMs = config.requestTimeoutSeconds * 1000;
    limits.connection.firstRequestTimeoutMs = config.firstRequestTimeoutSeconds * 1000;
    limits.maxConnections = config.maxConnections;
    // With 1024 files, room is 1024 - 64 = 960 connections; with 100 files (not above 128), room
    // is 64.
    const rlim_t room =
        files > 2 * kFilesOfTheServer ? files - kFilesOfTheServer : kFilesOfTheServer;
    // Only a configured limit above room is lowered, with a warning; the config itself keeps its
    // value.
    if (rlim_t(limits.maxConnections) > room) {
        limits.maxConnections = int(room);
        warn(QStringLiteral("the system allows %1 open files, so at most %2 connections are "
                            "served at once ([server] max_connections = %3).")
                 .arg(qulonglong(files))
                 .arg(limits.maxConnections)
                 .arg(config.maxConnections));
    }
    return limits;
}

int catchStopSignals() {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0)
        return -1;
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART keeps system calls interrupted by these signals from failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // The read end is returned; the write end stays open for the handler.
    return g_signalPipe[0];
}

QString listeningLine(const ServerConfig& config, quint16 port) {
    // IPv6 addresses are bracketed so the port's colon stays apart, as in [::1]:8080.
    const QString host = config.listenAddress.protocol() == QAbstractSocket::IPv6Protocol
                             ? QStringLiteral("[%1]").arg(config.listenAddress.toString())
                             : config.listenAddress.toString();
    return QStringLiteral("listening on %1://%2:%3")
        .arg(QLatin1String(config.tlsEnabled() ? "https" : "http"), host)
        .arg(port);
}

QString refuseWithoutTls(const ServerConfig& config) {
    // Any loopback address may serve plain HTTP; any other needs TLS. An empty string means no
    // refusal.
    if (!config.listenAddress.isLoopback() && !config.tlsEnabled())
        return QStringLiteral("Refusing to listen on %1 without TLS: set [tls] cert and key, or "
                              "listen on 127.0.0.1.")
            .arg(config.listenAddress.toString());
    return {};
}

bool refuseDamaged(const ServerConfig& config, Database& db, QString* error) {
    // An empty report counts as healthy; a long one is cut to 300 characters in the message.
    const QString damage = db.damage();
    if (damage.isEmpty())
        return true;
    *error = QStringLiteral("The database %1 is damaged (%2). The server does not serve a damaged "
                            "database: restore the latest backup (see docs/operations.md, "
                            "Storage).")
                 .arg(config.databasePath, damage.left(300));
    return false;
}

bool watchParent() {
    // Only a worker gets this variable, holding its parent's pid; any other process skips the
    // watch.
    const QByteArray parent = qgetenv("TESMOR_WORKER_PARENT");
    if (parent.isEmpty())
        return true;
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    return QByteArray::number(::getppid()) == parent;
}
