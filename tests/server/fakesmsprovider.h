#pragma once
// A stand-in for an SMS provider's http interface, on a loopback port in a thread of its own (so
// that a test may block on a server or relay process meanwhile): it records every request and
// answers as the test says.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QSemaphore>
#include <QThread>
#include <functional>

class FakeSmsProvider : public QThread {
public:
    struct Request {
        QByteArray method;
        QByteArray target;                    // path and query as sent
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };
    struct Answer {
        int status = 200;
        QByteArray body = R"({"status":"ok"})";
        int delayMs = 0;
        QByteArray location; // a Location header, for a redirect
    };
    using Answering = std::function<Answer(const Request&)>;

    FakeSmsProvider();
    ~FakeSmsProvider() override;

    /// http://127.0.0.1:PORT/v1/send
    QString url() const;
    quint16 port() const { return m_port; }
    void setAnswering(Answering answering);
    QList<Request> requests() const;
    void clear();

protected:
    void run() override;

private:
    mutable QMutex m_mutex;
    QList<Request> m_requests;
    Answering m_answering;
    QSemaphore m_ready;
    quint16 m_port = 0;
};
