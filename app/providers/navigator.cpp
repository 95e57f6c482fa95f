#include "navigator.h"

Navigator::Navigator(QObject* parent)
    : QObject(parent) {}

void Navigator::replaceAll(const QString& screen) {
    // Emitted even when the name is unchanged: sign-out replaces a live splash-less stack by a
    // new splash, which must start its timer again.
    if (m_screen != screen) {
        m_screen = screen;
        Q_EMIT screenChanged();
    }
    Q_EMIT replaceAllRequested(screen);
}

void Navigator::push(const QString& screen, const QVariantMap& properties) {
    Q_EMIT pushRequested(screen, properties);
}

void Navigator::pop() {
    Q_EMIT popRequested();
}

void Navigator::openTicket(const QString& form) {
    Q_EMIT ticketRequested(form);
}
