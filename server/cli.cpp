#include "cli.h"

#include "config/serverconfig.h"
#include "domain/clock.h"
#include "domain/facilities.h"
#include "domain/passwords.h"
#include "http/endpoints.h"
#include "http/httpserver.h"
#include "http/requestlog.h"
#include "http/servercontext.h"
#include "seed/demoseed.h"
#include "sms/smsgateway.h"
#include "store/database.h"
#include "store/migrations.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMutex>
#include <QProcess>
#include <QSocketNotifier>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <functional>
#include <future>
#include <memory>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

int g_signalPipe[2] = {-1, -1};

void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(g_signalPipe[1], &byte, 1);
}

int fail(const QString& line) {
    QTextStream(stderr) << "tesmor-server: " << line << Qt::endl;
    return 1;
}

bool isLoopback(const QHostAddress& address) {
    return address.isLoopback();
}

void warn(const QString& line) {
    QTextStream(stderr) << "tesmor-server: warning: " << line << Qt::endl;
}

/// Creates `path` when missing and makes it the server user's alone: it holds the database or
/// the pictures. A folder of another user, or a shared one like /tmp, is only warned about.
void makePrivateFolder(const QString& path) {
    if (path.isEmpty())
        return;
    QDir().mkpath(path);
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || (info.st_mode & 077) == 0)
        return;
    if (info.st_uid == ::geteuid() && (info.st_mode & S_ISVTX) == 0 &&
        ::chmod(QFile::encodeName(path).constData(), 0700) == 0)
        return;
    warn(QStringLiteral("the folder %1 can be read by other users.").arg(path));
}

void makeDataFoldersPrivate(const ServerConfig& config) {
    makePrivateFolder(QFileInfo(config.databasePath).absolutePath());
    makePrivateFolder(config.imagesDir);
}

void warnAboutReadableConfig(const ServerConfig& config) {
    struct stat info = {};
    if (::stat(QFile::encodeName(config.configFile).constData(), &info) == 0 &&
        (info.st_mode & S_IROTH) != 0)
        warn(QStringLiteral("the configuration file %1 can be read by other users; it may hold "
                            "the SMS gateway's token and passwords (chmod 600 it).")
                 .arg(config.configFile));
}

/// Raises the open-files limit as far as the system allows; returns the limit now in force.
rlim_t raiseOpenFilesLimit() {
    struct rlimit limit = {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 1024;
    if (limit.rlim_cur < limit.rlim_max) {
        struct rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0)
            limit = raised;
    }
    return limit.rlim_cur;
}

/// The connection limits of `config`, within what the open-files limit lets the server keep.
ServerLimits limitsFor(const ServerConfig& config) {
    // Files the server needs besides its connections: the database and its journal, pictures
    // being read, the SMS gateway, the event loop's own.
    constexpr rlim_t kFilesOfTheServer = 64;
    const rlim_t files = raiseOpenFilesLimit();
    ServerLimits limits;
    limits.connection.idleTimeoutMs = config.idleTimeoutSeconds * 1000;
    limits.connection.requestTimeoutMs = config.requestTimeoutSeconds * 1000;
    limits.connection.firstRequestTimeoutMs = config.firstRequestTimeoutSeconds * 1000;
    limits.maxConnections = config.maxConnections;
    const rlim_t room =
        files > 2 * kFilesOfTheServer ? files - kFilesOfTheServer : kFilesOfTheServer;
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

bool catchStopSignals() {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0)
        return false;
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    return true;
}

QString listeningLine(const ServerConfig& config, quint16 port) {
    const QString host = config.listenAddress.protocol() == QAbstractSocket::IPv6Protocol
                             ? QStringLiteral("[%1]").arg(config.listenAddress.toString())
                             : config.listenAddress.toString();
    return QStringLiteral("listening on %1://%2:%3")
        .arg(QLatin1String(config.tlsEnabled() ? "https" : "http"), host)
        .arg(port);
}

QString refuseWithoutTls(const ServerConfig& config) {
    if (!isLoopback(config.listenAddress) && !config.tlsEnabled())
        return QStringLiteral("Refusing to listen on %1 without TLS: set [tls] cert and key, or "
                              "listen on 127.0.0.1.")
            .arg(config.listenAddress.toString());
    return {};
}

