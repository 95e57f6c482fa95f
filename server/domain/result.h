#pragma once
// The outcome of a domain operation: its value, or a refusal in words a receptionist
// understands together with the HTTP status that fits it.

#include "texts/catalogue.h"

#include <QByteArray>
#include <QString>
#include <variant>

struct Refusal {
    Refusal() = default;
    Refusal(int status, const Message& what)
        : httpStatus(status)
        , what(what)
        , message(texts::english(what)) {}

    int httpStatus = 400;
    /// What is refused, written in the language of the request that gets the answer.
    Message what;
    /// The same in English: for the console, the log and the booking page's keys.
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
