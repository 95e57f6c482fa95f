#include "http/httpserver.h"

#include "http/form.h"
#include "http/requestlog.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QLoggingCategory>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcHttp, "tesmor.http")

namespace {
QByteArray methodName(QHttpServerRequest::Method method) {
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Put:
        return "PUT";
    case QHttpServerRequest::Method::Delete:
        return "DELETE";
    case QHttpServerRequest::Method::Post:
        return "POST";
    case QHttpServerRequest::Method::Head:
        return "HEAD";
    case QHttpServerRequest::Method::Options:
        return "OPTIONS";
    case QHttpServerRequest::Method::Patch:
        return "PATCH";
    case QHttpServerRequest::Method::Connect:
        return "CONNECT";
    case QHttpServerRequest::Method::Trace:
        return "TRACE";
    default:
        return "OTHER";
    }
}

bool wantsClose(const QHttpServerRequest& request) {
    return request.value("connection").trimmed().toLower() == "close";
}
} // namespace

namespace {
QHostAddress plain(const QHostAddress& address) {
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4) : address;
}

bool isTrusted(const QHostAddress& address, const QList<Subnet>& trusted) {
    for (const Subnet& subnet : trusted) {
        if (address.isInSubnet(subnet))
            return true;
    }
    return false;
}

/// One entry of X-Forwarded-For: "1.2.3.4", "1.2.3.4:5678", "2001:db8::1" or "[2001:db8::1]:80".
QHostAddress forwardedEntry(QByteArray entry) {
    entry = entry.trimmed();
    if (entry.startsWith('[')) {
        const qsizetype end = entry.indexOf(']');
        if (end < 0)
            return {};
        entry = entry.mid(1, end - 1);
    } else if (entry.count(':') == 1) {
        entry = entry.left(entry.indexOf(':'));
    }
    QHostAddress address;
    if (entry.isEmpty() || !address.setAddress(QString::fromLatin1(entry)))
        return {};
    return plain(address);
}
} // namespace

QHostAddress clientAddress(const QHostAddress& peer, const QByteArray& forwardedFor,
                           const QList<Subnet>& trusted) {
    QHostAddress client = plain(peer);
    if (!isTrusted(client, trusted))
        return client;
    const QList<QByteArray> hops = forwardedFor.split(',');
    for (qsizetype i = hops.size() - 1; i >= 0; --i) {
        if (hops[i].trimmed().isEmpty() && hops.size() == 1)
            break; // no header
        const QHostAddress hop = forwardedEntry(hops[i]);
        if (hop.isNull())
            break;
        client = hop;
        if (!isTrusted(client, trusted))
            break;
    }
    return client;
}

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

HttpServer::HttpServer(QObject* parent)
    : QAbstractHttpServer(parent) {}

void HttpServer::addRoute(const QByteArray& method, const QString& path, Handler handler,
                          bool prefix) {
    m_routes.append({method, path, prefix, std::move(handler)});
}

namespace {
/// `address`:`port` as the system's socket functions take it; returns its length.
socklen_t socketAddress(const QHostAddress& address, quint16 port, sockaddr_storage* storage) {
    *storage = {};
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        auto* in6 = reinterpret_cast<sockaddr_in6*>(storage);
        in6->sin6_family = AF_INET6;
        in6->sin6_port = htons(port);
        const Q_IPV6ADDR raw = address.toIPv6Address();
        std::memcpy(&in6->sin6_addr, &raw, sizeof raw);
        return sizeof *in6;
    }
    auto* in4 = reinterpret_cast<sockaddr_in*>(storage);
    in4->sin_family = AF_INET;
    in4->sin_port = htons(port);
    in4->sin_addr.s_addr = htonl(address.toIPv4Address());
    return sizeof *in4;
}
} // namespace

int bindSharedPort(const QHostAddress& address, quint16 port, bool listen, quint16* bound,
                   QString* error) {
    const bool v6 = address.protocol() == QAbstractSocket::IPv6Protocol;
    const int fd = ::socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    auto failed = [&](const char* what) {
        *error = QStringLiteral("Cannot listen on %1:%2: %3 (%4)")
                     .arg(address.toString())
                     .arg(port)
                     .arg(QString::fromLocal8Bit(::strerror(errno)), QLatin1String(what));
        if (fd >= 0)
            ::close(fd);
        return -1;
    };
    if (fd < 0)
        return failed("socket");
    const int on = 1;
    if (::setsockopt(fd, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on) != 0 ||
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0)
        return failed("SO_REUSEPORT");
    sockaddr_storage storage = {};
    socklen_t length = socketAddress(address, port, &storage);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&storage), length) != 0)
        return failed("bind");
    if (listen && ::listen(fd, SOMAXCONN) != 0)
        return failed("listen");
    length = sizeof storage;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&storage), &length) != 0)
        return failed("getsockname");
    *bound = ntohs(v6 ? reinterpret_cast<sockaddr_in6*>(&storage)->sin6_port
                      : reinterpret_cast<sockaddr_in*>(&storage)->sin_port);
    return fd;
}