/// False with `error` when the database is damaged: serving it would answer 500 to everyone.
bool refuseDamaged(const ServerConfig& config, Database& db, QString* error) {
    const QString damage = db.damage();
    if (damage.isEmpty())
        return true;
    *error = QStringLiteral("The database %1 is damaged (%2). The server does not serve a damaged "
                            "database: restore the latest backup (see docs/operations.md, "
                            "Storage).")
                 .arg(config.databasePath, damage.left(300));
    return false;
}

/// Starts one worker of `serve --workers` on `port`; null when it did not say it listens.
std::unique_ptr<QProcess> startWorker(const ServerConfig& config, quint16 port) {
    auto child = std::make_unique<QProcess>();
    child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The worker ends itself when this process is gone (see watchParent).
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TESMOR_WORKER_PARENT"), QString::number(::getpid()));
    child->setProcessEnvironment(environment);
    child->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--config"), QFileInfo(config.configFile).absoluteFilePath(),
                  QStringLiteral("serve"), QStringLiteral("--worker-port"), QString::number(port)});
    QByteArray said;
    while (!said.contains('\n') && child->waitForReadyRead(30000))
        said += child->readAllStandardOutput();
    if (said.startsWith("listening on "))
        return child;
    if (child->state() != QProcess::NotRunning) {
        ::kill(pid_t(child->processId()), SIGTERM);
        if (!child->waitForFinished(20000))
            child->kill();
    }
    child->waitForFinished(5000);
    return nullptr;
}

/// `serve --workers N`: N processes running `serve` on one port (SO_REUSEPORT). This process
/// keeps the port reserved, replaces a worker that ends on its own (at most kMaxRestarts in
/// kRestartWindowMs, else it stops them all: a worker that cannot stay up needs a person),
/// passes SIGINT/SIGTERM on to them and ends when they have ended. The workers end with it.
int serveWithWorkers(const ServerConfig& config, int workers) {
    constexpr int kMaxRestarts = 5;
    constexpr qint64 kRestartWindowMs = 60 * 1000;
    if (const QString refusal = refuseWithoutTls(config); !refusal.isEmpty())
        return fail(refusal);
    QString error;
    // A port that another server (or the workers of one) still serves is refused, as a single
    // process would be refused; sharing the port is only for our own workers.
    if (!portIsFree(config.listenAddress, config.listenPort, &error))
        return fail(error);
    {
        // Opened here only to check it (and bring the schema up to date) before any worker.
        auto db = Database::open(config, &error);
        if (!db || !refuseDamaged(config, *db, &error))
            return fail(error);
    }
    quint16 port = 0;
    // Bound, not listening: holds the port (also a port chosen by the system) for the workers.
    const int reserved =
        bindSharedPort(config.listenAddress, config.listenPort, false, &port, &error);
    if (reserved < 0)
        return fail(error);
    if (!catchStopSignals())
        return fail(QStringLiteral("Cannot set up signal handling."));
    std::vector<std::unique_ptr<QProcess>> children(static_cast<size_t>(workers));
    bool stopping = false;
    int code = 0;
    auto stopAll = [&children, &stopping] {
        stopping = true;
        for (const auto& child : children) {
            if (child && child->state() != QProcess::NotRunning)
                ::kill(pid_t(child->processId()), SIGTERM);
        }
    };
    auto running = [&children] {
        return std::count_if(children.begin(), children.end(), [](const auto& child) {
            return child && child->state() != QProcess::NotRunning;
        });
    };
    for (auto& child : children) {
        child = startWorker(config, port);
        if (!child) {
            stopAll();
            for (const auto& c : children) {
                if (c)
                    c->waitForFinished(20000);
            }
            return fail(QStringLiteral("A worker could not start (see above)."));
        }
    }
    QList<qint64> restarts; // when workers were replaced, for the limit
    QElapsedTimer clock;
    clock.start();
    std::function<void(size_t)> watch = [&](size_t slot) {
        QProcess* p = children[slot].get();
        QObject::connect(p, &QProcess::finished, p, [&, slot, p] {
            const bool failed = p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0;
            const QString how = p->exitStatus() == QProcess::NormalExit
                                    ? QStringLiteral("exit code %1").arg(p->exitCode())
                                    : QStringLiteral("killed");
            const qint64 pid = p->processId();
            children[slot].release()->deleteLater();
            if (stopping) {
                if (failed)
                    code = 1;
                if (running() == 0)
                    QCoreApplication::exit(code);
                return;
            }
            while (!restarts.isEmpty() && restarts.first() < clock.elapsed() - kRestartWindowMs)
                restarts.removeFirst();
            if (restarts.size() >= kMaxRestarts) {
                warn(QStringLiteral("worker %1 ended (%2); %3 workers were replaced in the last "
                                    "minute already, so all are stopped.")
                         .arg(pid)
                         .arg(how)
                         .arg(restarts.size()));
                code = 1;
                stopAll();
                if (running() == 0)
                    QCoreApplication::exit(code);
                return;
            }
            restarts.append(clock.elapsed());
            children[slot] = startWorker(config, port);
            if (!children[slot]) {
                warn(QStringLiteral("worker %1 ended (%2) and no new worker could start; all "
                                    "are stopped.")
                         .arg(pid)
                         .arg(how));
                code = 1;
                stopAll();
                if (running() == 0)
                    QCoreApplication::exit(code);
                return;
            }
            warn(QStringLiteral("worker %1 ended (%2); worker %3 took its place.")
                     .arg(pid)
                     .arg(how)
                     .arg(children[slot]->processId()));
            watch(slot);
        });
    };
    for (size_t slot = 0; slot < children.size(); ++slot)
        watch(slot);
    QSocketNotifier notifier(g_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &notifier, [&] {
        char byte;
        [[maybe_unused]] const auto got = ::read(g_signalPipe[0], &byte, 1);
        stopAll();
        if (running() == 0)
            QCoreApplication::exit(code);
    });
    QStringList pids;
    for (const auto& child : children)
        pids << QString::number(child->processId());
    QTextStream(stderr) << "tesmor-server: " << workers << " workers: " << pids.join(u' ')
                        << Qt::endl;
    QTextStream(stdout) << listeningLine(config, port) << Qt::endl;
    const int result = QCoreApplication::exec();
    ::close(reserved);
    return result;
}

