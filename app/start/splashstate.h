// The splash screen's state: waits, then decides from the stored employee and one server
// check whether the user goes to the sign-in screen or straight into the shell.
#pragma once

#include "context/screenstate.h"

#include <QJsonObject>
#include <QTimer>

class SplashState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    /// Milliseconds between showing the splash and the check (3 s).
    Q_PROPERTY(int delay READ delay WRITE setDelay NOTIFY delayChanged)
    /// True after a check that could not reach the server: the splash offers "Try again".
    Q_PROPERTY(bool canRetry READ canRetry NOTIFY canRetryChanged)
    /// Label of the retry button.
    Q_PROPERTY(QString retryText READ retryText CONSTANT)
    /// The check's answer: the current employee record, or empty.
    Q_PROPERTY(QJsonObject answer READ answer NOTIFY answerChanged)

public:
    explicit SplashState(QObject* parent = nullptr);

    int delay() const { return m_timer.interval(); }
    void setDelay(int milliseconds);
    bool canRetry() const { return m_canRetry; }
    QString retryText() const { return tr("Try again"); }
    QJsonObject answer() const { return m_answer; }

    /// Starts the one-shot timer that runs checkEmployee.
    Q_INVOKABLE void startTime();
    /// Reads the stored employee and confirms it with the server (also the "Try again").
    Q_INVOKABLE void checkEmployee();

Q_SIGNALS:
    void delayChanged();
    void canRetryChanged();
    void answerChanged();

private:
    void setCanRetry(bool canRetry);

    QTimer m_timer;
    bool m_canRetry = false;
    QJsonObject m_answer;
};
