#pragma once

// The colour of a ticket's status dot. Statuses the app does not know are grey.

#include <QColor>
#include <QJsonObject>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class BookingStatusIndicatorState : public QObject {
    Q_OBJECT
    QML_ELEMENT

    /// The ticket record whose "status" the dot shows.
    Q_PROPERTY(QVariantMap ticket READ ticketMap WRITE setTicketMap NOTIFY ticketChanged)
    /// Fill colour of the dot.
    Q_PROPERTY(QColor color READ color NOTIFY ticketChanged)

public:
    using QObject::QObject;

    QJsonObject ticket() const { return m_ticket; }
    void setTicket(const QJsonObject& ticket);
    QVariantMap ticketMap() const { return m_ticket.toVariantMap(); }
    void setTicketMap(const QVariantMap& ticket) { setTicket(QJsonObject::fromVariantMap(ticket)); }
    QColor color() const;

    /// pending green, held orange, checked-in blue, canceled red, anything else grey.
    static QColor statusColor(const QString& status);

Q_SIGNALS:
    void ticketChanged();

private:
    QJsonObject m_ticket;
};
