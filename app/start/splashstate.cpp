/*
 * Waits on a one-shot timer, then decides where the app starts. startTime starts the timer, and
 * its timeout runs checkEmployee, which the retry button also calls. With no stored "employee"
 * record the user goes to Authentication without any request. Otherwise the stored id is checked
 * with the server, and the answer leads to Authentication, to Wrapper, or to a retry offer.
 */
#include "splashstate.h"

#include "connection/notifyingproperty.h"
#include "providers/employeedata.h"

SplashState::SplashState(QObject* parent)
    : ScreenState(parent) {
    // Single-shot, so each startTime gives exactly one check; a retry calls checkEmployee directly
    // and does not go through the timer.
    m_timer.setSingleShot(true);
    m_timer.setInterval(3000);
    connect(&m_timer, &QTimer::timeout, this, &SplashState::checkEmployee);
}

void SplashState::setDelay(int milliseconds) {
    // An unchanged delay returns early, so delayChanged is emitted only on a real change.
    if (m_timer.interval() == milliseconds)
        return;
    m_timer.setInterval(milliseconds);
    Q_EMIT delayChanged();
}

void SplashState::startTime() {
    m_timer.start();
}

void SplashState::setCanRetry(bool canRetry) {
    assignProperty(this, m_canRetry, canRetry, &SplashState::canRetryChanged);
}

void SplashState::checkEmployee() {
    // A call while a check is still loading is ignored, so a second tap on "Try again" does not
    // send a second request.
    if (!ready() || loading())
        return;
    AppContext* services = app();
    const QJsonObject stored = services->store()->getLocalData(QStringLiteral("employee"));
    if (stored.isEmpty()) {
        services->navigator()->replaceAll(QStringLiteral("Authentication"));
        return;
    }
    // The retry offer is hidden while the request runs and comes back only through the failure
    // branch below.
    setCanRetry(false);
    setLoading(true);
    services->network()->getNetworkData(
        QStringLiteral("authentication/check/") + EmployeeData::idText(stored), this,
        loadingStatus(), [this, services, stored](const NetworkResult& result) {
            if (result.isFailed()) {
                // No answer at all: stay here and let the user try again.
                setCanRetry(true);
                return;
            }
            const QJsonObject record = result.object();
            // The answer is published before the record test, so an answer without a record is
            // also stored in m_answer.
            assignProperty(this, m_answer, record, &SplashState::answerChanged);
            if (!result.hasRecord()) {
                services->navigator()->replaceAll(QStringLiteral("Authentication"));
                return;
            }
            // The new record is stored in memory and on disk before the navigation to Wrapper.
            const QJsonObject current = EmployeeData::keepingToken(record, stored);
            services->employeeData()->updateEmployeeData(current);
            services->store()->setLocalData(QStringLiteral("employee"), current);
            services->navigator()->replaceAll(QStringLiteral("Wrapper"));
        });
}
