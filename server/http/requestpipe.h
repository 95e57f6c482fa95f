#pragma once
// The socket that QAbstractHttpServer reads a connection's requests from (see ClientConnection).

#include "http/connection.h"

#include <QTcpSocket>

/// What QAbstractHttpServer reads requests from. It looks like a connected socket, but its
/// bytes are pulled from the real socket only while the connection wants more requests, and
/// nothing written to it reaches the client except the parser's "100 Continue".
class RequestPipe final : public QTcpSocket {
public:
    RequestPipe(ClientConnection* owner, const QHostAddress& peer, quint16 port)
        : QTcpSocket(owner)
        , m_owner(owner) {
        setPeerAddress(peer);
        setPeerPort(port);
        setSocketState(ConnectedState);
        setOpenMode(QIODevice::ReadWrite);
    }
    ~RequestPipe() override {
        m_owner = nullptr;
        // The base destructor would otherwise try to close a socket that never was.
        setSocketState(UnconnectedState);
    }

    ClientConnection* owner() const { return m_owner; }
    /// Bytes already pulled but not yet read by the parser.
    qint64 heldForParser() const { return QIODevice::bytesAvailable(); }
    void clientGone() {
        if (state() == UnconnectedState)
            return;
        setSocketState(UnconnectedState);
        Q_EMIT disconnected();
    }
    void announce() { Q_EMIT readyRead(); }

    qint64 bytesAvailable() const override {
        return QIODevice::bytesAvailable() + (m_owner ? m_owner->pullable() : 0);
    }
    qint64 bytesToWrite() const override { return 0; }
    /// The parser calls this when the bytes are not an HTTP request it can serve.
    void disconnectFromHost() override {
        if (m_owner)
            m_owner->parserGaveUp();
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        return m_owner ? m_owner->pull(data, maxSize) : -1;
    }
    qint64 skipData(qint64 maxSize) override { return QIODevice::skipData(maxSize); }
    qint64 writeData(const char* data, qint64 size) override {
        if (m_owner)
            m_owner->interimFromParser(QByteArray(data, size));
        return size;
    }

private:
    ClientConnection* m_owner;
};
