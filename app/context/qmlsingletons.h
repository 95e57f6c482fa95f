// The QML singletons of the application's services: `App` (the context itself) and its members.
// They are registered here, outside their classes, so the services know nothing of QML engines
// and nothing of the context that owns them. Each returns the member of the context installed on
// the engine (AppContext::install); an engine without one stops the program (AppContext::of).
#pragma once

#include "connection/network.h"
#include "context/appcontext.h"
#include "providers/employeedata.h"
#include "providers/navigator.h"
#include "providers/notices.h"
#include "providers/ticketdata.h"
#include "providers/ticketsdata.h"

#include <QtQml/qqml.h>

class QJSEngine;
class QQmlEngine;

struct AppSingleton {
    Q_GADGET
    QML_FOREIGN(AppContext)
    QML_NAMED_ELEMENT(App)
    QML_SINGLETON

public:
    static AppContext* create(QQmlEngine* engine, QJSEngine*) {
        return AppContext::sharedFor(AppContext::of(engine));
    }
};

struct NetworkSingleton {
    Q_GADGET
    QML_FOREIGN(Network)
    QML_NAMED_ELEMENT(Network)
    QML_SINGLETON

public:
    static Network* create(QQmlEngine* engine, QJSEngine*) {
        return AppContext::sharedFor(AppContext::of(engine)->network());
    }
};

struct NoticesSingleton {
    Q_GADGET
    QML_FOREIGN(Notices)
    QML_NAMED_ELEMENT(Notices)
    QML_SINGLETON

public:
    static Notices* create(QQmlEngine* engine, QJSEngine*) {
        return AppContext::sharedFor(AppContext::of(engine)->notices());
    }
};

struct NavigatorSingleton {
    Q_GADGET
    QML_FOREIGN(Navigator)
    QML_NAMED_ELEMENT(Navigator)
    QML_SINGLETON

public:
    static Navigator* create(QQmlEngine* engine, QJSEngine*) {
        return AppContext::sharedFor(AppContext::of(engine)->navigator());
    }
};

struct EmployeeDataSingleton {
    Q_GADGET
    QML_FOREIGN(EmployeeData)
    QML_NAMED_ELEMENT(EmployeeData)
    QML_SINGLETON

public:
    static EmployeeData* create(QQmlEngine* engine, QJSEngine*) {
        return AppContext::sharedFor(AppContext::of(engine)->employeeData());
    }
};

struct TicketDataSingleton {
    Q_GADGET
    QML_FOREIGN(TicketData)
    QML_NAMED_ELEMENT(TicketData)
    QML_SINGLETON

public:
    static TicketData* create(QQmlEngine* engine, QJSEngine*) {
        return AppContext::sharedFor(AppContext::of(engine)->ticketData());
    }
};

struct TicketsDataSingleton {
    Q_GADGET
    QML_FOREIGN(TicketsData)
    QML_NAMED_ELEMENT(TicketsData)
    QML_SINGLETON

public:
    static TicketsData* create(QQmlEngine* engine, QJSEngine*) {
        return AppContext::sharedFor(AppContext::of(engine)->ticketsData());
    }
};
