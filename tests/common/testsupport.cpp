/*
 * Helpers that start real tesmor-server processes and a fake TCP server for the tests.
 * TestServer::start writes a server config into its own temporary folder, runs the `seed-demo`
 * command through runToEnd, then hands a long-lived QProcess to startServing, which reads the
 * server's output until it announces its address. createFacility runs another one-shot command
 * against that same config. StubServer accepts loopback connections, buffers each request until
 * its headers and announced body have arrived, records it, and then answers, drops or stays silent
 * according to its mode.
 */
#include "testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTextStream>
#include <QThread>
#include <csignal>
#include <sys/prctl.h>

namespace testsupport {

// Each folder is made before its variable is set, and the function stops at the first folder it
// cannot make, so variables set before that failure stay changed.
bool isolateUserFolders(const QString& root) {
    const QList<QPair<const char*, QString>> folders{
        {"HOME", root + QStringLiteral("/home")},
        {"XDG_CONFIG_HOME", root + QStringLiteral("/home/.config")},
        // The computer's configuration too: a desk's /etc/xdg/Tesmor must not steer a test.
        {"XDG_CONFIG_DIRS", root + QStringLiteral("/etc/xdg")},
        {"XDG_DATA_HOME", root + QStringLiteral("/home/.local/share")},
        {"XDG_CACHE_HOME", root + QStringLiteral("/home/.cache")},
        {"XDG_STATE_HOME", root + QStringLiteral("/home/.local/state")},
        {"XDG_RUNTIME_DIR", root + QStringLiteral("/run")},
    };
    for (const auto& [name, path] : folders) {
        if (!QDir().mkpath(path))
            return false;
        qputenv(name, path.toLocal8Bit());
    }
    // Tests read the English texts unless one asks for another language: the computer's file
    // names English, whatever the machine's locale (a test's own user file overrides it).
    if (!QDir().mkpath(root + QStringLiteral("/etc/xdg/Tesmor")))
        return false;
    // The computer-wide file goes under the folder that XDG_CONFIG_DIRS now names, so only this
    // isolated tree supplies the default language.
    QFile computerWide(root + QStringLiteral("/etc/xdg/Tesmor/tesmor-manager.conf"));
    if (!computerWide.open(QIODevice::WriteOnly) ||
        computerWide.write("[interface]\nlanguage = en\n") < 0)
        return false;
    computerWide.close();
    // Qt expects XDG_RUNTIME_DIR to be readable only by its owner (mode 0700) and warns otherwise.
    QFile::setPermissions(root + QStringLiteral("/run"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}

TestServer::TestServer() = default;

// Destroying a TestServer always stops its server process, so a test cannot leave the server
// behind by forgetting stop().
TestServer::~TestServer() {
    stop();
}

QString serverBinary() {
    // An empty TESMOR_SERVER counts as unset and falls back to the binary built with this project.
    const QByteArray fromEnvironment = qgetenv("TESMOR_SERVER");
    if (!fromEnvironment.isEmpty())
        return QString::fromLocal8Bit(fromEnvironment);
    return QStringLiteral(TESMOR_SERVER_BINARY);
}

bool makeCertificate(const QString& folder, const QString& kind, QByteArray* said) {
    const QStringList key =
        kind == u"ec" ? QStringList{QStringLiteral("-newkey"), QStringLiteral("ec"),
                                    QStringLiteral("-pkeyopt"),
                                    QStringLiteral("ec_paramgen_curve:prime256v1")}
                      : QStringList{QStringLiteral("-newkey"), QStringLiteral("rsa:2048")};
    QProcess openssl;
    // Merging the channels lets `said` carry both openssl's output and its error messages.
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"),
                  QStringList{QStringLiteral("req"), QStringLiteral("-x509"),
                              QStringLiteral("-nodes"), QStringLiteral("-days"),
                              QStringLiteral("2"), QStringLiteral("-subj"),
                              QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                              QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost"),
                              QStringLiteral("-keyout"), folder + QStringLiteral("/server.key"),
                              QStringLiteral("-out"), folder + QStringLiteral("/server.crt")} +
                      key);
    // This waits up to 60 seconds. On a timeout the function returns false, and `said` still holds
    // whatever openssl printed so far.
    const bool finished = openssl.waitForFinished(60000);
    *said = openssl.readAll();
    return finished && openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0;
}

QString startServing(QProcess& process, const QString& configFile, const QStringList& arguments,
                     QString* error, const std::function<void()>& childSetup) {
    // A test that crashes must not leave its server running.
    process.setChildProcessModifier([childSetup] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (childSetup)
            childSetup();
    });
    process.start(serverBinary(),
                  QStringList{QStringLiteral("--config"), configFile, QStringLiteral("serve")} +
                      arguments);
    if (!process.waitForStarted(10000)) {
        *error = process.errorString();
        return {};
    }
    static const QRegularExpression listening(
        QStringLiteral(R"(^listening on (https?://127\.0\.0\.1:\d+)\s*$)"));
    QElapsedTimer clock;
    clock.start();
    QByteArray seen;
    // The 20-second budget covers all output. Each 200 ms wait returns control so the loop can
    // notice a server that has exited. Lines that do not match are kept in `seen` for the error
    // text.
    while (clock.elapsed() < 20000) {
        if (process.state() == QProcess::NotRunning)
            break;
        // canReadLine is checked first because a previous read may already have buffered complete
        // lines that waitForReadyRead would not signal again.
        if (process.canReadLine() || process.waitForReadyRead(200)) {
            while (process.canReadLine()) {
                const QByteArray line = process.readLine();
                seen += line;
                const QRegularExpressionMatch match = listening.match(QString::fromLocal8Bit(line));
                if (match.hasMatch())
                    return match.captured(1);
            }
        }
    }
    *error = (process.state() == QProcess::NotRunning
                  ? QStringLiteral("the server stopped: ")
                  : QStringLiteral("the server did not say where it listens: ")) +
             QString::fromLocal8Bit(seen + process.readAllStandardError());
    return {};
}

QString TestServer::spoolDir() const {
    return m_dir.filePath(QStringLiteral("spool"));
}

QString TestServer::configPath() const {
    return m_dir.filePath(QStringLiteral("tesmor-server.ini"));
}

// Reading stderr consumes it, so each call returns only what arrived since the previous call.
QString TestServer::log() const {
    return m_process ? QString::fromLocal8Bit(m_process->readAllStandardError()) : QString();
}

bool TestServer::runToEnd(const QStringList& arguments, int timeoutMs, QByteArray* output) {
    QProcess process;
    // With stdin on the null device, a command that prompts for input reads end of file instead of
    // hanging the test.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(binary(), arguments);
    // A timeout, a crash and a nonzero exit code all count as failure. The process is killed so no
    // half-finished command outlives the call.
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        m_error = QStringLiteral("%1 %2 failed: %3 %4")
                      .arg(binary(), arguments.join(QLatin1Char(' ')), process.errorString(),
                           QString::fromLocal8Bit(process.readAllStandardError()));
        process.kill();
        process.waitForFinished(2000);
        return false;
    }
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

// This uses the running server's own config, so the new facility lands in the same SQLite database
// the server already serves.
QString TestServer::createFacility(const QString& name, const QString& ownerPhone) {
    const QStringList arguments{QStringLiteral("--config"),
                                configPath(),
                                QStringLiteral("create-facility"),
                                QStringLiteral("--name"),
                                name,
                                QStringLiteral("--type"),
                                QStringLiteral("Lodge"),
                                QStringLiteral("--location"),
                                QStringLiteral("Bagamoyo, Pwani"),
                                QStringLiteral("--owner-name"),
                                QStringLiteral("Neema Mushi"),
                                QStringLiteral("--owner-phone"),
                                ownerPhone,
                                QStringLiteral("--owner-email"),
                                QString(),
                                QStringLiteral("--checkout-time"),
                                QStringLiteral("10:00")};
    QByteArray output;
    if (!runToEnd(arguments, 60000, &output))
        return {};
    // With the spool as its SMS gateway the command shows the first password once.
    static const QRegularExpression shown(QStringLiteral("shown once: (\\S+)"));
    // The password is everything after "shown once: " up to the next whitespace.
    const QRegularExpressionMatch match = shown.match(QString::fromLocal8Bit(output));
    if (!match.hasMatch()) {
        m_error =
            QStringLiteral("create-facility showed no password: ") + QString::fromLocal8Bit(output);
        return {};
    }
    return match.captured(1);
}

bool TestServer::start() {
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    // The password is a random 64-bit number in lowercase hex without padding, for example
    // "Owner-9c4e1a..."; each start() therefore gets a new one.
    m_ownerPassword =
        QStringLiteral("Owner-%1").arg(QRandomGenerator::system()->generate64(), 0, 16);
    QDir(m_dir.path()).mkpath(QStringLiteral("spool"));
    QDir(m_dir.path()).mkpath(QStringLiteral("images"));
    QFile config(configPath());
    if (!config.open(QIODevice::WriteOnly)) {
        m_error = config.errorString();
        return false;
    }
    // The config holds the demo owner's password, so only the owner may read it.
    config.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // With `listen` on port 0 the operating system picks a free port. That is why the address
    // comes from the server's output rather than from this config.
    QTextStream(&config) << "[server]\n"
                            "listen = 127.0.0.1:0\n"
                            "database = sqlite:tesmor.sqlite\n"
                            "images = images\n"
                            "timezone = Africa/Dar_es_Salaam\n"
                            "\n[sms]\n"
                            "gateway = spool\n"
                            "spool_dir = spool\n"
                            "\n[demo]\n"
                            "owner_phone = "
                         << ownerPhone << "\nowner_password = " << m_ownerPassword << "\n";
    config.close();

    const QStringList configArgs{QStringLiteral("--config"), configPath()};
    // The order matters: the config must exist before `seed-demo` runs, and the demo data must be
    // seeded before `serve` starts.
    if (!runToEnd(configArgs + QStringList{QStringLiteral("seed-demo")}, 60000))
        return false;

    m_process = std::make_unique<QProcess>();
    m_address = startServing(*m_process, configPath(), {}, &m_error);
    return !m_address.isEmpty();
}

// Calling stop() without start(), or calling it twice, does nothing. A running server gets 5
// seconds to end on SIGTERM before it is killed.
void TestServer::stop() {
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        if (!m_process->waitForFinished(5000)) {
            m_process->kill();
            m_process->waitForFinished(2000);
        }
    }
    m_process.reset();
}

