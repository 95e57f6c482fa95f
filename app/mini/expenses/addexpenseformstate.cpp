/*
 * Validates a new expense and sends it to "expense/create", keeping track of the date it is filed
 * under. begin sets that date to the moment the form opens and clears old messages. pickDate
 * replaces it with midnight of a picked day. submitExpense validates, sends and hands the answer
 * to keepAnswer. An injected clock replaces the device time in now(), so tests get fixed dates.
 */
#include "addexpenseformstate.h"

#include "format/format.h"
#include "providers/employeedata.h"
#include "providers/notices.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

QString AddExpenseFormState::validateItem(const QString& item) {
    return item.isEmpty()
               ? tr("Something is not right with this field, I think it should not be empty!")
               : QString();
}

QString AddExpenseFormState::validateAmount(const QString& amount) {
    if (amount.isEmpty())
        return tr("Something is not right with this field, I think it should not be empty!");
    // Digits with an optional decimal part, sent as typed ("1500", "1500.50").
    static const QRegularExpression decimal(u"^[0-9]+(\\.[0-9]+)?$"_s);
    // For example "1500.50" passes, while "1,500", ".5", "1500." and "-3" get "Enter a valid
    // amount".
    return decimal.match(amount).hasMatch() ? QString() : tr("Enter a valid amount");
}

void AddExpenseFormState::setEmployee(const QVariantMap& employee) {
    const QJsonObject record = QJsonObject::fromVariantMap(employee);
    // An equal record emits nothing, so binding the same employee again does not notify.
    if (m_employee == record)
        return;
    m_employee = record;
    Q_EMIT employeeChanged();
}

QDateTime AddExpenseFormState::now() const {
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

// Midnight of the date that now() gives, so the picker's last day follows the injected clock too.
QDateTime AddExpenseFormState::lastDay() const {
    return now().date().startOfDay();
}

void AddExpenseFormState::begin() {
    const QDateTime opened = now();
    // With a clock set, the date text is made from that clock's moment; without one, the current
    // time in server format is used.
    m_chosenDate = m_clock ? format::serverDateTime(opened) : format::serverNow();
    m_dateText = format::dayMonthYear(opened.date());
    m_lastAnswer = QJsonValue();
    Q_EMIT dateChanged();
    // errorsChanged is emitted only when there was a message to clear.
    if (!m_itemError.isEmpty() || !m_amountError.isEmpty()) {
        m_itemError.clear();
        m_amountError.clear();
        Q_EMIT errorsChanged();
    }
}

void AddExpenseFormState::pickDate(const QDateTime& picked) {
    // The picker reports the day at local midnight.
    const QDate day = picked.toLocalTime().date();
    // An invalid day leaves the chosen date untouched.
    if (!day.isValid())
        return;
    m_chosenDate = format::serverDateTime(day.startOfDay());
    m_dateText = format::dayMonthYear(day);
    Q_EMIT dateChanged();
}

bool AddExpenseFormState::submitExpense(const QString& item, const QString& amount,
                                        const QString& description,
                                        const QString& paymentReference) {
    if (!ready() || loading())
        return false;
    // A submit made before begin() has run still gets a date: the moment of this call.
    if (m_chosenDate.isEmpty())
        begin();
    const QString itemError = validateItem(item);
    const QString amountError = validateAmount(amount);
    // Both fields are checked before returning, so both messages appear together; the signal is
    // emitted only when a message differs.
    if (itemError != m_itemError || amountError != m_amountError) {
        m_itemError = itemError;
        m_amountError = amountError;
        Q_EMIT errorsChanged();
    }
    if (!itemError.isEmpty() || !amountError.isEmpty())
        return false;
    // The loader set here makes the guard above refuse a second submit while it stays on.
    setLoading(true);
    const FormBody body{{u"item"_s, item},
                        {u"amount"_s, amount},
                        {u"description"_s, description},
                        {u"paymentReference"_s, paymentReference},
                        {u"date"_s, m_chosenDate},
                        {u"facility_id"_s, EmployeeData::facilityIdText(m_employee)},
                        {u"employee_id"_s, EmployeeData::idText(m_employee)}};
    app()->network()->postNetworkData(u"expense/create"_s, body, this, loadingStatus(),
                                      [this](const NetworkResult& result) { keepAnswer(result); });
    return true;
}

void AddExpenseFormState::keepAnswer(const NetworkResult& result) {
    // The raw answer is kept for lastAnswer even when it holds no record.
    m_lastAnswer = result.data;
    // A refusal or a failure leaves the sheet open with its values.
    if (!result.hasRecord())
        return;
    app()->notices()->success(recordedMessage);
    Q_EMIT added();
}
