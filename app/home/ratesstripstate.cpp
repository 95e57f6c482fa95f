/*
 * Derives the strips' card lists and counted texts from one rate array.
 */
#include "ratesstripstate.h"

#include "connection/notifyingproperty.h"

#include <QJsonObject>

void RatesStripState::setRates(const QJsonArray& rates) {
    assignProperty(this, m_rates, rates, &RatesStripState::ratesChanged);
}

QString RatesStripState::moreRatesText() const {
    return tr("%n Available", "rates", int(m_rates.size()));
}

QString RatesStripState::mobileBarText() const {
    // %n takes the rate count, which also picks the catalogue's plural form.
    return QLatin1Char(' ') + tr("%n rates available", nullptr, int(m_rates.size()));
}

QVariantList RatesStripState::first(qsizetype count) const {
    QVariantList list;
    // Capped at the array size, so two rates give two desktop cards.
    for (qsizetype i = 0; i < std::min(count, m_rates.size()); ++i)
        list.append(m_rates.at(i).toObject().toVariantMap());
    return list;
}
