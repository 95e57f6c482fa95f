/*
 * Keeps the signed-in employee record and emits employeeChanged only when a different record
 * arrives. Static helpers read ids as text and carry the session token across a replaced record.
 */
#include "employeedata.h"

#include "format/format.h"

EmployeeData::EmployeeData(QObject* parent)
    : QObject(parent) {}

void EmployeeData::updateEmployeeData(const QJsonObject& record) {
    if (record == m_employee)
        return;
    m_employee = record;
    Q_EMIT employeeChanged();
}

QString EmployeeData::idText(const QJsonObject& employee) {
    return format::valueText(employee.value(QStringLiteral("id")));
}

QString EmployeeData::facilityIdText(const QJsonObject& employee) {
    return format::valueText(
        employee.value(QStringLiteral("facility")).toObject().value(QStringLiteral("id")));
}

QJsonObject EmployeeData::keepingToken(const QJsonObject& answer, const QJsonObject& stored) {
    const QString key = QStringLiteral("token");
    // An answer without "token" gets the stored one copied in; an answer with its own token keeps
    // it, even when it differs from the stored one.
    if (answer.contains(key) || !stored.contains(key))
        return answer;
    QJsonObject record = answer;
    record.insert(key, stored.value(key));
    return record;
}
