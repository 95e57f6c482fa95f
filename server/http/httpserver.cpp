/*
 * Serves HTTP on QAbstractHttpServer with its own routing and answers. handleRequest turns each
 * request into a Request, finds the first registered Route whose path and method fit, checks body
 * size and form encoding, and passes the handler a Respond made by responderFor. Each Respond
 * counts an answer under way. When first called, it hands the serialized Reply to the request's
 * ClientConnection with its sequence number and logs one line. stop closes the listeners, and its
 * callback runs once that count is zero and the connections have sent their bytes.
 */
#include "http/httpserver.h"

#include "http/form.h"
#include "http/requestlog.h"
#include "http/tls.h"

#include <QHttpServerRequest>
#include <QLoggingCategory>
#include <QTcpSocket>
#include <QTimer>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcHttp, "tesmor.http")

namespace {
// Unlisted methods come back as "OTHER", which handleRequest swaps for the connection's
// methodOfLastRequest when that is not empty; the same text also starts each log line.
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

/// The path as the request log keeps it: the token of a guest's answer page
/// (/book/ID/b/TOKEN) opens that booking, so it is left out.
QByteArray loggedPath(const QByteArray& path) {
    // Only the first "/b/" counts, and only under "/book/": "/book/7/b/xyz" keeps its first 10
    // bytes and is logged as "/book/7/b/...", while any other path is logged unchanged.
    const qsizetype answer = path.indexOf("/b/");
    if (!path.startsWith("/book/") || answer < 0)
        return path;
    return path.left(answer + 3) + "...";
}

// Only a header whose whole value is "close", in any case and with blanks around it, ends the
// connection after this answer.
bool wantsClose(const QHttpServerRequest& request) {
    return request.value("connection").trimmed().toLower() == "close";
}
} // namespace

HttpServer::HttpServer(QObject* parent)
    : QAbstractHttpServer(parent) {}

// Routes are kept in the order added and handleRequest takes the first that fits, so an earlier
// route shadows a later one with the same path and method.
void HttpServer::addRoute(const QByteArray& method, const QString& path, Handler handler,
                          bool prefix) {
    m_routes.append({method, path, prefix, std::move(handler)});
}

void HttpServer::addTreeRoute(const QByteArray& method, const QString& path, Handler handler) {
    // A tree route is a prefix route whose remainder may hold further slashes.
    m_routes.append({method, path, true, std::move(handler), true});
}

