#pragma once
// Out-of-band messages to a phone (new passwords). The spool form writes each message to an
// owner-only folder for the relay (`relay-sms`) to send on; the http form hands it to an SMS
// provider at once (httpsmsgateway.h).

#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcSms)

struct ServerConfig;

class SmsGateway {
public:
    using Done = std::function<void(bool delivered)>;
    virtual ~SmsGateway() = default;
    /// Hands the message over; `done` runs once, possibly later, on the calling thread.
    virtual void send(const QString& phone, const QString& text, Done done) = 0;
    /// True when a message handed over has not reached a phone yet but waits for the relay:
    /// the answers then say so instead of "sent".
    virtual bool waitsForRelay() const { return false; }

    static std::unique_ptr<SmsGateway> create(const ServerConfig& config);
};

class SpoolSmsGateway : public SmsGateway {
public:
    explicit SpoolSmsGateway(QString folder);
    void send(const QString& phone, const QString& text, Done done) override;
    bool waitsForRelay() const override { return true; }

private:
    QString m_folder;
};
