// Holds the signed-in employee record for every screen; empty while nobody is signed in.
#pragma once

#include <QJsonObject>
#include <QObject>

class EmployeeData : public QObject {
    Q_OBJECT
    /// The record exactly as the server sent it.
    Q_PROPERTY(QJsonObject employee READ employee NOTIFY employeeChanged)

public:
    explicit EmployeeData(QObject* parent);

    QJsonObject employee() const { return m_employee; }
    Q_INVOKABLE void updateEmployeeData(const QJsonObject& record);

    /// The employee's "id" as text (ids may come as numbers or texts).
    static QString idText(const QJsonObject& employee);
    /// The "id" of the employee's "facility" object as text.
    static QString facilityIdText(const QJsonObject& employee);
    /// A record the server sent back (check, password change) with the stored session token
    /// kept when the answer carries none, so the session survives the replacement.
    static QJsonObject keepingToken(const QJsonObject& answer, const QJsonObject& stored);

Q_SIGNALS:
    void employeeChanged();

private:
    QJsonObject m_employee;
};
