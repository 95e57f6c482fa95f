/*
 * Backs the password-reset sheet. resetPassword checks the phone field with the shared
 * twelve-digit rule and posts it to "authentication/reset". On a record answer it shows the
 * server's message as a success notice and asks the sheet to close.
 */
#include "resetpasswordstate.h"

#include "connection/notifyingproperty.h"
#include "format/format.h"
#include "logging/logging.h"
#include "validation.h"

void ResetPasswordState::setPhoneNumber(const QString& phoneNumber) {
    assignProperty(this, m_phoneNumber, phoneNumber, &ResetPasswordState::phoneNumberChanged);
}

void ResetPasswordState::resetPassword() {
    if (!ready() || loading())
        return;
    const QString error = validation::phoneNumberError(m_phoneNumber);
    // The message is stored before returning, so it appears under the field when the check fails.
    assignProperty(this, m_phoneError, error, &ResetPasswordState::phoneErrorChanged);
    if (!error.isEmpty())
        return;
    setLoading(true);
    AppContext* services = app();
    services->network()->postNetworkData(
        QStringLiteral("authentication/reset"), {{QStringLiteral("phoneNumber"), m_phoneNumber}},
        this, loadingStatus(), [this, services](const NetworkResult& result) {
            const QJsonObject record = result.object();
            assignProperty(this, m_answer, record, &ResetPasswordState::answerChanged);
            // Only the message is logged: an answer could carry more than is safe to keep.
            const QString message = format::valueText(record.value(QStringLiteral("message")));
            // Logged for every answer, refusals included, before the record check.
            qCInfo(lcApp).noquote() << "Password reset answer:" << message;
            if (!result.hasRecord())
                return;
            services->notices()->success(message);
            Q_EMIT closeRequested();
        });
}
