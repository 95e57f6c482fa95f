/*
 * Holds one ticket record and works out each of the view's texts from it on every read, mostly
 * through the ticketview helpers and the format functions, with nothing cached. setTicket and a
 * change of language both emit ticketChanged, so every bound property is read again. The charges
 * and stay getters each call their ticketview helper anew, so one record yields the same texts
 * whichever property asks first.
 */
#include "tickettexts.h"

#include "format/format.h"
#include "language/languagechanges.h"
#include "ticketview.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;
using ticketview::text;

namespace {

/// A "from"/"to" text, empty when the guest did not give one.
QString placeText(const QJsonObject& ticket, const QString& key) {
    const QString place = text(ticket, key);
    // Only the literal "None" stands for no place and becomes empty, which the view uses to hide
    // the line.
    return place == "None"_L1 ? QString() : place;
}

} // namespace

TicketTexts::TicketTexts(QObject* parent)
    : QObject(parent) {
    // Texts built with translations, such as the charge label and the stay's "Waiting", are
    // rebuilt when the language changes.
    connect(LanguageChanges::instance(), &LanguageChanges::changed, this,
            &TicketTexts::ticketChanged);
}

void TicketTexts::setTicket(const QJsonObject& ticket) {
    // An equal record returns without a signal, so binding the same map again does not make the
    // view re-read every property.
    if (ticket == m_ticket)
        return;
    m_ticket = ticket;
    Q_EMIT ticketChanged();
}

QString TicketTexts::identity() const {
    return text(m_ticket, u"identity"_s);
}

QString TicketTexts::createdDay() const {
    return format::mdDayMonth(text(m_ticket, u"created_at"_s));
}

QString TicketTexts::createdTime() const {
    return format::mdTime(text(m_ticket, u"created_at"_s));
}

QString TicketTexts::employeeName() const {
    // A missing employee, or one that is not an object, gives an empty name instead of a failed
    // lookup.
    const QJsonValue employee = m_ticket.value("employee"_L1);
    return employee.isObject() ? text(employee.toObject(), u"name"_s) : QString();
}

QString TicketTexts::stayText() const {
    const QString start = format::md(text(m_ticket, u"stayStartDate"_s));
    const QString end = format::md(text(m_ticket, u"stayEndDate"_s));
    // Empty only when both dates format to nothing; if just one does, the " - " still appears
    // beside the other.
    if (start.isEmpty() && end.isEmpty())
        return {};
    return start + " - "_L1 + end;
}

QString TicketTexts::nightsText() const {
    return ticketview::nightsInWords(m_ticket);
}

QString TicketTexts::rateChargeText() const {
    const QString name = text(m_ticket.value("rate"_L1).toObject(), u"name"_s);
    // The rate's name and the charge are joined before title-casing, so the whole line is cased;
    // without a rate the line starts with " - Tsh ".
    return format::toTitleCaseExtension(name + " - Tsh "_L1 +
                                        format::fc(m_ticket.value("chargeAmount"_L1).toVariant()));
}

QString TicketTexts::statusText() const {
    return ticketview::statusWord(format::toCapitalized(text(m_ticket, u"status"_s)));
}

QString TicketTexts::roomText() const {
    return format::toCapitalized(text(m_ticket.value("room"_L1).toObject(), u"name"_s));
}

QString TicketTexts::checkInDate() const {
    return ticketview::datesModifiers(m_ticket).checkInDate;
}

QString TicketTexts::checkInTime() const {
    return ticketview::datesModifiers(m_ticket).checkInTime;
}

QString TicketTexts::checkOutDate() const {
    return ticketview::datesModifiers(m_ticket).checkOutDate;
}

QString TicketTexts::checkOutTime() const {
    return ticketview::datesModifiers(m_ticket).checkOutTime;
}

QString TicketTexts::fromText() const {
    return placeText(m_ticket, u"from"_s);
}

QString TicketTexts::toText() const {
    return placeText(m_ticket, u"to"_s);
}

QString TicketTexts::chargeRateText() const {
    return ticketview::charges(m_ticket).rateText;
}

QString TicketTexts::durationText() const {
    return ticketview::charges(m_ticket).durationText;
}

bool TicketTexts::discounted() const {
    return ticketview::charges(m_ticket).discounted;
}

QString TicketTexts::totalCostText() const {
    return ticketview::charges(m_ticket).totalCostText;
}

QString TicketTexts::chargeText() const {
    return ticketview::charges(m_ticket).chargeText;
}

QString TicketTexts::chargeLabel() const {
    return ticketview::charges(m_ticket).label;
}

QVariantList TicketTexts::payments() const {
    // Payment records sit under "tickets"; when that key is absent or not an array, the list is
    // empty.
    QVariantList tiles;
    for (const QJsonValue& payment : m_ticket.value("tickets"_L1).toArray())
        tiles.append(ticketview::paymentTile(payment.toObject()));
    return tiles;
}

bool TicketTexts::hasGuestName() const {
    // Only the literal "None" means no name; an absent key reads as "", which counts as a name, so
    // guestName is then empty while hasGuestName stays true.
    return text(m_ticket, u"customerName"_s) != "None"_L1;
}

QString TicketTexts::guestName() const {
    return hasGuestName() ? text(m_ticket, u"customerName"_s) : QString();
}

QString TicketTexts::phoneNumber() const {
    return text(m_ticket, u"phoneNumber"_s);
}
