#pragma once
// The rows of a CSV file as a spreadsheet writes it: fields separated by commas, a field in
// double quotes may hold commas, line breaks and doubled quotes; UTF-8, with or without a byte
// order mark; lines ending in LF or CRLF.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace csv {

struct Record {
    int line = 0; ///< the line the record starts on, counting from 1
    QStringList fields;
};

/// The records of `text`; lines that are empty are skipped. A quote left open is an error
/// (`*error` says where) and gives no records.
QList<Record> parse(const QByteArray& text, QString* error);

} // namespace csv
