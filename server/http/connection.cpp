#include "http/connection.h"

#include "http/reply.h"
#include "http/requestpipe.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QPointer>
#include <QSslSocket>
#include <QTcpSocket>
#include <sys/socket.h>

Q_DECLARE_LOGGING_CATEGORY(lcHttp)

namespace {
// The parser is handed at most this much at a time, so that when a connection stops being read
// only a few pipelined requests are still in the parser's hands.
constexpr qint64 kPullChunk = 4 * 1024;
// The real socket buffers at most this much; the kernel holds the rest, and when it is full the
// client's sending stalls.
constexpr qint64 kSocketReadBuffer = 64 * 1024;
// Enough for any method the parser knows and then some.
constexpr int kHeadBytes = 24;
// What the client sends after a refusal is dropped for at least this long.
constexpr qint64 kMinLingerMs = 2000;
// What one request may carry (HttpServer's limits: a body of 1 MiB, a head of 64 KiB).
constexpr qint64 kMaxBodyBytes = 1024 * 1024;
constexpr qint64 kMaxHeadBytes = 64 * 1024;

QByteArray methodToken(const QByteArray& head) {
    int i = 0;
    while (i < head.size() && (head[i] == '\r' || head[i] == '\n' || head[i] == ' ' ||
                               head[i] == '\t' || head[i] == '\v'))
        ++i;
    const int start = i;
    while (i < head.size() && i - start < 20 &&
           ((head[i] >= 'A' && head[i] <= 'Z') || (head[i] >= 'a' && head[i] <= 'z') ||
            head[i] == '-' || head[i] == '_'))
        ++i;
    if (i == start || i >= head.size() || head[i] != ' ')
        return {};
    return head.mid(start, i - start);
}
} // namespace

ClientConnection::ClientConnection(QTcpSocket* socket, const ConnectionLimits& limits,
                                   QObject* parent)
    : QObject(parent)
    , m_socket(socket)
    , m_framing(kMaxBodyBytes, kMaxHeadBytes)
    , m_limits(limits)
    , m_peer(socket->peerAddress()) {
    m_socket->setParent(this);
    m_socket->setReadBufferSize(kSocketReadBuffer);
    // IPv4 clients of a dual-stack listener count as their IPv4 address.
    bool isV4 = false;
    const quint32 v4 = m_peer.toIPv4Address(&isV4);
    if (isV4)
        m_peer = QHostAddress(v4);
    m_pipe = new RequestPipe(this, m_peer, socket->peerPort());
    m_lastProgress = nowMs();
    m_openedAt = m_lastProgress;
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ClientConnection::onTimer);
    connect(m_socket, &QTcpSocket::readyRead, this, &ClientConnection::onReadyRead);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &ClientConnection::onBytesWritten);
    connect(m_socket, &QTcpSocket::disconnected, this, &ClientConnection::onDisconnected);
    armTimer();
}

ClientConnection::~ClientConnection() = default;

QTcpSocket* ClientConnection::parserSocket() const {
    return m_pipe;
}

ClientConnection* ClientConnection::owning(QTcpSocket* parserSocket) {
    auto* pipe = dynamic_cast<RequestPipe*>(parserSocket);
    return pipe ? pipe->owner() : nullptr;
}

