/*
 * Writes compact JSON text into a QByteArray through Out, which grows the array ahead of the bytes
 * and trims it to the written length when destroyed. writeValue and its helpers turn QJsonValue
 * trees into text: writeString escapes UTF-16 and encodes it as UTF-8, while writeUtf8String
 * copies UTF-8 bytes through when they are well-formed. Writer wraps one Out for records streamed
 * piece by piece and places commas itself with one bit per nesting depth. The envelope functions
 * assemble {"data":…,"message":…,"status":…} from these pieces.
 */
#include "common/jsonwriter.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <charconv>

namespace json {
namespace {

/// Appends to a byte array through a raw pointer: room is made once per piece, never per byte.
class Out {
public:
    // The length starts at the array's size, so writing appends after what the target already
    // holds.
    explicit Out(QByteArray& target)
        : m_target(target)
        , m_length(target.size()) {}
    // While Out lives, the array is longer than the text written; only this resize makes its size
    // right, so the target must not be read or appended to before the Out is destroyed.
    ~Out() { m_target.resize(m_length); }

    /// A pointer to `n` writable bytes at the end; `commit` says how many were written.
    char* room(qsizetype n) {
        if (m_length + n > m_target.size())
            // Whatever was reserved is used before the array grows again.
            m_target.resize(
                std::max({m_length + n, m_target.capacity(), m_target.size() * 2 + 64}));
        // The pointer is valid only until the next call to room, which may reallocate.
        return m_target.data() + m_length;
    }
    void commit(qsizetype n) { m_length += n; }
    qsizetype length() const { return m_length; }
    void put(char c) {
        *room(1) = c;
        ++m_length;
    }
    void put(const char* text, qsizetype n) {
        memcpy(room(n), text, size_t(n));
        m_length += n;
    }
    void put(const QByteArray& bytes) { put(bytes.constData(), bytes.size()); }

private:
    QByteArray& m_target;
    qsizetype m_length;
};

/// A control character (below U+0020) as JSON writes it; gives the end.
char* putControl(char* p, unsigned c) {
    static const char hex[] = "0123456789abcdef";
    *p++ = '\\';
    switch (c) {
    case '\b':
        *p++ = 'b';
        break;
    case '\f':
        *p++ = 'f';
        break;
    case '\n':
        *p++ = 'n';
        break;
    case '\r':
        *p++ = 'r';
        break;
    case '\t':
        *p++ = 't';
        break;
    default:
        *p++ = 'u';
        *p++ = '0';
        *p++ = '0';
        *p++ = hex[c >> 4];
        *p++ = hex[c & 0xF];
    }
    return p;
}

void writeString(Out& out, QStringView text) {
    const qsizetype n = text.size();
    // Six bytes is the longest form of one UTF-16 unit (\u00XX); a pair makes four.
    char* const start = out.room(n * 6 + 2);
    // Bytes are written straight into the reserved room and counted only at commit.
    char* p = start;
    *p++ = '"';
    const char16_t* units = text.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = units[i];
        // Printable ASCII is copied, with only the quote and backslash escaped; 0x7F also passes
        // unchanged.
        if (c >= 0x20 && c < 0x80) {
            if (c == u'"' || c == u'\\')
                *p++ = '\\';
            *p++ = char(c);
            continue;
        }
        if (c < 0x20) {
            p = putControl(p, c);
            continue;
        }
        char32_t code = c;
        // A surrogate pair becomes one code point in four UTF-8 bytes: U+1F600 gives F0 9F 98 80.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(units[i + 1]))
            code = QChar::surrogateToUcs4(c, units[++i]);
        else if (QChar::isSurrogate(c))
            code = 0xFFFD; // an unpaired half has no UTF-8 form
        // Two bytes up to U+07FF: é, U+00E9, gives C3 A9.
        if (code < 0x800) {
            *p++ = char(0xC0 | (code >> 6));
            *p++ = char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            *p++ = char(0xE0 | (code >> 12));
            *p++ = char(0x80 | ((code >> 6) & 0x3F));
            *p++ = char(0x80 | (code & 0x3F));
        } else {
            *p++ = char(0xF0 | (code >> 18));
            *p++ = char(0x80 | ((code >> 12) & 0x3F));
            *p++ = char(0x80 | ((code >> 6) & 0x3F));
            *p++ = char(0x80 | (code & 0x3F));
        }
    }
    *p++ = '"';
    // Only the bytes actually written are committed; the rest of the room is reused by the next
    // piece.
    out.commit(p - start);
}

/// `text` as a JSON string straight from UTF-8; false (nothing written) when it is not plain
/// well-formed UTF-8 (or starts with a byte order mark), which the caller then writes through
/// QString, so that the bytes are always those of the UTF-16 path.
bool writeUtf8String(Out& out, QByteArrayView text) {
    const qsizetype n = text.size();
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    if (n >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
        return false;
    // Any early false below leaves the output as it was, since nothing is committed until the end.
    char* const start = out.room(n * 6 + 2);
    char* p = start;
    *p++ = '"';
    for (qsizetype i = 0; i < n;) {
        const unsigned char c = bytes[i];
        if (c >= 0x20 && c < 0x80) {
            if (c == '"' || c == '\\')
                *p++ = '\\';
            *p++ = char(c);
            ++i;
            continue;
        }
        if (c < 0x20) {
            p = putControl(p, c);
            ++i;
            continue;
        }
        // A multi-byte sequence: copied as it is when well-formed (no overlong form, no
        // surrogate, nothing past U+10FFFF).
        int length = 0;
        char32_t code = 0;
        // Lead bytes C0, C1 and F5 to FF, and stray continuation bytes 80 to BF, fall to the
        // refusal below.
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            code = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is refused.
        if (i + length > n)
            return false;
        for (int k = 1; k < length; ++k) {
            const unsigned char next = bytes[i + k];
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // E0 80 80 decodes to 0 and is refused as overlong; ED A0 80 decodes to U+D800, a
        // surrogate.
        if ((length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
            (length == 4 && (code < 0x10000 || code > 0x10FFFF)))
            return false;
        // A well-formed sequence already is the UTF-8 the UTF-16 path would write, so it is copied
        // unchanged.
        memcpy(p, bytes + i, size_t(length));
        p += length;
        i += length;
    }
    *p++ = '"';
    out.commit(p - start);
    return true;
}

void writeValue(Out& out, const QJsonValue& value);

void writeObject(Out& out, const QJsonObject& object) {
    out.put('{');
    bool first = true;
    // Members follow the object's own iteration order, and each key goes through writeString.
    for (auto it = object.constBegin(), end = object.constEnd(); it != end; ++it) {
        if (!first)
            out.put(',');
        first = false;
        writeString(out, it.key());
        out.put(':');
        writeValue(out, it.value());
    }
    out.put('}');
}

void writeArray(Out& out, const QJsonArray& array) {
    out.put('[');
    bool first = true;
    for (const QJsonValue& element : array) {
        if (!first)
            out.put(',');
        first = false;
        writeValue(out, element);
    }
    out.put(']');
}

void writeValue(Out& out, const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        out.put("null", 4);
        break;
    case QJsonValue::Bool:
        value.toBool() ? out.put("true", 4) : out.put("false", 5);
        break;
    case QJsonValue::Double: {
        const QVariant v = value.toVariant();
        // When the variant reports a 64-bit integer, it is written as plain digits; any other
        // number takes the shortest form that reads back as the same double.
        if (v.typeId() == QMetaType::LongLong) {
            out.put(QByteArray::number(v.toLongLong()));
        } else {
            const double d = value.toDouble();
            if (qIsFinite(d))
                out.put(QByteArray::number(d, 'g', QLocale::FloatingPointShortest));
            else
                out.put("null", 4); // JSON has no infinity nor NaN
        }
        break;
    }
    case QJsonValue::String:
        writeString(out, value.toString());
        break;
    case QJsonValue::Array:
        writeArray(out, value.toArray());
        break;
    case QJsonValue::Object:
        writeObject(out, value.toObject());
        break;
    }
}

} // namespace

// Buffer only gives Out a name that the header can declare ahead.
class Writer::Buffer : public Out {
public:
    using Out::Out;
};

Writer::Writer(QByteArray& out)
    : m_buffer(new Buffer(out)) {}

Writer::~Writer() {
    delete m_buffer;
}

// A value right after a key takes no comma. Otherwise the first item at a depth clears that
// depth's bit and every later one puts a comma first: beginArray, value(1), value(2) writes [1,2.
void Writer::separate() {
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    const quint64 bit = quint64(1) << m_depth;
    if (m_firstAtDepth & bit)
        m_firstAtDepth &= ~bit;
    else
        m_buffer->put(',');
}

Writer& Writer::beginObject() {
    separate();
    m_buffer->put('{');
    ++m_depth;
    // The new depth's bit marks its first member; the end calls leave bits alone because the next
    // begin at a depth sets its bit again.
    m_firstAtDepth |= quint64(1) << m_depth;
    return *this;
}

Writer& Writer::endObject() {
    --m_depth;
    m_buffer->put('}');
    return *this;
}

Writer& Writer::beginArray() {
    separate();
    m_buffer->put('[');
    ++m_depth;
    m_firstAtDepth |= quint64(1) << m_depth;
    return *this;
}

Writer& Writer::endArray() {
    --m_depth;
    m_buffer->put(']');
    return *this;
}

// The name is copied without any escaping; m_afterKey makes the next value skip its separator.
Writer& Writer::key(QLatin1StringView name) {
    separate();
    m_buffer->put('"');
    m_buffer->put(name.data(), name.size());
    m_buffer->put("\":", 2);
    m_afterKey = true;
    return *this;
}

Writer& Writer::value(QStringView text) {
    separate();
    writeString(*m_buffer, text);
    return *this;
}

Writer& Writer::value(qint64 number) {
    separate();
    char digits[24];
    // Twenty-four bytes hold any qint64: at most 19 digits and a sign.
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    m_buffer->put(digits, end - digits);
    return *this;
}

Writer& Writer::value(const QJsonValue& value) {
    separate();
    writeValue(*m_buffer, value);
    return *this;
}

Writer& Writer::null() {
    separate();
    m_buffer->put("null", 4);
    return *this;
}

Writer& Writer::utf8(QByteArrayView text) {
    separate();
    // Bytes not accepted as they stand go through fromUtf8 and writeString instead.
    if (!writeUtf8String(*m_buffer, text))
        writeString(*m_buffer, QString::fromUtf8(text));
    return *this;
}

Writer& Writer::plain(QLatin1StringView text) {
    separate();
    // The text is copied between quotes without any escaping.
    char* const start = m_buffer->room(text.size() + 2);
    start[0] = '"';
    memcpy(start + 1, text.data(), size_t(text.size()));
    start[text.size() + 1] = '"';
    m_buffer->commit(text.size() + 2);
    return *this;
}

Writer& Writer::raw(QByteArrayView json) {
    separate();
    // An empty view writes no bytes, though separate may already have written a comma.
    if (!json.isEmpty())
        m_buffer->put(json.data(), json.size());
    return *this;
}

qsizetype Writer::written() const {
    return m_buffer->length();
}

void write(QByteArray& target, const QJsonValue& value) {
    // Out's destructor, at the end of this function, sets the target's size to the length written.
    Out out(target);
    writeValue(out, value);
}

QByteArray envelopeTail(const QString& status, const QString& message) {
    QByteArray bytes;
    {
        // The scope ends Out before bytes is returned, so the array is already trimmed.
        Out out(bytes);
        out.put(",\"message\":", 11);
        writeString(out, message);
        out.put(",\"status\":", 10);
        writeString(out, status);
        out.put('}');
    }
    return bytes;
}

QByteArray envelope(const QString& status, const QString& message, const QByteArray& dataJson) {
    const QByteArray tail = envelopeTail(status, message);
    QByteArray bytes;
    // 8 is the length of {"data":, so the reserve covers the whole envelope.
    bytes.reserve(8 + dataJson.size() + tail.size());
    bytes += "{\"data\":";
    bytes += dataJson;
    bytes += tail;
    return bytes;
}

QByteArray envelope(const QString& status, const QString& message, const QJsonValue& data) {
    QByteArray bytes;
    {
        // The scope lets Out trim bytes before the tail is appended; otherwise += would land after
        // the unused room.
        Out out(bytes);
        out.put("{\"data\":", 8);
        writeValue(out, data);
    }
    bytes += envelopeTail(status, message);
    return bytes;
}

} // namespace json
