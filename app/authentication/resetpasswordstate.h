// The password-reset sheet's state: one phone field and the reset request.
#pragma once

#include "context/screenstate.h"

#include <QJsonObject>

class ResetPasswordState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    /// The phone field's text; starts with "255".
    Q_PROPERTY(QString phoneNumber READ phoneNumber WRITE setPhoneNumber NOTIFY phoneNumberChanged)
    /// Message under the phone field after the button; empty when valid.
    Q_PROPERTY(QString phoneError READ phoneError NOTIFY phoneErrorChanged)
    /// The result of the last reset request.
    Q_PROPERTY(QJsonObject answer READ answer NOTIFY answerChanged)

public:
    using ScreenState::ScreenState;

    QString phoneNumber() const { return m_phoneNumber; }
    void setPhoneNumber(const QString& phoneNumber);
    QString phoneError() const { return m_phoneError; }
    QJsonObject answer() const { return m_answer; }

    Q_INVOKABLE void resetPassword();

Q_SIGNALS:
    void phoneNumberChanged();
    void phoneErrorChanged();
    void answerChanged();
    /// The reset was done: the sheet closes.
    void closeRequested();

private:
    QString m_phoneNumber = QStringLiteral("255");
    QString m_phoneError;
    QJsonObject m_answer;
};
