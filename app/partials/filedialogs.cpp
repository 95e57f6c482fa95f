/*
 * Supplies the screens' file dialogs with their starting folders and error notice, and exposes
 * these to QML as file URLs through the FileDialogs singleton. canMake test-loads Qt Quick's own
 * dialog implementation once per engine and keeps the answer on that engine, so later calls only
 * read a property.
 */
#include "filedialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStandardPaths>

namespace filedialogs {

QString saveFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // An empty result means the platform has no such location; a folder that is named but was
    // never created also counts as missing.
    if (!documents.isEmpty() && QDir(documents).exists())
        return documents;
    return QDir::homePath();
}

QString picturesFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QDir(pictures).exists())
        return pictures;
    return QDir::homePath();
}

QUrl saveProposal(const QString& fileName) {
    return QUrl::fromLocalFile(QDir(saveFolder()).filePath(fileName));
}

QString unavailableMessage(const QString& purpose) {
    return QCoreApplication::translate("FileDialogs",
                                       "The file dialog to %1 could not be opened. Reinstalling "
                                       "Tesmor Manager brings back what it needs.")
        .arg(purpose);
}

} // namespace filedialogs

QUrl FileDialogs::saveFolder() {
    return QUrl::fromLocalFile(filedialogs::saveFolder());
}

QUrl FileDialogs::picturesFolder() {
    return QUrl::fromLocalFile(filedialogs::picturesFolder());
}

QString FileDialogs::unavailableMessage(const QString& purpose) {
    return filedialogs::unavailableMessage(purpose);
}

bool FileDialogs::canMake(QObject* dialog) {
    QQmlEngine* engine = qmlEngine(dialog);
    if (!engine)
        return false;
    // The answer is stored as a dynamic property of the engine, so all dialogs in one engine share
    // a single check and a new engine checks again.
    static const char* known = "tesmorFileDialogCanBeMade";
    const QVariant answer = engine->property(known);
    if (answer.isValid())
        return answer.toBool();
    // The file Qt itself loads for the dialog; where it is not found (another Qt), Qt decides.
    const QString implementation =
        QStringLiteral("/qt-project.org/imports/QtQuick/Dialogs/quickimpl/qml/FileDialog.qml");
    bool makeable = true;
    if (QFile::exists(u':' + implementation)) {
        QQmlComponent component(engine, QUrl(u"qrc:"_qs + implementation));
        // Building the component loads the file synchronously from the resources, and any load
        // error, such as a missing import, leaves it not ready.
        makeable = component.isReady();
    }
    engine->setProperty(known, makeable);
    return makeable;
}
