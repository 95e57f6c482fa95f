// `serve --workers N`: a parent process that keeps N workers serving on one port.

#include "cli/commands.h"
#include "cli/console.h"
#include "cli/servingsetup.h"
#include "config/serverconfig.h"
#include "http/sockets.h"
#include "store/database.h"
#include "store/databaselock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSocketNotifier>
#include <QTextStream>
#include <algorithm>
#include <csignal>
#include <functional>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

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

} // namespace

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
    // Held while the workers serve, so that no restore slips in before they take it too.
    std::unique_ptr<DatabaseLock> serving;
    if (!config.usesPostgres) {
        makeDataFoldersPrivate(config);
        serving = DatabaseLock::take(config.databasePath, DatabaseLock::Use::Serving, &error);
        if (!serving)
            return fail(error);
    }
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
    const int stopSignals = catchStopSignals();
    if (stopSignals < 0)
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
        // Taken now: once the process has ended, QProcess no longer knows its id.
        const qint64 pid = p->processId();
        QObject::connect(p, &QProcess::finished, p, [&, slot, p, pid] {
            const bool failed = p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0;
            const QString how = p->exitStatus() == QProcess::NormalExit
                                    ? QStringLiteral("exit code %1").arg(p->exitCode())
                                    : QStringLiteral("killed");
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
    QSocketNotifier notifier(stopSignals, QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &notifier, [&] {
        char byte;
        [[maybe_unused]] const auto got = ::read(stopSignals, &byte, 1);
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
