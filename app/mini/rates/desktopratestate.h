// The desktop form's selection: the rate and room chosen with "Manage", the bookings of the day
// tapped in the room's calendar, and the short transition during which the room and bookings
// columns show the loader, so that a new room's panel is always made anew.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class DesktopRateState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The rate of the selected room; empty until "Manage" is pressed.
    Q_PROPERTY(QVariantMap selectedRate READ selectedRateMap NOTIFY selectionChanged)
    /// The selected room record; empty until "Manage" is pressed.
    Q_PROPERTY(QVariantMap selectedRoom READ selectedRoomMap NOTIFY selectionChanged)
    /// Whether a rate is selected (the room and bookings columns have something to show).
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChanged)
    /// Counts the selections: the room column makes a new panel for each.
    Q_PROPERTY(int selectionNumber READ selectionNumber NOTIFY selectionChanged)
    /// The ticket records of the day tapped in the calendar.
    Q_PROPERTY(QVariantList bookings READ bookingList NOTIFY bookingsChanged)
    /// True during the transition: the room and bookings columns show the loader.
    Q_PROPERTY(bool transition READ transition NOTIFY transitionChanged)

public:
    explicit DesktopRateState(QObject* parent = nullptr);

    /// Length of the transition, in milliseconds.
    static constexpr int transitionMs = 50;

    QJsonObject selectedRate() const { return m_rate; }
    QVariantMap selectedRateMap() const { return m_rate.toVariantMap(); }
    QJsonObject selectedRoom() const { return m_room; }
    QVariantMap selectedRoomMap() const { return m_room.toVariantMap(); }
    bool hasSelection() const { return !m_rate.isEmpty(); }
    int selectionNumber() const { return m_selectionNumber; }
    QJsonArray bookings() const { return m_bookings; }
    QVariantList bookingList() const { return m_bookings.toVariantList(); }
    bool transition() const { return m_transition; }

    /// "Manage" of a room card: selects the room, empties the bookings, starts the transition.
    Q_INVOKABLE void selectRoom(const QVariantMap& rate, const QVariantMap& room);
    /// The calendar's tapped day: its bookings go to the bookings column.
    Q_INVOKABLE void returnedBookings(const QVariantList& bookings);
    /// End of the transition timer.
    Q_INVOKABLE void endLoading();

Q_SIGNALS:
    void selectionChanged();
    void bookingsChanged();
    void transitionChanged();

private:
    void startTime();
    void setBookings(const QJsonArray& bookings);
    void setTransition(bool on);

    QJsonObject m_rate;
    QJsonObject m_room;
    QJsonArray m_bookings;
    int m_selectionNumber = 0;
    bool m_transition = false;
    QTimer m_timer;
};
