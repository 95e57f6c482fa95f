/*
 * Creates the application's services as children, adopts the settings and store, keeps the
 * network's Accept-Language in step with the language, and routes a server-ended session to
 * endSession. It also finds the context on a QML engine.
 */
#include "context/appcontext.h"

#include "connection/localstore.h"
#include "connection/network.h"
#include "connection/settings.h"
#include "providers/employeedata.h"
#include "providers/navigator.h"
#include "providers/notices.h"
#include "providers/ticketdata.h"
#include "providers/ticketsdata.h"
#include "providers/updatetickets.h"

#include <QJSEngine>
#include <QQmlEngine>

// CppOwnership keeps QML's garbage collector from deleting objects handed to QML.
void setCppOwnership(QObject* object) {
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
}

AppContext::AppContext(Settings* settings, LocalStore* store, QObject* parent, Language* language)
    : QObject(parent)
    , m_settings(settings)
    , m_store(store)
    , m_network(new Network(settings, store, this))
    , m_language(language ? language : new Language(settings))
    , m_notices(new Notices(this))
    , m_navigator(new Navigator(this))
    , m_employeeData(new EmployeeData(this))
    , m_ticketData(new TicketData(this))
    , m_ticketsData(new TicketsData(this)) {
    // Reparenting makes the context own the settings, the store and a passed-in language.
    m_settings->setParent(this);
    m_store->setParent(this);
    m_language->setParent(this);
    m_network->setLanguage(m_language->acceptLanguage());
    connect(m_language, &Language::languageChanged, this,
            [this] { m_network->setLanguage(m_language->acceptLanguage()); });
    connect(m_network, &Network::sessionEnded, this, &AppContext::endSession);
}

AppContext* AppContext::createDefault(QObject* parent) {
    auto* settings = new Settings;
    settings->loadInstalledFiles();
    // The store is created without a parent; the constructor adopts it.
    return new AppContext(settings, new LocalStore(LocalStore::defaultPath()), parent);
}

AppContext* AppContext::of(QQmlEngine* engine) {
    // install makes the engine the parent, so only direct children are searched.
    auto* context = engine->findChild<AppContext*>(QString(), Qt::FindDirectChildrenOnly);
    if (!context)
        qFatal("No AppContext is installed on this QML engine: call AppContext::install before "
               "loading QML that uses the application's singletons");
    return context;
}

void AppContext::install(QQmlEngine* engine, AppContext* context) {
    context->setParent(engine);
    context->m_language->serve(engine);
    context->m_language->apply();
}

void AppContext::endSession() {
    // The stored employee is removed first, so later answers carrying the old token raise no
    // alert. Then the employee holder gets an empty object, and navigation restarts.
    m_store->removeLocalData();
    m_employeeData->updateEmployeeData({});
    m_navigator->replaceAll(QStringLiteral("SplashScreen"));
}

void AppContext::updateTickets(const QJsonObject& ticket) {
    ::updateTickets(*m_store, *m_ticketsData, ticket);
}
