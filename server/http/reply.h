#pragma once
// One HTTP answer, and the envelope {"status","message","data"} that every API answer uses.

#include "domain/result.h"
#include "texts/language.h"

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <exception>

struct Reply {
    int status = 200;
    QByteArray contentType = QByteArrayLiteral("application/json; charset=utf-8");
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    /// An envelope's parts ("success" or "failed", its message, its data as JSON text): the
    /// body is written when the answer is sent, with the message in the request's language.
    /// Empty `envelope`: the body is sent as it is.
    QByteArray envelope;
    Message message;
    QByteArray dataJson;

    static Reply success(const Message& message, const QJsonValue& data);
    static Reply success(const Message& message, const JsonText& data);
    static Reply failed(int status, const Message& message);
    /// A picture with its entity tag; 304 without the bytes when `ifNoneMatch` names the tag.
    static Reply picture(const QByteArray& contentType, const QByteArray& bytes,
                         const QByteArray& tag, const QByteArray& cacheControl,
                         const QByteArray& ifNoneMatch);
    /// The answer to a request that failed inside the server (`what` thrown while serving
    /// `request`, e.g. "POST /app/..."): 503 when the database kept refusing the change under
    /// load (it may be sent again), else 500. Writes the reason to the log either way.
    static Reply serverFault(const std::exception& what, const QString& request);
    static Reply refused(const Refusal& refusal) {
        return failed(refusal.httpStatus, refusal.what);
    }

    /// The body in `language` (an envelope's message in that language).
    QByteArray bodyIn(texts::Language language) const;
    /// The whole response as bytes on the wire, an envelope's message in `language`.
    QByteArray serialize(bool headOnly, bool closeAfter,
                         texts::Language language = texts::Language::English) const;
};

/// True when an If-None-Match value names `tag` (weak or strong) or is "*".
bool etagMatches(const QByteArray& ifNoneMatch, const QByteArray& tag);

/// Turns an outcome into an answer: its value as "data", or its refusal.
template <typename T>
Reply toReply(const Outcome<T>& outcome, const Message& successMessage) {
    if (const Refusal* refusal = std::get_if<Refusal>(&outcome))
        return Reply::refused(*refusal);
    return Reply::success(successMessage, std::get<T>(outcome));
}
