/*
 * Splits UTF-8 bytes into CSV records in a single pass over the characters, tracking whether the
 * current position is inside a quoted field. Two lambdas, one closing a field and one closing a
 * record, share the field buffer and the record being built. Blank lines are dropped when their
 * record closes. Each LF, including one inside a quoted field, advances the line count, so each
 * record knows the line it starts on.
 */
#include "cli/csvrows.h"

namespace csv {

QList<Record> parse(const QByteArray& bytes, QString* error) {
    QString text = QString::fromUtf8(bytes);
    // Drops a leading byte order mark so that it does not become part of the first header name.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QList<Record> records;
    Record current;
    QString field;
    bool quoted = false;   // inside a quoted field
    bool hasField = false; // the record has begun
    int line = 1;
    int quoteLine = 0;
    auto endField = [&] {
        current.fields << field;
        field.clear();
    };
    auto endRecord = [&] {
        endField();
        // A line holding only spaces yields one blank field and is dropped. A line holding just
        // "," yields two fields and is kept.
        const bool blank = current.fields.size() == 1 && current.fields.first().trimmed().isEmpty();
        if (!blank)
            records << current;
        current = Record{};
        hasField = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!hasField) {
            current.line = line;
            hasField = true;
        }
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text.at(i + 1) == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == u'\n')
                    ++line;
                field += c;
            }
            continue;
        }
        // A quote opens a quoted field only when nothing but spaces comes before it in the field,
        // and those spaces are discarded. So `  "a,b"` gives a,b, while in `ab"c` the quote stays
        // a plain character. Characters after a closing quote are appended: `"a"b` gives ab.
        if (c == u'"' && field.trimmed().isEmpty()) {
            field.clear();
            quoted = true;
            quoteLine = line;
        } else if (c == u',') {
            endField();
        } else if (c == u'\n') {
            endRecord();
            ++line;
        } else if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            continue;
        } else {
            field += c;
        }
    }
    if (quoted) {
        *error = QStringLiteral("line %1: a quoted field is not closed.").arg(quoteLine);
        return {};
    }
    // Closes the final record when the text does not end in a line break.
    if (hasField)
        endRecord();
    return records;
}

} // namespace csv
