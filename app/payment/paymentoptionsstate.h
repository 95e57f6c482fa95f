// The payment split sheet's state: four methods, each chosen or not, with a mode ("Full Amount"
// locks its field to the total) and an amount text. Confirming checks every shown amount and
// that the amounts add up to the total in whole cents, then hands the split map back.
#pragma once

#include "context/screenstate.h"

#include <QVariantList>
#include <QVariantMap>
#include <array>

class PaymentOptionsState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    /// "new booking", "extend stay" or "pay debt" (no debt box).
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY modeChanged)
    /// The amount the split must add up to.
    Q_PROPERTY(double total READ total WRITE setTotal NOTIFY totalChanged)
    /// The boxes of the sheet in order: {"method", "title", "selected", "mode", "amountText",
    /// "readOnly", "error"}; the debt box is left out in "pay debt".
    Q_PROPERTY(QVariantList methods READ methods NOTIFY methodsChanged)
    /// The split map being edited (what the host receives).
    Q_PROPERTY(QVariantMap split READ split NOTIFY methodsChanged)
    /// The total as the sheet shows it after "TZS".
    Q_PROPERTY(QString totalText READ totalText NOTIFY totalChanged)

public:
    static inline const QString invalidAmountMessage = QStringLiteral("Enter a valid amount");

    using ScreenState::ScreenState;

    QString mode() const { return m_mode; }
    void setMode(const QString& mode);
    double total() const { return m_total; }
    void setTotal(double total);
    QVariantList methods() const;
    QVariantMap split() const;
    QString totalText() const;

    /// Starts the sheet afresh: the start split, every mode "Full Amount", cash's text the
    /// total and the others "0".
    Q_INVOKABLE void initialTexts();
    /// Chooses or drops a method, then resets the modes (cash alone: cash full, the others
    /// partial; anything else: all partial). Amount texts stay as they are.
    Q_INVOKABLE void paymentTypeSelection(const QString& method);
    /// Whether cash is the only chosen method.
    Q_INVOKABLE bool isCashOnly() const;
    /// The mode chooser of a method: its text becomes the total ("Full Amount") or "0".
    Q_INVOKABLE void chooseMode(const QString& method, const QString& mode);
    /// What the employee typed in a method's amount field.
    Q_INVOKABLE void setAmountText(const QString& method, const QString& text);
    /// Saves the shown fields and hands the split back (`submitted`) when every amount is valid
    /// and they add up to the total; else the field messages or the warning notice. Returns
    /// whether the split was handed back.
    Q_INVOKABLE bool submitPaymentOptions();

    /// The warning shown when the amounts do not add up to `total`.
    static QString sumMismatchMessage(double total);

Q_SIGNALS:
    void modeChanged();
    void totalChanged();
    void methodsChanged();
    /// A valid split: the host keeps it and the sheet closes.
    void submitted(const QVariantMap& split);

private:
    struct Method {
        QString key;
        QString amount = QStringLiteral("0"); ///< the split entry's "amount"
        QString entryMode;                    ///< the split entry's "mode"
        bool selection = false;               ///< the split entry's "selection"
        QString chooserMode;                  ///< the mode chooser's value
        QString amountText;                   ///< the field's text
        QString error;                        ///< the message under the field
    };

    Method* find(const QString& key);
    /// The first texts of every method, without telling anyone (initialTexts tells).
    void fillInitialTexts();
    bool isShown(const Method& method) const;

    QString m_mode = QStringLiteral("new booking");
    double m_total = 0;
    std::array<Method, 4> m_methods;
    bool m_started = false;
};
