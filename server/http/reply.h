#pragma once
// One HTTP answer, and the envelope {"status","message","data"} that every API answer uses.

#include "domain/result.h"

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

    static Reply success(const QString& message, const QJsonValue& data);
    static Reply success(const QString& message, const JsonText& data);
    static Reply failed(int status, const QString& message);
    /// A picture with its entity tag; 304 without the bytes when `ifNoneMatch` names the tag.
    static Reply picture(const QByteArray& contentType, const QByteArray& bytes,
                         const QByteArray& tag, const QByteArray& cacheControl,
                         const QByteArray& ifNoneMatch);
    /// The answer to a request that failed inside the server (`what` thrown while serving
    /// `request`, e.g. "POST /app/..."): 503 when the database kept refusing the change under
    /// load (it may be sent again), else 500. Writes the reason to the log either way.
    static Reply serverFault(const std::exception& what, const QString& request);
    static Reply refused(const Refusal& refusal) {
        return failed(refusal.httpStatus, refusal.message);
    }

    /// The whole response as bytes on the wire.
    QByteArray serialize(bool headOnly, bool closeAfter) const;
};

/// True when an If-None-Match value names `tag` (weak or strong) or is "*".
bool etagMatches(const QByteArray& ifNoneMatch, const QByteArray& tag);

/// Turns an outcome into an answer: its value as "data", or its refusal.
template <typename T>
Reply toReply(const Outcome<T>& outcome, const QString& successMessage) {
    if (const Refusal* refusal = std::get_if<Refusal>(&outcome))
        return Reply::refused(*refusal);
    return Reply::success(successMessage, std::get<T>(outcome));
}
