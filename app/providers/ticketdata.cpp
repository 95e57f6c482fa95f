/*
 * Keeps the ticket in focus and emits ticketChanged only when a different record arrives.
 */
#include "ticketdata.h"

TicketData::TicketData(QObject* parent)
    : QObject(parent) {}

void TicketData::updateTicketData(const QJsonObject& ticket) {
    if (ticket == m_ticket)
        return;
    m_ticket = ticket;
    Q_EMIT ticketChanged();
}
