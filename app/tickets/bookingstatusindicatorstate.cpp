#include "bookingstatusindicatorstate.h"

#include "partials/format.h"

void BookingStatusIndicatorState::setTicket(const QJsonObject& ticket) {
    if (ticket == m_ticket)
        return;
    m_ticket = ticket;
    Q_EMIT ticketChanged();
}

QColor BookingStatusIndicatorState::color() const {
    return statusColor(format::valueText(m_ticket.value(QLatin1String("status"))));
}

QColor BookingStatusIndicatorState::statusColor(const QString& status) {
    if (status == QLatin1String("pending"))
        return QColor::fromRgba(0xFF43A047);
    if (status == QLatin1String("held"))
        return QColor::fromRgba(0xFFFB8C00);
    if (status == QLatin1String("checked-in"))
        return QColor::fromRgba(0xFF2196F3);
    if (status == QLatin1String("canceled"))
        return QColor::fromRgba(0xFFE53935);
    return QColor::fromRgba(0xFF7E7E7E); // checked-out, and any status the app does not know
}
