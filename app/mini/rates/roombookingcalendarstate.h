// The room calendar's state: the month of the reference date as day cells from "room/calendar",
// with placeholder cells in front so that the first day falls under its weekday; the marked day
// and its bookings; the moves to the month before, after, and back to this month.
#pragma once

#include "context/screenstate.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <functional>

class RoomBookingCalendarState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    /// The room record; only the first non-empty record written is kept.
    Q_PROPERTY(QVariantMap room READ roomMap WRITE setRoom NOTIFY roomChanged)
    /// "Sun" … "Sat".
    Q_PROPERTY(QStringList weekdays READ weekdays NOTIFY weekdaysChanged)
    /// One map per cell, placeholders first: "dayText", "framed" (false for past days and
    /// placeholders), "today", "bars" (one colour role per booking, see barColor) and
    /// "bookings".
    Q_PROPERTY(QVariantList cells READ cellList NOTIFY cellsChanged)
    /// Position of the marked cell; -1 for none.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
    /// The ticket records of the marked day.
    Q_PROPERTY(QVariantList selectedBookings READ selectedBookingList NOTIFY selectionChanged)
    /// "March 2026": the reference date's month and year.
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY monthChanged)
    /// Whether the month shown is another than the current one ("This Month" shows).
    Q_PROPERTY(bool showThisMonth READ showThisMonth NOTIFY monthChanged)

public:
    using Clock = std::function<QDateTime()>;

    explicit RoomBookingCalendarState(QObject* parent = nullptr);

    /// The colour role (ThemePalette) of a booking's bar by its "status": "primary" for
    /// "checked-in", "markRed", "markOrange", "markGreen" or "markGrey".
    static QString barColor(const QString& status);
    /// Placeholder cells before a month whose first day is `dayOfWeek`; 0 for an unknown name.
    static int leadingPlaceholders(const QString& dayOfWeek);

    /// Where "now" comes from (tests fix it); the device clock by default.
    void setClock(Clock clock);

    QVariantMap roomMap() const { return m_room.toVariantMap(); }
    void setRoom(const QVariantMap& room);
    QStringList weekdays() const;
    QJsonArray cells() const { return m_cells; }
    QVariantList cellList() const;
    int selectedIndex() const { return m_selectedIndex; }
    QJsonArray selectedBookings() const { return m_selectedBookings; }
    QVariantList selectedBookingList() const { return m_selectedBookings.toVariantList(); }
    QString monthTitle() const { return m_monthTitle; }
    bool showThisMonth() const;
    QDateTime referenceDate() const { return m_reference; }

    /// Loads the month of the reference date.
    Q_INVOKABLE void calendarDates();
    Q_INVOKABLE void thisMonth();
    Q_INVOKABLE void nextMonth();
    Q_INVOKABLE void previousMonth();
    /// A tap on the cell at `index`: it is marked and its bookings are handed on.
    Q_INVOKABLE void selectCell(int index);

    /// The answer, as the request hands it over (public for the tests).
    void keepCells(const NetworkResult& result);

Q_SIGNALS:
    void roomChanged();
    void cellsChanged();
    void selectionChanged();
    void monthChanged();
    void weekdaysChanged();
    /// The marked day's bookings: the desktop page lists them in its bookings column.
    void bookingsReturned(const QVariantList& bookings);

protected:
    void retranslate() override {
        Q_EMIT weekdaysChanged();
        Q_EMIT monthChanged();
    }

private:
    QDateTime now() const;
    void moveTo(const QDateTime& reference);

    QJsonObject m_room;
    Clock m_clock;
    QDateTime m_reference;
    QJsonArray m_cells;
    int m_selectedIndex = -1;
    QJsonArray m_selectedBookings;
    QString m_monthTitle;
};
