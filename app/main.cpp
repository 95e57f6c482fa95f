// Entry of the staff application: sets up the application, its style and the root window.
#include "connection/appcontext.h"
#include "logging.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(TesmorPlugin)

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    // Fixes the config and data folders: ~/.config/Tesmor/tesmor-manager, ~/.local/share/...
    QCoreApplication::setOrganizationName(QStringLiteral("Tesmor"));
    QCoreApplication::setApplicationName(QStringLiteral("tesmor-manager"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tesmor Manager"));
    QQuickStyle::setStyle(QStringLiteral("Material"));

    QQmlApplicationEngine engine;
    AppContext::install(&engine, AppContext::createDefault());
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
        [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tesmor/start/MyApp.qml")));
    return app.exec();
}
