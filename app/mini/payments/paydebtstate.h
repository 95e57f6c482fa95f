// The collection sheet's state: one pending payment record, the split of its charge over cash,
// mobile money and card (no debt), and "tickets/mark/paid". The changed payments entry that
// the server answers goes back to the card (`collected`).
#pragma once

#include "context/screenstate.h"

#include <QJsonObject>
#include <QVariantMap>

class PayDebtState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    /// The payment record being collected.
    Q_PROPERTY(QVariantMap record READ recordMap NOTIFY recordChanged)
    /// The record's "charge" as a number: the total of the split.
    Q_PROPERTY(double amount READ amount NOTIFY recordChanged)
    /// The charge formatted as an amount.
    Q_PROPERTY(QString amountText READ amountText NOTIFY recordChanged)
    /// The mode of the payment options sheet.
    Q_PROPERTY(QString mode READ mode CONSTANT)
    /// The confirmed split; empty until one is confirmed.
    Q_PROPERTY(QVariantMap paymentOptions READ paymentOptions NOTIFY paymentOptionsChanged)

public:
    static inline const QString noOptionMessage =
        QStringLiteral("You must at least have one payment option");
    static inline const QString collectedMessage =
        QStringLiteral("Ticket marked as paid successful");

    using ScreenState::ScreenState;

    QJsonObject record() const { return m_record; }
    QVariantMap recordMap() const { return m_record.toVariantMap(); }
    double amount() const { return m_amount; }
    QString amountText() const;
    QString mode() const { return QStringLiteral("pay debt"); }
    QVariantMap paymentOptions() const { return m_paymentOptions; }
    QJsonValue lastAnswer() const { return m_lastAnswer; }

    /// The sheet opens for `record`, shown by the card of entry `entryIndex`: an empty split.
    Q_INVOKABLE void begin(const QVariantMap& record, int entryIndex = -1);
    /// The split confirmed in the payment options sheet.
    Q_INVOKABLE void addToPaymentOptions(const QVariantMap& split);
    /// Sends the collection, or shows the notice when no split was confirmed.
    Q_INVOKABLE void collectPayment();

    /// The answer of "tickets/mark/paid" for the card of entry `entryIndex` (public for the
    /// tests).
    void keepAnswer(int entryIndex, const NetworkResult& result);

Q_SIGNALS:
    void recordChanged();
    void paymentOptionsChanged();
    /// The changed payments entry for the card of entry `entryIndex` (the one the sheet was
    /// opened for when the collection was sent, even if it was opened again since).
    void collected(int entryIndex, const QVariantMap& entry);
    /// The collection went through: the sheet closes.
    void closeRequested();

private:
    QJsonObject m_record;
    int m_entryIndex = -1;
    double m_amount = 0;
    QVariantMap m_paymentOptions;
    QJsonValue m_lastAnswer;
};
