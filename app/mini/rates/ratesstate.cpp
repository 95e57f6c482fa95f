/*
 * Keeps the facility's rate list and turns the rate and room card actions into requests. getRates
 * fetches the list and keepRates stores it; each change goes through sendChange, which posts,
 * shows a notice and calls getRates again, so the page always follows the server. Actions that
 * need a sheet or a confirmation only emit signals for the page. m_loaded tells a list not yet
 * received from one received empty.
 */
#include "ratesstate.h"

#include "connection/notifyingproperty.h"
#include "format/format.h"
#include "rateinfocardstate.h"

#include <QPointer>

using namespace Qt::StringLiterals;

QString RatesState::tabletArrangement(double width, double unit) {
    // With a unit of 10, a width of 720 gives "desktop" (72 × 10) and 719 gives "mobile".
    return width >= desktopMinimumUnits * unit ? u"desktop"_s : u"mobile"_s;
}

void RatesState::getRates() {
    if (!ready())
        return;
    // The facility comes from the employee record kept in local storage.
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
    // Non-object entries are dropped before the list is compared and kept.
    QJsonArray rates;
    for (const QJsonValue& rate : result.list())
        if (rate.isObject())
            rates.append(rate);
    // On a first load that returns [], m_rates stays empty, so assignProperty reports no change,
    // yet isEmpty turns from false to true; the second check emits ratesChanged so `empty` is read
    // again.
    const bool wasEmpty = isEmpty();
    m_loaded = true;
    if (!assignProperty(this, m_rates, rates, &RatesState::ratesChanged) && wasEmpty != isEmpty())
        Q_EMIT ratesChanged();
}

QVariantList RatesState::moveTargets(const QVariantMap& rate) const {
    // Ids are compared as text, so a numeric id and its string form match.
    const QString own = format::valueText(rate.value(u"id"_s));
    QVariantList targets;
    for (const QJsonValue& value : m_rates) {
        const QJsonObject other = value.toObject();
        const QString id = format::valueText(other.value(u"id"_s));
        if (id == own)
            continue;
        QString name = format::valueText(other.value(u"name"_s));
        // Rates out of service stay offered as targets, only marked in their name.
        if (!RateInfoCardState::isRateActive(other))
            name = tr("%1 (out of service)").arg(name);
        targets.append(QVariantMap{{u"id"_s, id}, {u"name"_s, name}});
    }
    return targets;
}

QString RatesState::rateOutOfServiceQuestion(const QVariantMap& rate) {
    return tr("Take the rate %1 out of service? Its rooms are offered for no new stay until it is "
              "brought back; its bookings and history stay.")
        .arg(format::valueText(rate.value(u"name"_s)));
}

QString RatesState::roomOutOfServiceQuestion(const QVariantMap& room) {
    return tr("Take room %1 out of service? It is offered for no new stay until it is activated "
              "again; its bookings and history stay.")
        .arg(format::valueText(room.value(u"name"_s)));
}

void RatesState::changeRateService(const QVariantMap& rate) {
    // A rate in service is only asked about here; one out of service is brought back at once,
    // without a question.
    if (RateInfoCardState::isRateActive(QJsonObject::fromVariantMap(rate)))
        Q_EMIT rateOutOfServiceConfirmationRequested(rate, rateOutOfServiceQuestion(rate));
    else
        setRateInService(rate, true);
}

void RatesState::setRateInService(const QVariantMap& rate, bool inService) {
    const QString name = format::valueText(rate.value(u"name"_s));
    sendChange(inService ? u"rate/activate"_s : u"rate/deactivate"_s,
               {{u"rate_id"_s, format::valueText(rate.value(u"id"_s))}},
               inService ? tr("The rate %1 is in service again.").arg(name)
                         : tr("The rate %1 was taken out of service.").arg(name));
}

void RatesState::moveRoom(const QVariantMap& room, const QVariant& rateId,
                          const QString& rateName) {
    const QString name = format::valueText(room.value(u"name"_s));
    // rateName only goes into the notice; the request carries the ids alone.
    sendChange(u"room/move"_s,
               {{u"room_id"_s, format::valueText(room.value(u"id"_s))},
                {u"rate_id"_s, format::valueText(rateId)}},
               tr("Room %1 was moved to %2.").arg(name, rateName));
}

void RatesState::takeRoomOutOfService(const QVariantMap& room) {
    const QString name = format::valueText(room.value(u"name"_s));
    sendChange(u"room/deactivate"_s, {{u"room_id"_s, format::valueText(room.value(u"id"_s))}},
               tr("Room %1 was taken out of service.").arg(name));
}

void RatesState::sendChange(const QString& path, const FormBody& body, const QString& done) {
    if (!ready())
        return;
    // The change belongs to the application: the notice comes even when the mini-app was left.
    const QPointer<RatesState> page(this);
    const QPointer<AppContext> services(app());
    services->network()->postNetworkData(
        path, body, services, [] {},
        [page, services, done](const NetworkResult& result) {
            // A refusal (a live booking holds the room, named in its dialog) changes nothing.
            if (!result.hasRecord() || !services)
                return;
            services->notices()->success(done);
            if (page)
                page->getRates();
        });
}

void RatesState::updateRate(const QVariantMap& rate) {
    Q_EMIT rateUpdateRequested(rate);
}
