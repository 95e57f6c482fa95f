#pragma once
// Decoding of application/x-www-form-urlencoded bodies and query strings: "+" is a blank,
// percent escapes are bytes of UTF-8 text.

#include "texts/message.h"

#include <QByteArray>
#include <QHash>
#include <QString>

/// False (with a message for the user) when a "%" does not start an escape of two hexadecimal
/// digits, or the text is not UTF-8, or it holds a null character. A key given twice keeps its
/// last value.
bool decodeForm(const QByteArray& encoded, QHash<QString, QString>* fields, Message* error);
/// The same with the message in English.
bool decodeForm(const QByteArray& encoded, QHash<QString, QString>* fields, QString* error);
