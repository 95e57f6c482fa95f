#include "desktopratestate.h"

#include "connection/notifyingproperty.h"

DesktopRateState::DesktopRateState(QObject* parent)
    : QObject(parent) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(transitionMs);
    connect(&m_timer, &QTimer::timeout, this, &DesktopRateState::endLoading);
}

void DesktopRateState::selectRoom(const QVariantMap& rate, const QVariantMap& room) {
    m_rate = QJsonObject::fromVariantMap(rate);
    m_room = QJsonObject::fromVariantMap(room);
    ++m_selectionNumber;
    setBookings({});
    // The transition comes first: the old panel goes before the new room is drawn.
    setTransition(true);
    Q_EMIT selectionChanged();
    startTime();
}

void DesktopRateState::returnedBookings(const QVariantList& bookings) {
    // The columns stay as they are (the calendar keeps its month and its marked day); the timer
    // only ends a transition that may still be running.
    setBookings(QJsonArray::fromVariantList(bookings));
    startTime();
}

void DesktopRateState::endLoading() {
    setTransition(false);
}

void DesktopRateState::startTime() {
    m_timer.start();
}

void DesktopRateState::setBookings(const QJsonArray& bookings) {
    assignProperty(this, m_bookings, bookings, &DesktopRateState::bookingsChanged);
}

void DesktopRateState::setTransition(bool on) {
    assignProperty(this, m_transition, on, &DesktopRateState::transitionChanged);
}
