/*
 * Derives an expense card's texts and its delete permission from the record, the mode and the
 * EmployeeData holder. Every setter emits the one changed signal that all properties share, so the
 * card reads everything again after any input changes.
 */
#include "expensecardtexts.h"

#include "format/format.h"
#include "providers/employeedata.h"

using namespace Qt::StringLiterals;

void ExpenseCardTexts::setExpense(const QVariantMap& expense) {
    if (m_expense == expense)
        return;
    m_expense = expense;
    Q_EMIT changed();
}

void ExpenseCardTexts::setEmployeeData(EmployeeData* holder) {
    if (m_employeeData == holder)
        return;
    // The old holder's connections to this object are dropped, so a replaced holder no longer
    // triggers changed.
    if (m_employeeData)
        disconnect(m_employeeData, nullptr, this, nullptr);
    m_employeeData = holder;
    // Another employee signed in: the rule is decided again.
    if (m_employeeData)
        connect(m_employeeData, &EmployeeData::employeeChanged, this, &ExpenseCardTexts::changed);
    Q_EMIT changed();
}

void ExpenseCardTexts::setMode(const QString& mode) {
    if (m_mode == mode)
        return;
    m_mode = mode;
    Q_EMIT changed();
}

QString ExpenseCardTexts::amountText() const {
    return u"Tsh  "_s + format::fc(m_expense.value(u"amount"_s));
}

QString ExpenseCardTexts::itemText() const {
    return format::valueText(m_expense.value(u"item"_s));
}

QString ExpenseCardTexts::whenText() const {
    const QString created = format::valueText(m_expense.value(u"created_at"_s));
    // A text that is no date-time is shown as it came.
    if (!format::parseDateTime(created).isValid())
        return created;
    return format::clockTime(created) + u" - "_s + format::md(created);
}

QString ExpenseCardTexts::employeeName() const {
    return format::valueText(m_expense.value(u"employee"_s).toMap().value(u"name"_s));
}

bool ExpenseCardTexts::canDelete(const QVariantMap& expense, const QJsonObject& employee,
                                 const QString& mode) {
    // "reports", or any mode other than "expenses", never allows deletion.
    if (mode != u"expenses"_s)
        return false;
    const QVariant author = expense.value(u"employee_id"_s);
    // Compared as text: an id that arrives as a number is not the employee's.
    if (author.typeId() != QMetaType::QString)
        return false;
    const QString own = EmployeeData::idText(employee);
    // An employee without an id never matches, even when the record's employee_id is an empty
    // string.
    return !own.isEmpty() && author.toString() == own;
}

bool ExpenseCardTexts::deletable() const {
    // With no holder set, an empty employee is passed, and canDelete refuses it.
    return canDelete(m_expense, m_employeeData ? m_employeeData->employee() : QJsonObject(),
                     m_mode);
}

QString ExpenseCardTexts::caption() const {
    // Uses the raw amount rather than amountText, so the caption has no currency prefix.
    return format::valueText(m_expense.value(u"amount"_s)) + u" - "_s + itemText();
}
