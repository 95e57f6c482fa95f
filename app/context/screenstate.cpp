/*
 * Base of the screen states: keeps the app services in a QPointer, turns the app's language change
 * into retranslate(), and gives derived states a loading flag plus a callback that clears it.
 */
#include "context/screenstate.h"

#include "connection/notifyingproperty.h"
#include "logging/logging.h"

void ScreenState::setApp(AppContext* app) {
    if (app == m_app)
        return;
    // The old app's language is dropped first, so retranslate() never answers a service this state
    // no longer uses.
    if (m_app)
        disconnect(m_app->language(), nullptr, this, nullptr);
    assignProperty(this, m_app, app, &ScreenState::appChanged);
    if (m_app)
        connect(m_app->language(), &Language::languageChanged, this, &ScreenState::retranslate);
}

void ScreenState::setLoading(bool loading) {
    assignProperty(this, m_loading, loading, &ScreenState::loadingChanged);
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
