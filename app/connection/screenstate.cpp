/*
 * Holds a screen's app services and loading flag. Setters emit only on a real change, and the
 * loading callback clears the flag once a request's answer arrives.
 */
#include "screenstate.h"

#include "logging.h"

void ScreenState::setApp(AppContext* app) {
    if (m_app == app)
        return;
    m_app = app;
    Q_EMIT appChanged();
}

void ScreenState::setLoading(bool loading) {
    if (m_loading == loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged();
}

Network::Loading ScreenState::loadingStatus() {
    return [this] {
        setLoading(false);
    };
}

bool ScreenState::ready() const {
    if (!m_app)
        qCWarning(lcApp) << metaObject()->className() << "used without its app services";
    return m_app;
}
