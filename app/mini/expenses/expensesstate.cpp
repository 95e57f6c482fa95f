/*
 * Loads one day's expenses for the stored employee and handles day picking, the add request and
 * deletion. getData reads the employee and calls getExpenses, which posts the employee id and
 * m_daySent. pickDay changes both day texts and reloads. Deletion takes two steps:
 * confirmExpenseDeletion asks the view, and destroyExpense sends the request and reloads. Both day
 * fields start as "Today", and the server receives that literal until a day is picked.
 */
#include "expensesstate.h"

#include "connection/localstore.h"
#include "format/format.h"
#include "providers/employeedata.h"
#include "providers/notices.h"

using namespace Qt::StringLiterals;

ExpensesState::ExpensesState(QObject* parent)
    : ScreenState(parent) {
    // The loader is on before any request. The two connections announce emptyText again because it
    // reads both the list and the day.
    setLoading(true);
    connect(this, &ExpensesState::expensesChanged, this, &ExpensesState::emptyTextChanged);
    connect(this, &ExpensesState::dayChanged, this, &ExpensesState::emptyTextChanged);
}

QString ExpensesState::dayShown() const {
    // Only the literal "Today" is translated; a picked day is shown as formatted.
    return m_dayShown == u"Today"_s ? tr("Today") : m_dayShown;
}

QString ExpensesState::emptyText() const {
    if (!m_expenses.isEmpty())
        return {};
    if (m_dayShown == u"Today"_s)
        return tr("No expenses recorded today.");
    // After a day is picked, the text becomes "No expenses recorded on " followed by its
    // day/month/year.
    return tr("No expenses recorded on %1.").arg(m_dayShown);
}

QString ExpensesState::deleteConfirmationText(const QString& caption) {
    return tr("Your about to destroy expense: %1 this action will destroy the expense and any "
              "associate data attached to it.")
        .arg(caption);
}

void ExpensesState::getData() {
    if (!ready())
        return;
    m_employee = app()->store()->getLocalData(u"employee"_s);
    Q_EMIT employeeChanged();
    getExpenses();
}

void ExpensesState::getExpenses() {
    if (!ready())
        return;
    setLoading(true);
    const FormBody body{{u"employee_id"_s, EmployeeData::idText(m_employee)},
                        {u"date"_s, m_daySent}};
    app()->network()->postNetworkData(
        u"expense/expenses"_s, body, this, loadingStatus(),
        [this](const NetworkResult& result) { keepExpenses(result); });
}

void ExpensesState::keepExpenses(const NetworkResult& result) {
    // A refusal or a failure keeps the list that was there.
    if (!result.isData() || !result.data.isArray())
        return;
    m_expenses = result.list();
    Q_EMIT expensesChanged();
}

void ExpensesState::showDatesSelector() {
    // The picker opens at today's midnight, whatever day is shown.
    Q_EMIT datesSelectorRequested(QDate::currentDate().startOfDay());
}

void ExpensesState::pickDay(const QDateTime& picked) {
    // The picker reports the day at local midnight.
    const QDate day = picked.toLocalTime().date();
    if (!day.isValid())
        return; // dismissed: the day stays
    m_dayShown = format::dayMonthYear(day);
    // The sent date is midnight of the picked local day, in server format.
    m_daySent = format::serverDateTime(day.startOfDay());
    Q_EMIT dayChanged();
    getExpenses();
}

void ExpensesState::addExpense() {
    Q_EMIT addExpenseRequested();
}

void ExpensesState::confirmExpenseDeletion(const QString& caption, const QVariant& expenseId) {
    Q_EMIT deleteConfirmationRequested(deleteConfirmationText(caption), expenseId);
}

void ExpensesState::destroyExpense(const QVariant& expenseId) {
    if (!ready())
        return;
    setLoading(true);
    app()->network()->getNetworkData(u"expense/destroy/"_s + format::valueText(expenseId), this,
                                     loadingStatus(), [this](const NetworkResult& result) {
                                         // The list is reloaded whatever the answer, so a failed
                                         // delete still refreshes the page.
                                         if (result.isData())
                                             app()->notices()->warning(destroyedMessage);
                                         getExpenses();
                                     });
}