/// A worker of `serve --workers` ends with its parent: the kernel sends SIGTERM when the parent
/// dies, and a parent that died before that was asked for is found here.
bool watchParent() {
    const QByteArray parent = qgetenv("TESMOR_WORKER_PARENT");
    if (parent.isEmpty())
        return true;
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    return QByteArray::number(::getppid()) == parent;
}

/// A thread answering requests on the port of the process's first one: its own database
/// connection, SMS gateway, context and listener, all made and used on the thread.
class ServingThread : public QThread {
public:
    ServingThread(const ServerConfig& config, SharedServing& shared, ServerLimits limits,
                  quint16 port)
        : m_config(config)
        , m_shared(shared)
        , m_limits(std::move(limits))
        , m_port(port) {}
    ~ServingThread() override {
        stopServing();
        wait();
    }

    /// Starts the thread and returns once it listens; false with `error` when it could not.
    bool startServing(QString* error) {
        std::future<QString> ready = m_ready.get_future();
        start();
        *error = ready.get();
        if (error->isEmpty())
            return true;
        wait();
        return false;
    }
    /// Stops taking connections; the thread ends once the answers under way are written.
    void stopServing() {
        QMutexLocker lock(&m_mutex);
        if (!m_server)
            return;
        HttpServer* server = m_server;
        QMetaObject::invokeMethod(server, [this, server] { server->stop([this] { quit(); }); });
        m_server = nullptr;
    }

protected:
    void run() override {
        QString error;
        // The first thread brought the schema up to date.
        auto db = Database::open(m_config, &error, Database::Migrations::Leave);
        if (!db) {
            m_ready.set_value(error);
            return;
        }
        if (!m_config.usesPostgres)
            db->setWriteLock(&m_shared.sqliteWrites);
        auto sms = SmsGateway::create(m_config);
        ServerContext context(m_config, *db, *sms, m_shared);
        HttpServer server;
        server.setLimits(m_limits);
        server.setTrustedProxies(m_config.trustedProxies);
        registerEndpoints(server, context);
        if (server.start(m_config.listenAddress, m_port, m_config.tlsCert, m_config.tlsKey, &error,
                         true) == 0) {
            m_ready.set_value(error);
            return;
        }
        {
            QMutexLocker lock(&m_mutex);
            m_server = &server;
        }
        m_ready.set_value(QString());
        exec();
        QMutexLocker lock(&m_mutex);
        m_server = nullptr;
    }

private:
    const ServerConfig& m_config;
    SharedServing& m_shared;
    ServerLimits m_limits;
    quint16 m_port;
    std::promise<QString> m_ready;
    QMutex m_mutex;
    HttpServer* m_server = nullptr; // while the thread serves
};