StubServer::StubServer(QObject* parent)
    : QObject(parent) {
    // Port 0 lets the operating system choose the port, which address() then reports.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, &StubServer::onConnection);
}

QString StubServer::address() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

void StubServer::answer(const QByteArray& rawResponse) {
    m_mode = Mode::Answer;
    m_response = rawResponse;
}

void StubServer::answerHttp(int status, const QByteArray& contentType, const QByteArray& body) {
    // For example, answerHttp(200, "text/plain", "ok") builds "HTTP/1.1 200 Stub", a Content-Type
    // line, "Content-Length: 2", "Connection: close", a blank line and then "ok".
    QByteArray raw = "HTTP/1.1 " + QByteArray::number(status) + " Stub\r\n";
    if (!contentType.isEmpty())
        raw += "Content-Type: " + contentType + "\r\n";
    raw += "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n";
    answer(raw + body);
}

QByteArray StubServer::lastBody() const {
    // The body is everything after the first blank line, and it is empty when the request has no
    // blank line.
    const qsizetype end = m_lastRequest.indexOf("\r\n\r\n");
    return end < 0 ? QByteArray() : m_lastRequest.mid(end + 4);
}

QByteArray StubServer::lastHeader(const QByteArray& name) const {
    const qsizetype end = m_lastRequest.indexOf("\r\n\r\n");
    // Splitting on '\n' leaves a trailing '\r' on each line, which trimmed() removes. When a
    // header appears twice, the first one is returned.
    const QList<QByteArray> lines = m_lastRequest.left(end).split('\n');
    for (const QByteArray& line : lines) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == name.toLower())
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

