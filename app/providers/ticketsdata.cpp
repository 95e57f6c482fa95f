/*
 * Keeps the shared ticket list and emits ticketsChanged only when the new array differs.
 */
#include "ticketsdata.h"

TicketsData::TicketsData(QObject* parent)
    : QObject(parent) {}

void TicketsData::updateTicketsData(const QJsonArray& tickets) {
    if (tickets == m_tickets)
        return;
    m_tickets = tickets;
    Q_EMIT ticketsChanged();
}