int serve(const ServerConfig& config, quint16 workerPort = 0) {
    if (workerPort != 0 && !watchParent())
        return fail(QStringLiteral("the parent of this worker has ended."));
    if (const QString refusal = refuseWithoutTls(config); !refusal.isEmpty())
        return fail(refusal);
    warnAboutReadableConfig(config);
    makeDataFoldersPrivate(config);
    QString error;
    auto db = Database::open(config, &error);
    if (!db)
        return fail(error);
    // The parent of the workers checked the database already.
    if (workerPort == 0 && !refuseDamaged(config, *db, &error))
        return fail(error);
    const int threads = config.servingThreadCount();
    SharedServing shared(config);
    if (!config.usesPostgres && threads > 1)
        db->setWriteLock(&shared.sqliteWrites);
    auto sms = SmsGateway::create(config);
    ServerContext context(config, *db, *sms, shared);
    ServerLimits limits = limitsFor(config);
    limits.count = std::make_shared<ConnectionCount>();
    HttpServer server;
    server.setLimits(limits);
    server.setTrustedProxies(config.trustedProxies);
    registerEndpoints(server, context);
    if (workerPort != 0)
        RequestLog::instance().setTag('[' + QByteArray::number(::getpid()) + "] ");
    // Every thread of every worker listens on the port with SO_REUSEPORT, and the kernel spreads
    // the connections evenly over them (threads accepting from one socket took them unevenly:
    // whichever was woken first took every connection waiting). A port that something else
    // holds is refused first, as it would be without sharing.
    const bool share = workerPort != 0 || threads > 1;
    if (workerPort == 0 && !portIsFree(config.listenAddress, config.listenPort, &error))
        return fail(error);
    const quint16 port =
        server.start(config.listenAddress, workerPort != 0 ? workerPort : config.listenPort,
                     config.tlsCert, config.tlsKey, &error, share);
    if (port == 0)
        return fail(error);
    std::vector<std::unique_ptr<ServingThread>> more;
    for (int i = 1; i < threads; ++i) {
        more.push_back(std::make_unique<ServingThread>(config, shared, limits, port));
        if (!more.back()->startServing(&error))
            return fail(QStringLiteral("A serving thread could not start: %1").arg(error));
    }

    if (!catchStopSignals())
        return fail(QStringLiteral("Cannot set up signal handling."));
    QSocketNotifier notifier(g_signalPipe[0], QSocketNotifier::Read);
    bool stopping = false;
    QObject::connect(&notifier, &QSocketNotifier::activated, &server, [&] {
        char byte;
        [[maybe_unused]] const auto got = ::read(g_signalPipe[0], &byte, 1);
        if (stopping)
            return;
        stopping = true;
        QTextStream(stderr) << "tesmor-server: stopping after the requests under way" << Qt::endl;
        for (const auto& thread : more)
            thread->stopServing();
        server.stop([&more] {
            for (const auto& thread : more)
                thread->wait();
            QCoreApplication::exit(0);
        });
    });
    QTextStream(stdout) << listeningLine(config, port) << Qt::endl;
    if (config.passwordCost == PasswordCost::TestOnlyMinimal)
        QTextStream(stderr) << "tesmor-server: WARNING: password_hashing = test-only-minimal; "
                               "never use this outside tests"
                            << Qt::endl;
    const int code = QCoreApplication::exec();
    more.clear();
    shared.hashing.waitForDone();
    RequestLog::instance().flush();
    return code;
}