// Each socket gets its own buffer. The buffer is shared with the readyRead lambda so it lives as
// long as that connection, and the socket deletes itself on disconnect.
void StubServer::onConnection() {
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            *buffer += socket->readAll();
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            // Wait for the whole body the headers announce.
            static const QRegularExpression lengthHeader(
                QStringLiteral(R"(\r\ncontent-length:\s*(\d+))"),
                QRegularExpression::CaseInsensitiveOption);
            // Only the text up to and including the last header's "\r\n" is searched. Requiring
            // "\r\n" before the name matches Content-Length only at the start of a header line.
            // For example, headers ending at index 100 with Content-Length: 5 need 109 bytes in
            // the buffer.
            const QRegularExpressionMatch match =
                lengthHeader.match(QString::fromLatin1(buffer->left(end + 2)));
            const qsizetype length = match.hasMatch() ? match.captured(1).toLongLong() : 0;
            if (buffer->size() < end + 4 + length)
                return;
            m_lastRequest = *buffer;
            // Clearing the buffer also discards any bytes that arrived after this request in the
            // same read.
            buffer->clear();
            ++m_requestCount;
            // The signal is emitted before answering, so a slot that calls setMode or answer
            // changes the reply to this very request.
            Q_EMIT requestReceived();
            switch (m_mode) {
            case Mode::Answer:
                socket->write(m_response);
                // disconnectFromHost closes the connection only after the queued response bytes
                // have been written.
                socket->disconnectFromHost();
                break;
            case Mode::Drop:
                socket->abort();
                break;
            case Mode::Silent:
                break;
            }
        });
    }
}

} // namespace testsupport
