/*
 * Holds the Bookings page's form choice and a date label fixed when the state is built. It
 * triggers a ticket refresh through the shared request; until ready(), a refresh sends nothing and
 * never sets loading.
 */
#include "ticketsstate.h"

#include "connection/notifyingproperty.h"
#include "format/format.h"
#include "ticketsrequest.h"

#include <QDate>

TicketsState::TicketsState(QObject* parent)
    : ScreenState(parent)
    , m_dateText(QLatin1Char(' ') + format::dayMonthYear(QDate::currentDate())) {}

void TicketsState::setForm(const QString& form) {
    assignProperty(this, m_form, form, &TicketsState::formChanged);
}

void TicketsState::getTickets() {
    if (!ready())
        return;
    setLoading(true);
    tickets::requestTickets(app(), this, loadingStatus());
}
