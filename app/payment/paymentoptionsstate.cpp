/*
 * Keeps the payment sheet's four methods in a fixed array ordered like payment::methodKeys(), so
 * index 0 is cash. The first texts are filled lazily by whichever getter or action runs first, or
 * explicitly by initialTexts(). Changes to selection and mode edit the array and emit
 * methodsChanged, which refreshes both methods and split. submitPaymentOptions() validates the
 * typed texts, copies them into the saved amounts, and compares the sum in cents before emitting
 * submitted.
 */
#include "payment/paymentoptionsstate.h"

#include "format/format.h"
#include "logging/logging.h"
#include "payment/paymentsplit.h"
#include "providers/notices.h"
#include "stay/staychoice.h"

#include <QJsonDocument>

void PaymentOptionsState::setMode(const QString& mode) {
    if (m_mode == mode)
        return;
    m_mode = mode;
    Q_EMIT modeChanged();
    // The shown list depends on the mode, because "pay debt" hides the debt box.
    Q_EMIT methodsChanged();
}

void PaymentOptionsState::setTotal(double total) {
    if (m_total == total)
        return;
    m_total = total;
    Q_EMIT totalChanged();
}

QString PaymentOptionsState::totalText() const {
    return format::fc(m_total);
}

bool PaymentOptionsState::isShown(const Method& method) const {
    return !(method.key == QLatin1String("debt") && m_mode == QLatin1String("pay debt"));
}

// Any action that goes through find() fills the first texts if nothing has yet, without emitting a
// signal of its own.
PaymentOptionsState::Method* PaymentOptionsState::find(const QString& key) {
    if (!m_started)
        fillInitialTexts();
    for (Method& method : m_methods)
        if (method.key == key)
            return &method;
    return nullptr;
}

void PaymentOptionsState::initialTexts() {
    fillInitialTexts();
    Q_EMIT methodsChanged();
}

void PaymentOptionsState::fillInitialTexts() {
    const QStringList& keys = payment::methodKeys();
    // Walks the four slots in methodKeys() order; only cash starts out chosen.
    for (int i = 0; i < 4; ++i) {
        Method& method = m_methods[size_t(i)];
        method = Method{};
        method.key = keys.at(i);
        method.entryMode = payment::partialPayment;
        method.selection = i == 0;
        method.chooserMode = payment::fullAmount;
        // Example: a total of 135000 puts "135000.0" in cash's field, while its saved amount stays
        // "0" until a submit.
        method.amountText = i == 0 ? stay::decimalText(m_total) : QStringLiteral("0");
    }
    m_started = true;
}

// The getters fill the first texts in quietly when nothing did yet: a change signal from inside
// a getter would make every binding that reads it a loop.
QVariantList PaymentOptionsState::methods() const {
    if (!m_started)
        const_cast<PaymentOptionsState*>(this)->fillInitialTexts();
    QVariantList list;
    for (const Method& method : m_methods) {
        if (!isShown(method))
            continue;
        list << QVariantMap{
            {QStringLiteral("method"), method.key},
            {QStringLiteral("title"), payment::sheetTitle(method.key)},
            {QStringLiteral("selected"), method.selection},
            {QStringLiteral("mode"), method.chooserMode},
            {QStringLiteral("amountText"), method.amountText},
            {QStringLiteral("readOnly"), method.chooserMode == payment::fullAmount},
            {QStringLiteral("error"), method.error},
        };
    }
    return list;
}

QVariantMap PaymentOptionsState::split() const {
    if (!m_started)
        const_cast<PaymentOptionsState*>(this)->fillInitialTexts();
    QVariantMap map;
    for (const Method& method : m_methods)
        map.insert(method.key, QVariantMap{{QStringLiteral("amount"), method.amount},
                                           {QStringLiteral("mode"), method.entryMode},
                                           {QStringLiteral("selection"), method.selection}});
    return map;
}

bool PaymentOptionsState::isCashOnly() const {
    // Relies on index 0 being cash.
    if (!m_methods[0].selection)
        return false;
    for (size_t i = 1; i < m_methods.size(); ++i)
        if (m_methods[i].selection)
            return false;
    return true;
}

void PaymentOptionsState::paymentTypeSelection(const QString& key) {
    Method* method = find(key);
    if (!method)
        return;
    if (method->selection) {
        method->selection = false;
        // A dropped method's saved amount goes back to "0", so it adds nothing to the sum checked
        // on submit.
        method->amount = QStringLiteral("0");
    } else {
        method->selection = true;
    }
    const bool cashAlone = isCashOnly();
    // Cash alone gets a locked full-amount field; any mix of methods, or none chosen, unlocks
    // every field.
    for (size_t i = 0; i < m_methods.size(); ++i)
        m_methods[i].chooserMode =
            cashAlone && i == 0 ? payment::fullAmount : payment::partialPayment;
    Q_EMIT methodsChanged();
}

void PaymentOptionsState::chooseMode(const QString& key, const QString& mode) {
    Method* method = find(key);
    if (!method)
        return;
    method->chooserMode = mode;
    // Switching the mode always replaces the typed text and clears any old message.
    method->amountText =
        mode == payment::fullAmount ? stay::decimalText(m_total) : QStringLiteral("0");
    method->error.clear();
    Q_EMIT methodsChanged();
}

void PaymentOptionsState::setAmountText(const QString& key, const QString& text) {
    Method* method = find(key);
    if (!method || method->amountText == text)
        return;
    method->amountText = text;
    Q_EMIT methodsChanged();
}

QString PaymentOptionsState::sumMismatchMessage(double total) {
    return tr("The total amount of all payment methods should be equal to %1. You can adjust "
              "based on the guest preferred payment options")
        .arg(stay::decimalText(total));
}

bool PaymentOptionsState::submitPaymentOptions() {
    if (!m_started)
        initialTexts();
    // The form: every shown field is checked first, and saved only when all of them are valid.
    bool valid = true;
    for (Method& method : m_methods) {
        method.error.clear();
        // Only chosen, shown fields are checked; an empty, negative or fraction-of-a-cent text
        // fails amountCents.
        if (method.selection && isShown(method) && !payment::amountCents(method.amountText)) {
            method.error = invalidAmountMessage;
            valid = false;
        }
    }
    if (!valid) {
        Q_EMIT methodsChanged();
        return false;
    }
    // Methods that are not chosen, or are hidden, keep the saved amount they already had.
    for (Method& method : m_methods) {
        if (method.selection && isShown(method)) {
            method.amount = method.amountText;
            method.entryMode = method.chooserMode;
        }
    }
    Q_EMIT methodsChanged();

    // Whole cents, so that decimal amounts that add up are never refused for binary rounding.
    qint64 sum = 0;
    // The sum covers all four saved amounts. Example: a total of 135000 with cash "100000" and
    // mobile "35000.00" gives 10000000 + 3500000 = 13500000 cents, which equals toCents(135000).
    for (const Method& method : m_methods)
        sum += payment::amountCents(method.amount).value_or(0);
    if (sum != payment::toCents(m_total)) {
        // The warning is raised only when ready() holds; the result is false either way.
        if (ready())
            app()->notices()->warning(sumMismatchMessage(m_total));
        return false;
    }
    const QVariantMap chosen = split();
    qCInfo(lcApp).noquote() << "Payment options:" << payment::splitText(chosen);
    Q_EMIT submitted(chosen);
    return true;
}
