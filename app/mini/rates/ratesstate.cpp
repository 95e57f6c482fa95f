#include "ratesstate.h"

#include "connection/notifyingproperty.h"

using namespace Qt::StringLiterals;

QString RatesState::tabletArrangement(double width, double unit) {
    return width >= desktopMinimumUnits * unit ? u"desktop"_s : u"mobile"_s;
}

void RatesState::getRates() {
    if (!ready())
        return;
    const QString facility =
        EmployeeData::facilityIdText(app()->store()->getLocalData(u"employee"_s));
    setLoading(true);
    // The loading flag drops once the answer is kept (below), so the page is made once, from
    // the new list, rather than from the old list first.
    app()->network()->getNetworkData(
        u"rates/rooms/"_s + facility, this, [] {},
        [this](const NetworkResult& result) {
            keepRates(result);
            setLoading(false);
        });
}

void RatesState::keepRates(const NetworkResult& result) {
    // A refusal or a failure keeps the previous list (empty on the first load).
    if (!result.isData() || !result.data.isArray())
        return;
    QJsonArray rates;
    for (const QJsonValue& rate : result.list())
        if (rate.isObject())
            rates.append(rate);
    assignProperty(this, m_rates, rates, &RatesState::ratesChanged);
}

void RatesState::updateRate(const QVariantMap& rate) {
    Q_EMIT rateUpdateRequested(rate);
}
