/*
 * Drives the reschedule sheet: start, quickSingleNight and pickRange each build a stay through
 * applyStay and then fetch its rooms, and rangeDismissed fetches them again for the unchanged
 * stay. The stay's wire dates and nights text feed both the rooms request and the reschedule
 * request, so each rooms request asks for the stay as it stands then. Open rooms requests are
 * counted in m_roomsOut, which together with m_sending drives the screen's loader. reschedule
 * sends the booking with the selected room; a list answer reports conflicts to the sheet, and a
 * record answer is applied to the shared tickets.
 */
#include "reschedulebookingstate.h"

#include "connection/notifyingproperty.h"
#include "format/format.h"
#include "stay/staychoice.h"
#include "ticketchange.h"

#include <QPointer>
#include <cmath>

using namespace Qt::StringLiterals;

void RescheduleBookingState::setTicket(const QJsonObject& ticket) {
    if (!assignProperty(this, m_ticket, ticket, &RescheduleBookingState::ticketChanged))
        return;
    // costText is notified by stayChanged yet reads the rate's price from the ticket, so a new
    // ticket must raise stayChanged as well.
    Q_EMIT stayChanged();
}

QJsonObject RescheduleBookingState::rate() const {
    return m_ticket.value("rate"_L1).toObject();
}

QString RescheduleBookingState::priceText() const {
    return u"TZS "_s + format::fc(m_price);
}

QString RescheduleBookingState::nightsLabel() const {
    // "1 Night" only for exactly one; the count as it came otherwise ("2 Nights").
    const std::optional<double> nights = stay::parseDecimal(m_nights);
    // The bounds keep the int conversion in range, and a count that is not whole or cannot be read
    // picks the plural form through 2. So "1" gives the count 1, while "2.5" gives the count 2 and
    // the label still shows "2.5".
    const bool whole = nights && *nights >= 0 && *nights < 1e9 && *nights == std::floor(*nights);
    const int count = whole ? int(*nights) : 2;
    QString label = tr("%1 Nights", "the count of nights", count);
    // A translated form without %1 is used as it is.
    return label.contains("%1"_L1) ? label.arg(m_nights) : label;
}

QString RescheduleBookingState::rateText() const {
    return u"TZS "_s + format::valueText(rate().value("price"_L1));
}

QString RescheduleBookingState::costText() const {
    // An unreadable price or nights counts as 0, so the cost then reads as zero; 45000 for 3
    // nights gives 135000 in decimalText's form.
    const double price = stay::parseDecimal(rate().value("price"_L1).toVariant()).value_or(0.0);
    const double nights = stay::parseDecimal(m_nights).value_or(0.0);
    return u"TZS "_s + stay::decimalText(price * nights);
}

QString RescheduleBookingState::rateName() const {
    return format::valueText(rate().value("name"_L1));
}

void RescheduleBookingState::applyStay(const stay::Stay& chosen) {
    m_checkIn = chosen.checkIn;
    m_checkOut = chosen.checkOut;
    m_checkInWire = chosen.checkInWire;
    m_checkOutWire = chosen.checkOutWire;
    m_checkInDateText = chosen.checkInDateText;
    m_checkInNote = chosen.checkInTimeText;
    m_checkOutDateText = chosen.checkOutDateText;
    m_checkOutTimeText = chosen.checkOutTimeText;
    m_nights = chosen.nightsText;
    m_price = chosen.priceText;
    // A single signal after every field is set, so the bound texts read the new stay once, with
    // all of its fields in place.
    Q_EMIT stayChanged();
}

void RescheduleBookingState::setSending(bool sending) {
    if (assignProperty(this, m_sending, sending, &RescheduleBookingState::sendingChanged))
        setLoading(m_sending || m_roomsOut > 0);
}

void RescheduleBookingState::start() {
    const QDateTime now = m_clock();
    m_rangeFirst = now.date();
    m_rangeLast = now.addSecs(24 * 60 * 60).date();
    Q_EMIT rangeChanged();
    quickSingleNight();
}

void RescheduleBookingState::quickSingleNight() {
    applyStay(
        stay::quickSingleNight(m_clock(), format::valueText(m_ticket.value("checkoutTime"_L1)),
                               format::valueText(rate().value("price"_L1)), stay::AmStyle::Joined));
    getRooms();
}

void RescheduleBookingState::pickRange(const QDateTime& first, const QDateTime& last) {
    pickRange(first.toLocalTime().date(), last.toLocalTime().date());
}