int seed(const ServerConfig& config) {
    makeDataFoldersPrivate(config);
    QString error;
    auto db = Database::open(config, &error);
    if (!db)
        return fail(error);
    const FacilityClock clock(config.timezone);
    QString report;
    if (!seedDemo(config, *db, clock, &report, &error))
        return fail(error);
    QTextStream(stdout) << report << Qt::endl;
    return 0;
}

/// `backup FILE`: a consistent copy of a SQLite database taken while the server may be running
/// (VACUUM INTO reads one snapshot). The target's path is bound, never pasted into the SQL.
int backup(const ServerConfig& config, const QString& target) {
    if (config.usesPostgres)
        return fail(QStringLiteral("backup copies SQLite databases; back up PostgreSQL with "
                                   "pg_dump (see docs/operations.md)."));
    const QFileInfo file(target);
    if (file.exists() || file.isSymLink())
        return fail(
            QStringLiteral("%1 already exists; backup never overwrites a file.").arg(target));
    QString error;
    auto db = Database::open(config, &error);
    if (!db)
        return fail(error);
    try {
        Sql(*db, QStringLiteral("VACUUM INTO :file"))
            .bind(QStringLiteral(":file"), file.absoluteFilePath())
            .exec();
    } catch (const StoreError& e) {
        return fail(QStringLiteral("the backup could not be written: %1")
                        .arg(QString::fromStdString(e.what())));
    }
    // The copy holds password hashes and session hashes: the owner's alone.
    QFile::setPermissions(file.absoluteFilePath(), QFile::ReadOwner | QFile::WriteOwner);
    QTextStream(stdout) << "backup written to " << file.absoluteFilePath() << Qt::endl;
    return 0;
}

/// `migrate [--dry-run]`: names the migrations the database lacks and, unless it is a dry run,
/// applies them (every other command also applies them when it opens the database).
int migrate(const ServerConfig& config, bool dryRun) {
    QTextStream out(stdout);
    if (dryRun && !config.usesPostgres && !QFileInfo::exists(config.databasePath)) {
        // A dry run creates nothing, not even the file.
        out << "There is no database at " << config.databasePath
            << " yet; it would be created with:" << Qt::endl;
        for (const auto& file : migrationFiles(QStringLiteral(":/sqlite")))
            out << "  " << QFileInfo(file.second).fileName() << Qt::endl;
        return 0;
    }
    if (!dryRun)
        makeDataFoldersPrivate(config);
    QString error;
    auto db = Database::open(config, &error, Database::Migrations::Leave);
    if (!db)
        return fail(error);
    QList<std::pair<int, QString>> pending;
    try {
        pending = pendingMigrations(*db);
    } catch (const StoreError& e) {
        return fail(QStringLiteral("the schema's version cannot be read: %1")
                        .arg(QString::fromStdString(e.what())));
    }
    if (pending.isEmpty()) {
        out << "The database is up to date." << Qt::endl;
        return 0;
    }
    out << (dryRun ? "Would apply:" : "Applying:") << Qt::endl;
    for (const auto& file : pending)
        out << "  " << QFileInfo(file.second).fileName() << Qt::endl;
    if (dryRun)
        return 0;
    if (!applyMigrations(*db, &error))
        return fail(error);
    out << "The database is up to date." << Qt::endl;
    return 0;
}

/// The value of a create-facility option; when it is missing and someone is at the terminal,
/// asked for. Empty when neither gives one.
QString optionOrAnswer(const QCommandLineParser& parser, const char* option,
                       const QString& question, bool optional = false) {
    const QString name = QString::fromLatin1(option);
    if (parser.isSet(name) || !::isatty(STDIN_FILENO))
        return parser.value(name).trimmed();
    QTextStream out(stdout);
    static QTextStream in(stdin); // one reader: a second would miss what the first buffered
    for (;;) {
        out << question
            << (optional ? QStringLiteral(" (may be left empty): ") : QStringLiteral(": "))
            << Qt::flush;
        const QString answer = in.readLine();
        if (answer.isNull())
            return {};
        if (!answer.trimmed().isEmpty() || optional)
            return answer.trimmed();
    }
}

