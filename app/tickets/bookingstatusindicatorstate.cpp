/*
 * Maps a ticket's "status" text to a mark colour from ThemePalette. The colour is computed on each
 * read and announced through ticketChanged.
 */
#include "bookingstatusindicatorstate.h"

#include "format/format.h"
#include "themes/themepalette.h"

using namespace Qt::StringLiterals;

void BookingStatusIndicatorState::setTicket(const QJsonObject& ticket) {
    // An equal record returns early, so setting the same map again emits nothing.
    if (ticket == m_ticket)
        return;
    m_ticket = ticket;
    Q_EMIT ticketChanged();
}

QColor BookingStatusIndicatorState::color() const {
    return statusColor(format::valueText(m_ticket.value(QLatin1String("status"))));
}

QColor BookingStatusIndicatorState::statusColor(const QString& status) {
    // The status marks are the same in both themes.
    const auto mark = [](QLatin1StringView role) {
        return ThemePalette::colour(role, ThemePalette::lightTheme);
    };
    // The comparisons are exact and case-sensitive, so "Pending" falls through to grey.
    if (status == QLatin1String("pending"))
        return mark("markGreen"_L1);
    if (status == QLatin1String("held"))
        return mark("markOrange"_L1);
    // Checked-in uses the "primary" role rather than a mark role.
    if (status == QLatin1String("checked-in"))
        return mark("primary"_L1);
    if (status == QLatin1String("canceled"))
        return mark("markRed"_L1);
    return mark("markGrey"_L1); // checked-out, and any status the app does not know
}
