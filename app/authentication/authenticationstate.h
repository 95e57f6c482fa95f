// The sign-in screen's state: the phone and password fields, their checks, and the sign-in
// request that makes the answer the signed-in employee.
#pragma once

#include "context/screenstate.h"

#include <QJsonObject>

class AuthenticationState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    /// The phone field's text; starts with the country code "255".
    Q_PROPERTY(QString phoneNumber READ phoneNumber WRITE setPhoneNumber NOTIFY phoneNumberChanged)
    /// The password field's text.
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    /// Message under the phone field after "Continue"; empty when valid.
    Q_PROPERTY(QString phoneError READ phoneError NOTIFY errorsChanged)
    /// Message under the password field after "Continue"; empty when valid.
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY errorsChanged)
    /// Whether the password field shows dots.
    Q_PROPERTY(bool passwordHidden READ passwordHidden WRITE setPasswordHidden NOTIFY
                   passwordHiddenChanged)
    /// The device token sent with the sign-in; always "Unsupported".
    Q_PROPERTY(QString deviceToken READ deviceToken CONSTANT)
    /// The device information sent with the sign-in, as text.
    Q_PROPERTY(QString deviceInformation READ deviceInformation CONSTANT)
    /// The footer line: the year of the device clock and the product name.
    Q_PROPERTY(QString footerText READ footerText CONSTANT)
    /// The version text of the sign-in screen.
    Q_PROPERTY(QString versionText READ versionText CONSTANT)
    /// The record returned by the last sign-in; empty when refused.
    Q_PROPERTY(QJsonObject answer READ answer NOTIFY answerChanged)

public:
    using ScreenState::ScreenState;

    QString phoneNumber() const { return m_phoneNumber; }
    void setPhoneNumber(const QString& phoneNumber);
    QString password() const { return m_password; }
    void setPassword(const QString& password);
    QString phoneError() const { return m_phoneError; }
    QString passwordError() const { return m_passwordError; }
    bool passwordHidden() const { return m_passwordHidden; }
    void setPasswordHidden(bool hidden);
    QString deviceToken() const { return QStringLiteral("Unsupported"); }
    QString deviceInformation() const;
    QString footerText() const;
    QString versionText() const { return QStringLiteral("ver: 1.2.4.24C"); }
    QJsonObject answer() const { return m_answer; }

    /// Checks the fields; when they pass, sends the sign-in.
    Q_INVOKABLE void login();
    Q_INVOKABLE void togglePasswordHidden() { setPasswordHidden(!m_passwordHidden); }
    /// Asks the screen to open the password-reset sheet.
    Q_INVOKABLE void resetPassword() { Q_EMIT resetPasswordRequested(); }

Q_SIGNALS:
    void phoneNumberChanged();
    void passwordChanged();
    void errorsChanged();
    void passwordHiddenChanged();
    void answerChanged();
    /// The sign-in succeeded; the shell replaces the screen.
    void signedIn();
    void resetPasswordRequested();

private:
    bool validate();

    QString m_phoneNumber = QStringLiteral("255");
    QString m_password;
    QString m_phoneError;
    QString m_passwordError;
    bool m_passwordHidden = true;
    QJsonObject m_answer;
};
