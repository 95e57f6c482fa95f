#include "http/guardedtcpserver.h"

#include "http/reply.h"

#include <QSslSocket>
#include <QTcpSocket>
#include <sys/socket.h>
#include <unistd.h>

GuardedTcpServer::GuardedTcpServer(const ServerLimits& limits, QObject* parent)
    : QTcpServer(parent)
    , m_limits(limits)
    , m_count(limits.count ? limits.count : std::make_shared<ConnectionCount>()) {}

QTcpSocket* GuardedTcpServer::adopt(qintptr handle) {
    QTcpSocket* socket = nullptr;
    if (m_useTls) {
        auto* ssl = new QSslSocket(this);
        ssl->setSslConfiguration(m_tls);
        socket = ssl;
    } else {
        socket = new QTcpSocket(this);
    }
    if (!socket->setSocketDescriptor(handle)) {
        delete socket;
        ::close(int(handle));
        return nullptr;
    }
    if (m_useTls)
        static_cast<QSslSocket*>(socket)->startServerEncryption();
    return socket;
}

bool GuardedTcpServer::makeRoom() {
    // The connection of this listener that has been idle longest gives its place to the new one.
    ClientConnection* idlest = nullptr;
    for (ClientConnection* connection :
         findChildren<ClientConnection*>(Qt::FindDirectChildrenOnly)) {
        if (!connection->isIdle())
            continue;
        if (!idlest || connection->lastProgress() < idlest->lastProgress())
            idlest = connection;
    }
    if (!idlest)
        return false;
    idlest->closeIdle();
    return true;
}

void GuardedTcpServer::incomingConnection(qintptr handle) {
    if (m_count->open >= m_limits.maxConnections && !makeRoom()) {
        const QByteArray answer =
            Reply::failed(503, QStringLiteral("The server has too many connections open. Please "
                                              "try again in a moment."))
                .serialize(false, true);
        // A few hundred refusals at a time linger to let the client read the answer; past that
        // the answer is written at once and the connection closed, so that a flood of
        // connections cannot use up the open files this way either.
        if (m_count->refusing >= kMaxLingeringRefusals) {
            refuseAtOnce(int(handle), answer);
            return;
        }
        QTcpSocket* socket = adopt(handle);
        if (!socket)
            return;
        auto* refused = new ClientConnection(socket, m_limits.connection, this);
        ++m_count->refusing;
        connect(refused, &ClientConnection::finished, this,
                [count = m_count] { --count->refusing; });
        refused->refuseAndClose(answer, "too many connections",
                                m_limits.connection.refusalLingerMs);
        return;
    }
    QTcpSocket* socket = adopt(handle);
    if (!socket)
        return;
    auto* connection = new ClientConnection(socket, m_limits.connection, this);
    ++m_count->open;
    connect(connection, &ClientConnection::finished, this, [count = m_count] { --count->open; });
    addPendingConnection(connection->parserSocket());
}

void GuardedTcpServer::refuseAtOnce(int fd, const QByteArray& answer) {
    // What the client sent already is read first: closing a socket with unread bytes makes the
    // kernel reset the connection, and the client may lose the answer with it.
    char sink[4096];
    while (::recv(fd, sink, sizeof sink, MSG_DONTWAIT) > 0) {
    }
    if (!m_useTls) { // a TLS client could not read a plain answer
        [[maybe_unused]] const auto sent =
            ::send(fd, answer.constData(), size_t(answer.size()), MSG_DONTWAIT | MSG_NOSIGNAL);
    }
    ::shutdown(fd, SHUT_WR);
    ::close(fd);
}
