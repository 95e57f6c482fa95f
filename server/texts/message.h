#pragma once
// A message of the server as the domain hands it over: the id of its text in the catalogue and
// the values of its placeholders (%1, %2 ...). The text is chosen where the answer is written,
// in the language of the request.

#include "texts/textid.h"

#include <QString>
#include <QStringList>

namespace texts {

struct Message {
    Message() = default;
    Message(TextId id)
        : id(id) {} // NOLINT: an id alone is a whole message
    Message(TextId id, QStringList args)
        : id(id)
        , args(std::move(args)) {}
    /// A text not in the catalogue yet, written as it is in every language.
    Message(const QString& text)
        : literal(text) {} // NOLINT

    TextId id = TextId::None;
    QStringList args;
    QString literal;

    bool isEmpty() const { return id == TextId::None && literal.isEmpty(); }
    friend bool operator==(const Message&, const Message&) = default;
};

} // namespace texts

using texts::Message;
using texts::TextId;
