#include "sms/smsgateway.h"

#include "config/serverconfig.h"
#include "sms/httpsmsgateway.h"

#include <QDateTime>
#include <QDir>
#include <QSaveFile>
#include <atomic>
#include <sodium.h>

Q_LOGGING_CATEGORY(lcSms, "tesmor.sms")

std::unique_ptr<SmsGateway> SmsGateway::create(const ServerConfig& config) {
    if (config.smsGateway == u"http")
        return std::make_unique<HttpSmsGateway>(config.smsHttp);
    return std::make_unique<SpoolSmsGateway>(config.smsSpoolDir);
}

SpoolSmsGateway::SpoolSmsGateway(QString folder)
    : m_folder(std::move(folder)) {}

void SpoolSmsGateway::send(const QString& phone, const QString& text, Done done) {
    QDir dir(m_folder);
    bool ok = dir.mkpath(QStringLiteral("."));
    ok = ok &&
         QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (ok) {
        // Names sort in the order the messages were written: by the time, then by a count of
        // this process (two messages of one millisecond), then a random part that keeps the
        // names of several processes apart.
        static std::atomic<quint64> written{0};
        const QString name =
            QStringLiteral("%1-%2-%3.sms")
                .arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddTHHmmsszzz")))
                .arg(qulonglong(++written), 12, 10, QLatin1Char('0'))
                .arg(randombytes_random(), 8, 16, QLatin1Char('0'));
        // Unbuffered, so that a full disk fails the write itself: a buffered QSaveFile meets
        // the error only when it closes, and then still put an empty file in place.
        const QByteArray message = QStringLiteral("To: %1\n\n%2\n").arg(phone, text).toUtf8();
        QSaveFile file(dir.filePath(name));
        ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        if (ok) {
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
            ok = file.write(message) == message.size() && file.flush();
            if (ok)
                ok = file.commit();
            else
                file.cancelWriting();
        }
        if (!ok)
            qCWarning(lcSms).noquote() << "a message could not be written to the SMS spool folder"
                                       << m_folder << "-" << file.errorString();
    } else {
        qCWarning(lcSms) << "the SMS spool folder cannot be made:" << m_folder;
    }
    done(ok);
}
