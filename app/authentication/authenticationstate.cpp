/*
 * Backs the sign-in screen. The setters store field text and emit change signals, and validate
 * fills the two error messages. login posts the phone, the password, a fixed device token and a
 * device text to "authentication/login". A record answer becomes the signed-in employee in memory
 * and in local storage. The password is then cleared, and navigation replaces every screen with
 * "Wrapper".
 */
#include "authenticationstate.h"

#include "connection/notifyingproperty.h"
#include "validation.h"

#include <QDate>

void AuthenticationState::setPhoneNumber(const QString& phoneNumber) {
    assignProperty(this, m_phoneNumber, phoneNumber, &AuthenticationState::phoneNumberChanged);
}

void AuthenticationState::setPassword(const QString& password) {
    assignProperty(this, m_password, password, &AuthenticationState::passwordChanged);
}

void AuthenticationState::setPasswordHidden(bool hidden) {
    assignProperty(this, m_passwordHidden, hidden, &AuthenticationState::passwordHiddenChanged);
}

QString AuthenticationState::deviceInformation() const {
    // The map {"platform": "Platform Information"} written as "{key: value}".
    return QStringLiteral("{platform: Platform Information}");
}

QString AuthenticationState::footerText() const {
    // The year is read from the device date on each call.
    return QStringLiteral("© %1 Tesmor Manager").arg(QDate::currentDate().year());
}

bool AuthenticationState::validate() {
    const QString phoneError = validation::phoneNumberError(m_phoneNumber);
    const QString passwordError = validation::requiredError(m_password);
    // Emits only when either message changes; the result then reads the stored messages, which now
    // equal the fresh ones.
    if (phoneError != m_phoneError || passwordError != m_passwordError) {
        m_phoneError = phoneError;
        m_passwordError = passwordError;
        Q_EMIT errorsChanged();
    }
    return m_phoneError.isEmpty() && m_passwordError.isEmpty();
}

void AuthenticationState::login() {
    // A request already under way, or a failed check, stops here, so repeated taps send one
    // request.
    if (!ready() || loading() || !validate())
        return;
    setLoading(true);
    const FormBody body{
        {QStringLiteral("phoneNumber"), m_phoneNumber},
        {QStringLiteral("password"), m_password},
        {QStringLiteral("deviceToken"), deviceToken()},
        {QStringLiteral("deviceInfo"), deviceInformation()},
    };
    AppContext* services = app();
    services->network()->postNetworkData(
        QStringLiteral("authentication/login"), body, this, loadingStatus(),
        [this, services](const NetworkResult& result) {
            const QJsonObject record = result.object();
            // The answer is kept even when refused, so the screen can show it; only a record goes
            // further.
            assignProperty(this, m_answer, record, &AuthenticationState::answerChanged);
            if (!result.hasRecord())
                return;
            // Both copies of the employee are written before signedIn fires and before the
            // navigation.
            services->employeeData()->updateEmployeeData(record);
            services->store()->setLocalData(QStringLiteral("employee"), record);
            // The password is not kept once it has done its work.
            setPassword(QString());
            Q_EMIT signedIn();
            services->navigator()->replaceAll(QStringLiteral("Wrapper"));
        });
}
