// The tickets of a list, for the views that show them as cards: one role, "ticket", the record
// as the card reads it. The records stay as the server sent them; a row becomes a map only when
// its card is made, so a list of thousands costs no more than the cards on screen.
#pragma once

#include <QAbstractListModel>
#include <QJsonArray>
#include <QtQml/qqmlregistration.h>

class TicketListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    /// The ticket records, in list order (for example `TicketsData.tickets`).
    Q_PROPERTY(QJsonArray tickets READ tickets WRITE setTickets NOTIFY ticketsChanged)
    /// Number of rows shown: the tickets, or `limit` of them when the list is longer.
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    /// Most rows shown (the first tickets in list order); negative for every ticket.
    Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY limitChanged)

public:
    enum Role { TicketRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = TicketRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const;
    int limit() const { return m_limit; }
    void setLimit(int limit);
    QJsonArray tickets() const { return m_tickets; }
    /// Replaces the list. A list of the same length keeps the view where it is and redraws only
    /// the rows that changed; any other list starts the view afresh.
    void setTickets(const QJsonArray& tickets);

Q_SIGNALS:
    void ticketsChanged();
    void countChanged();
    void limitChanged();

private:
    static int shown(const QJsonArray& tickets, int limit);

    QJsonArray m_tickets;
    int m_limit = -1;
};
