#pragma once
// The HTTP front of the server on top of QAbstractHttpServer: routing, the request size
// limit, answers written by us (so that a handler may answer later, from a worker's result),
// one log line per request and a graceful stop.

#include "config/serverconfig.h"
#include "http/connection.h"
#include "http/guardedtcpserver.h"
#include "http/reply.h"
#include "http/sockets.h"

#include <QAbstractHttpServer>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QLoggingCategory>
#include <QPointer>
#include <QUrlQuery>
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
    QByteArray acceptLanguage;
    QByteArray host;      // the Host header
    QByteArray origin;    // the Origin header, sent by browsers with a form's post
    QByteArray fetchSite; // Sec-Fetch-Site: "same-origin", "cross-site", ...

    QString field(const QString& key) const { return form.value(key); }
};

/// Calls the client back exactly once; safe to call after the client went away.
using Respond = std::function<void(Reply)>;
using Handler = std::function<void(const Request&, Respond)>;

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
    /// `path` ends in "/" and is the prefix of every address below it, however deep; the rest
    /// of the path is the request's `argument`.
    void addTreeRoute(const QByteArray& method, const QString& path, Handler handler);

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
        bool tree = false;
    };
    Respond responderFor(const QHttpServerRequest& request, ClientConnection* connection,
                         quint64 seq, bool close);
    void finishOne();
    /// Calls the stop's `done` once the sockets have sent what they hold (or after 5 s).
    void finishWhenSent(int rounds);

    ServerLimits m_limits;
    QList<Subnet> m_trustedProxies;
    QList<Route> m_routes;
    QList<QPointer<GuardedTcpServer>> m_listeners;
    int m_underWay = 0;
    std::function<void()> m_onStopped;
};
