// Holds the current list of tickets that every ticket list shows.
#pragma once

#include <QJsonArray>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class TicketsData : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Ticket records in the order the server chose.
    Q_PROPERTY(QJsonArray tickets READ tickets NOTIFY ticketsChanged)

public:
    static TicketsData* create(QQmlEngine* engine, QJSEngine*);
    // No default constructor: Qt 6.4 would prefer it to create() and make a second instance.
    explicit TicketsData(QObject* parent);

    QJsonArray tickets() const { return m_tickets; }
    Q_INVOKABLE void updateTicketsData(const QJsonArray& tickets);

Q_SIGNALS:
    void ticketsChanged();

private:
    QJsonArray m_tickets;
};
