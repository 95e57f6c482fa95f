#pragma once
// The HTTP front of the server on top of QAbstractHttpServer: routing, the request size
// limit, answers written by us (so that a handler may answer later, from a worker's result),
// one log line per request and a graceful stop.

#include "config/serverconfig.h"
#include "http/connection.h"
#include "http/reply.h"

#include <QAbstractHttpServer>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QLoggingCategory>
#include <QPointer>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QUrlQuery>
#include <atomic>
#include <functional>
#include <memory>

class QTcpSocket;

Q_DECLARE_LOGGING_CATEGORY(lcHttp)

struct Request {
    QByteArray method; // "GET", "POST", ... as the client wrote it
    QString path;      // decoded path without the query
    QString argument;  // the rest of the path after a prefix route ("42" of ".../check/42")
    QUrlQuery query;
    QHash<QString, QString> form;
    QString bearerToken;
    QByteArray contentType;
    QHostAddress peer; // the client's address (IPv4 clients as IPv4)
    QByteArray ifNoneMatch;

    QString field(const QString& key) const { return form.value(key); }
};

/// The client's address: the peer itself, unless the peer is one of `trusted` proxies; then the
/// last address of `forwardedFor` (X-Forwarded-For, each proxy appends the address it got the
/// request from) that is not a trusted proxy. An entry that is not an address stops the walk
/// at the nearest address known, so a client cannot choose the address by sending garbage.
QHostAddress clientAddress(const QHostAddress& peer, const QByteArray& forwardedFor,
                           const QList<Subnet>& trusted);

/// A socket bound to `address`:`port` with SO_REUSEPORT, listening when `listen` is true; -1 with
/// `error` on failure. `*bound` is the port it got (for port 0, one chosen by the system).
int bindSharedPort(const QHostAddress& address, quint16 port, bool listen, quint16* bound,
                   QString* error);

/// Whether nothing listens on `address`:`port` yet, shared or not (port 0 is always free);
/// false with `error` when something does.
bool portIsFree(const QHostAddress& address, quint16 port, QString* error);

/// Calls the client back exactly once; safe to call after the client went away.
using Respond = std::function<void(Reply)>;
using Handler = std::function<void(const Request&, Respond)>;

/// Connections open and being refused, counted across the listeners that share them.
struct ConnectionCount {
    std::atomic<int> open{0};
    std::atomic<int> refusing{0};
};

struct ServerLimits {
    ConnectionLimits connection;
    /// Connections open at once; one more is answered 503 and closed.
    int maxConnections = 1000;
    /// Shared by the serving threads of a process, so that the cap holds for all of them; each
    /// listener counts on its own without it.
    std::shared_ptr<ConnectionCount> count;
};

/// A listening socket that wraps each accepted socket in a ClientConnection (which hands the
/// HTTP parser its requests at the client's pace) and refuses connections beyond the cap.
class GuardedTcpServer : public QTcpServer {
    Q_OBJECT
public:
    explicit GuardedTcpServer(const ServerLimits& limits, QObject* parent = nullptr);
    void setTls(const QSslConfiguration& tls) {
        m_tls = tls;
        m_useTls = true;
    }
    int openConnections() const { return m_count->open; }

protected:
    void incomingConnection(qintptr handle) override;

private:
    /// Refusals that linger at once, across the listeners that share the count.
    static constexpr int kMaxLingeringRefusals = 256;
    QTcpSocket* adopt(qintptr handle);
    /// Closes this listener's longest idle connection; false when none is idle.
    bool makeRoom();
    /// Writes `answer` to a connection that is not adopted and closes it.
    void refuseAtOnce(int fd, const QByteArray& answer);
    ServerLimits m_limits;
    QSslConfiguration m_tls;
    bool m_useTls = false;
    std::shared_ptr<ConnectionCount> m_count;
};

class HttpServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    static constexpr qint64 kMaxBodyBytes = 1024 * 1024;
    static constexpr qint64 kMaxHeaderBytes = 64 * 1024;

    explicit HttpServer(QObject* parent = nullptr);
    /// Applies to the listeners started afterwards.
    void setLimits(const ServerLimits& limits) { m_limits = limits; }
    /// Proxies whose X-Forwarded-For header names the client (see clientAddress).
    void setTrustedProxies(const QList<Subnet>& proxies) { m_trustedProxies = proxies; }

    /// `path` is exact, or a prefix when it ends in "/" and `prefix` is true.
    void addRoute(const QByteArray& method, const QString& path, Handler handler,
                  bool prefix = false);

    /// Listens; returns the port, or 0 with a one-line `error`.
    /// With `sharePort` the socket is opened with SO_REUSEPORT, so that the workers of one
    /// `serve --workers N` listen on the same port and the kernel spreads the connections.
    quint16 start(const QHostAddress& address, quint16 port, const QString& certFile,
                  const QString& keyFile, QString* error, bool sharePort = false);
    /// Stops taking connections; `done` runs when every answer under way has been written.
    void stop(std::function<void()> done);
    int answersUnderWay() const { return m_underWay; }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    struct Route {
        QByteArray method;
        QString path;
        bool prefix;
        Handler handler;
    };
    Respond responderFor(const QHttpServerRequest& request, ClientConnection* connection,
                         quint64 seq, bool close);
    void finishOne();

    ServerLimits m_limits;
    QList<Subnet> m_trustedProxies;
    QList<Route> m_routes;
    QList<QPointer<GuardedTcpServer>> m_listeners;
    int m_underWay = 0;
    std::function<void()> m_onStopped;
};
