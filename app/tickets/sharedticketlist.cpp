/*
 * Mirrors the app's TicketsData holder into a capped list model and re-points it whenever the app
 * changes; the model's limit signal is relayed as this object's own.
 */
#include "sharedticketlist.h"

SharedTicketList::SharedTicketList(QObject* parent)
    : ScreenState(parent) {
    connect(&m_model, &TicketListModel::limitChanged, this, &SharedTicketList::limitChanged);
    connect(this, &ScreenState::appChanged, this, &SharedTicketList::follow);
}

void SharedTicketList::follow() {
    // The previous holder is unlinked first so it can no longer overwrite the list; with no app or
    // no holder, the list empties.
    disconnect(m_connection);
    TicketsData* holder = app() ? app()->ticketsData() : nullptr;
    if (!holder) {
        m_model.setTickets({});
        return;
    }
    m_connection = connect(holder, &TicketsData::ticketsChanged, this,
                           [this, holder] { m_model.setTickets(holder->tickets()); });
    m_model.setTickets(holder->tickets());
}
