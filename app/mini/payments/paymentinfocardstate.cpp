/*
 * Works out a payments card's texts from its entry's "booking" object and "tickets" array. The
 * nights, status and dates come from a temporary BookingTicketCardState given the same booking, so
 * the ticket card and this card word them alike. setEntry signals only on a real change, and every
 * property is recomputed from the entry on each read.
 */
#include "paymentinfocardstate.h"

#include "format/format.h"
#include "tickets/bookingticketcardstate.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

QString textOf(const QJsonObject& object, const QString& key) {
    return format::valueText(object.value(key));
}

/// The ticket card's own wording of the nights, status and dates, so both cards agree.
template <typename Read>
QString ticketText(const QJsonObject& booking, Read read) {
    // A fresh ticket card state is built for each text, so the three texts build three separate
    // ones.
    BookingTicketCardState texts;
    texts.setTicket(booking);
    // `read` is a pointer to one of the ticket card's const text getters, called on the temporary.
    return (texts.*read)();
}

} // namespace

void PaymentInfoCardState::setEntry(const QJsonObject& entry) {
    if (m_entry == entry)
        return;
    m_entry = entry;
    Q_EMIT entryChanged();
}

QVariantMap PaymentInfoCardState::booking() const {
    return m_entry.value(u"booking"_s).toObject().toVariantMap();
}

QString PaymentInfoCardState::identityText() const {
    return textOf(m_entry.value(u"booking"_s).toObject(), u"identity"_s);
}

QString PaymentInfoCardState::nightsText() const {
    return ticketText(m_entry.value(u"booking"_s).toObject(), &BookingTicketCardState::nightsText);
}

QString PaymentInfoCardState::chargeText() const {
    const QJsonValue charge = m_entry.value(u"booking"_s).toObject().value(u"chargeAmount"_s);
    // The charge is formatted first, then the currency prefix is added, and the title-casing
    // applies to the whole string.
    return format::toTitleCaseExtension(u"Tsh "_s + format::fc(charge.toVariant()));
}

QString PaymentInfoCardState::statusText() const {
    return ticketText(m_entry.value(u"booking"_s).toObject(), &BookingTicketCardState::statusText);
}

QString PaymentInfoCardState::datesText() const {
    return ticketText(m_entry.value(u"booking"_s).toObject(), &BookingTicketCardState::datesText);
}

bool PaymentInfoCardState::isCollectable(const QJsonObject& record) {
    // The comparison is case-sensitive, so "pending" or "PENDING" is not collectable.
    return record.value(u"status"_s).toString() == u"Pending"_s;
}

QVariantList PaymentInfoCardState::records() const {
    QVariantList boxes;
    // A missing or non-array "tickets" value gives no boxes. An element that is not an object
    // becomes an empty object, so its box is built from absent fields.
    for (const QJsonValue& value : m_entry.value(u"tickets"_s).toArray()) {
        const QJsonObject record = value.toObject();
        boxes.append(QVariantMap{
            {u"record"_s, record.toVariantMap()},
            {u"type"_s, textOf(record, u"type"_s)},
            {u"amountText"_s, format::fc(record.value(u"charge"_s).toVariant())},
            {u"identity"_s, textOf(record, u"identity"_s)},
            {u"status"_s, textOf(record, u"status"_s)},
            {u"response"_s, textOf(record, u"response"_s)},
            {u"pending"_s, isCollectable(record)},
        });
    }
    return boxes;
}
