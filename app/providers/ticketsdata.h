// Holds the current list of tickets that every ticket list shows.
#pragma once

#include <QJsonArray>
#include <QObject>

class TicketsData : public QObject {
    Q_OBJECT
    /// Ticket records in the order the server chose.
    Q_PROPERTY(QJsonArray tickets READ tickets NOTIFY ticketsChanged)

public:
    explicit TicketsData(QObject* parent);

    QJsonArray tickets() const { return m_tickets; }
    Q_INVOKABLE void updateTicketsData(const QJsonArray& tickets);

Q_SIGNALS:
    void ticketsChanged();

private:
    QJsonArray m_tickets;
};
