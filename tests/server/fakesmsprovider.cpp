/*
 * Serves a loopback HTTP endpoint from a thread of its own. The constructor starts the thread and
 * returns once run() has set the port. Each request that arrives is parsed, recorded under the
 * mutex and passed to the test's answering function. The reply goes out after the answer's delay,
 * and the connection is then closed. The test thread reads or clears the record and swaps the
 * answering function through the same mutex, while this thread's event loop serves the sockets.
 */
#include "fakesmsprovider.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

// run() releases the semaphore only after writing m_port, so url() and port() never see the port
// unset once construction is done.
FakeSmsProvider::FakeSmsProvider() {
    start();
    m_ready.acquire();
}

// quit() ends exec() in run(); wait() then joins the thread, so the server and the lambdas
// capturing this are gone before the members they touch are destroyed.
FakeSmsProvider::~FakeSmsProvider() {
    quit();
    wait();
}

QString FakeSmsProvider::url() const {
    return QStringLiteral("http://127.0.0.1:%1/v1/send").arg(m_port);
}

void FakeSmsProvider::setAnswering(Answering answering) {
    QMutexLocker lock(&m_mutex);
    m_answering = std::move(answering);
}

QList<FakeSmsProvider::Request> FakeSmsProvider::requests() const {
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

void FakeSmsProvider::clear() {
    QMutexLocker lock(&m_mutex);
    m_requests.clear();
}

// The server, its sockets and its timers are created on this thread, so only exec() below serves
// them.
void FakeSmsProvider::run() {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    m_port = server.serverPort();
    QObject::connect(&server, &QTcpServer::newConnection, &server, [this, &server] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            // Each connection gets its own buffer, kept alive by the lambda, because a request may
            // come in several reads.
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                *buffer += socket->readAll();
                // Nothing is parsed until the blank line that ends the headers has arrived.
                const qsizetype end = buffer->indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                Request request;
                const QList<QByteArray> lines = buffer->left(end).split('\n');
                // "POST /v1/send?to=1 HTTP/1.1" gives method "POST" and target "/v1/send?to=1"; a
                // missing part is left empty by value().
                const QList<QByteArray> first = lines.first().trimmed().split(' ');
                request.method = first.value(0);
                request.target = first.value(1);
                for (qsizetype i = 1; i < lines.size(); ++i) {
                    const qsizetype colon = lines.at(i).indexOf(':');
                    // A line without a colon, or one starting with it, is skipped; names are
                    // lowercased so the content-length lookup matches any spelling.
                    if (colon > 0)
                        request.headers.insert(lines.at(i).left(colon).trimmed().toLower(),
                                               lines.at(i).mid(colon + 1).trimmed());
                }
                // A missing Content-Length counts as 0. For example, with headers ending at 100
                // and a length of 20, the handler waits until 124 bytes are buffered.
                const qsizetype length = request.headers.value("content-length").toLongLong();
                if (buffer->size() < end + 4 + length)
                    return;
                request.body = buffer->mid(end + 4, length);
                // Cleared so the next request on this socket starts fresh; any bytes past the body
                // are dropped.
                buffer->clear();
                Answer answer;
                {
                    // The answering function runs with the mutex held, so it must not call
                    // requests(), clear() or setAnswering(), because QMutex is not recursive.
                    QMutexLocker lock(&m_mutex);
                    m_requests << request;
                    // With no function set, the default Answer is sent: 200 with {"status":"ok"}.
                    if (m_answering)
                        answer = m_answering(request);
                }
                const QByteArray reply =
                    "HTTP/1.1 " + QByteArray::number(answer.status) +
                    " Answer\r\nContent-Type: application/json\r\n"
                    "Content-Length: " +
                    QByteArray::number(answer.body.size()) + "\r\nConnection: close\r\n" +
                    (answer.location.isEmpty() ? QByteArray()
                                               : "Location: " + answer.location + "\r\n") +
                    "\r\n" + answer.body;
                // The timer belongs to the socket, so it dies with it; once the write has gone
                // out, disconnected fires deleteLater.
                QTimer::singleShot(answer.delayMs, socket, [socket, reply] {
                    socket->write(reply);
                    socket->disconnectFromHost();
                });
            });
        }
    });
    m_ready.release();
    exec();
}