quint16 HttpServer::start(const QHostAddress& address, quint16 port, const QString& certFile,
                          const QString& keyFile, QString* error, bool sharePort) {
    // The listener's cap on one request is the body limit plus the header limit, 1048576 + 65536 =
    // 1114112 bytes, whatever m_limits held.
    ServerLimits limits = m_limits;
    limits.connection.maxRequestBytes = kMaxBodyBytes + kMaxHeaderBytes;
    // The listener is this server's child; each failure path below deletes it before returning 0.
    auto* listener = new GuardedTcpServer(limits, this);
    // With a certificate file the listener speaks TLS; if serverTls gives nothing, no port is
    // listened on.
    if (!certFile.isEmpty()) {
        const auto tls = serverTls(certFile, keyFile, error);
        if (!tls) {
            delete listener;
            return 0;
        }
        listener->setTls(*tls);
    }
    if (sharePort) {
        quint16 bound = 0;
        const int fd = bindSharedPort(address, port, true, &bound, error);
        // When fd is negative the error text is not touched here; only a descriptor the listener
        // refuses is closed here and given this message.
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
    // Only after bind does QAbstractHttpServer read requests from this listener; the QPointer list
    // lets stop and finishWhenSent skip a listener already destroyed.
    bind(listener);
    m_listeners.append(listener);
    // The port actually bound, so a caller that passed 0 learns which one was chosen.
    return listener->serverPort();
}

void HttpServer::stop(std::function<void()> done) {
    // Closing the listeners only stops new connections; requests already read still get answers,
    // which handleRequest turns into 503 while m_onStopped is set.
    for (const auto& listener : std::as_const(m_listeners)) {
        if (listener)
            listener->close();
    }
    m_onStopped = std::move(done);
    // If nothing is under way this schedules the finish at once; otherwise the last Respond to run
    // calls finishOne and does it.
    finishOne();
}

void HttpServer::finishOne() {
    if (!m_onStopped || m_underWay > 0)
        return;
    // Every answer has been handed to its socket; give the sockets a moment to send it.
    QTimer::singleShot(0, this, [this] { finishWhenSent(0); });
}

void HttpServer::finishWhenSent(int rounds) {
    bool pending = false;
    for (const auto& listener : std::as_const(m_listeners)) {
        if (!listener)
            continue;
        // Connections are found as children of each listener, so only those are waited for.
        for (ClientConnection* connection : listener->findChildren<ClientConnection*>()) {
            if (connection->unsentBytes() > 0)
                pending = true;
        }
    }
    // Retries every 20 ms; at 250 rounds the callback runs even if bytes remain.
    if (pending && rounds < 250) {
        QTimer::singleShot(20, this, [this, rounds] { finishWhenSent(rounds + 1); });
        return;
    }
    // The callback is taken out and the member cleared before it runs, so it runs once even if it
    // starts another stop.
    auto done = std::move(m_onStopped);
    m_onStopped = nullptr;
    if (done)
        done();
}

Respond HttpServer::responderFor(const QHttpServerRequest& request, ClientConnection* connection,
                                 quint64 seq, bool close) {
    // Counted at creation, so the early 503, 413, 404 and 405 answers also hold stop back; the
    // matching decrement is in the closure's first call.
    ++m_underWay;
    QElapsedTimer timer;
    timer.start();
    const bool head = request.method() == QHttpServerRequest::Method::Head;
    // The encoded path is cut to 300 bytes before the booking token is masked, so each log line
    // stays bounded.
    const QByteArray line = methodName(request.method()) + ' ' +
                            loggedPath(request.url().path(QUrl::FullyEncoded).toUtf8().left(300));
    const texts::Language language = texts::languageFor(request.value("accept-language"));
    // Shared by every copy of the std::function, so whichever copy is called first answers and
    // later calls do nothing.
    auto answered = std::make_shared<bool>(false);
    return [this, connection = QPointer<ClientConnection>(connection), seq, timer, head, close,
            line, language, answered](Reply reply) {
        if (*answered)
            return;
        *answered = true;
        // A connection already gone still counts as answered: the bytes are dropped, but the
        // counter falls and stop can finish.
        if (connection)
            connection->answer(seq, reply.serialize(head, close, language), close);
        if (lcHttp().isInfoEnabled()) {
            // Rounded to tenths of a millisecond: 1234567 ns gives (1234567 + 50000) / 100000 =
            // 12, logged as "1.2 ms" after the method, path and status.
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
    // A socket without a ClientConnection, or one that no longer takes requests, gets no answer;
    // returning true keeps the base class from calling missingHandler.
    if (!connection || !connection->acceptsRequests())
        return true;
    const quint64 seq = connection->requestArrived();
    const bool close = wantsClose(request);
    // With Connection: close nothing more is read from this client, and the answer carries the
    // same header.
    if (close)
        connection->stopReading();
    Respond respond = responderFor(request, connection, seq, close);
    // The responder is built before these early answers, so every path goes through the same
    // counting and logging.
    if (m_onStopped) {
        respond(Reply::failed(503, TextId::ServerStopping));
        return true;
    }
    // Bodies over 1048576 bytes get 413, even though the listener let up to 1114112 bytes of
    // request through.
    if (request.body().size() > kMaxBodyBytes) {
        respond(Reply::failed(413, TextId::RequestTooLarge));
        return true;
    }
    Request r;
    r.method = methodName(request.method());
    // Routing then looks for a route of the recorded method instead of "OTHER".
    if (r.method == "OTHER" && !connection->methodOfLastRequest().isEmpty())
        r.method = connection->methodOfLastRequest();
    r.path = request.url().path();
    r.query = request.query();
    // With no trusted proxies configured, X-Forwarded-For is ignored and the socket's peer is the
    // client.
    r.peer =
        m_trustedProxies.isEmpty()
            ? connection->peer()
            : clientAddress(connection->peer(), request.value("x-forwarded-for"), m_trustedProxies);
    r.ifNoneMatch = request.value("if-none-match").trimmed();
    r.acceptLanguage = request.value("accept-language").trimmed();
    r.host = request.value("host").trimmed();
    r.origin = request.value("origin").trimmed();
    r.fetchSite = request.value("sec-fetch-site").trimmed().toLower();
    r.contentType = request.value("content-type").trimmed().toLower();
    const QByteArray authorization = request.value("authorization").trimmed();
    // The scheme is matched in any case and must be followed by something: "Bearer x" gives token
    // "x", a bare "Bearer" none.
    if (authorization.size() > 7 && authorization.left(7).toLower() == "bearer ")
        r.bearerToken = QString::fromLatin1(authorization.mid(7).trimmed());

    const Route* match = nullptr;
    bool pathKnown = false;
    QList<QByteArray> allowed;
    // HEAD requests use GET routes; serialize drops the body because head was recorded.
    const QByteArray method = r.method == "HEAD" ? QByteArrayLiteral("GET") : r.method;
    for (const Route& route : std::as_const(m_routes)) {
        // A prefix route needs something after its path, and unless it is a tree route that rest
        // holds no "/": with "/x/rooms/", "/x/rooms/12" fits with argument "12", while "/x/rooms/"
        // and "/x/rooms/12/a" do not.
        const bool pathMatches =
            route.prefix ? (r.path.startsWith(route.path) && r.path.size() > route.path.size() &&
                            (route.tree || !r.path.mid(route.path.size()).contains(u'/')))
                         : r.path == route.path;
        if (!pathMatches)
            continue;
        pathKnown = true;
        // Methods of every route with this path, gathered until a match, make the Allow list when
        // none fits: a PUT to a path with GET and POST routes gets 405 with "Allow: GET, POST".
        allowed << route.method;
        if (route.method == method) {
            match = &route;
            break;
        }
    }
    if (!match) {
        if (!pathKnown) {
            respond(Reply::failed(404, TextId::NotPartOfServer));
            return true;
        }
        Reply reply = Reply::failed(
            405, Message(TextId::MethodNotAccepted, {QString::fromLatin1(r.method),
                                                     QString::fromLatin1(allowed.join(" or "))}));
        reply.headers.append({"Allow", allowed.join(", ")});
        respond(reply);
        return true;
    }
    if (match->prefix)
        r.argument = r.path.mid(match->path.size());
    if (r.method == "POST") {
        // Only the media type before any parameters is compared, so
        // "application/x-www-form-urlencoded; charset=UTF-8" passes; an empty body needs no
        // content type and still goes through decodeForm.
        const QByteArray type = r.contentType.split(';').first().trimmed();
        if (!request.body().isEmpty() && type != "application/x-www-form-urlencoded") {
            respond(Reply::failed(415, TextId::NotAForm));
            return true;
        }
        Message error;
        if (!decodeForm(request.body(), &r.form, &error)) {
            respond(Reply::failed(400, error));
            return true;
        }
    }
    // A handler that throws during this call gets a 500 or 503 from serverFault; if it had already
    // answered, the shared flag makes this answer do nothing.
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
    // Goes through responderFor like any request, so this 404 is counted and logged too.
    responderFor(request, connection, seq,
                 wantsClose(request))(Reply::failed(404, TextId::NotPartOfServer));
}
