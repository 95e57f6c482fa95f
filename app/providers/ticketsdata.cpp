#include "ticketsdata.h"

#include "connection/appcontext.h"

TicketsData* TicketsData::create(QQmlEngine* engine, QJSEngine*) {
    return AppContext::sharedFor(AppContext::forEngine(engine)->ticketsData());
}

TicketsData::TicketsData(QObject* parent)
    : QObject(parent) {}

void TicketsData::updateTicketsData(const QJsonArray& tickets) {
    if (tickets == m_tickets)
        return;
    m_tickets = tickets;
    Q_EMIT ticketsChanged();
}
