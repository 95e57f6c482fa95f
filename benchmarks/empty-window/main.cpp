// The floor of the staff application's start: a Quick application with the Material style that
// opens an empty window of the same size and logs its first frame the way app/main.cpp does.
// benchmarks/app-start.sh measures the application beside it.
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
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    engine.loadData(R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
ApplicationWindow {
    width: 1575
    height: 900
    flags: Qt.Window | Qt.FramelessWindowHint
    visible: true
    Material.theme: Material.Light
}
)");
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!window)
        return 1;
    auto logged = std::make_shared<bool>(false);
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [logged, sinceStart] {
        if (*logged)
            return;
        *logged = true;
        qInfo() << "First frame after" << sinceStart.elapsed() << "ms";
    });
    return app.exec();
}
