// The outcome of one request to the facility server: data, a refusal or a failure to complete.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

struct NetworkResult {
    enum class Kind {
        Data,    ///< the server answered "success"; `data` holds the answer's "data"
        Refused, ///< the server answered another status; its message was shown to the user
        Failed,  ///< no usable answer (connection, time-out, not a JSON object, no "data")
    };

    Kind kind = Kind::Failed;
    QJsonValue data;
    /// The server's "message" for a refusal, the failure text otherwise.
    QString message;

    bool isData() const { return kind == Kind::Data; }
    bool isRefused() const { return kind == Kind::Refused; }
    bool isFailed() const { return kind == Kind::Failed; }
    /// The data as an object; empty when it is not one (also for refusals and failures).
    QJsonObject object() const { return data.toObject(); }
    /// The data as a list; empty when it is not one.
    QJsonArray list() const { return data.toArray(); }
    /// True for data that is an object with members: what screens act on.
    bool hasRecord() const { return isData() && data.isObject() && !data.toObject().isEmpty(); }
};
