// The reschedule sheet's state: a new stay for a booking that has not started (the quick single
// night or a range of days), the free rooms of its rate for that stay, the room it moves to and
// the request. The server answers with the changed ticket or with the bookings in the way; these
// are shown over the still open sheet so that the room or the dates can be changed.
#pragma once

#include "context/screenstate.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QVariantList>
#include <functional>

namespace stay {
struct Stay;
}

class RescheduleBookingState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    /// The booking to move: the ticket in focus when the sheet opened.
    Q_PROPERTY(QVariantMap ticket READ ticketMap WRITE setTicketMap NOTIFY ticketChanged)
    /// The booking's rate (its "rate" record), whose rooms are offered.
    Q_PROPERTY(QVariantMap rate READ rateMap NOTIFY ticketChanged)
    /// The free rooms for the chosen stay, as received.
    Q_PROPERTY(QVariantList rooms READ roomList NOTIFY roomsChanged)
    /// The room the booking moves to; empty until a rooms answer brought one.
    Q_PROPERTY(QVariantMap selectedRoom READ selectedRoomMap NOTIFY selectedRoomChanged)
    /// The selected room's "name".
    Q_PROPERTY(QString selectedRoomName READ selectedRoomName NOTIFY selectedRoomChanged)
    /// "Auto-Assigned Room", or "Manual Assigned Room" once a room was chosen by hand.
    Q_PROPERTY(QString assignment READ assignment NOTIFY selectedRoomChanged)
    /// The stay box: check-in date, its note, check-out date and time.
    Q_PROPERTY(QString checkInDateText READ checkInDateText NOTIFY stayChanged)
    Q_PROPERTY(QString checkInNote READ checkInNote NOTIFY stayChanged)
    Q_PROPERTY(QString checkOutDateText READ checkOutDateText NOTIFY stayChanged)
    Q_PROPERTY(QString checkOutTimeText READ checkOutTimeText NOTIFY stayChanged)
    /// The nights, a whole number as text (sent as "stayDuration").
    Q_PROPERTY(QString nights READ nights NOTIFY stayChanged)
    /// The stay's price as text ("45000.00" as received for the quick night, "135000.0").
    Q_PROPERTY(QString price READ price NOTIFY stayChanged)
    /// "TZS " and the price as an amount (the stay box).
    Q_PROPERTY(QString priceText READ priceText NOTIFY stayChanged)
    /// The nights followed by " Night" or " Nights".
    Q_PROPERTY(QString nightsLabel READ nightsLabel NOTIFY stayChanged)
    /// The room box: "TZS " and the rate's price as received; "TZS " and price × nights as the
    /// default text of a decimal number (not an amount).
    Q_PROPERTY(QString rateText READ rateText NOTIFY ticketChanged)
    Q_PROPERTY(QString costText READ costText NOTIFY stayChanged)
    Q_PROPERTY(QString rateName READ rateName NOTIFY ticketChanged)
    /// The range the calendar starts with: today to tomorrow, then the last range picked.
    /// (Local midnights, as the date range picker takes and gives its days.)
    Q_PROPERTY(QDateTime rangeFirst READ rangeFirst NOTIFY rangeChanged)
    Q_PROPERTY(QDateTime rangeLast READ rangeLast NOTIFY rangeChanged)
    Q_PROPERTY(bool roomsLoading READ roomsLoading NOTIFY roomsLoadingChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)
    /// "Continue" is offered once a room is selected: a request without one can only be refused.
    Q_PROPERTY(bool canContinue READ canContinue NOTIFY selectedRoomChanged)

