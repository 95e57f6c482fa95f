// The rates mini-app's state: the facility's rates, each with its rooms, fetched when the
// mini-app opens and again after every rate or room update. The page is made anew from the
// list each time the request ends.
#pragma once

#include "connection/network.h"
#include "context/screenstate.h"

#include <QJsonArray>
#include <QVariantList>
#include <QVariantMap>

class RatesState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    /// The rate records, each with its "rooms", in the server's order.
    Q_PROPERTY(QVariantList rates READ rateList NOTIFY ratesChanged)
    /// Whether the list arrived and holds no rate: the page says how to begin.
    Q_PROPERTY(bool empty READ isEmpty NOTIFY ratesChanged)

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

    bool isEmpty() const { return m_loaded && m_rates.isEmpty(); }

    /// "Add Rate": asks the page to open the sheet of a new rate (`addRateRequested`).
    Q_INVOKABLE void addRate() { Q_EMIT addRateRequested(); }
    /// "Add Rooms" of a rate card: asks the page to open its sheet (`addRoomsRequested`).
    Q_INVOKABLE void addRooms(const QVariantMap& rate) { Q_EMIT addRoomsRequested(rate); }

    /// The rates a room of `rate` can move to: every other rate, as {"id", "name"}, a rate out
    /// of service marked as such.
    Q_INVOKABLE QVariantList moveTargets(const QVariantMap& rate) const;
    /// A rate card's service entry: a rate in service asks first
    /// (`rateOutOfServiceConfirmationRequested`), one out of service comes back at once.
    Q_INVOKABLE void changeRateService(const QVariantMap& rate);
    /// Takes a rate out of service ("rate/deactivate") or brings it back ("rate/activate").
    Q_INVOKABLE void setRateInService(const QVariantMap& rate, bool inService);
    /// Moves a room to the rate `rateId` ("room/move").
    Q_INVOKABLE void moveRoom(const QVariantMap& room, const QVariant& rateId,
                              const QString& rateName);
    /// Takes a room out of service ("room/deactivate"); its update form brings it back.
    Q_INVOKABLE void takeRoomOutOfService(const QVariantMap& room);
    /// The questions asked before a rate or room is taken out of service.
    Q_INVOKABLE static QString rateOutOfServiceQuestion(const QVariantMap& rate);
    Q_INVOKABLE static QString roomOutOfServiceQuestion(const QVariantMap& room);

    /// The answer, as the request hands it over (public for the tests).
    void keepRates(const NetworkResult& result);

Q_SIGNALS:
    void ratesChanged();
    void rateUpdateRequested(const QVariantMap& rate);
    void addRateRequested();
    void addRoomsRequested(const QVariantMap& rate);
    void rateOutOfServiceConfirmationRequested(const QVariantMap& rate, const QString& question);

private:
    /// Sends one change; on its data the notice `done` shows and the list reloads.
    void sendChange(const QString& path, const FormBody& body, const QString& done);

    QJsonArray m_rates;
    bool m_loaded = false;
};
