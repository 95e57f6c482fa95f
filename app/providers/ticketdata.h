// Holds the ticket (booking) in focus: the one the ticket view shows and every action updates.
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class TicketData : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The ticket record exactly as the server sent it; empty when none is in focus.
    Q_PROPERTY(QJsonObject ticket READ ticket NOTIFY ticketChanged)

public:
    static TicketData* create(QQmlEngine* engine, QJSEngine*);
    // No default constructor: Qt 6.4 would prefer it to create() and make a second instance.
    explicit TicketData(QObject* parent);

    QJsonObject ticket() const { return m_ticket; }
    Q_INVOKABLE void updateTicketData(const QJsonObject& ticket);

Q_SIGNALS:
    void ticketChanged();

private:
    QJsonObject m_ticket;
};