int createFacilityCommand(const ServerConfig& config, const QCommandLineParser& parser) {
    NewFacility f;
    f.name = optionOrAnswer(parser, "name", QStringLiteral("The facility's name"));
    f.type = optionOrAnswer(parser, "type", QStringLiteral("Its kind (Hotel, Lodge, Guest House)"));
    f.location = optionOrAnswer(parser, "location", QStringLiteral("Its location (town, region)"));
    f.ownerName = optionOrAnswer(parser, "owner-name", QStringLiteral("The owner's name"));
    f.ownerPhone = optionOrAnswer(
        parser, "owner-phone", QStringLiteral("The owner's phone (12 digits starting with 255)"));
    f.ownerEmail =
        optionOrAnswer(parser, "owner-email", QStringLiteral("The owner's e-mail"), true);
    if (parser.isSet(QStringLiteral("checkout-time")))
        f.defaultCheckoutTime = parser.value(QStringLiteral("checkout-time"));
    const std::pair<const char*, const QString*> required[] = {{"name", &f.name},
                                                               {"type", &f.type},
                                                               {"owner-name", &f.ownerName},
                                                               {"owner-phone", &f.ownerPhone}};
    for (const auto& [option, value] : required) {
        if (value->isEmpty())
            return fail(
                QStringLiteral("create-facility needs --%1.").arg(QString::fromLatin1(option)));
    }
    makeDataFoldersPrivate(config);
    QString error;
    auto db = Database::open(config, &error);
    if (!db)
        return fail(error);
    const FacilityClock clock(config.timezone);
    const QString password = passwords::generate();
    Outcome<CreatedFacility> created = Refusal{};
    try {
        created = createFacility(*db, clock, f, passwords::hash(password, config.passwordCost));
    } catch (const StoreError& e) {
        return fail(QStringLiteral("The facility could not be created: %1")
                        .arg(QString::fromStdString(e.what())));
    }
    if (const Refusal* refusal = std::get_if<Refusal>(&created))
        return fail(refusal->message);
    const CreatedFacility facility = std::get<CreatedFacility>(created);
    auto sms = SmsGateway::create(config);
    Accounts accounts(*db, clock, config, *sms);
    int code = -1;
    // The SMS result is recorded by deliverPassword; wait for the gateway to finish.
    accounts.deliverPassword(facility.facilityId, f.ownerPhone, password,
                             QStringLiteral("new-owner"));
    Sql status(*db, QStringLiteral("SELECT status FROM outgoing_messages WHERE facility_id = :f "
                                   "ORDER BY id DESC LIMIT 1"));
    for (int i = 0; i < 200 && code < 0; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        status.bind(QStringLiteral(":f"), facility.facilityId).exec();
        if (status.next() && status.value(0).toString() != u"queued")
            code = status.value(0).toString() == u"sent" ? 0 : 1;
    }
    if (code != 0)
        return fail(
            QStringLiteral("Facility %1 was created (id %2), but the owner's password could "
                           "not be delivered by SMS; the owner can ask for a new one with "
                           "Reset Password.")
                .arg(f.name)
                .arg(facility.facilityId));
    QTextStream out(stdout);
    out << QStringLiteral("Facility %1 was created (id %2); the owner's password was sent by SMS "
                          "to %3.")
               .arg(f.name)
               .arg(facility.facilityId)
               .arg(f.ownerPhone)
        << Qt::endl;
    // The spool is a folder on this machine, not a phone: until a relay sends its messages on,
    // the person setting the facility up hands the first password to the owner. It is shown
    // here once and never written to a log.
    if (config.smsGateway == u"spool")
        out << QStringLiteral("The SMS gateway is the local spool (%1), so here is that password, "
                              "shown once: %2")
                   .arg(config.smsSpoolDir, password)
            << Qt::endl;
    return 0;
}

} // namespace

