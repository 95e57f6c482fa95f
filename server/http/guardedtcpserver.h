#pragma once
// The listening socket of the HTTP server: it wraps each accepted socket in a ClientConnection,
// starts TLS on it when the server speaks TLS, and refuses connections beyond the cap.

#include "http/connection.h"

#include <QSslConfiguration>
#include <QTcpServer>
#include <atomic>
#include <memory>

class QTcpSocket;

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
