#pragma once
// Compact JSON text of a QJsonValue, the same text QJsonDocument::toJson(Compact) writes (keys in
// the object's order, UTF-8, the same escapes and number forms), written through a raw pointer
// into a buffer that doubles when full: Qt's writer grows its buffer piece by piece.

#include <QByteArray>
#include <QJsonValue>

namespace json {

/// JSON text written piece by piece, for records assembled straight from query rows without a
/// QJsonObject in between. The caller writes keys in the order it wants them (sorted, to match
/// what QJsonDocument writes); commas are the writer's business.
class Writer {
public:
    explicit Writer(QByteArray& out);
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    Writer& beginObject();
    Writer& endObject();
    Writer& beginArray();
    Writer& endArray();
    /// The next member's key; a plain ASCII name, written as it is.
    Writer& key(QLatin1StringView name);
    Writer& value(QStringView text);
    Writer& value(const QString& text) { return value(QStringView(text)); }
    Writer& value(qint64 number);
    /// A text given as UTF-8 bytes, escaped as `value(QStringView)` escapes the same text; bytes
    /// that are not well-formed UTF-8 are read as QString::fromUtf8 reads them.
    Writer& utf8(QByteArrayView text);
    /// A text of digits and punctuation that needs no escape (a date-time, an amount).
    Writer& plain(QLatin1StringView text);
    Writer& value(const QJsonValue& value);
    Writer& null();
    /// JSON text written elsewhere, taken as one value.
    Writer& raw(QByteArrayView json);
    /// Bytes of the target written so far (where the next byte goes).
    qsizetype written() const;

private:
    void separate();
    class Buffer;
    Buffer* m_buffer;
    quint64 m_firstAtDepth = 1; // bit d: nothing written yet at nesting depth d
    int m_depth = 0;
    bool m_afterKey = false;
};

/// Appends the compact text of `value` to `out`.
void write(QByteArray& out, const QJsonValue& value);

/// The envelope {"data":…,"message":…,"status":…} that every API answer uses.
QByteArray envelope(const QString& status, const QString& message, const QJsonValue& data);
/// The same envelope around data already written as JSON text.
QByteArray envelope(const QString& status, const QString& message, const QByteArray& dataJson);
/// What follows the data in that envelope: ,"message":…,"status":…}
QByteArray envelopeTail(const QString& status, const QString& message);

} // namespace json