qint64 ClientConnection::nowMs() {
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

qint64 ClientConnection::unsentBytes() const {
    return m_socket->bytesToWrite() + m_heldBytes;
}

bool ClientConnection::answersBeingWorkedOut() const {
    return qint64(m_nextSeq - m_nextToWrite) > m_held.size();
}

qint64 ClientConnection::pullable() const {
    if (m_stopReading || m_paused)
        return 0;
    return m_socket->bytesAvailable();
}

qint64 ClientConnection::pull(char* data, qint64 maxSize) {
    if (m_stopReading || m_paused || maxSize <= 0)
        return 0;
    const qint64 n = m_socket->read(data, std::min(maxSize, kPullChunk));
    if (n <= 0)
        return 0; // -1 would tell the parser the stream ended
    // Framing that another reader could take otherwise never reaches the parser.
    if (const auto fault = m_framing.feed(data, n)) {
        refuseAndClose(Reply::failed(fault->status, fault->message).serialize(false, true),
                       "bad framing");
        return 0;
    }
    if (m_requestStartedAt < 0) {
        m_requestStartedAt = nowMs();
        armTimer();
    }
    if (m_capturingHead) {
        m_head.append(data, std::min<qint64>(n, kHeadBytes - m_head.size()));
        m_capturingHead = m_head.size() < kHeadBytes;
    }
    m_pulled += n;
    // What the parser holds beyond this request is at most one chunk of the next ones.
    if (m_pulled - m_requestStart > m_limits.maxRequestBytes + kPullChunk)
        refuseAndClose(Reply::failed(413, QStringLiteral("The request is too large. The server "
                                                         "accepts at most 1 MiB."))
                           .serialize(false, true),
                       "request too large");
    return n;
}

quint64 ClientConnection::requestArrived() {
    const quint64 seq = m_nextSeq++;
    m_lastMethod = methodToken(m_head);
    m_requestStart = m_pulled - m_pipe->heldForParser();
    updateFlow();
    // The next request begins with what the parser already holds.
    m_capturingHead = false;
    m_head = m_pipe->peek(kHeadBytes);
    m_capturingHead = m_head.size() < kHeadBytes;
    const bool more = m_pipe->heldForParser() > 0 || pullable() > 0;
    m_requestStartedAt = more ? nowMs() : -1;
    armTimer();
    return seq;
}

bool ClientConnection::isIdle() const {
    return !m_closing && !m_gone && m_requestStartedAt < 0 && m_nextSeq == m_nextToWrite &&
           m_pipe->heldForParser() == 0 && m_socket->bytesAvailable() == 0 &&
           m_socket->bytesToWrite() == 0;
}

void ClientConnection::closeIdle() {
    qCInfo(lcHttp).noquote() << "? (closed the longest idle connection to make room)";
    m_closing = true;
    m_stopReading = true;
    m_socket->disconnectFromHost();
}

void ClientConnection::stopReading() {
    m_stopReading = true;
    armTimer();
}

void ClientConnection::answer(quint64 seq, const QByteArray& bytes, bool closeAfter) {
    if (m_closing || seq < m_nextToWrite || m_held.contains(seq))
        return;
    m_held.insert(seq, Held{bytes, closeAfter ? End::Close : End::Keep});
    m_heldBytes += bytes.size();
    flush();
}

void ClientConnection::refuseAndClose(const QByteArray& bytes, const char* why, qint64 lingerMs) {
    if (m_closing)
        return;
    m_stopReading = true;
    m_refusalLingerMs = lingerMs;
    qCInfo(lcHttp).noquote() << QStringLiteral("? (%1) %2")
                                    .arg(QLatin1String(why), QString::fromLatin1(bytes.mid(9, 3)));
    const quint64 seq = m_nextSeq++;
    m_held.insert(seq, Held{bytes, End::Linger});
    m_heldBytes += bytes.size();
    flush();
}

void ClientConnection::flush() {
    while (!m_closing) {
        const auto it = m_held.find(m_nextToWrite);
        if (it == m_held.end())
            break;
        const Held held = it.value();
        m_held.erase(it);
        m_heldBytes -= held.bytes.size();
        ++m_nextToWrite;
        if (m_socket->state() == QAbstractSocket::ConnectedState)
            m_socket->write(held.bytes);
        if (held.end == End::Close) {
            m_closing = true;
            m_stopReading = true;
            m_socket->disconnectFromHost();
        } else if (held.end == End::Linger) {
            m_closing = true;
            startLingering(m_refusalLingerMs >= 0
                               ? m_refusalLingerMs
                               : std::max<qint64>(kMinLingerMs, m_limits.requestTimeoutMs));
        }
    }
    updateFlow();
    armTimer();
}

void ClientConnection::startLingering(qint64 lingerMs) {
    m_lingering = true;
    m_lingerUntil = nowMs() + lingerMs;
    m_socket->readAll();
    shutdownWhenSent();
}

void ClientConnection::shutdownWhenSent() {
    if (!m_lingering || m_sentEnd || m_socket->bytesToWrite() > 0)
        return;
    m_sentEnd = true;
    // Tell the client that the answer is complete, but keep reading what it still sends:
    // closing now would make the kernel reset the connection and the answer could be lost.
    if (!qobject_cast<QSslSocket*>(m_socket) && m_socket->socketDescriptor() >= 0)
        ::shutdown(int(m_socket->socketDescriptor()), SHUT_WR);
}

void ClientConnection::updateFlow() {
    const qint64 waiting = qint64(m_nextSeq - m_nextToWrite);
    const qint64 unsent = unsentBytes();
    if (waiting >= m_limits.maxWaitingAnswers || unsent > m_limits.maxUnsentBytes) {
        m_paused = true;
        return;
    }
    if (!m_paused || waiting > m_limits.maxWaitingAnswers / 2 ||
        unsent > m_limits.maxUnsentBytes / 2)
        return;
    m_paused = false;
    // The request clock only runs while the connection is read.
    if (m_requestStartedAt >= 0)
        m_requestStartedAt = nowMs();
    if (m_pipe->heldForParser() > 0 || pullable() > 0) {
        QPointer<RequestPipe> pipe = m_pipe;
        QTimer::singleShot(0, this, [pipe] {
            if (pipe)
                pipe->announce();
        });
    }
}

void ClientConnection::interimFromParser(const QByteArray& bytes) {
    // "100 Continue" is only sent when it cannot overtake an earlier answer.
    if (!m_stopReading && m_held.isEmpty() && m_nextToWrite == m_nextSeq)
        m_socket->write(bytes);
}

void ClientConnection::parserGaveUp() {
    if (m_closing || m_stopReading)
        return;
    refuseAndClose(Reply::failed(400, QStringLiteral("The request could not be read: it is not "
                                                     "an HTTP/1.1 request this server serves."))
                       .serialize(false, true),
                   "not an HTTP request");
}

void ClientConnection::onReadyRead() {
    m_lastProgress = nowMs();
    if (m_lingering) {
        m_socket->readAll();
        return;
    }
    if (!m_stopReading && !m_paused) {
        if (m_requestStartedAt < 0)
            m_requestStartedAt = m_lastProgress;
        m_pipe->announce();
    }
    armTimer();
}

void ClientConnection::onBytesWritten() {
    m_lastProgress = nowMs();
    updateFlow();
    shutdownWhenSent();
    armTimer();
}

void ClientConnection::onDisconnected() {
    if (m_gone)
        return;
    m_gone = true;
    m_closing = true;
    m_stopReading = true;
    m_timer.stop();
    m_pipe->clientGone();
    Q_EMIT finished();
    deleteLater();
}

void ClientConnection::armTimer() {
    if (m_gone)
        return;
    constexpr qint64 never = std::numeric_limits<qint64>::max();
    qint64 deadline = never;
    if (m_lingering) {
        deadline = m_lingerUntil;
    } else {
        if (m_requestStartedAt >= 0 && !m_paused && !m_stopReading)
            deadline = m_requestStartedAt + m_limits.requestTimeoutMs;
        if (!answersBeingWorkedOut())
            deadline = std::min(deadline, m_lastProgress + m_limits.idleTimeoutMs);
        if (m_nextSeq == 0 && !m_closing)
            deadline = std::min<qint64>(deadline, m_openedAt + m_limits.firstRequestTimeoutMs);
    }
    // A timer already set to fire no later than needed is left alone: restarting it for each
    // step of each request cost more than the request's own work. When it fires early,
    // onTimer finds nothing due and sets it again.
    if (deadline == never || (m_timer.isActive() && m_timerDue <= deadline))
        return;
    const qint64 now = nowMs();
    const qint64 wait = std::clamp<qint64>(deadline - now + 1, 0, 24 * 3600 * 1000);
    m_timerDue = now + wait;
    m_timer.start(int(wait));
}

void ClientConnection::onTimer() {
    const qint64 now = nowMs();
    if (m_lingering) {
        if (now >= m_lingerUntil)
            m_socket->abort();
        else
            armTimer();
        return;
    }
    const bool firstRequestLate =
        m_nextSeq == 0 && now >= m_openedAt + m_limits.firstRequestTimeoutMs;
    if (!m_closing && firstRequestLate && m_requestStartedAt < 0) {
        // Not a byte in the first-request time: nothing to answer, the place is given back.
        m_closing = true;
        m_stopReading = true;
        m_socket->disconnectFromHost();
        return;
    }
    if (!m_closing && !m_stopReading &&
        ((m_requestStartedAt >= 0 && !m_paused &&
          now >= m_requestStartedAt + m_limits.requestTimeoutMs) ||
         firstRequestLate)) {
        refuseAndClose(Reply::failed(408, QStringLiteral("The request took too long to arrive. "
                                                         "Please try again."))
                           .serialize(false, true),
                       "request too slow");
        return;
    }
    if (!answersBeingWorkedOut() && now >= m_lastProgress + m_limits.idleTimeoutMs) {
        // Idle, or an answer the client does not take: either way the connection is done.
        m_closing = true;
        m_stopReading = true;
        if (unsentBytes() > 0)
            m_socket->abort();
        else
            m_socket->disconnectFromHost();
        return;
    }
    armTimer();
}
