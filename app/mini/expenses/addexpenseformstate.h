// The add-expense form's state: the checks of its fields, the expense's date (the moment the
// form opened until a day is picked) and "expense/create".
#pragma once

#include "context/screenstate.h"

#include <QDateTime>
#include <QJsonObject>
#include <QVariantMap>
#include <functional>

class AddExpenseFormState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    /// The stored employee record; its "facility" gives "facility_id".
    Q_PROPERTY(QVariantMap employee READ employeeMap WRITE setEmployee NOTIFY employeeChanged)
    /// The date sent as "date": a date-time text.
    Q_PROPERTY(QString chosenDate READ chosenDate NOTIFY dateChanged)
    /// The read-only date field: day/month/year.
    Q_PROPERTY(QString dateText READ dateText NOTIFY dateChanged)
    /// The days the date picker offers: 31 December 2021 to today.
    Q_PROPERTY(QDateTime firstDay READ firstDay CONSTANT)
    Q_PROPERTY(QDateTime lastDay READ lastDay NOTIFY dateChanged)
    /// Messages under the fields; empty when valid.
    Q_PROPERTY(QString itemError READ itemError NOTIFY errorsChanged)
    Q_PROPERTY(QString amountError READ amountError NOTIFY errorsChanged)

public:
    static inline const QString recordedMessage =
        QStringLiteral("Your information was successfully uploaded.");

    using Clock = std::function<QDateTime()>;
    using ScreenState::ScreenState;

    static QString validateItem(const QString& item);
    static QString validateAmount(const QString& amount);

    /// Where "now" comes from (tests fix it); the device clock by default.
    void setClock(Clock clock) { m_clock = std::move(clock); }

    QVariantMap employeeMap() const { return m_employee.toVariantMap(); }
    void setEmployee(const QVariantMap& employee);
    QString chosenDate() const { return m_chosenDate; }
    QString dateText() const { return m_dateText; }
    QDateTime firstDay() const { return QDate(2021, 12, 31).startOfDay(); }
    QDateTime lastDay() const;
    QString itemError() const { return m_itemError; }
    QString amountError() const { return m_amountError; }
    QJsonValue lastAnswer() const { return m_lastAnswer; }

    /// The form opens: the date is now, no messages.
    Q_INVOKABLE void begin();
    /// A day picked in the date picker (midnight of it).
    Q_INVOKABLE void pickDate(const QDateTime& picked);
    /// "Continue": checks the fields and sends the expense. Returns whether it went out.
    Q_INVOKABLE bool submitExpense(const QString& item, const QString& amount,
                                   const QString& description, const QString& paymentReference);

    /// The answer of "expense/create" (public for the tests).
    void keepAnswer(const NetworkResult& result);

Q_SIGNALS:
    void employeeChanged();
    void dateChanged();
    void errorsChanged();
    /// The expense was recorded: the page reloads its day and the sheet closes.
    void added();

private:
    QDateTime now() const;

    QJsonObject m_employee;
    Clock m_clock;
    QString m_chosenDate;
    QString m_dateText;
    QString m_itemError;
    QString m_amountError;
    QJsonValue m_lastAnswer;
};
