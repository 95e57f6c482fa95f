#include "updatetickets.h"

#include "connection/localstore.h"
#include "format/format.h"
#include "ticketsdata.h"

QJsonArray ticketsWith(const QJsonArray& stored, const QJsonObject& ticket) {
    QJsonArray result = stored;
    const QString id = format::valueText(ticket.value(QStringLiteral("id")));
    for (qsizetype i = 0; i < result.size(); ++i) {
        if (format::valueText(result.at(i).toObject().value(QStringLiteral("id"))) == id) {
            result.replace(i, ticket);
            return result;
        }
    }
    result.prepend(ticket);
    return result;
}

void updateTickets(LocalStore& store, TicketsData& holder, const QJsonObject& ticket) {
    // The holder is the current list. It is empty only before the first fetch after a start,
    // when the stored copy (the list of the last session) is the newest there is.
    QJsonArray current = holder.tickets();
    if (current.isEmpty())
        current = store.getLocalData(QStringLiteral("tickets"))
                      .value(QStringLiteral("tickets"))
                      .toArray();
    const QJsonArray changed = ticketsWith(current, ticket);
    store.setLocalData(QStringLiteral("tickets"),
                       QJsonObject{{QStringLiteral("tickets"), changed}});
    holder.updateTicketsData(changed);
}
