#pragma once
// Compact JSON text of a QJsonValue, the same text QJsonDocument::toJson(Compact) writes (keys in
// the object's order, UTF-8, the same escapes and number forms), written through a raw pointer
// into a buffer that doubles when full: Qt's writer grows its buffer piece by piece.

#include <QByteArray>
#include <QJsonValue>

namespace json {

/// Appends the compact text of `value` to `out`.
void write(QByteArray& out, const QJsonValue& value);

/// The envelope {"data":…,"message":…,"status":…} that every API answer uses.
QByteArray envelope(const QString& status, const QString& message, const QJsonValue& data);

} // namespace json
