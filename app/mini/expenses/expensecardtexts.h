// What an expense card shows, worked out from the record: the amount, the item, when it was
// recorded, by whom, and whether "Delete" is offered. "Delete" is only for the signed-in
// employee's own expenses in the expenses mini-app, never in the reports; the record's
// "employee_id" must be the employee's id as text (a number never matches).
#pragma once

#include "providers/employeedata.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class ExpenseCardTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The expense record as received.
    Q_PROPERTY(QVariantMap expense READ expenseMap WRITE setExpense NOTIFY changed)
    /// Holder of the signed-in employee (the EmployeeData singleton in the views).
    Q_PROPERTY(EmployeeData* employeeData READ employeeData WRITE setEmployeeData NOTIFY changed)
    /// "expenses" or "reports".
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY changed)
    /// "Tsh  1,500" (two blanks).
    Q_PROPERTY(QString amountText READ amountText NOTIFY changed)
    Q_PROPERTY(QString itemText READ itemText NOTIFY changed)
    /// "02:30:00 - Mar 05, 2024": the time and day the expense was recorded.
    Q_PROPERTY(QString whenText READ whenText NOTIFY changed)
    Q_PROPERTY(QString employeeName READ employeeName NOTIFY changed)
    Q_PROPERTY(bool deletable READ deletable NOTIFY changed)
    /// The caption handed to the delete operation: amount, " - ", item.
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    /// The record's "id", as received.
    Q_PROPERTY(QVariant expenseId READ expenseId NOTIFY changed)

public:
    using QObject::QObject;

    QVariantMap expenseMap() const { return m_expense; }
    void setExpense(const QVariantMap& expense);
    EmployeeData* employeeData() const { return m_employeeData; }
    void setEmployeeData(EmployeeData* holder);
    QString mode() const { return m_mode; }
    void setMode(const QString& mode);

    QString amountText() const;
    QString itemText() const;
    QString whenText() const;
    QString employeeName() const;
    bool deletable() const;
    QString caption() const;
    QVariant expenseId() const { return m_expense.value(QStringLiteral("id")); }

    /// The delete rule on its own (the card and the tests use it).
    static bool canDelete(const QVariantMap& expense, const QJsonObject& employee,
                          const QString& mode);

Q_SIGNALS:
    void changed();

private:
    QVariantMap m_expense;
    QPointer<EmployeeData> m_employeeData;
    QString m_mode = QStringLiteral("expenses");
};
