// Holds the ticket (booking) in focus: the one the ticket view shows and every action updates.
#pragma once

#include <QJsonObject>
#include <QObject>

class TicketData : public QObject {
    Q_OBJECT
    /// The ticket record exactly as the server sent it; empty when none is in focus.
    Q_PROPERTY(QJsonObject ticket READ ticket NOTIFY ticketChanged)

public:
    explicit TicketData(QObject* parent);

    QJsonObject ticket() const { return m_ticket; }
    Q_INVOKABLE void updateTicketData(const QJsonObject& ticket);

Q_SIGNALS:
    void ticketChanged();

private:
    QJsonObject m_ticket;
};
