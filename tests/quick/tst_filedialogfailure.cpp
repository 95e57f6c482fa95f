// A file dialog that cannot be made says so. The engine here sees every QML module of the
// system except Qt.labs.folderlistmodel, which Qt Quick's own file dialog needs (as on a machine
// where that package is missing): show() then leaves an error notice and the program goes on.
#include "context/appcontext.h"
#include "partials/filedialogs.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

/// Links every entry of `from` into `to`, except `skipped`.
bool linkAllBut(const QString& from, const QString& to, const QString& skipped) {
    if (!QDir().mkpath(to))
        return false;
    const QStringList entries = QDir(from).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry != skipped && !QFile::link(from + u'/' + entry, to + u'/' + entry))
            return false;
    }
    return true;
}

} // namespace

class FileDialogFailureTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_imports;

private Q_SLOTS:
    void missingModuleGivesANotice() {
        const QString system = QLibraryInfo::path(QLibraryInfo::QmlImportsPath);
        const QString mirror = m_imports.path();
        QVERIFY(linkAllBut(system, mirror, u"Qt"_qs));
        QVERIFY(linkAllBut(system + u"/Qt"_qs, mirror + u"/Qt"_qs, u"labs"_qs));
        QVERIFY(
            linkAllBut(system + u"/Qt/labs"_qs, mirror + u"/Qt/labs"_qs, u"folderlistmodel"_qs));

        QQmlEngine engine;
        QStringList paths = engine.importPathList();
        paths.removeAll(system);
        paths.append(mirror);
        paths.append(u"qrc:/qt/qml"_qs); // the Tesmor module, linked in
        engine.setImportPathList(paths);
        AppContext::install(&engine, AppContext::createDefault());
        AppContext* app = AppContext::of(&engine);
        QSignalSpy notices(app->notices(), &Notices::noticeShown);

        QQmlComponent component(&engine);
        component.setData(
            "import QtQuick\nimport Tesmor\n"
            "Item { width: 600; height: 400\n"
            "  AppFileDialog { objectName: \"dialog\"; purpose: \"save the receipt\" }\n"
            "}\n",
            QUrl(u"qrc:/filedialogfailure.qml"_qs));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        QQuickWindow window;
        window.resize(600, 400);
        qobject_cast<QQuickItem*>(root.get())->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QObject* dialog = root->findChild<QObject*>(u"dialog"_qs);
        QVERIFY(dialog);
        QVERIFY(QMetaObject::invokeMethod(dialog, "show"));
        QCOMPARE(dialog->property("visible").toBool(), false);
        QCOMPARE(notices.count(), 1);
        QCOMPARE(notices.first().at(0).toString(),
                 filedialogs::unavailableMessage(u"save the receipt"_qs));
        QCOMPARE(notices.first().at(1).toString(), u"error"_qs);
        // A second try says so again and nothing else happens.
        QVERIFY(QMetaObject::invokeMethod(dialog, "show"));
        QCOMPARE(notices.count(), 2);
    }
};

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(u"Material"_qs);
    FileDialogFailureTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filedialogfailure.moc"
