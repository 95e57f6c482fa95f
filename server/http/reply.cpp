/*
 * Builds Reply values and writes them as HTTP/1.1 responses. The factory functions fill either a
 * raw body or an envelope's parts, with the data already turned into JSON text. serialize renders
 * the message in the request's language only when the response is sent. It writes the status line,
 * length and headers, then appends the envelope as head, data and tail, so the data is copied
 * once. etagMatches lets picture answer 304 to a matching If-None-Match.
 */
#include "http/reply.h"

#include "common/jsonwriter.h"
#include "store/database.h"
#include "texts/catalogue.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcHttp)

namespace {
// Codes not listed still get a status line, with the generic phrase "Status".
QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 303:
        return "See Other";
    case 304:
        return "Not Modified";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 409:
        return "Conflict";
    case 413:
        return "Payload Too Large";
    case 415:
        return "Unsupported Media Type";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}
} // namespace

Reply Reply::serverFault(const std::exception& what, const QString& request) {
    // Only a StoreError whose isRetry is true becomes 503; any other exception is a 500, and both
    // are logged with the request text.
    const auto* store = dynamic_cast<const StoreError*>(&what);
    if (store && store->isRetry()) {
        qCWarning(lcHttp).noquote()
            << request << "was refused by the database every time:" << what.what();
        return failed(503, TextId::ServerBusyWithChanges);
    }
    qCWarning(lcHttp).noquote() << request << "failed inside the server:" << what.what();
    return failed(500, TextId::ServerFault);
}

Reply Reply::success(const Message& message, const QJsonValue& data) {
    Reply reply;
    reply.envelope = QByteArrayLiteral("success");
    reply.message = message;
    // The data becomes JSON text here, once; only the message waits for the language.
    json::write(reply.dataJson, data);
    return reply;
}

Reply Reply::success(const Message& message, const JsonText& data) {
    Reply reply;
    reply.envelope = QByteArrayLiteral("success");
    reply.message = message;
    reply.dataJson = data.text;
    return reply;
}

Reply Reply::picture(const QByteArray& contentType, const QByteArray& bytes, const QByteArray& tag,
                     const QByteArray& cacheControl, const QByteArray& ifNoneMatch) {
    Reply reply;
    reply.contentType = contentType;
    reply.headers.append({QByteArrayLiteral("Cache-Control"), cacheControl});
    reply.headers.append({QByteArrayLiteral("ETag"), '"' + tag + '"'});
    // Cache-Control and ETag are sent with the 304 too, while its body stays empty.
    if (etagMatches(ifNoneMatch, tag))
        reply.status = 304;
    else
        reply.body = bytes;
    return reply;
}

bool etagMatches(const QByteArray& ifNoneMatch, const QByteArray& tag) {
    // Each comma-separated entry is trimmed and loses a weak "W/" prefix before comparing: for tag
    // abc, W/"abc", "def" matches, and an empty header matches nothing.
    for (QByteArray candidate : ifNoneMatch.split(',')) {
        candidate = candidate.trimmed();
        if (candidate == "*")
            return true;
        if (candidate.startsWith("W/"))
            candidate = candidate.mid(2);
        if (candidate == '"' + tag + '"')
            return true;
    }
    return false;
}

Reply Reply::failed(int status, const Message& message) {
    Reply reply;
    reply.status = status;
    reply.envelope = QByteArrayLiteral("failed");
    reply.message = message;
    // A failure's data is JSON null.
    reply.dataJson = QByteArrayLiteral("null");
    return reply;
}

QByteArray Reply::bodyIn(texts::Language language) const {
    // An empty envelope means the body was set directly, such as a picture's bytes.
    if (envelope.isEmpty())
        return body;
    return json::envelope(QString::fromLatin1(envelope), texts::render(language, message),
                          dataJson);
}

QByteArray Reply::serialize(bool headOnly, bool closeAfter, texts::Language language) const {
    // An envelope is written straight after the headers, so that its data (a long list) is
    // copied once: {"data": + the data + its tail.
    const QByteArray tail =
        envelope.isEmpty()
            ? QByteArray()
            : json::envelopeTail(QString::fromLatin1(envelope), texts::render(language, message));
    static constexpr QByteArrayView head = "{\"data\":";
    // The length is known before writing: for a failure, 8 bytes of head, 4 of null and the tail's
    // size.
    const qsizetype length =
        envelope.isEmpty() ? body.size() : head.size() + dataJson.size() + tail.size();
    QByteArray out;
    // The 256 spare bytes are room for the status line and headers.
    out.reserve(length + 256);
    out += "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    // A 304 has no body, and its length would have to be that of the picture it stands for.
    if (status != 304) {
        out += "Content-Type: " + contentType + "\r\n";
        // For HEAD the length is still that of the full body, though no body follows.
        out += "Content-Length: " + QByteArray::number(length) + "\r\n";
    }
    out += "X-Content-Type-Options: nosniff\r\n";
    for (const auto& header : headers)
        out += header.first + ": " + header.second + "\r\n";
    // The message of a catalogue text depends on the language asked for.
    if (!envelope.isEmpty() && message.id != TextId::None)
        out += "Vary: Accept-Language\r\n";
    if (closeAfter)
        out += "Connection: close\r\n";
    out += "\r\n";
    // The body is left out for HEAD and for 304 alike.
    if (!headOnly && status != 304) {
        if (envelope.isEmpty()) {
            out += body;
        } else {
            out += head;
            out += dataJson;
            out += tail;
        }
    }
    return out;
}
