// The application's services in one object: settings, local store, network, notices,
// navigation and the shared state holders. One per QML engine, installed before any QML is
// loaded; every state object gets it through its `app` property, so a test hands in its own.
// QML reaches it and its members as singletons registered in qmlsingletons.h.
#pragma once

#include "connection/localstore.h"
#include "connection/network.h"
#include "connection/settings.h"
#include "language/language.h"
#include "providers/employeedata.h"
#include "providers/navigator.h"
#include "providers/notices.h"
#include "providers/ticketdata.h"
#include "providers/ticketsdata.h"

#include <QJsonObject>
#include <QObject>

class QQmlEngine;

class AppContext : public QObject {
    Q_OBJECT
    /// Server address, support e-mail, avatar service.
    Q_PROPERTY(Settings* settings READ settings CONSTANT)
    Q_PROPERTY(Network* network READ network CONSTANT)
    /// The interface language (English or Swahili) and the choice of it.
    Q_PROPERTY(Language* language READ language CONSTANT)
    Q_PROPERTY(Notices* notices READ notices CONSTANT)
    Q_PROPERTY(Navigator* navigator READ navigator CONSTANT)
    Q_PROPERTY(EmployeeData* employeeData READ employeeData CONSTANT)
    Q_PROPERTY(TicketData* ticketData READ ticketData CONSTANT)
    Q_PROPERTY(TicketsData* ticketsData READ ticketsData CONSTANT)

public:
    /// Takes ownership of `settings` and `store`. Without `language` the settings and the
    /// computer's locale decide it.
    AppContext(Settings* settings, LocalStore* store, QObject* parent = nullptr,
               Language* language = nullptr);
    /// The product's context: build defaults, the computer's config files, then the user's; the
    /// user's store file.
    static AppContext* createDefault(QObject* parent = nullptr);

    /// Makes `context` the one that QML singletons of `engine` use (before any QML is loaded);
    /// the engine owns it from then on. Its language is put in effect and retranslates the
    /// engine when it changes.
    static void install(QQmlEngine* engine, AppContext* context);
    /// The context installed on `engine`. An engine without one is a programming error: the
    /// program stops with a message rather than reading the user's files behind its back.
    static AppContext* of(QQmlEngine* engine);
    /// Hands an object to QML without giving QML its ownership.
    template <typename T>
    static T* sharedFor(T* object);

    Settings* settings() const { return m_settings; }
    LocalStore* store() const { return m_store; }
    Network* network() const { return m_network; }
    Language* language() const { return m_language; }
    Notices* notices() const { return m_notices; }
    Navigator* navigator() const { return m_navigator; }
    EmployeeData* employeeData() const { return m_employeeData; }
    TicketData* ticketData() const { return m_ticketData; }
    TicketsData* ticketsData() const { return m_ticketsData; }

    /// Forgets the signed-in employee on this computer and goes back to the start screen, which
    /// leads to the sign-in: signing out, and a session the server no longer knows.
    Q_INVOKABLE void endSession();

    /// Puts one changed ticket into the shared list (see updatetickets.h).
    Q_INVOKABLE void updateTickets(const QJsonObject& ticket);

private:
    Settings* m_settings;
    LocalStore* m_store;
    Network* m_network;
    Language* m_language;
    Notices* m_notices;
    Navigator* m_navigator;
    EmployeeData* m_employeeData;
    TicketData* m_ticketData;
    TicketsData* m_ticketsData;
};

void setCppOwnership(QObject* object);

template <typename T>
T* AppContext::sharedFor(T* object) {
    setCppOwnership(object);
    return object;
}
