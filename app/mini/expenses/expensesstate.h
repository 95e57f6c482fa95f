// The expenses mini-app's state: the facility's expenses of one day ("Today" until a day is
// picked), and the deletion of an expense after a confirmation. The add form has its own state.
#pragma once

#include "context/screenstate.h"
#include "partials/calendardays.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QVariantList>
#include <QVariantMap>

class ExpensesState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    /// The expense records of the day, as received.
    Q_PROPERTY(QVariantList expenses READ expenseList NOTIFY expensesChanged)
    Q_PROPERTY(int count READ count NOTIFY expensesChanged)
    /// The day sent to the server: "Today", or the picked day at midnight as a date-time text.
    Q_PROPERTY(QString daySent READ daySent NOTIFY dayChanged)
    /// The day shown: "Today", or the picked day as day/month/year without leading zeros.
    Q_PROPERTY(QString dayShown READ dayShown NOTIFY dayChanged)
    /// What the page says in place of the cards when the day has no expense; empty otherwise.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY emptyTextChanged)
    /// The stored employee record and its facility (handed to the add form).
    Q_PROPERTY(QVariantMap employee READ employeeMap NOTIFY employeeChanged)
    Q_PROPERTY(QVariantMap facility READ facilityMap NOTIFY employeeChanged)
    /// The days the day picker offers.
    Q_PROPERTY(QDateTime firstDay READ firstDay CONSTANT)
    Q_PROPERTY(QDateTime lastDay READ lastDay CONSTANT)

public:
    static inline const QString destroyedMessage = QStringLiteral("Expense successful destroyed");

    /// The page starts with its loader on: the list is on its way.
    explicit ExpensesState(QObject* parent = nullptr);

    QJsonArray expenses() const { return m_expenses; }
    QVariantList expenseList() const { return m_expenses.toVariantList(); }
    int count() const { return int(m_expenses.size()); }
    QString daySent() const { return m_daySent; }
    QString dayShown() const;
    QString emptyText() const;
    QVariantMap employeeMap() const { return m_employee.toVariantMap(); }
    QVariantMap facilityMap() const {
        return m_employee.value(QStringLiteral("facility")).toObject().toVariantMap();
    }
    QDateTime firstDay() const { return QDate(2022, 12, 31).startOfDay(); }
    QDateTime lastDay() const { return CalendarDays::lastPickableMidnight(); }

    /// The text of the delete confirmation for a card's caption.
    static QString deleteConfirmationText(const QString& caption);

    /// Reads the stored employee, then loads the day's list.
    Q_INVOKABLE void getData();
    /// "expense/expenses" for the day sent.
    Q_INVOKABLE void getExpenses();
    /// The add form recorded an expense: the list of the day shown is loaded again.
    Q_INVOKABLE void refreshExpenses() { getExpenses(); }
    /// Asks the view for the day picker (`datesSelectorRequested`).
    Q_INVOKABLE void showDatesSelector();
    /// A day picked in the day picker: shown, sent and loaded.
    Q_INVOKABLE void pickDay(const QDateTime& picked);
    /// Asks the view for the add form (`addExpenseRequested`).
    Q_INVOKABLE void addExpense();
    /// A card's "Delete": asks the view to confirm (`deleteConfirmationRequested`).
    Q_INVOKABLE void confirmExpenseDeletion(const QString& caption, const QVariant& expenseId);
    /// "Delete" in the confirmation: deletes, then loads the list again whatever the answer.
    Q_INVOKABLE void destroyExpense(const QVariant& expenseId);

    /// The answer of the list request (public for the tests).
    void keepExpenses(const NetworkResult& result);

Q_SIGNALS:
    void expensesChanged();
    void dayChanged();
    void emptyTextChanged();
    void employeeChanged();
    void datesSelectorRequested(const QDateTime& initial);
    void addExpenseRequested();
    void deleteConfirmationRequested(const QString& message, const QVariant& expenseId);

protected:
    /// After a change of language: the texts made here are read again.
    void retranslate() override { Q_EMIT dayChanged(); }

private:
    QJsonObject m_employee;
    QJsonArray m_expenses;
    QString m_daySent = QStringLiteral("Today");
    QString m_dayShown = QStringLiteral("Today");
};
