/*
 * Builds one HTTP request for a message from the SMS settings, sends it through a
 * QNetworkAccessManager the gateway owns, and judges the answer. buildSmsRequest places phone,
 * text, sender and possibly the token into a query, a form body or a JSON body and adds any auth
 * header; answerMeansSent checks the status, then an optional JSON value, then an optional text.
 * deliver runs both asynchronously and hands its callback an SmsOutcome with a reason; send logs
 * that reason and passes on only the bool.
 */
#include "sms/httpsmsgateway.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

/// Percent-encoded as a form or a query wants it: everything but letters, digits and -._~ is
/// escaped, so a + or & in a message stays itself.
QByteArray encoded(const QString& value) {
    // The text is turned into UTF-8 before escaping, so "é" becomes %C3%A9.
    return QUrl::toPercentEncoding(value);
}

/// The value at a JSON pointer (/a/0/b), or undefined.
QJsonValue atPointer(const QJsonDocument& document, const QString& pointer) {
    // mid(1) drops the first character unchecked; an empty pointer still yields one empty token,
    // looked up as the key "" rather than returning the whole document.
    QJsonValue value =
        document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    const QStringList parts = pointer.mid(1).split(u'/');
    for (QString part : parts) {
        // ~1 is undone before ~0 so that an escaped "~01" becomes the literal "~1" and not "/".
        part.replace(QStringLiteral("~1"), QStringLiteral("/"));
        part.replace(QStringLiteral("~0"), QStringLiteral("~"));
        if (value.isObject()) {
            const QJsonObject object = value.toObject();
            if (!object.contains(part))
                return QJsonValue(QJsonValue::Undefined);
            value = object.value(part);
        } else if (value.isArray()) {
            bool ok = false;
            const int index = part.toInt(&ok);
            const QJsonArray array = value.toArray();
            // A token that is not an integer, or an index outside the array, ends the walk:
            // /items/3 on a three-element array is undefined.
            if (!ok || index < 0 || index >= array.size())
                return QJsonValue(QJsonValue::Undefined);
            value = array.at(index);
        } else {
            return QJsonValue(QJsonValue::Undefined);
        }
    }
    return value;
}

/// A JSON scalar as the configuration writes it: "ok", 0, true.
QString scalarText(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        // Seventeen significant digits in 'g' form print whole numbers without a decimal point, so
        // a configured "0" matches the number 0 as well as the string. Objects, arrays and
        // undefined give an empty string.
        return QString::number(value.toDouble(), 'g', 17);
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Null:
        return QStringLiteral("null");
    default:
        return {};
    }
}

} // namespace

