/*
 * Derives a rate card's texts from its rate record; each text is read afresh from the record when
 * asked.
 */
#include "ratecardstate.h"

#include "connection/notifyingproperty.h"
#include "format/format.h"

using namespace Qt::StringLiterals;

void RateCardState::setRate(const QJsonObject& rate) {
    assignProperty(this, m_rate, rate, &RateCardState::rateChanged);
}

QString RateCardState::availabilityText() const {
    const QJsonValue rooms = m_rate.value("roomsData"_L1);
    // A record without a "roomsData" object shows no availability at all, rather than a bare "/".
    if (!rooms.isObject())
        return {};
    const QJsonObject data = rooms.toObject();
    return format::valueText(data.value("availableRooms"_L1)) + u'/' +
           format::valueText(data.value("activeRooms"_L1));
}

QString RateCardState::nameText() const {
    return format::toTitleCaseExtension(format::valueText(m_rate.value("name"_L1)));
}

QString RateCardState::priceText() const {
    const QJsonValue price = m_rate.value("price"_L1);
    // A missing or null price gives an empty text, not "Tsh " alone.
    if (price.isUndefined() || price.isNull())
        return {};
    return "Tsh "_L1 + format::fc(price.toVariant());
}
