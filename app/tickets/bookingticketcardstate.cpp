/*
 * Keeps a ticket record and an image base, and works out each card text from the record only when
 * it is read, through the format and ticketwords helpers. The setters emit the notify signals.
 * imagesChanged follows both the ticket and the base, because picture addresses join the two. A
 * change of language re-emits ticketChanged so QML reads the translated texts again.
 */
#include "bookingticketcardstate.h"

#include "format/format.h"
#include "language/languagechanges.h"
#include "tickets/ticketwords.h"

#include <QJsonArray>
#include <QUrl>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString textOf(const QJsonObject& object, QLatin1String key) {
    return format::valueText(object.value(key));
}

} // namespace

BookingTicketCardState::BookingTicketCardState(QObject* parent)
    : QObject(parent) {
    // ticketChanged notifies every text property, so one connection refreshes all of them.
    connect(LanguageChanges::instance(), &LanguageChanges::changed, this,
            &BookingTicketCardState::ticketChanged);
}

void BookingTicketCardState::setTicket(const QJsonObject& ticket) {
    if (ticket == m_ticket)
        return;
    m_ticket = ticket;
    Q_EMIT ticketChanged();
    // Picture addresses depend on the record as well as on the base.
    Q_EMIT imagesChanged();
}

void BookingTicketCardState::setImageBase(const QString& base) {
    if (base == m_imageBase)
        return;
    m_imageBase = base;
    Q_EMIT imageBaseChanged();
    Q_EMIT imagesChanged();
}

QString BookingTicketCardState::identityText() const {
    return textOf(m_ticket, "identity"_L1);
}

QString BookingTicketCardState::nightsText() const {
    const QString duration = textOf(m_ticket, "stayDuration"_L1);
    // A ticket without a duration shows no nights line.
    if (duration.isEmpty())
        return {};
    const std::optional<double> nights = format::toNumber(duration);
    // A duration that is no whole number is shown as it came rather than guessed at.
    const QString words =
        nights && *nights == std::floor(*nights) ? format::numberWords(qint64(*nights)) : duration;
    return ticketwords::nightsInWords(duration, words);
}

QString BookingTicketCardState::rateText() const {
    const QJsonObject rate = m_ticket.value("rate"_L1).toObject();
    // No rate gives an empty line rather than " - Tsh ".
    if (rate.isEmpty())
        return {};
    const QString name = format::truncateString(textOf(rate, "name"_L1));
    const QString price = format::fc(rate.value("price"_L1).toVariant());
    // The name is shortened first, then the joined line is title-cased as a whole.
    return format::toTitleCaseExtension(name + " - Tsh "_L1 + price);
}

QString BookingTicketCardState::statusText() const {
    return ticketwords::statusWord(format::toTitleCaseExtension(textOf(m_ticket, "status"_L1)));
}

QString BookingTicketCardState::datesText() const {
    const QString start = format::mdDayMonth(textOf(m_ticket, "stayStartDate"_L1));
    const QString end = format::mdDayMonth(textOf(m_ticket, "stayEndDate"_L1));
    // The line is empty only when both dates are missing; with one missing, the " - " separator
    // still shows.
    if (start.isEmpty() && end.isEmpty())
        return {};
    return format::toTitleCaseExtension(start + " - "_L1 + end);
}

int BookingTicketCardState::imageCount() const {
    return int(m_ticket.value("rate"_L1).toObject().value("images"_L1).toArray().size());
}

QString BookingTicketCardState::imageAddress(int index) const {
    const QJsonArray images = m_ticket.value("rate"_L1).toObject().value("images"_L1).toArray();
    // An index at or past the end of the images gives an empty address.
    if (index >= images.size())
        return {};
    const QString file = textOf(images.at(index).toObject(), "optimizedImage"_L1);
    if (file.isEmpty())
        return {};
    QString base = m_imageBase;
    // A slash is added only when missing, so base "img" and file "a b.jpg" give "img/a%20b.jpg".
    if (!base.endsWith(u'/'))
        base += u'/';
    // A file name is one path segment: a blank, "#" or "?" in it must not end the path.
    return base + QString::fromLatin1(QUrl::toPercentEncoding(file));
}
