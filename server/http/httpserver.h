#pragma once
// The HTTP front of the server on top of QAbstractHttpServer: routing, the request size
// limit, answers written by us (so that a handler may answer later, from a worker's result),
// one log line per request and a graceful stop.

#include "http/reply.h"

#include <QAbstractHttpServer>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QPointer>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QUrlQuery>
#include <functional>

class QTcpSocket;

struct Request {
    QByteArray method; // "GET", "POST", ...
    QString path;      // decoded path without the query
    QString argument;  // the rest of the path after a prefix route ("42" of ".../check/42")
    QUrlQuery query;
    QHash<QString, QString> form;
    QString bearerToken;
    QByteArray contentType;
    QHostAddress peer;

    QString field(const QString& key) const { return form.value(key); }
};

/// Calls the client back exactly once; safe to call after the client went away.
using Respond = std::function<void(Reply)>;
using Handler = std::function<void(const Request&, Respond)>;

/// A listening socket that counts the bytes of each request before QAbstractHttpServer buffers
/// them, so a body over the limit is refused without being held in memory.
class GuardedTcpServer : public QTcpServer {
    Q_OBJECT
public:
    explicit GuardedTcpServer(qint64 maxRequestBytes, QObject* parent = nullptr);
    void setTls(const QSslConfiguration& tls) {
        m_tls = tls;
        m_useTls = true;
    }
    /// Starts counting the next request of this connection afresh.
    static void requestAnswered(QTcpSocket* socket);

protected:
    void incomingConnection(qintptr handle) override;

private:
    void guard(QTcpSocket* socket);
    qint64 m_maxRequestBytes;
    QSslConfiguration m_tls;
    bool m_useTls = false;
};

class HttpServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    static constexpr qint64 kMaxBodyBytes = 1024 * 1024;
    static constexpr qint64 kMaxHeaderBytes = 64 * 1024;

    explicit HttpServer(QObject* parent = nullptr);

    /// `path` is exact, or a prefix when it ends in "/" and `prefix` is true.
    void addRoute(const QByteArray& method, const QString& path, Handler handler,
                  bool prefix = false);

    /// Listens; returns the port, or 0 with a one-line `error`.
    quint16 start(const QHostAddress& address, quint16 port, const QString& certFile,
                  const QString& keyFile, QString* error);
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
    Respond responderFor(const QHttpServerRequest& request, QTcpSocket* socket);
    void finishOne();

    QList<Route> m_routes;
    QList<QPointer<GuardedTcpServer>> m_listeners;
    int m_underWay = 0;
    std::function<void()> m_onStopped;
};
