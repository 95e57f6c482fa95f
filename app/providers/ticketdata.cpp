#include "ticketdata.h"

#include "connection/appcontext.h"

TicketData* TicketData::create(QQmlEngine* engine, QJSEngine*) {
    return AppContext::sharedFor(AppContext::forEngine(engine)->ticketData());
}

TicketData::TicketData(QObject* parent)
    : QObject(parent) {}

void TicketData::updateTicketData(const QJsonObject& ticket) {
    if (ticket == m_ticket)
        return;
    m_ticket = ticket;
    Q_EMIT ticketChanged();
}
