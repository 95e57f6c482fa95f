// The change-password sheet's state: three password fields, their checks and the request
// that replaces the signed-in employee's password.
#pragma once

#include "context/screenstate.h"

#include <QJsonObject>
#include <QVariantMap>

class ChangePasswordState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    /// The signed-in employee record (its "id" is sent).
    Q_PROPERTY(QVariantMap employee READ employeeMap WRITE setEmployeeMap NOTIFY employeeChanged)
    /// "Current Password" field.
    Q_PROPERTY(
        QString currentPassword READ currentPassword WRITE setCurrentPassword NOTIFY fieldsChanged)
    /// "New Password" field (its live text is what the confirmation must equal).
    Q_PROPERTY(QString newPassword READ newPassword WRITE setNewPassword NOTIFY fieldsChanged)
    /// "Confirm New Password" field.
    Q_PROPERTY(
        QString confirmPassword READ confirmPassword WRITE setConfirmPassword NOTIFY fieldsChanged)
    /// Messages under the three fields after the button; empty when valid.
    Q_PROPERTY(QString currentPasswordError READ currentPasswordError NOTIFY errorsChanged)
    Q_PROPERTY(QString newPasswordError READ newPasswordError NOTIFY errorsChanged)
    Q_PROPERTY(QString confirmPasswordError READ confirmPasswordError NOTIFY errorsChanged)
    /// One flag for all three fields: whether they show dots.
    Q_PROPERTY(bool passwordsHidden READ passwordsHidden WRITE setPasswordsHidden NOTIFY
                   passwordsHiddenChanged)
    /// The result of the last change request.
    Q_PROPERTY(QJsonObject answer READ answer NOTIFY answerChanged)

public:
    using ScreenState::ScreenState;

    QJsonObject employee() const { return m_employee; }
    void setEmployee(const QJsonObject& employee);
    QVariantMap employeeMap() const { return m_employee.toVariantMap(); }
    void setEmployeeMap(const QVariantMap& employee) {
        setEmployee(QJsonObject::fromVariantMap(employee));
    }
    QString currentPassword() const { return m_currentPassword; }
    void setCurrentPassword(const QString& text);
    QString newPassword() const { return m_newPassword; }
    void setNewPassword(const QString& text);
    QString confirmPassword() const { return m_confirmPassword; }
    void setConfirmPassword(const QString& text);
    QString currentPasswordError() const { return m_currentPasswordError; }
    QString newPasswordError() const { return m_newPasswordError; }
    QString confirmPasswordError() const { return m_confirmPasswordError; }
    bool passwordsHidden() const { return m_passwordsHidden; }
    void setPasswordsHidden(bool hidden);
    QJsonObject answer() const { return m_answer; }

    /// The notice shown after a successful change.
    static QString successText();

    Q_INVOKABLE void changePassword();
    Q_INVOKABLE void togglePasswordsHidden() { setPasswordsHidden(!m_passwordsHidden); }
    /// The confirmation rule against the live "New Password" text.
    Q_INVOKABLE QString validateConfirmPassword(const QString& text) const;

Q_SIGNALS:
    void employeeChanged();
    void fieldsChanged();
    void errorsChanged();
    void passwordsHiddenChanged();
    void answerChanged();
    /// The password was changed: the sheet closes.
    void closeRequested();

private:
    bool validate();

    QJsonObject m_employee;
    QString m_currentPassword;
    QString m_newPassword;
    QString m_confirmPassword;
    QString m_currentPasswordError;
    QString m_newPasswordError;
    QString m_confirmPasswordError;
    bool m_passwordsHidden = true;
    QJsonObject m_answer;
};
