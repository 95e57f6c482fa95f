// A window that shows the ticket view on a sample ticket, for looking at it (screenshots); not a
// test. Arguments: the form ("desktop" or "mobile"), then optionally the status of the sample
// ticket and "menu" to open the action menu.
#include "../app/ticketfixture.h"
#include "context/appcontext.h"
#include "partials/imagecache.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QTimer>

// Reads up to three arguments: the form defaults to "desktop" and the status to "pending", and the
// action menu opens only when the third argument is exactly "menu"; for example "mobile held menu"
// shows the mobile form of a held ticket with its menu open.
int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tesmor"));
    QCoreApplication::setApplicationName(QStringLiteral("tesmor-ticket-preview"));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    const QStringList args = app.arguments();
    const QString form = args.value(1, QStringLiteral("desktop"));
    const QString status = args.value(2, QStringLiteral("pending"));
    const bool openMenu = args.value(3) == QLatin1String("menu");

    QQmlApplicationEngine engine;
    // One context serves the whole preview: it is installed in the engine and then used below for
    // the store, the ticket data and the navigator.
    AppContext* context = AppContext::createDefault();
    AppContext::install(&engine, context);
    installImageCache(&engine);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));

    QJsonObject ticket = fixtureTicket();
    ticket.insert(QStringLiteral("status"), status);
    // Only a checked-in ticket gets a check-in time and the checked-out text "Active Stay"; other
    // statuses keep the fixture's values.
    if (status == QLatin1String("checked-in")) {
        ticket.insert(QStringLiteral("checkinTime"), QStringLiteral("2024-03-05T14:07:09.000"));
        ticket.insert(QStringLiteral("checkedOutTime"), QStringLiteral("Active Stay"));
    }
    // The employee and the ticket are put in place before the window loads, so the view reads them
    // when it opens.
    context->store()->setLocalData(QStringLiteral("employee"), fixtureEmployee());
    context->ticketData()->updateTicketData(ticket);

    // A screen-sized window with the theme's colours, an empty stack for the ticket opener to push
    // onto, and the notice layer above it; Theme.viewHeight follows the window's height.
    engine.loadData(R"(
        import QtQuick
        import QtQuick.Controls
        import QtQuick.Controls.Material
        import Tesmor
        ApplicationWindow {
            visible: true
            width: Screen.width
            height: Screen.height
            color: Theme.background
            Material.theme: Theme.dark ? Material.Dark : Material.Light
            Material.primary: Theme.primary
            Material.accent: Theme.primary
            Material.background: Theme.background
            Material.foreground: Theme.tertiary
            Component.onCompleted: Theme.viewHeight = height
            onHeightChanged: Theme.viewHeight = height
            StackView { id: stack; anchors.fill: parent; initialItem: Item {} }
            TicketOpener { stack: stack }
            NoticeLayer { z: 10; model: Notices }
        }
    )");
    // The ticket opens 300 ms after the event loop starts, with the context as the timer's
    // receiver, and the chosen form goes to openTicket.
    QTimer::singleShot(300, context, [context, form] { context->navigator()->openTicket(form); });
    if (openMenu) {
        // At 1200 ms, after the ticket has opened, every root object is searched for
        // "ticketMenuButton" and its clicked signal is emitted; when no such child is found,
        // nothing happens.
        QTimer::singleShot(1200, &engine, [&engine] {
            for (QObject* root : engine.rootObjects()) {
                if (auto* button = root->findChild<QObject*>(QStringLiteral("ticketMenuButton")))
                    QMetaObject::invokeMethod(button, "clicked");
            }
        });
    }
    return app.exec();
}
