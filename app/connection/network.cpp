/*
 * Sends GET and POST requests to the facility server and turns each answer into a NetworkResult.
 * Every request goes through send, which refuses plain http to any host but this machine, attaches
 * the stored session token and language, and arms a time-out timer. When the reply finishes,
 * interpret classifies it as Data, Refused or Failed, alertFor asks for a dialog (and ends the
 * session once per token on a 401), and finish runs the caller's callbacks only while the asking
 * object still exists. The pending count rises and falls around each real request.
 */
#include "network.h"

#include "connection/notifyingproperty.h"
#include "localstore.h"
#include "logging/logging.h"
#include "settings.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>
#include <QStringDecoder>
#include <QTimer>
#include <memory>

namespace {

// The charset named by a Content-Type value ("application/json; charset=utf-8"), if any.
QByteArray charsetOf(const QByteArray& contentType) {
    // Index 0 is the media type, so the search for parameters starts at 1.
    const QList<QByteArray> parts = contentType.split(';');
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray part = parts.at(i).trimmed();
        const qsizetype eq = part.indexOf('=');
        // Parts without "=" are skipped, and the name matches in any case, so "CharSet=x" counts.
        if (eq < 0 || part.left(eq).trimmed().toLower() != "charset")
            continue;
        QByteArray value = part.mid(eq + 1).trimmed();
        // Example: ` charset="utf-8"` trims to `"utf-8"`, which loses its quotes to give utf-8.
        // The size check keeps a lone `"` from counting as a pair.
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return {};
}

QString decodeBody(const QByteArray& body, const QByteArray& contentType) {
    const QByteArray charset = charsetOf(contentType);
    // With no charset, or one QStringDecoder does not know, the body falls back to Latin-1, which
    // maps every byte to one character and so cannot fail.
    if (!charset.isEmpty()) {
        QStringDecoder decoder(charset.constData());
        if (decoder.isValid())
            return decoder.decode(body);
    }
    return QString::fromLatin1(body);
}

// Errors after which there is no answer to read: the transport itself failed. Every other
// error (an HTTP status such as 404 or 500) still carries a body, and the body decides.
bool isTransportError(QNetworkReply::NetworkError error) {
    // In QNetworkReply's codes, values below 200 are connection and proxy errors. Content,
    // protocol and server errors (200 and up) fall through so the JSON body is still read.
    return error != QNetworkReply::NoError && int(error) < 200;
}

// A session token and passwords may only travel encrypted, or stay on this machine.
bool isSafeAddress(const QUrl& url) {
    // https passes for any host. Plain http passes only for "localhost" or a literal loopback
    // address, and every other scheme is refused.
    if (url.scheme() == QLatin1String("https"))
        return true;
    if (url.scheme() != QLatin1String("http"))
        return false;
    const QString host = url.host();
    if (host == QLatin1String("localhost"))
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// The server's message as the user should read it, whatever JSON type it came as.
QString messageText(const QJsonValue& message) {
    switch (message.type()) {
    case QJsonValue::String:
        return message.toString();
    case QJsonValue::Double:
        return QString::number(message.toDouble());
    case QJsonValue::Bool:
        return message.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(message.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(message.toObject()).toJson(QJsonDocument::Compact));
    // Null and undefined messages give an empty text.
    default:
        return {};
    }
}

} // namespace

QString Network::refusedTitle() {
    return tr("The Request Failed");
}

QString Network::failedTitle() {
    return tr("An error occurred");
}

QString Network::connectionFailureMessage(const QString& supportEmail) {
    return tr("Tesmor Could not connect to the data exchange server, please try again later if "
              "error persists seek technical assistance through '%1'")
        .arg(supportEmail);
}

QString Network::untrustedCertificateMessage(const QString& host, const QString& reason) {
    return tr("Tesmor did not connect to %1: this computer does not trust the server's "
              "certificate (%2). Ask the person who runs the server to install its "
              "certificate on this computer, or check the server address.")
        .arg(host, reason);
}

// Pairs are joined in list order. Example: ("name", "a b&c") becomes "name=a+b%26c", because
// toPercentEncoding is told to leave blanks, which are then replaced by "+". An empty list gives
// an empty array.
QByteArray Network::formEncode(const FormBody& body) {
    // Unreserved characters stay; a blank becomes "+"; everything else is percent-encoded.
    QByteArray out;
    for (const auto& [key, value] : body) {
        if (!out.isEmpty())
            out += '&';
        out += QUrl::toPercentEncoding(key, " ").replace(' ', '+');
        out += '=';
        out += QUrl::toPercentEncoding(value, " ").replace(' ', '+');
    }
    return out;
}

// The manager is a child and goes with this object. Settings and store are only used here, not
// owned.
Network::Network(Settings* settings, LocalStore* store, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_store(store)
    , m_manager(new QNetworkAccessManager(this)) {}

QString Network::baseUrl() const {
    return m_settings->serverAddress() + QStringLiteral("/app/facility/api/v1/");
}

void Network::setTimeout(int milliseconds) {
    assignProperty(this, m_timeout, milliseconds, &Network::timeoutChanged);
}

void Network::getNetworkData(const QString& path, QObject* context, Loading loading,
                             Handler handler) {
    // A null body is what makes send issue a GET.
    send(path, nullptr, context, std::move(loading), std::move(handler));
}

void Network::postNetworkData(const QString& path, const FormBody& body, QObject* context,
                              Loading loading, Handler handler) {
    const QByteArray encoded = formEncode(body);
    // The pointer to `encoded` is only valid for the duration of this call.
    send(path, &encoded, context, std::move(loading), std::move(handler));
}

void Network::send(const QString& path, const QByteArray* body, QObject* context, Loading loading,
                   Handler handler) {
    const QUrl url(baseUrl() + path);
    qCInfo(lcNetwork).noquote() << url.toString();

    // The guard turns null once the context is destroyed, and finish checks it.
    const QPointer<QObject> guard(context);
    // This path sends nothing, so the pending count is not touched.
    if (!url.isValid() || !isSafeAddress(url)) {
        qCWarning(lcNetwork) << "Refusing to send over an unencrypted connection to another "
                                "machine; the server address must use https.";
        // Answer asynchronously like any request, so callers see one order of events.
        QTimer::singleShot(0, this, [this, guard, loading, handler] {
            NetworkResult failed;
            failed.message = connectionFailureMessage(m_settings->supportEmail());
            Q_EMIT alertRequested(QStringLiteral("error"), failedTitle(), failed.message);
            finish(failed, guard, loading, handler);
        });
        return;
    }

    QNetworkRequest request(url);
    // The token is read at send time and captured for the answer, so alertFor can compare it with
    // the token stored when the answer arrives.
    const QString token =
        m_store->getLocalData(QStringLiteral("employee")).value(QStringLiteral("token")).toString();
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    request.setRawHeader("Accept-Language", m_language.toLatin1());
    // One connection per request, closed after it.
    request.setRawHeader("Connection", "close");
    // Answers are never taken from the cache.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);

    QNetworkReply* reply = nullptr;
    if (body) {
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QStringLiteral("application/x-www-form-urlencoded; charset=utf-8"));
        reply = m_manager->post(request, *body);
    } else {
        reply = m_manager->get(request);
    }
    // Decremented exactly once, in the finished handler below.
    ++m_pending;
    Q_EMIT pendingChanged();

    // Shared pointers let the sslErrors and timer lambdas record what happened for the finished
    // lambda to read.
    auto timedOut = std::make_shared<bool>(false);
    auto sslErrors = std::make_shared<QList<QSslError>>();
    // Only the latest error list is kept. No ignoreSslErrors call is made here, so the handshake
    // fails and interpret shows the certificate message.
    connect(reply, &QNetworkReply::sslErrors, this,
            [sslErrors](const QList<QSslError>& errors) { *sslErrors = errors; });
    // Parented to the reply, so it is deleted along with the reply.
    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    // abort ends the reply with OperationCanceledError and emits finished. The flag tells
    // interpret that this was the time-out.
    connect(timer, &QTimer::timeout, reply, [reply, timedOut] {
        *timedOut = true;
        reply->abort();
    });
    // The time-out is read now, so changing it later affects only later requests.
    timer->start(m_timeout);

    connect(reply, &QNetworkReply::finished, this, [=, this] {
        // Stopping the timer first keeps it from aborting a reply that has already finished.
        // deleteLater is used because the reply is still read below. The count drops before the
        // callbacks run, so they see it updated.
        timer->stop();
        reply->deleteLater();
        --m_pending;
        Q_EMIT pendingChanged();
        const NetworkResult result = interpret(reply, *timedOut, *sslErrors);
        alertFor(result, reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), path,
                 token);
        finish(result, guard, loading, handler);
    });
}