bool portIsFree(const QHostAddress& address, quint16 port, QString* error) {
    if (port == 0)
        return true;
    const bool v6 = address.protocol() == QAbstractSocket::IPv6Protocol;
    const int fd = ::socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return true; // the real bind reports what is wrong
    // With SO_REUSEADDR, as every real listener binds: the connections of a server that has
    // just stopped (TIME_WAIT) do not hold the port, a listening socket still does. Without
    // SO_REUSEPORT: refused while any socket listens on the port, shared or not.
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_storage storage = {};
    socklen_t length = socketAddress(address, port, &storage);
    const bool free = ::bind(fd, reinterpret_cast<sockaddr*>(&storage), length) == 0;
    if (!free)
        *error = QStringLiteral("Cannot listen on %1:%2: %3")
                     .arg(address.toString())
                     .arg(port)
                     .arg(QString::fromLocal8Bit(::strerror(errno)));
    ::close(fd);
    return free;
}

quint16 HttpServer::start(const QHostAddress& address, quint16 port, const QString& certFile,
                          const QString& keyFile, QString* error, bool sharePort) {
    ServerLimits limits = m_limits;
    limits.connection.maxRequestBytes = kMaxBodyBytes + kMaxHeaderBytes;
    auto* listener = new GuardedTcpServer(limits, this);
    if (!certFile.isEmpty()) {
        QFile cert(certFile);
        QFile key(keyFile);
        if (!cert.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("The TLS certificate or key cannot be read.");
            delete listener;
            return 0;
        }
        const QSslCertificate certificate(&cert, QSsl::Pem);
        QSslKey privateKey(&key, QSsl::Rsa, QSsl::Pem);
        if (privateKey.isNull()) {
            key.seek(0);
            privateKey = QSslKey(&key, QSsl::Ec, QSsl::Pem);
        }
        if (certificate.isNull() || privateKey.isNull()) {
            *error = QStringLiteral("The TLS certificate or key is not valid PEM.");
            delete listener;
            return 0;
        }
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(certificate);
        tls.setPrivateKey(privateKey);
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        tls.setProtocol(QSsl::TlsV1_2OrLater);
        listener->setTls(tls);
    }
    if (sharePort) {
        quint16 bound = 0;
        const int fd = bindSharedPort(address, port, true, &bound, error);
        if (fd < 0 || !listener->setSocketDescriptor(fd)) {
            if (fd >= 0) {
                ::close(fd);
                *error =
                    QStringLiteral("Cannot listen on %1:%2.").arg(address.toString()).arg(port);
            }
            delete listener;
            return 0;
        }
    } else if (!listener->listen(address, port)) {
        *error = QStringLiteral("Cannot listen on %1:%2: %3")
                     .arg(address.toString())
                     .arg(port)
                     .arg(listener->errorString());
        delete listener;
        return 0;
    }
    bind(listener);
    m_listeners.append(listener);
    return listener->serverPort();
}

void HttpServer::stop(std::function<void()> done) {
    for (const auto& listener : std::as_const(m_listeners)) {
        if (listener)
            listener->close();
    }
    m_onStopped = std::move(done);
    finishOne();
}

void HttpServer::finishOne() {
    if (!m_onStopped || m_underWay > 0)
        return;
    // Every answer has been handed to its socket; give the sockets a moment to send it.
    auto poll = std::make_shared<std::function<void(int)>>();
    *poll = [this, poll](int rounds) {
        bool pending = false;
        for (const auto& listener : std::as_const(m_listeners)) {
            if (!listener)
                continue;
            for (ClientConnection* connection : listener->findChildren<ClientConnection*>()) {
                if (connection->unsentBytes() > 0)
                    pending = true;
            }
        }
        if (pending && rounds < 250) {
            QTimer::singleShot(20, this, [poll, rounds] { (*poll)(rounds + 1); });
            return;
        }
        auto done = std::move(m_onStopped);
        m_onStopped = nullptr;
        if (done)
            done();
    };
    QTimer::singleShot(0, this, [poll] { (*poll)(0); });
}