public:
    using Clock = std::function<QDateTime()>;

    using ScreenState::ScreenState;

    QJsonObject ticket() const { return m_ticket; }
    void setTicket(const QJsonObject& ticket);
    QVariantMap ticketMap() const { return ticket().toVariantMap(); }
    void setTicketMap(const QVariantMap& ticket) { setTicket(QJsonObject::fromVariantMap(ticket)); }
    QJsonObject rate() const;
    QJsonArray rooms() const { return m_rooms; }
    QVariantList roomList() const { return m_rooms.toVariantList(); }
    QVariantMap rateMap() const { return rate().toVariantMap(); }
    QVariantMap selectedRoomMap() const { return m_selectedRoom.toVariantMap(); }
    QJsonObject selectedRoom() const { return m_selectedRoom; }
    QString assignment() const { return m_assignment; }
    QString selectedRoomName() const {
        return m_selectedRoom.value(QLatin1String("name")).toVariant().toString();
    }
    QString checkInDateText() const { return m_checkInDateText; }
    QString checkInNote() const { return m_checkInNote; }
    QString checkOutDateText() const { return m_checkOutDateText; }
    QString checkOutTimeText() const { return m_checkOutTimeText; }
    QString nights() const { return m_nights; }
    QString price() const { return m_price; }
    QString priceText() const;
    QString nightsLabel() const;
    QString rateText() const;
    QString costText() const;
    QString rateName() const;
    QDateTime rangeFirst() const { return m_rangeFirst.startOfDay(); }
    QDateTime rangeLast() const { return m_rangeLast.startOfDay(); }
    bool roomsLoading() const { return m_roomsOut > 0; }
    bool sending() const { return m_sending; }
    bool canContinue() const { return !m_selectedRoom.isEmpty(); }
    QDateTime checkIn() const { return m_checkIn; }
    QDateTime checkOut() const { return m_checkOut; }

    /// The clock the quick night reads (the system's by default; tests set their own).
    void setClock(Clock clock) { m_clock = std::move(clock); }

    /// Opening: the quick single night from now, then its rooms.
    Q_INVOKABLE void start();
    /// "Quick Booking - Single Night": from now to the next check-out time, then the rooms.
    Q_INVOKABLE void quickSingleNight();
    /// A range picked in the calendar (its days, read in local time), then the rooms.
    Q_INVOKABLE void pickRange(const QDateTime& first, const QDateTime& last);
    void pickRange(const QDate& first, const QDate& last);
    /// The calendar was dismissed: the stay stays as it was; the rooms are fetched again.
    Q_INVOKABLE void rangeDismissed();
    /// "rooms/get/rate/start/end" for the chosen stay; each answer replaces the list when it
    /// arrives and selects its first room, the assignment text kept.
    Q_INVOKABLE void getRooms();
    /// A room chosen in the room chooser: selected, "Manual Assigned Room".
    void chooseRoom(const QJsonObject& room);
    Q_INVOKABLE void chooseRoom(const QVariantMap& room) {
        chooseRoom(QJsonObject::fromVariantMap(room));
    }
    /// "Continue": sends "booking/reschedule".
    Q_INVOKABLE void reschedule();

Q_SIGNALS:
    void ticketChanged();
    void roomsChanged();
    void selectedRoomChanged();
    void stayChanged();
    void rangeChanged();
    void roomsLoadingChanged();
    void sendingChanged();
    /// The room is taken on those dates: the bookings in the way (the summary left out).
    void conflictsFound(const QVariantList& bookings);
    /// The booking was rescheduled: the sheet closes.
    void closeRequested();

protected:
    /// After a change of language: the texts made here are read again.
    void retranslate() override { Q_EMIT stayChanged(); }

private:
    void applyStay(const stay::Stay& stay);
    void setSending(bool sending);

    QJsonObject m_ticket;
    QJsonArray m_rooms;
    QJsonObject m_selectedRoom;
    QString m_assignment = QStringLiteral("Auto-Assigned Room");
    QDateTime m_checkIn;
    QDateTime m_checkOut;
    QString m_checkInWire;
    QString m_checkOutWire;
    QString m_checkInDateText;
    QString m_checkInNote;
    QString m_checkOutDateText;
    QString m_checkOutTimeText;
    QString m_nights = QStringLiteral("0");
    QString m_price = QStringLiteral("0");
    QDate m_rangeFirst;
    QDate m_rangeLast;
    int m_roomsOut = 0;
    bool m_sending = false;
    Clock m_clock = [] {
        return QDateTime::currentDateTime();
    };
};
