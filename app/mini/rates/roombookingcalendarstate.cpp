#include "roombookingcalendarstate.h"

#include "format/format.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

QJsonObject placeholderCell() {
    return {
        {u"type"_s, u"past"_s}, {u"date"_s, u""_s}, {u"dayOfWeek"_s, u""_s},      {u"day"_s, u""_s},
        {u"month"_s, u""_s},    {u"year"_s, u""_s}, {u"bookings"_s, QJsonArray()}};
}

/// The cell's day as a date; invalid for a placeholder or a cell without numbers.
QDate cellDate(const QJsonObject& cell) {
    const auto number = [&cell](const QString& key) {
        return format::toNumber(cell.value(key).toVariant()).value_or(0.0);
    };
    return QDate(int(number(u"year"_s)), int(number(u"month"_s)), int(number(u"day"_s)));
}

} // namespace

RoomBookingCalendarState::RoomBookingCalendarState(QObject* parent)
    : ScreenState(parent) {
    m_reference = now();
}

QString RoomBookingCalendarState::barColor(const QString& status) {
    if (status == u"checked-in"_s)
        return u"primary"_s;
    if (status == u"canceled"_s)
        return u"markRed"_s;
    if (status == u"held"_s)
        return u"markOrange"_s;
    if (status == u"pending"_s)
        return u"markGreen"_s;
    return u"markGrey"_s; // "checked-out" and anything unknown
}

int RoomBookingCalendarState::leadingPlaceholders(const QString& dayOfWeek) {
    static const QStringList names{u"Sunday"_s,   u"Monday"_s, u"Tuesday"_s, u"Wednesday"_s,
                                   u"Thursday"_s, u"Friday"_s, u"Saturday"_s};
    return std::max(0, int(names.indexOf(dayOfWeek)));
}

void RoomBookingCalendarState::setClock(Clock clock) {
    m_clock = std::move(clock);
    m_reference = now();
    Q_EMIT monthChanged();
}

QDateTime RoomBookingCalendarState::now() const {
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

void RoomBookingCalendarState::setRoom(const QVariantMap& room) {
    if (!m_room.isEmpty() || room.isEmpty())
        return;
    m_room = QJsonObject::fromVariantMap(room);
    Q_EMIT roomChanged();
}

QStringList RoomBookingCalendarState::weekdays() const {
    return {tr("Sun"), tr("Mon"), tr("Tue"), tr("Wed"), tr("Thu"), tr("Fri"), tr("Sat")};
}

QVariantList RoomBookingCalendarState::cellList() const {
    const QDate today = now().date();
    QVariantList list;
    for (const QJsonValue& value : m_cells) {
        const QJsonObject cell = value.toObject();
        const QJsonArray bookings = cell.value(u"bookings"_s).toArray();
        QStringList bars;
        for (const QJsonValue& booking : bookings)
            bars.append(barColor(booking.toObject().value(u"status"_s).toString()));
        list.append(QVariantMap{
            {u"dayText"_s, format::valueText(cell.value(u"day"_s))},
            {u"framed"_s, cell.value(u"type"_s).toString() != u"past"_s},
            // Today's own cell only: the same day number in another month is not today.
            {u"today"_s, cellDate(cell) == today},
            {u"bars"_s, bars},
            {u"bookings"_s, bookings.toVariantList()},
        });
    }
    return list;
}

bool RoomBookingCalendarState::showThisMonth() const {
    const QDate today = now().date();
    return m_reference.date().year() != today.year() || m_reference.date().month() != today.month();
}

void RoomBookingCalendarState::calendarDates() {
    if (!ready())
        return;
    setLoading(true);
    const QString title = QLocale(QLocale::English, QLocale::UnitedStates)
                              .toString(m_reference.date(), u"MMMM yyyy"_s);
    if (title != m_monthTitle) {
        m_monthTitle = title;
        Q_EMIT monthChanged();
    }
    // A reload of the same month keeps the marked position; its bookings wait for the next tap.
    if (!m_selectedBookings.isEmpty()) {
        m_selectedBookings = {};
        Q_EMIT selectionChanged();
    }
    const FormBody body{{u"room_id"_s, format::valueText(m_room.value(u"id"_s))},
                        {u"date"_s, format::serverDateTime(m_reference)}};
    app()->network()->postNetworkData(u"room/calendar"_s, body, this, loadingStatus(),
                                      [this](const NetworkResult& result) { keepCells(result); });
}

void RoomBookingCalendarState::keepCells(const NetworkResult& result) {
    // A refusal or a failure keeps the cells shown.
    if (!result.isData() || !result.data.isArray())
        return;
    QJsonArray cells;
    for (const QJsonValue& cell : result.list())
        if (cell.isObject())
            cells.append(cell);
    if (!cells.isEmpty()) {
        const QString first = cells.first().toObject().value(u"dayOfWeek"_s).toString();
        for (int i = leadingPlaceholders(first); i > 0; --i)
            cells.prepend(placeholderCell());
    }
    m_cells = cells;
    Q_EMIT cellsChanged();
}

void RoomBookingCalendarState::moveTo(const QDateTime& reference) {
    m_reference = reference;
    Q_EMIT monthChanged();
    // The marked day belongs to the month left behind: no cell of the new month stays marked,
    // and the desktop's bookings column is told to empty, so the two never disagree.
    if (m_selectedIndex >= 0 || !m_selectedBookings.isEmpty()) {
        m_selectedIndex = -1;
        m_selectedBookings = {};
        Q_EMIT selectionChanged();
        Q_EMIT bookingsReturned({});
    }
    calendarDates();
}

void RoomBookingCalendarState::thisMonth() {
    moveTo(now());
}

void RoomBookingCalendarState::nextMonth() {
    // addMonths keeps the day where it exists and takes the month's last day otherwise, so
    // "Next" from 31 January shows February rather than running over into March.
    moveTo(m_reference.date().addMonths(1).startOfDay());
}

void RoomBookingCalendarState::previousMonth() {
    moveTo(m_reference.date().addMonths(-1).startOfDay());
}

void RoomBookingCalendarState::selectCell(int index) {
    if (index < 0 || index >= m_cells.size())
        return;
    m_selectedIndex = index;
    m_selectedBookings = m_cells.at(index).toObject().value(u"bookings"_s).toArray();
    Q_EMIT selectionChanged();
    Q_EMIT bookingsReturned(m_selectedBookings.toVariantList());
}
