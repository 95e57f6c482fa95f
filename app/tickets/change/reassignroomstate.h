// The room change dialog's state: the free rooms of the booking's rate for the booking's own
// dates, and the move to one of them, sent at the first tap. The answer becomes the ticket in
// focus and replaces it in the shared list; a refused move leaves the dialog open with its list.
#pragma once

#include "context/screenstate.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QVariantList>

class ReassignRoomState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    /// The booking to move: the ticket in focus when the dialog opened.
    Q_PROPERTY(QVariantMap ticket READ ticketMap WRITE setTicketMap NOTIFY ticketChanged)
    /// "desktop" or "mobile": the form of the ticket view that opened the dialog.
    Q_PROPERTY(QString form READ form WRITE setForm NOTIFY formChanged)
    /// "Available Rooms: " and the name of the rate recorded with the booking.
    Q_PROPERTY(QString title READ title NOTIFY ticketChanged)
    /// The rooms offered, in the order received (see ticketchange::roomEntries).
    Q_PROPERTY(QVariantList rooms READ rooms NOTIFY roomsChanged)
    /// True while the rooms are fetched.
    Q_PROPERTY(bool roomsLoading READ roomsLoading NOTIFY roomsLoadingChanged)
    /// True while a move is sent.
    Q_PROPERTY(bool changing READ changing NOTIFY changingChanged)

public:
    using ScreenState::ScreenState;

    QJsonObject ticket() const { return m_ticket; }
    void setTicket(const QJsonObject& ticket);
    QVariantMap ticketMap() const { return ticket().toVariantMap(); }
    void setTicketMap(const QVariantMap& ticket) { setTicket(QJsonObject::fromVariantMap(ticket)); }
    QString form() const { return m_form; }
    void setForm(const QString& form);
    QString title() const;
    QVariantList rooms() const { return m_entries; }
    bool roomsLoading() const { return m_roomsLoading; }
    bool changing() const { return m_changing; }

    /// The dialog's width in a window `windowWidth` wide: 1/1.2 of it for a phone's view, else
    /// 1/3.5, but never narrower than 26 units (`unit`) where the window has room, as the
    /// desktop ticket panel (a 900 pixel window would otherwise give 257 pixels).
    Q_INVOKABLE static double widthFor(const QString& form, double windowWidth, double unit);

    /// "rooms/get/rate/start/end" with the booking's own dates, exactly as received.
    Q_INVOKABLE void getRooms();
    /// Moves the booking to the room at `index` of `rooms` at once ("booking/change/room").
    Q_INVOKABLE void changeRoom(int index);

Q_SIGNALS:
    void ticketChanged();
    void formChanged();
    void roomsChanged();
    void roomsLoadingChanged();
    void changingChanged();
    /// The move went through: the dialog closes.
    void closeRequested();

protected:
    /// After a change of language: the texts made here are read again.
    void retranslate() override { Q_EMIT ticketChanged(); }

private:
    void setRoomsLoading(bool loading);
    void setChanging(bool changing);

    QJsonObject m_ticket;
    QString m_form = QStringLiteral("desktop");
    QJsonArray m_rooms;
    QVariantList m_entries;
    bool m_roomsLoading = false;
    bool m_changing = false;
};