void Network::alertFor(const NetworkResult& result, int httpStatus, const QString& path,
                       const QString& token) {
    // The sign-in and its check say themselves what a refused session means.
    const bool sessionRefused = result.isRefused() && httpStatus == 401 && !token.isEmpty() &&
                                !path.startsWith(QLatin1String("authentication/"));
    if (sessionRefused) {
        // endSession removes the employee entry, so later answers carrying "abc" find "" here and
        // stay silent.
        const QString current = m_store->getLocalData(QStringLiteral("employee"))
                                    .value(QStringLiteral("token"))
                                    .toString();
        // Later answers of the same ended session: the user has already been told.
        if (current != token)
            return;
        Q_EMIT alertRequested(QStringLiteral("failed"), refusedTitle(), result.message);
        Q_EMIT sessionEnded(result.message);
        return;
    }
    // A Failed result with an empty message (a success without data) gets no dialog. A Refused
    // result always gets one.
    if (result.isRefused())
        Q_EMIT alertRequested(QStringLiteral("failed"), refusedTitle(), result.message);
    else if (result.isFailed() && !result.message.isEmpty())
        Q_EMIT alertRequested(QStringLiteral("error"), failedTitle(), result.message);
}

NetworkResult Network::interpret(QNetworkReply* reply, bool timedOut,
                                 const QList<QSslError>& sslErrors) const {
    NetworkResult result;
    const QString failure = connectionFailureMessage(m_settings->supportEmail());
    // Certificate errors take precedence over the error code unless the timer fired.
    if (!timedOut && !sslErrors.isEmpty()) {
        qCWarning(lcNetwork).noquote() << reply->errorString();
        result.message =
            untrustedCertificateMessage(reply->url().host(), sslErrors.first().errorString());
        return result;
    }
    if (timedOut || isTransportError(reply->error())) {
        qCWarning(lcNetwork).noquote()
            << (timedOut ? QStringLiteral("No complete answer in time") : reply->errorString());
        result.message = failure;
        return result;
    }
    const QByteArray contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    // The body is decoded with its declared charset and re-encoded as UTF-8 for the parser, so a
    // Latin-1 é still parses.
    const QString text = decodeBody(reply->readAll(), contentType);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    // A valid JSON array or number is also treated as a failure.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qCWarning(lcNetwork).noquote()
            << "The answer is not a JSON object:"
            << (error.error != QJsonParseError::NoError ? error.errorString()
                                                        : QStringLiteral("another JSON value"));
        result.message = failure;
        return result;
    }
    const QJsonObject answer = document.object();
    // A missing or non-string status reads as "" and is taken as a refusal.
    if (answer.value(QStringLiteral("status")).toString() != QLatin1String("success")) {
        result.kind = NetworkResult::Kind::Refused;
        result.data = QJsonObject();
        result.message = messageText(answer.value(QStringLiteral("message")));
        return result;
    }
    if (!answer.contains(QStringLiteral("data"))) {
        // A success without data gives nothing, and there is nothing to tell the user.
        qCWarning(lcNetwork) << "A success answer without data";
        // The result stays Failed with an empty message.
        return result;
    }
    result.kind = NetworkResult::Kind::Data;
    // Any JSON type is accepted, including null. hasRecord is true only for an object with
    // members.
    result.data = answer.value(QStringLiteral("data"));
    return result;
}

void Network::finish(const NetworkResult& result, const QPointer<QObject>& context,
                     const Loading& loading, const Handler& handler) {
    // A screen that closed while its request was out gets nothing: its callbacks would touch
    // a destroyed object.
    if (context.isNull())
        return;
    // loading runs before handler, and both run only while the context lives.
    if (loading)
        loading();
    if (handler)
        handler(result);
}
