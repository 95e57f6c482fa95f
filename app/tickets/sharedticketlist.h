// The shared ticket list (TicketsData) as a list model for a view, followed as it changes:
// every ticket, or only the first `limit` of them (the home page's upcoming cards).
#pragma once

#include "context/screenstate.h"
#include "ticketlistmodel.h"

class SharedTicketList : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    /// The tickets of TicketsData, in list order.
    Q_PROPERTY(TicketListModel* model READ model CONSTANT)
    /// Most tickets shown; negative (the default) for every ticket.
    Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY limitChanged)

public:
    explicit SharedTicketList(QObject* parent = nullptr);

    TicketListModel* model() { return &m_model; }
    int limit() const { return m_model.limit(); }
    void setLimit(int limit) { m_model.setLimit(limit); }

Q_SIGNALS:
    void limitChanged();

private:
    void follow();

    TicketListModel m_model;
    QMetaObject::Connection m_connection;
};
