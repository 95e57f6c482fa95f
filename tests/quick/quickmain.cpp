// Runs every tst_*.qml of this folder against the Tesmor module, each test in a private home.
#include "context/appcontext.h"
#include "partials/imagecache.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQuickTest>

class Setup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable() {
        // The app's folders (store, config, image cache) go to a throwaway place.
        qputenv("HOME", m_home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (m_home.path() + QStringLiteral("/config")).toUtf8());
        qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/data")).toUtf8());
        qputenv("XDG_CACHE_HOME", (m_home.path() + QStringLiteral("/cache")).toUtf8());
        QCoreApplication::setOrganizationName(QStringLiteral("Tesmor"));
        QCoreApplication::setApplicationName(QStringLiteral("tesmor-manager-tests"));
        QQuickStyle::setStyle(QStringLiteral("Material"));
        // English, whatever the machine's locale: the tests read the English texts.
        const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        QDir().mkpath(config);
        QFile file(config + QStringLiteral("/tesmor-manager.conf"));
        if (!file.open(QIODevice::WriteOnly) || file.write("[interface]\nlanguage = en\n") < 0)
            qFatal("The test settings file could not be written");
    }

    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        // The services as the program has them: the config and store files of the private home.
        AppContext::install(engine, AppContext::createDefault());
        installImageCache(engine);
    }

private:
    QTemporaryDir m_home;
};

QUICK_TEST_MAIN_WITH_SETUP(tesmor_quick, Setup)

#include "quickmain.moc"
