#include "tickets/ticketwords.h"

#include "format/format.h"

#include <QCoreApplication>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace ticketwords {

namespace {

// The statuses the server sends, as the screens show them (capitalized or title-cased).
constexpr const char* knownStatuses[] = {
    QT_TRANSLATE_NOOP("TicketStatus", "Pending"),
    QT_TRANSLATE_NOOP("TicketStatus", "Held"),
    QT_TRANSLATE_NOOP("TicketStatus", "Checked-in"),
    QT_TRANSLATE_NOOP("TicketStatus", "Checked-In"),
    QT_TRANSLATE_NOOP("TicketStatus", "Checked-out"),
    QT_TRANSLATE_NOOP("TicketStatus", "Checked-Out"),
    QT_TRANSLATE_NOOP("TicketStatus", "Canceled"),
    QT_TRANSLATE_NOOP("TicketStatus", "Paid"),
};

} // namespace

QString statusWord(const QString& shown) {
    for (const char* status : knownStatuses) {
        if (shown == QLatin1String(status))
            return QCoreApplication::translate("TicketStatus", status);
    }
    return shown;
}

namespace {

int nightsCount(const QString& duration) {
    // Only "1" is one night; any other text (a fraction, "1.0", "0") reads as more than one.
    if (duration == "1"_L1)
        return 1;
    const std::optional<double> nights = format::toNumber(duration);
    const bool whole = nights && *nights >= 0 && *nights == std::floor(*nights) && *nights < 1e9;
    return whole && *nights != 1 ? int(*nights) : 2;
}

} // namespace

QString nightsText(const QString& duration) {
    QString shown = QCoreApplication::translate("TicketView", "%1 nights", "the count in digits",
                                                nightsCount(duration));
    if (shown.contains("%1"_L1))
        shown = shown.arg(duration);
    return format::toCapitalized(shown);
}

QString nightsInWords(const QString& duration, const QString& words) {
    // The English card writes the count in words; a language that does not can show the
    // digits (%n) instead.
    QString shown = QCoreApplication::translate("TicketView", "%1 nights", "the count in words",
                                                nightsCount(duration));
    if (shown.contains("%1"_L1))
        shown = shown.arg(words);
    return format::toCapitalized(shown);
}

} // namespace ticketwords
