#pragma once
// The http gateway: one request per message to an SMS provider, shaped by the [sms] settings
// (method, JSON or form body or query, the field names, the sender, where the token goes) and
// judged by their success rule. Used by the serving process (gateway = http) and by the relay.

#include "config/smssettings.h"
#include "sms/smsgateway.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QUrl>

class QNetworkAccessManager;

/// One request to the provider as the settings shape it.
struct SmsRequest {
    QByteArray method; // "POST" or "GET"
    QUrl url;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body; // empty for GET
};
SmsRequest buildSmsRequest(const SmsHttpSettings& settings, const QString& phone,
                           const QString& text);

/// Whether the provider's answer (HTTP status and body) means it took the message; otherwise
/// `problem` says why, in words that hold neither the token nor anything of the message.
bool answerMeansSent(const SmsHttpSettings& settings, int status, const QByteArray& body,
                     QString* problem);

struct SmsOutcome {
    bool sent = false;
    QString problem; // why not, when not sent
};

class HttpSmsGateway : public SmsGateway {
public:
    explicit HttpSmsGateway(SmsHttpSettings settings);
    ~HttpSmsGateway() override;
    void send(const QString& phone, const QString& text, Done done) override;
    /// Sends like `send`, and tells why a message was not taken.
    void deliver(const QString& phone, const QString& text, std::function<void(SmsOutcome)> done);

private:
    SmsHttpSettings m_settings;
    std::unique_ptr<QNetworkAccessManager> m_network;
};
