#pragma once
// One client connection: the HTTP parser reads its requests through a pipe that the connection
// fills at the pace the client takes its answers, the answers go out in request order, and the
// connection's time and size limits are kept here.

#include "http/framing.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QMap>
#include <QObject>
#include <QTimer>

class QTcpSocket;
class RequestPipe;

struct ConnectionLimits {
    /// Headers and body of one request.
    qint64 maxRequestBytes = 1024 * 1024 + 64 * 1024;
    /// Answers written but not yet taken by the client; past it no further request is read.
    qint64 maxUnsentBytes = 1024 * 1024;
    /// Requests read whose answers have not been written yet; past it no further request is read.
    int maxWaitingAnswers = 32;
    /// A connection without a request under way is closed after this long without traffic.
    int idleTimeoutMs = 60 * 1000;
    /// A request must arrive whole within this long of its first byte.
    int requestTimeoutMs = 30 * 1000;
    /// A new connection must have sent a whole first request within this long, or it is closed:
    /// connections that never send a byte would otherwise hold their place for the idle time.
    int firstRequestTimeoutMs = 10 * 1000;
    /// What a refused connection is given to read its answer before it is closed.
    int refusalLingerMs = 2 * 1000;
};

class ClientConnection : public QObject {
    Q_OBJECT
public:
    /// Takes `socket` (connected, TLS handshake started when TLS is used) as a child.
    ClientConnection(QTcpSocket* socket, const ConnectionLimits& limits, QObject* parent = nullptr);
    ~ClientConnection() override;

    /// The socket handed to QAbstractHttpServer: requests are read from it; nothing is written.
    QTcpSocket* parserSocket() const;
    /// The connection behind a socket that QAbstractHttpServer handed back, or null.
    static ClientConnection* owning(QTcpSocket* parserSocket);

    QHostAddress peer() const { return m_peer; }

    /// The parser has read a whole request: returns its place in the answer order.
    quint64 requestArrived();
    /// The method of the request that arrived last, as the client wrote it.
    QByteArray methodOfLastRequest() const { return m_lastMethod; }
    /// Writes the answer of request `seq`, or keeps it until the answers before it are written.
    void answer(quint64 seq, const QByteArray& bytes, bool closeAfter);
    /// Answers the request that is still arriving (or could not be read) and closes: the answer
    /// is sent first and what the client still sends is read and dropped for a while, so that
    /// the client gets to read the answer.
    /// `lingerMs` (when not negative) replaces the usual time given to read the answer.
    void refuseAndClose(const QByteArray& bytes, const char* why, qint64 lingerMs = -1);
    /// True when nothing is under way: no request arriving, none being answered, nothing unsent.
    bool isIdle() const;
    /// When the client last sent or took anything (the clock of nowMs()).
    qint64 lastProgress() const { return m_lastProgress; }
    /// Closes an idle connection to make room for a new one.
    void closeIdle();

    /// Reads no further request (the client asked to close after the one under way).
    void stopReading();
    /// False once the connection is being closed: a request the parser still finds is dropped.
    bool acceptsRequests() const { return !m_stopReading; }
    bool isClosing() const { return m_closing; }
    qint64 unsentBytes() const;

Q_SIGNALS:
    /// The client is gone; the connection deletes itself afterwards.
    void finished();

private:
    friend class RequestPipe;
    // Called by the pipe.
    qint64 pull(char* data, qint64 maxSize);
    qint64 pullable() const;
    void parserGaveUp();
    void interimFromParser(const QByteArray& bytes);

    void onReadyRead();
    void onBytesWritten();
    void onDisconnected();
    void flush();
    void updateFlow();
    void armTimer();
    void onTimer();
    void startLingering(qint64 lingerMs);
    void shutdownWhenSent();
    bool answersBeingWorkedOut() const;
    static qint64 nowMs();

    QTcpSocket* m_socket;
    RequestPipe* m_pipe;
    RequestFraming m_framing;
    qint64 m_openedAt = 0;
    ConnectionLimits m_limits;
    QHostAddress m_peer;

    quint64 m_nextSeq = 0;     // given to the next request that arrives
    quint64 m_nextToWrite = 0; // the answer written next
    enum class End { Keep, Close, Linger };
    struct Held {
        QByteArray bytes;
        End end = End::Keep;
    };
    QMap<quint64, Held> m_held; // answers that wait for an earlier one
    qint64 m_heldBytes = 0;

    qint64 m_pulled = 0;            // bytes handed to the parser so far
    qint64 m_requestStart = 0;      // where the request being read starts in that stream
    qint64 m_requestStartedAt = -1; // when its first byte came; -1: none under way
    QByteArray m_head;              // first bytes of the request being read, for its method
    bool m_capturingHead = true;
    QByteArray m_lastMethod;

    bool m_paused = false;      // no further request is read until the client takes its answers
    bool m_stopReading = false; // no further request is read at all
    bool m_closing = false;     // the last answer has been written
    bool m_lingering = false;   // ... and what the client still sends is dropped
    bool m_sentEnd = false;
    bool m_gone = false;
    qint64 m_lingerUntil = 0;
    qint64 m_refusalLingerMs = -1;
    qint64 m_lastProgress = 0;
    QTimer m_timer;
    qint64 m_timerDue = 0; // when m_timer fires, while it is active
};
