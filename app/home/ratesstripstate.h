// The rate strips of the home page: which rates get a card on the desktop and on a phone, and the
// texts of the ways to the sheet of all rates.
#pragma once

#include "context/screenstate.h"

#include <QJsonArray>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class RatesStripState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    /// Every rate record of the home page, in the server's order.
    Q_PROPERTY(QVariantList rates READ rateList WRITE setRateList NOTIFY ratesChanged)
    /// The first three rates: the desktop strip's cards.
    Q_PROPERTY(QVariantList desktopRates READ desktopRates NOTIFY ratesChanged)
    /// The first two rates: the phone strip's cards.
    Q_PROPERTY(QVariantList mobileRates READ mobileRates NOTIFY ratesChanged)
    /// "5 Available", under "More Rates".
    Q_PROPERTY(QString moreRatesText READ moreRatesText NOTIFY ratesChanged)
    /// Whether the phone strip shows its bar to the sheet (more than two rates).
    Q_PROPERTY(bool mobileBarShown READ mobileBarShown NOTIFY ratesChanged)
    /// " 5 rates available" (with its leading blank).
    Q_PROPERTY(QString mobileBarText READ mobileBarText NOTIFY ratesChanged)

public:
    using ScreenState::ScreenState;

    QJsonArray rates() const { return m_rates; }
    void setRates(const QJsonArray& rates);
    QVariantList rateList() const { return m_rates.toVariantList(); }
    void setRateList(const QVariantList& rates) { setRates(QJsonArray::fromVariantList(rates)); }

    QVariantList desktopRates() const { return first(3); }
    QVariantList mobileRates() const { return first(2); }
    QString moreRatesText() const;
    bool mobileBarShown() const { return m_rates.size() > 2; }
    QString mobileBarText() const;

Q_SIGNALS:
    void ratesChanged();

protected:
    void retranslate() override { Q_EMIT ratesChanged(); }

private:
    QVariantList first(qsizetype count) const;

    QJsonArray m_rates;
};
