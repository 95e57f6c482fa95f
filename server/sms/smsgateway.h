#pragma once
// Out-of-band messages to a phone (new passwords). The spool form writes each message to an
// owner-only folder for a local relay; the http form posts it to an SMS provider.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

struct ServerConfig;
class QNetworkAccessManager;

class SmsGateway {
public:
    using Done = std::function<void(bool delivered)>;
    virtual ~SmsGateway() = default;
    /// Hands the message over; `done` runs once, possibly later, on the calling thread.
    virtual void send(const QString& phone, const QString& text, Done done) = 0;

    static std::unique_ptr<SmsGateway> create(const ServerConfig& config);
};

class SpoolSmsGateway : public SmsGateway {
public:
    explicit SpoolSmsGateway(QString folder);
    void send(const QString& phone, const QString& text, Done done) override;

private:
    QString m_folder;
};

class HttpSmsGateway : public SmsGateway {
public:
    HttpSmsGateway(QString url, QString token);
    ~HttpSmsGateway() override;
    void send(const QString& phone, const QString& text, Done done) override;

private:
    QString m_url;
    QString m_token;
    std::unique_ptr<QNetworkAccessManager> m_network;
};
