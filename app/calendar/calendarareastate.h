// The calendar side panel's state: the chosen day, its label and the bookings of that day.
#pragma once

#include "context/screenstate.h"
#include "tickets/ticketlistmodel.h"

#include <QDate>
#include <QJsonArray>
#include <QVariantList>

class CalendarAreaState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    /// The "date" of the next bookings request: "Today" until a day is tapped.
    Q_PROPERTY(QString dateSent READ dateSent NOTIFY dateChanged)
    /// The day shown in the header bar (" 7/3/2025" for today, "7/3/2025" for a tapped day).
    Q_PROPERTY(QString dateLabel READ dateLabel NOTIFY dateChanged)
    /// The ticket records of the chosen day.
    Q_PROPERTY(QVariantList bookings READ bookingList NOTIFY bookingsChanged)
    /// The same records as a list model, for the panel's list view.
    Q_PROPERTY(TicketListModel* bookingModel READ bookingModel CONSTANT)
    /// "0 Bookings", "1 Booking", "2 Bookings".
    Q_PROPERTY(QString countText READ countText NOTIFY bookingsChanged)

public:
    explicit CalendarAreaState(QObject* parent = nullptr);

    QString dateSent() const { return m_dateSent; }
    QString dateLabel() const { return m_dateLabel; }
    QJsonArray bookings() const { return m_bookings; }
    QVariantList bookingList() const { return m_bookings.toVariantList(); }
    TicketListModel* bookingModel() { return &m_bookingModel; }
    QString countText() const;

    /// First showing: today's label, then the bookings of "Today".
    Q_INVOKABLE void start();
    Q_INVOKABLE void setTimeRightNow();
    Q_INVOKABLE void getBookings();
    /// A tapped day (the local calendar day of `dateTime`).
    Q_INVOKABLE void selectDate(const QDateTime& dateTime);
    void selectDay(const QDate& date);

Q_SIGNALS:
    void dateChanged();
    void bookingsChanged();

protected:
    void retranslate() override { Q_EMIT bookingsChanged(); }

private:
    /// Puts `ticket` in the place of the day's ticket with the same "id", if there is one.
    void takeChangedTicket(const QJsonObject& ticket);

    QMetaObject::Connection m_focusConnection;
    QString m_dateSent = QStringLiteral("Today");
    QString m_dateLabel = QStringLiteral("Today");
    QJsonArray m_bookings;
    TicketListModel m_bookingModel;
};
