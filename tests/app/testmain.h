// main() for the application's QtTest executables: private HOME and XDG folders first, then
// the application object with the English plural forms ("1 Night"), as the program has them,
// then the tests.
#pragma once

#include "testsupport.h"
#include "translations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

// Makes the user folders private before the application object exists, so anything a test saves
// lands in a temporary folder that is removed when main returns. If that fails, the program
// returns 2 before any test runs. The platform variable is set before the application is
// constructed, which is when Qt reads it. A catalogue that fails to load is skipped silently. The
// organization and application names are set before the test object is created.
#define TESMOR_TEST_MAIN(TestClass)                                                                \
    int main(int argc, char* argv[]) {                                                             \
        QTemporaryDir userRoot;                                                                    \
        if (!userRoot.isValid() || !testsupport::isolateUserFolders(userRoot.path()))              \
            return 2;                                                                              \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                   \
        QCoreApplication app(argc, argv);                                                          \
        QTranslator englishPlurals;                                                                \
        if (englishPlurals.load(QStringLiteral(":/i18n/tesmor-manager_en.qm")))                    \
            app.installTranslator(&englishPlurals);                                                \
        QCoreApplication::setOrganizationName(QStringLiteral("Tesmor"));                           \
        QCoreApplication::setApplicationName(QStringLiteral("tesmor-manager"));                    \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

// The same for tests that paint (images, PDF) or load screens: a GUI application (as the program
// is) on the offscreen platform.
#define TESMOR_GUI_TEST_MAIN(TestClass)                                                            \
    int main(int argc, char* argv[]) {                                                             \
        QTemporaryDir userRoot;                                                                    \
        if (!userRoot.isValid() || !testsupport::isolateUserFolders(userRoot.path()))              \
            return 2;                                                                              \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                   \
        QGuiApplication app(argc, argv);                                                           \
        QTranslator englishPlurals;                                                                \
        if (englishPlurals.load(QStringLiteral(":/i18n/tesmor-manager_en.qm")))                    \
            app.installTranslator(&englishPlurals);                                                \
        QCoreApplication::setOrganizationName(QStringLiteral("Tesmor"));                           \
        QCoreApplication::setApplicationName(QStringLiteral("tesmor-manager"));                    \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
