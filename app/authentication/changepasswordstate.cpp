/*
 * Backs the change-password sheet. The three field setters share fieldsChanged, validate sets all
 * three error messages, and changePassword posts both passwords with the employee's id to
 * "account/change/password". On a record answer, the returned record is combined with the stored
 * employee through EmployeeData::keepingToken. The result replaces the employee in memory and in
 * local storage, a success notice is shown, and the sheet is asked to close.
 */
#include "changepasswordstate.h"

#include "connection/notifyingproperty.h"
#include "providers/employeedata.h"
#include "validation.h"

void ChangePasswordState::setEmployee(const QJsonObject& employee) {
    assignProperty(this, m_employee, employee, &ChangePasswordState::employeeChanged);
}

void ChangePasswordState::setCurrentPassword(const QString& text) {
    assignProperty(this, m_currentPassword, text, &ChangePasswordState::fieldsChanged);
}

void ChangePasswordState::setNewPassword(const QString& text) {
    assignProperty(this, m_newPassword, text, &ChangePasswordState::fieldsChanged);
}

void ChangePasswordState::setConfirmPassword(const QString& text) {
    assignProperty(this, m_confirmPassword, text, &ChangePasswordState::fieldsChanged);
}

void ChangePasswordState::setPasswordsHidden(bool hidden) {
    assignProperty(this, m_passwordsHidden, hidden, &ChangePasswordState::passwordsHiddenChanged);
}

QString ChangePasswordState::successText() {
    return tr("Your password was updated successfully. Do not share your tesmor "
              "password with any one.");
}

// Checks against the live new-password text, so the same confirmation can pass or fail as that
// field changes; QML may call it while the user types.
QString ChangePasswordState::validateConfirmPassword(const QString& text) const {
    return validation::confirmPasswordError(text, m_newPassword);
}

bool ChangePasswordState::validate() {
    // Unlike the sign-in form, errorsChanged fires on every check, even when no message changed.
    m_currentPasswordError = validation::requiredError(m_currentPassword);
    m_newPasswordError = validation::requiredError(m_newPassword);
    // An empty confirmation gets the required-field message rather than a mismatch.
    m_confirmPasswordError = validateConfirmPassword(m_confirmPassword);
    Q_EMIT errorsChanged();
    return m_currentPasswordError.isEmpty() && m_newPasswordError.isEmpty() &&
           m_confirmPasswordError.isEmpty();
}

void ChangePasswordState::changePassword() {
    if (!ready() || loading() || !validate())
        return;
    setLoading(true);
    const FormBody body{
        {QStringLiteral("newPassword"), m_newPassword},
        {QStringLiteral("currentPassword"), m_currentPassword},
        {QStringLiteral("employee_id"), EmployeeData::idText(m_employee)},
    };
    AppContext* services = app();
    services->network()->postNetworkData(
        QStringLiteral("account/change/password"), body, this, loadingStatus(),
        [this, services](const NetworkResult& result) {
            const QJsonObject record = result.object();
            // Kept even when refused, so the sheet can show it; only a record updates the
            // employee.
            assignProperty(this, m_answer, record, &ChangePasswordState::answerChanged);
            if (!result.hasRecord())
                return;
            const QJsonObject current = EmployeeData::keepingToken(
                record, services->store()->getLocalData(QStringLiteral("employee")));
            services->employeeData()->updateEmployeeData(current);
            services->store()->setLocalData(QStringLiteral("employee"), current);
            services->notices()->success(successText());
            Q_EMIT closeRequested();
        });
}
