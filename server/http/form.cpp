/*
 * Turns an urlencoded body or query string into a map of fields. decodeForm splits it on "&", cuts
 * each piece at its first "=" and runs both halves through decodePart, which undoes "+" and
 * percent escapes and then checks the bytes as UTF-8 with no null character. The first failing
 * part stops the decode with its message, and fields inserted before it stay in the map. The
 * QString overload renders that message in English.
 */
#include "http/form.h"

#include "texts/catalogue.h"

#include <QStringDecoder>

namespace {
int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

/// Undoes "+" and percent escapes; every "%" must start an escape of two hexadecimal digits.
bool decodePart(const QByteArray& part, QString* out, Message* error) {
    QByteArray bytes;
    bytes.reserve(part.size());
    for (qsizetype i = 0; i < part.size(); ++i) {
        const char c = part[i];
        if (c == '+') {
            bytes += ' ';
        } else if (c != '%') {
            bytes += c;
        } else {
            // A "%" with fewer than two characters after it gets -1 here, so it is refused without
            // reading past the end; "%4A" gives high 4 and low 10, the byte 4*16+10 = 74.
            const int high = i + 1 < part.size() ? hexValue(part[i + 1]) : -1;
            const int low = i + 2 < part.size() ? hexValue(part[i + 2]) : -1;
            if (high < 0 || low < 0) {
                *error = Message(TextId::FormBadPercent,
                                 {QString::fromLatin1(part.mid(i, 3)).toHtmlEscaped()});
                return false;
            }
            bytes += char(high * 16 + low);
            i += 2;
        }
    }
    // UTF-8 is checked once on all the decoded bytes, so a character written as several escapes is
    // joined before it is judged.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    *out = decoder.decode(bytes);
    if (decoder.hasError()) {
        *error = TextId::FormNotUtf8;
        return false;
    }
    if (out->contains(QChar(0))) {
        *error = TextId::FormNullCharacter;
        return false;
    }
    return true;
}
} // namespace

bool decodeForm(const QByteArray& encoded, QHash<QString, QString>* fields, Message* error) {
    for (const QByteArray& pair : encoded.split('&')) {
        if (pair.isEmpty())
            continue;
        const qsizetype eq = pair.indexOf('=');
        QString key;
        QString value;
        // A pair with no "=" is a key with an empty value, and "a=b=c" gives key "a" and value
        // "b=c".
        if (!decodePart(eq < 0 ? pair : pair.left(eq), &key, error) ||
            !decodePart(eq < 0 ? QByteArray() : pair.mid(eq + 1), &value, error))
            return false;
        fields->insert(key, value);
    }
    return true;
}

bool decodeForm(const QByteArray& encoded, QHash<QString, QString>* fields, QString* error) {
    Message message;
    const bool read = decodeForm(encoded, fields, &message);
    if (!read)
        *error = texts::render(texts::Language::English, message);
    return read;
}
