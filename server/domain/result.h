#pragma once
// The outcome of a domain operation: its value, or a refusal in words a receptionist
// understands together with the HTTP status that fits it.

#include <QByteArray>
#include <QString>
#include <variant>

struct Refusal {
    int httpStatus = 400;
    QString message;
};

/// A value already written as JSON text: a long list assembled straight from query rows.
struct JsonText {
    QByteArray text;
};

template <typename T>
using Outcome = std::variant<T, Refusal>;

template <typename T>
bool isRefusal(const Outcome<T>& outcome) {
    return std::holds_alternative<Refusal>(outcome);
}