Respond HttpServer::responderFor(const QHttpServerRequest& request, ClientConnection* connection,
                                 quint64 seq, bool close) {
    ++m_underWay;
    QElapsedTimer timer;
    timer.start();
    const bool head = request.method() == QHttpServerRequest::Method::Head;
    const QByteArray line = methodName(request.method()) + ' ' +
                            request.url().path(QUrl::FullyEncoded).toUtf8().left(300);
    auto answered = std::make_shared<bool>(false);
    return [this, connection = QPointer<ClientConnection>(connection), seq, timer, head, close,
            line, answered](Reply reply) {
        if (*answered)
            return;
        *answered = true;
        if (connection)
            connection->answer(seq, reply.serialize(head, close), close);
        if (lcHttp().isInfoEnabled()) {
            const qint64 tenths = (timer.nsecsElapsed() + 50'000) / 100'000;
            RequestLog::instance().add(line + ' ' + QByteArray::number(reply.status) + ' ' +
                                       QByteArray::number(tenths / 10) + '.' +
                                       QByteArray::number(tenths % 10) + " ms");
        }
        --m_underWay;
        finishOne();
    };
}

bool HttpServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    ClientConnection* connection = ClientConnection::owning(socket);
    if (!connection || !connection->acceptsRequests())
        return true;
    const quint64 seq = connection->requestArrived();
    const bool close = wantsClose(request);
    if (close)
        connection->stopReading();
    Respond respond = responderFor(request, connection, seq, close);
    if (m_onStopped) {
        respond(Reply::failed(503, QStringLiteral("The server is stopping. Please try again in a "
                                                  "moment.")));
        return true;
    }
    if (request.body().size() > kMaxBodyBytes) {
        respond(Reply::failed(413, QStringLiteral("The request is too large. The server accepts "
                                                  "at most 1 MiB.")));
        return true;
    }
    Request r;
    r.method = methodName(request.method());
    if (r.method == "OTHER" && !connection->methodOfLastRequest().isEmpty())
        r.method = connection->methodOfLastRequest();
    r.path = request.url().path();
    r.query = request.query();
    r.peer =
        m_trustedProxies.isEmpty()
            ? connection->peer()
            : clientAddress(connection->peer(), request.value("x-forwarded-for"), m_trustedProxies);
    r.ifNoneMatch = request.value("if-none-match").trimmed();
    r.contentType = request.value("content-type").trimmed().toLower();
    const QByteArray authorization = request.value("authorization").trimmed();
    if (authorization.size() > 7 && authorization.left(7).toLower() == "bearer ")
        r.bearerToken = QString::fromLatin1(authorization.mid(7).trimmed());

    const Route* match = nullptr;
    bool pathKnown = false;
    QList<QByteArray> allowed;
    const QByteArray method = r.method == "HEAD" ? QByteArrayLiteral("GET") : r.method;
    for (const Route& route : std::as_const(m_routes)) {
        const bool pathMatches =
            route.prefix ? (r.path.startsWith(route.path) && r.path.size() > route.path.size() &&
                            !r.path.mid(route.path.size()).contains(u'/'))
                         : r.path == route.path;
        if (!pathMatches)
            continue;
        pathKnown = true;
        allowed << route.method;
        if (route.method == method) {
            match = &route;
            break;
        }
    }
    if (!match) {
        if (!pathKnown) {
            respond(Reply::failed(404, QStringLiteral("This address is not part of the Tesmor "
                                                      "server.")));
            return true;
        }
        Reply reply = Reply::failed(405, QStringLiteral("This address does not accept %1 requests; "
                                                        "use %2.")
                                             .arg(QString::fromLatin1(r.method),
                                                  QString::fromLatin1(allowed.join(" or "))));
        reply.headers.append({"Allow", allowed.join(", ")});
        respond(reply);
        return true;
    }
    if (match->prefix)
        r.argument = r.path.mid(match->path.size());
    if (r.method == "POST") {
        const QByteArray type = r.contentType.split(';').first().trimmed();
        if (!request.body().isEmpty() && type != "application/x-www-form-urlencoded") {
            respond(Reply::failed(415, QStringLiteral("The request must be a form "
                                                      "(application/x-www-form-urlencoded).")));
            return true;
        }
        QString error;
        if (!decodeForm(request.body(), &r.form, &error)) {
            respond(Reply::failed(400, error));
            return true;
        }
    }
    try {
        match->handler(r, respond);
    } catch (const std::exception& e) {
        respond(Reply::serverFault(e, QString::fromLatin1(r.method) + u' ' + r.path));
    }
    return true;
}

void HttpServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    ClientConnection* connection = ClientConnection::owning(socket);
    if (!connection || !connection->acceptsRequests())
        return;
    const quint64 seq = connection->requestArrived();
    responderFor(request, connection, seq, wantsClose(request))(
        Reply::failed(404, QStringLiteral("This address is not part of the Tesmor server.")));
}
