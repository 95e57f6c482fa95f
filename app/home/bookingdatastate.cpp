/*
 * The booking row of the home page. It keeps the home request's data for the available and booked
 * texts, and copies the first ticket of the shared TicketsData list into m_first for the chip.
 * Setting app subscribes again, this time to the new app's list.
 */
#include "bookingdatastate.h"

#include "connection/notifyingproperty.h"
#include "format/format.h"

using namespace Qt::StringLiterals;

BookingDataState::BookingDataState(QObject* parent)
    : ScreenState(parent) {
    connect(this, &ScreenState::appChanged, this, &BookingDataState::followTickets);
}

void BookingDataState::setHomeData(const QJsonObject& data) {
    assignProperty(this, m_homeData, data, &BookingDataState::homeDataChanged);
}

void BookingDataState::setForm(const QString& form) {
    assignProperty(this, m_form, form, &BookingDataState::formChanged);
}

QString BookingDataState::availableText() const {
    // The "rooms" disambiguation sets this text apart for translators; a missing key gives an
    // empty count.
    return tr("%1 Available", "rooms").arg(format::valueText(m_homeData.value("available"_L1)));
}

QString BookingDataState::bookedText() const {
    return tr("%1 Booked", "rooms").arg(format::valueText(m_homeData.value("booked"_L1)));
}

QString BookingDataState::chipRoom() const {
    return format::valueText(m_first.value("room"_L1).toObject().value("name"_L1));
}

QString BookingDataState::chipCode() const {
    return format::valueText(m_first.value("identity"_L1));
}

void BookingDataState::followTickets() {
    // Drops the subscription to the previous app's list, so only one list at a time updates
    // m_first.
    disconnect(m_ticketsConnection);
    TicketsData* holder = app() ? app()->ticketsData() : nullptr;
    const auto read = [this, holder] {
        const QJsonArray list = holder ? holder->tickets() : QJsonArray();
        const QJsonObject first = list.isEmpty() ? QJsonObject() : list.first().toObject();
        assignProperty(this, m_first, first, &BookingDataState::firstTicketChanged);
    };
    if (holder)
        m_ticketsConnection = connect(holder, &TicketsData::ticketsChanged, this, read);
    // Reads at once, so the chip matches the list already held; without an app m_first becomes
    // empty and hasChip turns false.
    read();
}

void BookingDataState::openFirstTicket() {
    if (!ready() || m_first.isEmpty())
        return;
    // The ticket in focus is set before the view opens, so the view finds it.
    app()->ticketData()->updateTicketData(m_first);
    app()->navigator()->openTicket(m_form);
}
