// `serve`: one process answering on one or more threads, each with its own database connection.

#include "cli/commands.h"
#include "cli/console.h"
#include "cli/servingsetup.h"
#include "config/serverconfig.h"
#include "http/endpoints.h"
#include "http/httpserver.h"
#include "http/requestlog.h"
#include "http/servercontext.h"
#include "sms/smsgateway.h"
#include "store/database.h"
#include "store/databaselock.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QSocketNotifier>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <future>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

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

} // namespace

int serve(const ServerConfig& config, quint16 workerPort) {
    if (workerPort != 0 && !watchParent())
        return fail(QStringLiteral("the parent of this worker has ended."));
    if (const QString refusal = refuseWithoutTls(config); !refusal.isEmpty())
        return fail(refusal);
    warnAboutReadableConfig(config);
    makeDataFoldersPrivate(config);
    // Messages the relay gave up on stay visible in the server's own log as well.
    if (const int failedSms = QDir(config.smsSpoolDir + QStringLiteral("/failed"))
                                  .entryList({QStringLiteral("*.sms")}, QDir::Files)
                                  .size();
        workerPort == 0 && failedSms > 0)
        warn(QStringLiteral("SMS messages the relay could not send: %1, kept in %2/failed "
                            "(relay-sms --status lists them).")
                 .arg(failedSms)
                 .arg(config.smsSpoolDir));
    QString error;
    // Held until the process ends: restore and copy-to-postgres are refused meanwhile.
    std::unique_ptr<DatabaseLock> serving;
    if (!config.usesPostgres) {
        serving = DatabaseLock::take(config.databasePath, DatabaseLock::Use::Serving, &error);
        if (!serving)
            return fail(error);
    }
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
    // Held bookings whose guest has not come lapse at the end of their first day, whether or not
    // anyone uses the server then.
    QTimer lapse;
    if (config.online.lapseCheckSeconds > 0) {
        auto lapseHeld = [&context] {
            try {
                if (const int lapsed = context.online.lapseHeldBookings(context.clock.nowMs()))
                    QTextStream(stderr)
                        << "tesmor-server: " << lapsed << " held booking(s) lapsed" << Qt::endl;
            } catch (const StoreError& e) {
                QTextStream(stderr)
                    << "tesmor-server: held bookings could not lapse: " << e.what() << Qt::endl;
            }
        };
        QObject::connect(&lapse, &QTimer::timeout, &server, lapseHeld);
        lapse.start(config.online.lapseCheckSeconds * 1000);
        QTimer::singleShot(0, &server, lapseHeld);
    }
    std::vector<std::unique_ptr<ServingThread>> more;
    for (int i = 1; i < threads; ++i) {
        more.push_back(std::make_unique<ServingThread>(config, shared, limits, port));
        if (!more.back()->startServing(&error))
            return fail(QStringLiteral("A serving thread could not start: %1").arg(error));
    }

    const int stopSignals = catchStopSignals();
    if (stopSignals < 0)
        return fail(QStringLiteral("Cannot set up signal handling."));
    QSocketNotifier notifier(stopSignals, QSocketNotifier::Read);
    bool stopping = false;
    QObject::connect(&notifier, &QSocketNotifier::activated, &server, [&] {
        char byte;
        [[maybe_unused]] const auto got = ::read(stopSignals, &byte, 1);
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
