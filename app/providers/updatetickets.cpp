#include "updatetickets.h"

#include "connection/localstore.h"
#include "partials/format.h"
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

void updateTickets(const LocalStore& store, TicketsData& holder, const QJsonObject& ticket) {
    const QJsonArray stored =
        store.getLocalData(QStringLiteral("tickets")).value(QStringLiteral("tickets")).toArray();
    holder.updateTicketsData(ticketsWith(stored, ticket));
}
