// `relay-sms [--once] [--status]`: sends the SMS spool on through the provider's http interface
// ([sms] url and the keys beside it) while the serving process writes to the spool. By default
// it runs until stopped, looking at the spool when a file arrives and every relay_poll seconds;
// --once makes one pass (cron, tests); --status lists what waits and what failed. One relay at a
// time sends a spool: a lock file in the spool folder keeps a second one out.

#include "cli/commands.h"
#include "cli/console.h"
#include "config/serverconfig.h"
#include "sms/httpsmsgateway.h"
#include "sms/smsrelay.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QLockFile>
#include <QTextStream>
#include <QThread>
#include <QTimeZone>
#include <QTimer>
#include <QUrl>

namespace {

qint64 nowMs() {
    return QDateTime::currentMSecsSinceEpoch();
}

QString age(qint64 ms) {
    const qint64 minutes = std::max<qint64>(0, ms / 60000);
    if (minutes < 120)
        return QStringLiteral("%1 min").arg(minutes);
    if (minutes < 48 * 60)
        return QStringLiteral("%1 h").arg(minutes / 60);
    return QStringLiteral("%1 days").arg(minutes / (24 * 60));
}

QString utc(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC)
        .toString(QStringLiteral("yyyy-MM-dd HH:mm 'UTC'"));
}

int printStatus(const ServerConfig& config, const SmsRelay& relay) {
    QTextStream out(stdout);
    const qint64 now = nowMs();
    const QList<SpoolEntry> waiting = relay.entries(false);
    const QList<SpoolEntry> failed = relay.entries(true);
    const auto summary = [&](const QList<SpoolEntry>& list) {
        return list.isEmpty() ? QStringLiteral("none")
                              : QStringLiteral("%1 (oldest %2)")
                                    .arg(list.size())
                                    .arg(age(now - list.first().writtenMs));
    };
    out << "Spool " << config.smsSpoolDir << ": waiting " << summary(waiting) << ", failed "
        << summary(failed) << "." << Qt::endl;
    for (const SpoolEntry& e : waiting) {
        out << "  waiting " << e.name << " to " << e.phone << ", written " << utc(e.writtenMs);
        if (e.attempts > 0)
            out << ", " << e.attempts << " attempts, next " << utc(std::max(e.nextMs, now))
                << " (last: " << e.problem << ")";
        out << Qt::endl;
    }
    for (const SpoolEntry& e : failed)
        out << "  failed  " << e.name << " to " << e.phone << ", written " << utc(e.writtenMs)
            << ", " << e.attempts << " attempts (last: " << e.problem << ")" << Qt::endl;
    if (!failed.isEmpty())
        out << "A failed message is in " << relay.failedFolder()
            << "; it holds a password: hand it over, or reset the employee again, then delete "
               "the file."
            << Qt::endl;
    return 0;
}

QString lockHolder(QLockFile& lock) {
    qint64 pid = 0;
    QString host, app;
    return lock.getLockInfo(&pid, &host, &app) ? QStringLiteral(" (pid %1)").arg(pid) : QString();
}

} // namespace

int relaySmsCommand(const ServerConfig& config, bool once, bool status) {
    HttpSmsGateway gateway(config.smsHttp);
    SmsRelay relay(config.smsSpoolDir, config.smsRelay, gateway, nowMs);
    if (status)
        return printStatus(config, relay);
    warnAboutReadableConfig(config);
    if (!config.smsHttp.isSet())
        return fail(QStringLiteral("[sms] url is not set: the relay sends the spool through the "
                                   "SMS provider that [sms] url and the keys beside it describe."));
    if (!QDir().mkpath(config.smsSpoolDir) ||
        !QFile::setPermissions(config.smsSpoolDir,
                               QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return fail(QStringLiteral("the SMS spool folder %1 cannot be made or used.")
                        .arg(config.smsSpoolDir));
    QLockFile lock(QDir(config.smsSpoolDir).filePath(QStringLiteral(".relay.lock")));
    // Only a relay that ended leaves a stale lock, however long a running one has held it.
    lock.setStaleLockTime(0);
    QTextStream out(stdout);
    if (once) {
        if (!lock.tryLock(0))
            return fail(QStringLiteral("another relay%1 is sending the spool %2; nothing was sent.")
                            .arg(lockHolder(lock), config.smsSpoolDir));
        const RelayPass pass = relay.runOnce();
        out << "sent " << pass.sent << ", to be tried again " << pass.retrying
            << ", moved to failed/ " << pass.failed << ", not due yet " << pass.waiting << "."
            << Qt::endl;
        return 0;
    }

    const QString provider = QUrl(config.smsHttp.url).host();
    bool told = false;
    while (!lock.tryLock(0)) {
        if (!told)
            qCWarning(lcSms).noquote() << "another relay" + lockHolder(lock)
                                       << "is sending the spool; waiting for it to end";
        told = true;
        QThread::sleep(ulong(config.smsRelay.pollSeconds));
    }
    qCInfo(lcSms).noquote() << "relaying the SMS spool" << config.smsSpoolDir << "through"
                            << provider;
    QFileSystemWatcher watcher({config.smsSpoolDir});
    QTimer poll;
    poll.setInterval(std::chrono::seconds(config.smsRelay.pollSeconds));
    // A burst of new files is one pass; the pass itself waits for each answer.
    QTimer soon;
    soon.setSingleShot(true);
    soon.setInterval(200);
    QObject::connect(&watcher, &QFileSystemWatcher::directoryChanged, &soon,
                     qOverload<>(&QTimer::start));
    QObject::connect(&soon, &QTimer::timeout, [&relay] { relay.runOnce(); });
    QObject::connect(&poll, &QTimer::timeout, [&relay] { relay.runOnce(); });
    poll.start();
    soon.start();
    return QCoreApplication::exec();
}
