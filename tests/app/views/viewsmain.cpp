// Qt Quick tests of the real screens (sign-in form, shell, account) against a real
// tesmor-server: the server's address reaches the application through the user's config file,
// exactly as a deployment sets it.
#include "context/appcontext.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QtQuickTest>

namespace {

// The English texts that the Swahili catalogue translates into something else: a screen shown
// in Swahili must show none of them. Counted texts and texts with placeholders are left out
// (they never show as written).
QStringList translatedEnglishTexts() {
    QFile file(QStringLiteral(TESMOR_SOURCE_DIR "/translations/tesmor-manager_sw.ts"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The Swahili catalogue could not be read");
    QStringList texts;
    QXmlStreamReader xml(&file);
    QString source;
    bool counted = false;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("message")) {
            counted = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!counted && translation != source && !source.contains(QLatin1Char('%')))
                texts << source;
        }
    }
    texts.removeDuplicates();
    return texts;
}

} // namespace

class Setup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable() {
        testsupport::isolateUserFolders(m_home.path());
        QCoreApplication::setOrganizationName(QStringLiteral("Tesmor"));
        QCoreApplication::setApplicationName(QStringLiteral("tesmor-manager"));
        QQuickStyle::setStyle(QStringLiteral("Material"));
        if (!m_server.start())
            qFatal("The test server did not start: %s", qPrintable(m_server.errorText()));
        const QString configDir =
            QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        QDir().mkpath(configDir);
        QFile config(configDir + QStringLiteral("/tesmor-manager.conf"));
        if (!config.open(QIODevice::WriteOnly))
            qFatal("The config file could not be written");
        QTextStream(&config) << "[server]\naddress = " << m_server.address() << "\n";

        // A second facility as an owner starts it: no rates, no rooms, no pictures.
        m_setupOwnerPassword = m_server.createFacility(QStringLiteral("Mwambao Lodge"),
                                                       QString::fromLatin1(setupOwnerPhone));
        if (m_setupOwnerPassword.isEmpty())
            qFatal("The empty facility was not created: %s", qPrintable(m_server.errorText()));
        // A photograph's size: the application scales it down before sending.
        QImage picture(2400, 1600, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb((x / 8) % 256, (y / 8) % 256, (x * y) % 256));
        m_picture = m_home.filePath(QStringLiteral("garden.png"));
        if (!picture.save(m_picture))
            qFatal("The sample picture could not be written");
    }

    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        // As main.cpp does: the services read the config file written above.
        AppContext::install(engine, AppContext::createDefault());
        engine->rootContext()->setContextProperty(
            QStringLiteral("demoOwner"),
            QVariantMap{{QStringLiteral("phone"), QString::fromLatin1(testsupport::ownerPhone)},
                        {QStringLiteral("password"), m_server.ownerPassword()}});
        engine->rootContext()->setContextProperty(QStringLiteral("translatedEnglish"),
                                                  translatedEnglishTexts());
        engine->rootContext()->setContextProperty(QStringLiteral("shotFolder"),
                                                  qEnvironmentVariable("TESMOR_SHOTS"));
        engine->rootContext()->setContextProperty(
            QStringLiteral("setupOwner"),
            QVariantMap{{QStringLiteral("phone"), QString::fromLatin1(setupOwnerPhone)},
                        {QStringLiteral("password"), m_setupOwnerPassword},
                        {QStringLiteral("picture"), QUrl::fromLocalFile(m_picture)}});
    }

    void cleanupTestCase() { m_server.stop(); }

private:
    static constexpr const char* setupOwnerPhone = "255711000002";

    QTemporaryDir m_home;
    testsupport::TestServer m_server;
    QString m_setupOwnerPassword;
    QString m_picture;
};

// As QUICK_TEST_MAIN_WITH_SETUP, but with the application made first (the runner makes one only
// when none exists): the set-up starts the server and writes files, which needs one.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "tesmor_views", nullptr, &setup);
}

#include "viewsmain.moc"
