// The rate update form's state: the three fields' checks (the price as a whole number of
// shillings), the request "rate/update" and, on success, the reload of the rates page.
#pragma once

#include "context/screenstate.h"
#include "ratesstate.h"

#include <QJsonObject>
#include <QPointer>
#include <QVariantMap>

class UpdateRateState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    /// The rate record being edited; only the first non-empty record written is kept.
    Q_PROPERTY(QVariantMap rate READ rateMap WRITE setRate NOTIFY rateChanged)
    /// The rates page that reloads after a successful update.
    Q_PROPERTY(RatesState* refresh READ refresh WRITE setRefresh NOTIFY refreshChanged)
    /// The fields' first values: the rate's "name", "price" and "description" as text.
    Q_PROPERTY(QString nameText READ nameText NOTIFY rateChanged)
    Q_PROPERTY(QString priceText READ priceText NOTIFY rateChanged)
    Q_PROPERTY(QString descriptionText READ descriptionText NOTIFY rateChanged)
    /// Messages under the fields; empty when valid.
    Q_PROPERTY(QString nameError READ nameError NOTIFY errorsChanged)
    Q_PROPERTY(QString priceError READ priceError NOTIFY errorsChanged)
    Q_PROPERTY(QString descriptionError READ descriptionError NOTIFY errorsChanged)
    /// The values sent with the last request ("name", "price", "description").
    Q_PROPERTY(QVariantMap values READ values NOTIFY valuesChanged)

public:
    using ScreenState::ScreenState;

    static QString emptyMessage();
    /// The message of a "Rate Price" text; empty when the price is accepted.
    static QString validatePriceField(const QString& text);
    /// The message of a field that must hold something; empty when valid.
    static QString validateRequired(const QString& text);

    QJsonObject rate() const { return m_rate; }
    QVariantMap rateMap() const { return m_rate.toVariantMap(); }
    void setRate(const QVariantMap& rate);
    RatesState* refresh() const { return m_refresh; }
    void setRefresh(RatesState* refresh);
    QString nameText() const;
    QString priceText() const;
    QString descriptionText() const;
    QString nameError() const { return m_nameError; }
    QString priceError() const { return m_priceError; }
    QString descriptionError() const { return m_descriptionError; }
    QVariantMap values() const { return m_values; }
    /// The data of the last answer (null before the first).
    QJsonValue lastAnswer() const { return m_lastAnswer; }

    /// "Continue": checks the fields and sends "rate/update".
    Q_INVOKABLE void updateRate(const QString& name, const QString& price,
                                const QString& description);

    /// The answer, as the request hands it over (public for the tests).
    void keepAnswer(const NetworkResult& result);

Q_SIGNALS:
    void rateChanged();
    void refreshChanged();
    void errorsChanged();
    void valuesChanged();
    /// The rate was updated: the sheet closes.
    void closeRequested();

private:
    /// A rate updated: the success notice, then the rates page reloads.
    static void announceUpdate(AppContext& app, RatesState* ratesPage);

    QJsonObject m_rate;
    QPointer<RatesState> m_refresh;
    QString m_nameError;
    QString m_priceError;
    QString m_descriptionError;
    QVariantMap m_values;
    QJsonValue m_lastAnswer;
};
