// The "Add Rate" form's state: name, nightly price and description of a new rate, their checks,
// the request "rate/create" and, on success, the reload of the rates page.
#pragma once

#include "context/screenstate.h"
#include "ratesstate.h"

#include <QPointer>

class AddRateState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    /// The rates page that reloads after the rate was added.
    Q_PROPERTY(RatesState* refresh READ refresh WRITE setRefresh NOTIFY refreshChanged)
    /// Messages under the fields; empty when valid.
    Q_PROPERTY(QString nameError READ nameError NOTIFY errorsChanged)
    Q_PROPERTY(QString priceError READ priceError NOTIFY errorsChanged)

public:
    using ScreenState::ScreenState;

    /// The message of a new rate's price: a whole number of shillings above zero; empty when
    /// accepted.
    static QString validateNewPrice(const QString& text);

    RatesState* refresh() const { return m_refresh; }
    void setRefresh(RatesState* refresh);
    QString nameError() const { return m_nameError; }
    QString priceError() const { return m_priceError; }

    /// "Add Rate": checks the fields and sends "rate/create" (the description may be empty).
    Q_INVOKABLE void addRate(const QString& name, const QString& price, const QString& description);

Q_SIGNALS:
    void refreshChanged();
    void errorsChanged();
    /// The rate was added: the sheet closes.
    void closeRequested();

private:
    QPointer<RatesState> m_refresh;
    QString m_nameError;
    QString m_priceError;
};
