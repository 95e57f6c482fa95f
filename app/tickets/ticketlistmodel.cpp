/*
 * Exposes a JSON ticket array as a flat list model whose visible rows are capped by a limit. A row
 * becomes a variant map only when data() is asked for the ticket role. A change that alters the
 * visible row count resets the model; one that keeps it signals only the rows whose record
 * differs.
 */
#include "ticketlistmodel.h"

#include <QJsonObject>
#include <algorithm>
#include <utility>

int TicketListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant TicketListModel::data(const QModelIndex& index, int role) const {
    // Any other role, a child index or a row outside count() yields an empty variant.
    if (role != TicketRole ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return m_tickets.at(index.row()).toObject().toVariantMap();
}

QHash<int, QByteArray> TicketListModel::roleNames() const {
    return {{TicketRole, QByteArrayLiteral("ticket")}};
}

int TicketListModel::shown(const QJsonArray& tickets, int limit) {
    const int all = int(tickets.size());
    // With 5 tickets, limit 3 shows 3 rows, -1 shows all 5 and 0 shows none.
    return limit < 0 ? all : std::min(all, limit);
}

int TicketListModel::count() const {
    return shown(m_tickets, m_limit);
}

void TicketListModel::setLimit(int limit) {
    // Every negative limit is stored as -1, so going from -5 to -1 emits nothing.
    if (limit < 0)
        limit = -1;
    if (limit == m_limit)
        return;
    // Only a change in visible rows resets the view: with 2 tickets, moving the limit from 3 to 5
    // emits just limitChanged.
    const bool rowsChange = shown(m_tickets, limit) != count();
    if (rowsChange)
        beginResetModel();
    m_limit = limit;
    if (rowsChange) {
        endResetModel();
        Q_EMIT countChanged();
    }
    Q_EMIT limitChanged();
}

void TicketListModel::setTickets(const QJsonArray& tickets) {
    if (tickets == m_tickets)
        return;
    if (shown(tickets, m_limit) != count()) {
        beginResetModel();
        m_tickets = tickets;
        endResetModel();
        Q_EMIT ticketsChanged();
        Q_EMIT countChanged();
        return;
    }
    // Both arrays hold at least count() entries here, since the shown count is unchanged, so the
    // row-by-row comparison stays in range.
    const QJsonArray old = std::exchange(m_tickets, tickets);
    for (int row = 0; row < count(); ++row) {
        if (m_tickets.at(row) != old.at(row))
            Q_EMIT dataChanged(index(row), index(row), {TicketRole});
    }
    Q_EMIT ticketsChanged();
}
