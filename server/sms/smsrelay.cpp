/*
 * Drains the folder SpoolSmsGateway writes: runOnce reads each due *.sms file, sends it through
 * the HTTP gateway and deletes it once taken. A failed send raises an attempt count kept in a
 * sibling .state JSON file and sets the next allowed time, doubling the wait up to a cap; once the
 * configured attempts are used, message and state move to failed/. Each send blocks on a local
 * event loop, so messages go one at a time in name order; entries lists either folder with each
 * file's write time, phone and state.
 */
#include "sms/smsrelay.h"

#include "sms/httpsmsgateway.h"

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTimeZone>

namespace {

const QString kMessages = QStringLiteral("*.sms");

struct Message {
    QString phone;
    QString text;
};

/// A spool file: "To: PHONE", a blank line, the text and a line end.
std::optional<Message> readMessage(const QString& path) {
    QFile file(path);
    // An unopenable file or one over 64 KiB counts as no message.
    if (!file.open(QIODevice::ReadOnly) || file.size() > (1 << 16))
        return std::nullopt;
    const QString content = QString::fromUtf8(file.readAll());
    static const QString head = QStringLiteral("To: ");
    const qsizetype blank = content.indexOf(QStringLiteral("\n\n"));
    if (!content.startsWith(head) || blank < 0 || !content.endsWith(u'\n'))
        return std::nullopt;
    // The first blank line ends the head, so the text may hold blank lines of its own; the closing
    // line end is dropped: "To: +255700\n\nYour code\n" gives phone "+255700" and text "Your
    // code".
    Message message{content.mid(head.size(), blank - head.size()).trimmed(),
                    content.mid(blank + 2).chopped(1)};
    // A head of more than one line puts a newline into the phone and is rejected.
    if (message.phone.isEmpty() || message.phone.contains(u'\n') || message.text.isEmpty())
        return std::nullopt;
    return message;
}

QString statePath(const QString& messagePath) {
    // chopped(4) drops ".sms", so a.sms keeps its state in a.state.
    return messagePath.chopped(4) + QStringLiteral(".state");
}

void readState(const QString& messagePath, SpoolEntry* entry) {
    QFile file(statePath(messagePath));
    // A missing state file leaves the defaults, no attempts and a next time of 0, so the message
    // is due at once; unparsable JSON gives an empty object and the same defaults.
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonObject state = QJsonDocument::fromJson(file.readAll()).object();
    entry->attempts = state.value(QStringLiteral("attempts")).toInt();
    entry->nextMs = state.value(QStringLiteral("next")).toInteger();
    entry->problem = state.value(QStringLiteral("problem")).toString();
}

bool writeState(const QString& messagePath, const SpoolEntry& entry) {
    const QByteArray json = QJsonDocument(QJsonObject{{QStringLiteral("attempts"), entry.attempts},
                                                      {QStringLiteral("next"), entry.nextMs},
                                                      {QStringLiteral("problem"), entry.problem}})
                                .toJson(QJsonDocument::Compact);
    QSaveFile file(statePath(messagePath));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    file.write(json);
    return file.commit();
}

} // namespace

SmsRelay::SmsRelay(QString folder, SmsRelaySettings settings, HttpSmsGateway& gateway, Clock now)
    : m_folder(std::move(folder))
    , m_settings(settings)
    , m_gateway(gateway)
    , m_now(std::move(now)) {}

QString SmsRelay::failedFolder() const {
    return QDir(m_folder).filePath(QStringLiteral("failed"));
}

qint64 SmsRelay::backoffSeconds(const SmsRelaySettings& settings, int attempts) {
    // Each attempt after the first doubles the wait, capped: with 30 and 600 the waits run 30, 60,
    // 120, 240, 480, then 600. The loop stops at the cap, so a large count cannot overflow.
    qint64 wait = settings.backoffSeconds;
    for (int i = 1; i < attempts && wait < settings.backoffMaxSeconds; ++i)
        wait *= 2;
    return std::min<qint64>(wait, settings.backoffMaxSeconds);
}

