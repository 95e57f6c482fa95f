// Entry of the staff application: sets up the application, its style and the root window.
#include "context/appcontext.h"
#include "logging/logging.h"
#include "partials/imagecache.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <memory>

int main(int argc, char* argv[]) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    QGuiApplication app(argc, argv);
    // Fixes the config and data folders: ~/.config/Tesmor/tesmor-manager, ~/.local/share/...
    QCoreApplication::setOrganizationName(QStringLiteral("Tesmor"));
    QCoreApplication::setApplicationName(QStringLiteral("tesmor-manager"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tesmor Manager"));
    QQuickStyle::setStyle(QStringLiteral("Material"));

    QQmlApplicationEngine engine;
    AppContext::install(&engine, AppContext::createDefault());
    installImageCache(&engine);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
        [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tesmor/start/MyApp.qml")));
    // One line for start-up measurements: how long until the first frame was on screen.
    // (frameSwapped comes from the render thread, so several may be queued: log the first.)
    if (auto* window = qobject_cast<QQuickWindow*>(
            engine.rootObjects().isEmpty() ? nullptr : engine.rootObjects().constFirst())) {
        auto logged = std::make_shared<bool>(false);
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [logged, sinceStart] {
            if (*logged)
                return;
            *logged = true;
            qCInfo(lcApp) << "First frame after" << sinceStart.elapsed() << "ms";
        });
    }
    return app.exec();
}
