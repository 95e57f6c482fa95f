/*
 * Backs the room change dialog: getRooms fetches the free rooms for the ticket's own dates and
 * rate, keeping the raw list for the move and the drawn entries for the view in the same order, so
 * an index into rooms names the same room in both. changeRoom sends the move for one of those
 * rooms, and its answer is applied to the shared ticket state before the dialog is asked to close.
 * There is one flag for each request, and the two together drive the screen's loader.
 */
#include "reassignroomstate.h"

#include "connection/notifyingproperty.h"
#include "format/format.h"
#include "ticketchange.h"

#include <QPointer>
#include <algorithm>

using namespace Qt::StringLiterals;

void ReassignRoomState::setTicket(const QJsonObject& ticket) {
    assignProperty(this, m_ticket, ticket, &ReassignRoomState::ticketChanged);
}

void ReassignRoomState::setForm(const QString& form) {
    assignProperty(this, m_form, form, &ReassignRoomState::formChanged);
}

QString ReassignRoomState::title() const {
    return tr("Available Rooms: %1").arg(ticketchange::recordedRateName(m_ticket));
}

double ReassignRoomState::widthFor(const QString& form, double windowWidth, double unit) {
    if (form == "mobile"_L1)
        return windowWidth / 1.2;
    // On a desktop form the width is the window's width divided by 3.5, raised to 26 units unless
    // the window is under 30 units wide. With a unit of 16, a 900 wide window gives max(257,
    // min(416, 836)) = 416, and a 400 wide one gives max(114, min(416, 336)) = 336.
    return std::max(windowWidth / 3.5, std::min(26 * unit, windowWidth - 4 * unit));
}

void ReassignRoomState::setRoomsLoading(bool loading) {
    // The loader is the OR of both flags, so the end of one request leaves it on while the other
    // is still out.
    if (assignProperty(this, m_roomsLoading, loading, &ReassignRoomState::roomsLoadingChanged))
        setLoading(m_roomsLoading || m_changing);
}

void ReassignRoomState::setChanging(bool changing) {
    if (assignProperty(this, m_changing, changing, &ReassignRoomState::changingChanged))
        setLoading(m_roomsLoading || m_changing);
}

void ReassignRoomState::getRooms() {
    if (!ready())
        return;
    setRoomsLoading(true);
    const FormBody body{
        {u"stayStartDate"_s, format::valueText(m_ticket.value("stayStartDate"_L1))},
        {u"stayEndDate"_s, format::valueText(m_ticket.value("stayEndDate"_L1))},
        {u"rate_id"_s, format::valueText(m_ticket.value("rate_id"_L1))},
    };
    app()->network()->postNetworkData(
        u"rooms/get/rate/start/end"_s, body, this, [this] { setRoomsLoading(false); },
        [this](const NetworkResult& result) {
            // A failed or non-list answer keeps the rooms shown before.
            if (!result.isData() || !result.data.isArray())
                return;
            m_rooms = result.list();
            m_entries = ticketchange::roomEntries(m_rooms);
            Q_EMIT roomsChanged();
        });
}

void ReassignRoomState::changeRoom(int index) {
    // One move at a time: the dialog shows only the loader while one is out.
    if (!ready() || m_changing || index < 0 || index >= m_rooms.size())
        return;
    setChanging(true);
    AppContext* services = app();
    const FormBody body{
        {u"booking_id"_s, format::valueText(m_ticket.value("id"_L1))},
        {u"room_id"_s, format::valueText(m_rooms.at(index).toObject().value("id"_L1))},
        {u"employee_id"_s, ticketchange::employeeId(*services)},
    };
    // The move is applied even when the dialog was closed meanwhile: the server has made it.
    QPointer<ReassignRoomState> self(this);
    QPointer<AppContext> context(services);
    services->network()->postNetworkData(
        u"booking/change/room"_s, body, services,
        [self] {
            if (self)
                self->setChanging(false);
        },
        [self, context](const NetworkResult& result) {
            if (!context || !result.hasRecord())
                return;
            ticketchange::applyChangedTicket(*context, result.object());
            if (self)
                Q_EMIT self->closeRequested();
            context->notices()->success(tr("Room was successfully changed"));
        });
}
