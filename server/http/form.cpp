#include "http/form.h"

#include <QStringDecoder>

namespace {
bool decodePart(QByteArray part, QString* out) {
    part.replace('+', ' ');
    const QByteArray bytes = QByteArray::fromPercentEncoding(part);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    *out = decoder.decode(bytes);
    return !decoder.hasError();
}
} // namespace

bool decodeForm(const QByteArray& encoded, QHash<QString, QString>* fields, QString* error) {
    for (const QByteArray& pair : encoded.split('&')) {
        if (pair.isEmpty())
            continue;
        const qsizetype eq = pair.indexOf('=');
        QString key;
        QString value;
        if (!decodePart(eq < 0 ? pair : pair.left(eq), &key) ||
            !decodePart(eq < 0 ? QByteArray() : pair.mid(eq + 1), &value)) {
            *error = QStringLiteral("The form could not be read: its text is not in UTF-8.");
            return false;
        }
        if (key.contains(QChar(0)) || value.contains(QChar(0))) {
            *error = QStringLiteral("The form could not be read: it holds a null character.");
            return false;
        }
        fields->insert(key, value);
    }
    return true;
}
