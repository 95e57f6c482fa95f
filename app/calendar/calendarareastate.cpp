/*
 * Keeps the calendar panel's chosen day and that day's bookings. Choosing a day sets the label and
 * the date to send, then posts "reports/get/bookings" for the employee's facility and that date. A
 * data answer replaces the array and the list model together. Whenever the app context changes,
 * the constructor reconnects to the ticket data, so a ticket changed elsewhere replaces its copy
 * in the day's list in place.
 */
#include "calendar/calendarareastate.h"

#include "format/format.h"
#include "logging/logging.h"
#include "providers/employeedata.h"
#include "providers/ticketdata.h"

CalendarAreaState::CalendarAreaState(QObject* parent)
    : ScreenState(parent) {
    // An action answered elsewhere (check-in, check-out, cancel, ...) puts the changed ticket in
    // focus; the day's list shows it changed as well, without asking the server again.
    connect(this, &ScreenState::appChanged, this, [this] {
        // Drops the previous context's connection so that only the current context feeds changed
        // tickets.
        disconnect(m_focusConnection);
        if (AppContext* services = app())
            m_focusConnection =
                connect(services->ticketData(), &TicketData::ticketChanged, this,
                        [this, services] { takeChangedTicket(services->ticketData()->ticket()); });
    });
}

void CalendarAreaState::takeChangedTicket(const QJsonObject& ticket) {
    // Ids are compared as text, so a numeric 42 and a string "42" match.
    const QString id = ticket.value(QStringLiteral("id")).toVariant().toString();
    if (id.isEmpty())
        return;
    for (qsizetype i = 0; i < m_bookings.size(); ++i) {
        const QJsonObject shown = m_bookings.at(i).toObject();
        if (shown.value(QStringLiteral("id")).toVariant().toString() != id)
            continue;
        // An unchanged ticket ends here, with no model reset and no signal.
        if (shown == ticket)
            return;
        m_bookings.replace(i, ticket);
        // The model is reset after every change to the array so the two stay equal.
        m_bookingModel.setTickets(m_bookings);
        Q_EMIT bookingsChanged();
        return;
    }
}

QString CalendarAreaState::countText() const {
    return tr("%n Bookings", nullptr, int(m_bookings.size()));
}

void CalendarAreaState::start() {
    setTimeRightNow();
    getBookings();
}

void CalendarAreaState::setTimeRightNow() {
    // Only today's label has the leading space, and the date sent stays "Today".
    m_dateLabel = QLatin1Char(' ') + format::dayMonthYear(QDate::currentDate());
    Q_EMIT dateChanged();
}

void CalendarAreaState::getBookings() {
    if (!ready())
        return;
    AppContext* services = app();
    const QJsonObject employee = services->store()->getLocalData(QStringLiteral("employee"));
    setLoading(true);
    const FormBody body{
        {QStringLiteral("facility_id"), EmployeeData::facilityIdText(employee)},
        {QStringLiteral("date"), m_dateSent},
    };
    services->network()->postNetworkData(QStringLiteral("reports/get/bookings"), body, this,
                                         loadingStatus(), [this](const NetworkResult& result) {
                                             // A refusal or a failure keeps the bookings shown.
                                             if (!result.isData() || !result.data.isArray())
                                                 return;
                                             m_bookings = result.list();
                                             m_bookingModel.setTickets(m_bookings);
                                             Q_EMIT bookingsChanged();
                                         });
}

void CalendarAreaState::selectDate(const QDateTime& dateTime) {
    // The local calendar day is used, so a UTC instant just before midnight falls on the day the
    // user sees.
    selectDay(dateTime.toLocalTime().date());
}

void CalendarAreaState::selectDay(const QDate& date) {
    if (!date.isValid())
        return;
    qCInfo(lcApp).noquote() << "DATE" << date.toString(Qt::ISODate);
    m_dateLabel = format::dayMonthYear(date);
    // From now on the request carries this day's UTC midnight in place of "Today".
    m_dateSent = format::utcMidnight(date);
    Q_EMIT dateChanged();
    getBookings();
}