QList<SpoolEntry> SmsRelay::entries(bool failed) const {
    const QDir dir(failed ? failedFolder() : m_folder);
    QList<SpoolEntry> out;
    for (const QString& name : dir.entryList({kMessages}, QDir::Files, QDir::Name)) {
        SpoolEntry entry;
        entry.name = name;
        const QString path = dir.filePath(name);
        // The server names a message after the instant it wrote it (UTC).
        QDateTime written =
            QDateTime::fromString(name.left(18), QStringLiteral("yyyyMMddTHHmmsszzz"));
        // The name's first 18 characters are the timestamp; parsed as local time, setTimeSpec
        // takes the same fields as UTC, as the server wrote them. Names that do not parse fall
        // back to the modification time.
        written.setTimeSpec(Qt::UTC);
        entry.writtenMs = written.isValid() ? written.toMSecsSinceEpoch()
                                            : QFileInfo(path).lastModified().toMSecsSinceEpoch();
        if (const auto message = readMessage(path))
            entry.phone = message->phone;
        readState(path, &entry);
        out << entry;
    }
    return out;
}

RelayPass SmsRelay::runOnce() {
    RelayPass pass;
    // While a pass waits in its event loop other events run; a call from one of them returns an
    // empty pass instead of sending the same files twice.
    if (m_running)
        return pass;
    m_running = true;
    const QDir dir(m_folder);
    // Names sort in the order the server wrote the messages.
    for (const QString& name : dir.entryList({kMessages}, QDir::Files, QDir::Name)) {
        const QString path = dir.filePath(name);
        SpoolEntry entry;
        entry.name = name;
        readState(path, &entry);
        // Entries not yet due are counted and left untouched; nextMs and m_now() are both
        // milliseconds.
        if (entry.nextMs > m_now()) {
            ++pass.waiting;
            continue;
        }
        const auto message = readMessage(path);
        SmsOutcome outcome;
        if (message) {
            // The nested loop blocks until the callback quits it, so outcome, captured by
            // reference, is filled before it is read.
            QEventLoop wait;
            m_gateway.deliver(message->phone, message->text, [&](const SmsOutcome& answer) {
                outcome = answer;
                wait.quit();
            });
            wait.exec();
        } else {
            // An unreadable file is set one short of the limit, so the increment below makes this
            // its last attempt and it goes to failed/ in this pass without reaching the provider.
            entry.attempts = m_settings.attempts - 1;
            outcome.problem = QStringLiteral("the file is not a message of the server");
        }
        if (outcome.sent) {
            // Both files go; only the name is logged, never the text.
            QFile::remove(path);
            QFile::remove(statePath(path));
            qCInfo(lcSms).noquote() << "sent" << name;
            ++pass.sent;
            continue;
        }
        ++entry.attempts;
        entry.problem = outcome.problem;
        if (entry.attempts < m_settings.attempts) {
            const qint64 wait = backoffSeconds(m_settings, entry.attempts);
            entry.nextMs = m_now() + wait * 1000;
            writeState(path, entry);
            qCInfo(lcSms).noquote() << name << "was not sent:" << entry.problem << "- attempt"
                                    << entry.attempts + 1 << "in" << wait << "s";
            ++pass.retrying;
            continue;
        }
        // The last attempt: the message and its state move to failed/, where --status lists
        // them; the text (a password) goes to no log.
        const QDir failed(failedFolder());
        failed.mkpath(QStringLiteral("."));
        QFile::setPermissions(failed.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The final state is written first so failed/ keeps the count and last problem; the state
        // file is renamed only if the message was.
        writeState(path, entry);
        const bool moved = QFile::rename(path, failed.filePath(name)) &&
                           QFile::rename(statePath(path), statePath(failed.filePath(name)));
        qCWarning(lcSms).noquote()
            << QStringLiteral("the SMS %1 to %2 was not sent after %3 attempts (last: %4); it %5")
                   .arg(name, message ? message->phone : QStringLiteral("(unreadable)"))
                   .arg(entry.attempts)
                   .arg(entry.problem,
                        moved ? QStringLiteral("is kept in %1").arg(failed.path())
                              : QStringLiteral("could not be moved to %1").arg(failed.path()));
        ++pass.failed;
    }
    m_running = false;
    return pass;
}