int runServerCli(int argc, char** argv) {
    // The server never shows a window; QtGui is only used to draw pictures and avatars.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a login session Qt would pick this same folder itself, with a warning on stderr.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QStringLiteral("/tmp/runtime-%1").arg(::getuid()).toLocal8Bit());
    qSetMessagePattern(QStringLiteral("%{time yyyy-MM-ddTHH:mm:ss.zzz} %{category} %{message}"));
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tesmor-server"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TESMOR_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "The Tesmor facility server.\n\nCommands:\n  serve            answer the staff application "
        "until SIGINT or SIGTERM\n  seed-demo        create the demo facility (once)\n  "
        "create-facility  create a facility and its owner (asks for what the options do not "
        "give);\n"
        "                 the owner's first password goes by SMS\n  "
        "backup FILE      copy the SQLite database to FILE while the server runs\n  "
        "migrate          apply the schema's pending migrations (--dry-run: only list them)"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({QStringLiteral("config"), QStringLiteral("The INI configuration file."),
                      QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("name"),
                      QStringLiteral("create-facility: the facility's name."),
                      QStringLiteral("N")});
    parser.addOption(
        {QStringLiteral("type"),
         QStringLiteral("create-facility: the kind of property (Hotel, Lodge, Guest House)."),
         QStringLiteral("T")});
    parser.addOption({QStringLiteral("location"),
                      QStringLiteral("create-facility: where the facility is (town, region)."),
                      QStringLiteral("L")});
    parser.addOption({QStringLiteral("owner-name"),
                      QStringLiteral("create-facility: the owner's name."), QStringLiteral("N")});
    parser.addOption(
        {QStringLiteral("owner-phone"),
         QStringLiteral("create-facility: the owner's phone, 12 digits starting with 255."),
         QStringLiteral("P")});
    parser.addOption({QStringLiteral("owner-email"),
                      QStringLiteral("create-facility: the owner's e-mail."), QStringLiteral("E")});
    parser.addOption({QStringLiteral("checkout-time"),
                      QStringLiteral("create-facility: default check-out time (default 10:00)."),
                      QStringLiteral("HH:MM")});
    parser.addOption({QStringLiteral("workers"),
                      QStringLiteral("serve: run N server processes on one port (default 1)."),
                      QStringLiteral("N"), QStringLiteral("1")});
    QCommandLineOption workerPort(QStringLiteral("worker-port"),
                                  QStringLiteral("Internal: serve as a worker of serve --workers."),
                                  QStringLiteral("PORT"));
    workerPort.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(workerPort);
    parser.addOption({QStringLiteral("dry-run"),
                      QStringLiteral("migrate: list the pending migrations, change nothing.")});
    parser.addPositionalArgument(
        QStringLiteral("command"),
        QStringLiteral("serve, seed-demo, create-facility, backup or migrate"));
    if (!parser.parse(QCoreApplication::arguments()))
        return fail(parser.errorText());
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();

    const QStringList positional = parser.positionalArguments();
    const QString command = positional.value(0);
    if (positional.size() != (command == u"backup" ? 2 : 1))
        return fail(QStringLiteral("Give exactly one command: serve, seed-demo, create-facility, "
                                   "backup FILE or migrate (see --help)."));
    if (command != u"serve" && command != u"seed-demo" && command != u"create-facility" &&
        command != u"backup" && command != u"migrate")
        return fail(QStringLiteral("Unknown command \"%1\" (see --help).").arg(command));
    if (!parser.isSet(QStringLiteral("config")))
        return fail(QStringLiteral("--config FILE is required."));
    QString error;
    const auto config = ServerConfig::load(parser.value(QStringLiteral("config")), &error);
    if (!config)
        return fail(error);
    if (!passwords::initialize())
        return fail(QStringLiteral("libsodium cannot be initialised."));

    if (command == u"serve") {
        bool ok = false;
        const int workers = parser.value(QStringLiteral("workers")).toInt(&ok);
        if (!ok || workers < 1 || workers > 64)
            return fail(QStringLiteral("--workers must be a number from 1 to 64."));
        if (parser.isSet(QStringLiteral("worker-port"))) {
            const uint port = parser.value(QStringLiteral("worker-port")).toUInt(&ok);
            if (!ok || port == 0 || port > 65535)
                return fail(QStringLiteral("--worker-port must be a port number."));
            return serve(*config, quint16(port));
        }
        if (workers > 1)
            return serveWithWorkers(*config, workers);
        return serve(*config);
    }
    if (command == u"seed-demo")
        return seed(*config);
    if (command == u"backup")
        return backup(*config, positional.at(1));
    if (command == u"migrate")
        return migrate(*config, parser.isSet(QStringLiteral("dry-run")));
    return createFacilityCommand(*config, parser);
}
