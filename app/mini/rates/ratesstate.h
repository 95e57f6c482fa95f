// The rates mini-app's state: the facility's rates, each with its rooms, fetched when the
// mini-app opens and again after every rate or room update. The page is made anew from the
// list each time the request ends.
#pragma once

#include "context/screenstate.h"

#include <QJsonArray>
#include <QVariantList>
#include <QVariantMap>

class RatesState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    /// The rate records, each with its "rooms", in the server's order.
    Q_PROPERTY(QVariantList rates READ rateList NOTIFY ratesChanged)

public:
    using ScreenState::ScreenState;

    /// Least width of the three columns, in size units: below it a tablet gets the phone's tabs.
    static constexpr double desktopMinimumUnits = 72;
    /// What the tablet form shows at this width and size unit: "desktop" or "mobile".
    Q_INVOKABLE static QString tabletArrangement(double width, double unit);

    QJsonArray rates() const { return m_rates; }
    QVariantList rateList() const { return m_rates.toVariantList(); }

    /// Sends "rates/rooms/<facility>"; the page shows the loader until it ends.
    Q_INVOKABLE void getRates();
    /// Asks the page to open the rate update sheet for `rate` (`rateUpdateRequested`).
    Q_INVOKABLE void updateRate(const QVariantMap& rate);

    /// The answer, as the request hands it over (public for the tests).
    void keepRates(const NetworkResult& result);

Q_SIGNALS:
    void ratesChanged();
    void rateUpdateRequested(const QVariantMap& rate);

private:
    QJsonArray m_rates;
};