SmsRequest buildSmsRequest(const SmsHttpSettings& s, const QString& phone, const QString& text) {
    // Only the Plus format changes the number, and only when the plus is missing: "255700" becomes
    // "+255700".
    const QString to =
        s.phoneFormat == SmsPhoneFormat::Plus && !phone.startsWith(u'+') ? u'+' + phone : phone;
    QList<QPair<QString, QString>> fields{{s.phoneField, to}, {s.textField, text}};
    if (!s.sender.isEmpty())
        fields.append({s.senderField, s.sender});
    if (s.auth == SmsAuth::Field)
        fields.append({s.tokenField, s.token});

    SmsRequest request;
    request.url = QUrl(s.url);
    // Every method other than Get is sent as POST.
    request.method = s.method == SmsMethod::Get ? QByteArrayLiteral("GET") : "POST";
    QByteArrayList pairs;
    for (const auto& [name, value] : fields)
        pairs << encoded(name) + '=' + encoded(value);
    if (s.method == SmsMethod::Get) {
        // The URL's own query is kept, already encoded, and the pairs follow after '&': ?key=1
        // with fields to and text gives ?key=1&to=...&text=...; StrictMode because the pairs are
        // escaped already. A GET leaves the body empty.
        QByteArray query = request.url.query(QUrl::FullyEncoded).toLatin1();
        if (!query.isEmpty())
            query += '&';
        request.url.setQuery(QString::fromLatin1(query + pairs.join('&')), QUrl::StrictMode);
    } else if (s.body == SmsBody::Form) {
        request.headers.append(qMakePair(QByteArrayLiteral("Content-Type"),
                                         QByteArrayLiteral("application/x-www-form-urlencoded")));
        request.body = pairs.join('&');
    } else {
        // Values stay JSON strings. QJsonObject keys are unique, so when two configured field
        // names coincide the later value wins here, while a form or query sends both pairs.
        QJsonObject object;
        for (const auto& [name, value] : fields)
            object.insert(name, value);
        request.headers.append(
            qMakePair(QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")));
        request.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    }
    // Header auth needs a token and joins it to a non-empty prefix with a space ("Bearer abc");
    // Basic is base64 of "user:token" in UTF-8. Field auth is already among the fields.
    if (s.auth == SmsAuth::Header && !s.token.isEmpty())
        request.headers.append(
            qMakePair(s.authHeader.toLatin1(),
                      (s.authPrefix.isEmpty() ? s.token : s.authPrefix + u' ' + s.token).toUtf8()));
    else if (s.auth == SmsAuth::Basic)
        request.headers.append(qMakePair(QByteArrayLiteral("Authorization"),
                                         "Basic " + (s.user + u':' + s.token).toUtf8().toBase64()));
    return request;
}

bool answerMeansSent(const SmsHttpSettings& s, int status, const QByteArray& body,
                     QString* problem) {
    // Checks run in order and every configured one must pass; with no success rule any 2xx counts.
    // A 3xx lands here too, as redirects are not followed. problem is written only on failure and
    // must not be null.
    if (status < 200 || status > 299) {
        *problem = QStringLiteral("the provider answered HTTP %1").arg(status);
        return false;
    }
    if (!s.successField.isEmpty()) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(body, &error);
        if (error.error != QJsonParseError::NoError) {
            *problem = QStringLiteral("the provider's answer is not JSON");
            return false;
        }
        const QJsonValue value = atPointer(document, s.successField);
        // Only a scalar is compared, by its text: successField "/status" with successValue "0"
        // accepts {"status":0} and {"status":"0"}, but not {"status":[0]} or a missing status.
        if (value.isUndefined() || value.isObject() || value.isArray() ||
            scalarText(value) != s.successValue) {
            *problem = QStringLiteral("the provider's answer has no %1 = %2")
                           .arg(s.successField, s.successValue);
            return false;
        }
    }
    // A case-sensitive substring search of the body read as UTF-8.
    if (!s.successText.isEmpty() && !QString::fromUtf8(body).contains(s.successText)) {
        *problem =
            QStringLiteral("the provider's answer does not contain \"%1\"").arg(s.successText);
        return false;
    }
    return true;
}

HttpSmsGateway::HttpSmsGateway(SmsHttpSettings settings)
    : m_settings(std::move(settings))
    , m_network(std::make_unique<QNetworkAccessManager>()) {}

HttpSmsGateway::~HttpSmsGateway() = default;

void HttpSmsGateway::send(const QString& phone, const QString& text, Done done) {
    deliver(phone, text, [done = std::move(done)](const SmsOutcome& outcome) {
        if (!outcome.sent)
            qCWarning(lcSms).noquote()
                << "the SMS gateway did not take a message:" << outcome.problem;
        done(outcome.sent);
    });
}

void HttpSmsGateway::deliver(const QString& phone, const QString& text,
                             std::function<void(SmsOutcome)> done) {
    const SmsRequest built = buildSmsRequest(m_settings, phone, text);
    QNetworkRequest request(built.url);
    for (const auto& [name, value] : built.headers)
        request.setRawHeader(name, value);
    request.setTransferTimeout(m_settings.timeoutSeconds * 1000);
    // A redirect is not followed: it could lead the token and the password to another host, or
    // from loopback over the network in clear. It counts as a refusal (HTTP 3xx).
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply =
        built.method == "GET" ? m_network->get(request) : m_network->post(request, built.body);
    const int timeout = m_settings.timeoutSeconds;
    const SmsHttpSettings settings = m_settings;
    QObject::connect(
        reply, &QNetworkReply::finished, reply, [reply, timeout, settings, done = std::move(done)] {
            SmsOutcome outcome;
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            // A positive status means the provider answered, whatever the code, and at most 65536
            // bytes of the body are judged; without one, a cancel or timeout is told apart from
            // other network errors.
            if (status > 0) {
                outcome.sent =
                    answerMeansSent(settings, status, reply->read(1 << 16), &outcome.problem);
            } else if (reply->error() == QNetworkReply::OperationCanceledError ||
                       reply->error() == QNetworkReply::TimeoutError) {
                outcome.problem =
                    QStringLiteral("the provider did not answer within %1 s").arg(timeout);
            } else {
                // The error's name, not its text: Qt's texts may quote the address, and with
                // it a token or the message sent in a query.
                outcome.problem =
                    QStringLiteral("the provider cannot be reached (%1)")
                        .arg(QLatin1String(
                            QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(
                                reply->error())));
            }
            // deleteLater, because a reply must not be deleted inside its own finished signal; the
            // outcome no longer needs it.
            reply->deleteLater();
            done(outcome);
        });
}