void RescheduleBookingState::pickRange(const QDate& first, const QDate& last) {
    // Invalid days leave both the range and the stay untouched, yet the rooms are still fetched
    // for the current stay.
    if (first.isValid() && last.isValid()) {
        m_rangeFirst = first;
        m_rangeLast = last;
        Q_EMIT rangeChanged();
        applyStay(stay::dateRange(first, last, format::valueText(m_ticket.value("checkoutTime"_L1)),
                                  format::valueText(rate().value("price"_L1)),
                                  stay::AmStyle::Joined));
    }
    getRooms();
}

void RescheduleBookingState::rangeDismissed() {
    getRooms();
}

void RescheduleBookingState::getRooms() {
    // Checked before the counter rises, so a request that is never sent is never counted and
    // cannot hold the loader on.
    if (!ready())
        return;
    // The flag stays up while any rooms request is out; each answer is applied as it arrives,
    // so the last one to arrive decides the list.
    if (++m_roomsOut == 1) {
        Q_EMIT roomsLoadingChanged();
        setLoading(true);
    }
    const FormBody body{
        {u"stayStartDate"_s, m_checkInWire},
        {u"stayEndDate"_s, m_checkOutWire},
        {u"rate_id"_s, format::valueText(rate().value("id"_L1))},
    };
    app()->network()->postNetworkData(
        u"rooms/get/rate/start/end"_s, body, this,
        [this] {
            if (--m_roomsOut == 0) {
                Q_EMIT roomsLoadingChanged();
                // When the last rooms request ends, the loader falls back to the reschedule
                // request's own flag.
                setLoading(m_sending);
            }
        },
        [this](const NetworkResult& result) {
            if (!result.isData() || !result.data.isArray())
                return;
            m_rooms = result.list();
            Q_EMIT roomsChanged();
            // Each answer that brings rooms selects its first one, replacing a room chosen by
            // hand, but m_assignment is left as it was; an empty list keeps the previous
            // selection.
            if (!m_rooms.isEmpty() && m_rooms.first().toObject() != m_selectedRoom) {
                m_selectedRoom = m_rooms.first().toObject();
                Q_EMIT selectedRoomChanged();
            }
        });
}

void RescheduleBookingState::chooseRoom(const QJsonObject& room) {
    // The room is taken as given, whether or not it is in the current list.
    m_selectedRoom = room;
    m_assignment = u"Manual Assigned Room"_s;
    Q_EMIT selectedRoomChanged();
}

void RescheduleBookingState::reschedule() {
    // canContinue requires a selected room, and m_sending blocks a second send while one is out.
    if (!ready() || m_sending || !canContinue())
        return;
    setSending(true);
    AppContext* services = app();
    const FormBody body{
        {u"booking_id"_s, format::valueText(m_ticket.value("id"_L1))},
        {u"room_id"_s, format::valueText(m_selectedRoom.value("id"_L1))},
        {u"customer_id"_s, format::valueText(m_ticket.value("customer_id"_L1))},
        {u"stayStartDate"_s, m_checkInWire},
        {u"stayEndDate"_s, m_checkOutWire},
        {u"stayDuration"_s, m_nights},
        {u"assignment"_s, m_assignment},
        {u"employee_id"_s, ticketchange::employeeId(*services)},
    };
    // A rescheduled booking is applied even when the sheet was closed meanwhile; a conflict
    // only means something to the sheet that asked.
    QPointer<RescheduleBookingState> self(this);
    QPointer<AppContext> context(services);
    services->network()->postNetworkData(
        u"booking/reschedule"_s, body, services,
        [self] {
            if (self)
                self->setSending(false);
        },
        [self, context](const NetworkResult& result) {
            if (!context || !result.isData())
                return;
            // A list answer means conflicts: the sheet stays open, and sending is cleared by the
            // finish callback.
            if (result.data.isArray()) {
                context->notices()->warning(
                    tr("The room and date specified already has a pre existing booking. Please "
                       "change room or specify new booking dates."));
                QJsonArray bookings = result.list();
                // The last element sums the conflict up; only the bookings are shown.
                if (!bookings.isEmpty())
                    bookings.removeLast();
                if (self)
                    Q_EMIT self->conflictsFound(bookings.toVariantList());
                return;
            }
            if (!result.hasRecord())
                return;
            ticketchange::applyChangedTicket(*context, result.object());
            // The shared ticket is updated first, then the notice is shown, and only then is the
            // sheet asked to close.
            context->notices()->warning(tr("The booking has been rescheduled successfully"));
            if (self)
                Q_EMIT self->closeRequested();
        });
}
