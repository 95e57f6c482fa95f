#include "ticketlistmodel.h"

#include <QJsonObject>
#include <utility>

int TicketListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant TicketListModel::data(const QModelIndex& index, int role) const {
    if (role != TicketRole ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return m_tickets.at(index.row()).toObject().toVariantMap();
}

QHash<int, QByteArray> TicketListModel::roleNames() const {
    return {{TicketRole, QByteArrayLiteral("ticket")}};
}

void TicketListModel::setTickets(const QJsonArray& tickets) {
    if (tickets == m_tickets)
        return;
    if (tickets.size() != m_tickets.size()) {
        beginResetModel();
        m_tickets = tickets;
        endResetModel();
        Q_EMIT ticketsChanged();
        Q_EMIT countChanged();
        return;
    }
    const QJsonArray old = std::exchange(m_tickets, tickets);
    for (qsizetype row = 0; row < m_tickets.size(); ++row) {
        if (m_tickets.at(row) != old.at(row))
            Q_EMIT dataChanged(index(int(row)), index(int(row)), {TicketRole});
    }
    Q_EMIT ticketsChanged();
}
