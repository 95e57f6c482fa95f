// What the screens' file dialogs share: the folder a save or picture dialog starts in and the
// notice shown when the platform's file dialog cannot be made (AppFileDialog.qml).
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace filedialogs {

/// The folder a save dialog starts in: the user's Documents folder when it exists, else home (a
/// dialog opened on a missing folder cannot save there).
QString saveFolder();
/// The folder a dialog that opens a picture starts in: the user's Pictures folder when it exists,
/// else home (never the folder the program happened to be started from).
QString picturesFolder();
/// `fileName` in saveFolder().
QUrl saveProposal(const QString& fileName);
/// The error notice of a file dialog that could not be made; `purpose` says what it was for.
QString unavailableMessage(const QString& purpose);

} // namespace filedialogs

class FileDialogs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// saveFolder() as a file address.
    Q_INVOKABLE static QUrl saveFolder();
    /// picturesFolder() as a file address.
    Q_INVOKABLE static QUrl picturesFolder();
    /// Whether Qt Quick's own file dialog can be made in the engine of `dialog`. Qt 6.4 goes on
    /// with a dialog whose implementation failed to load (a QML module missing) and crashes in
    /// open(), so the screens ask first. Known once per engine.
    Q_INVOKABLE static bool canMake(QObject* dialog);
    Q_INVOKABLE static QString unavailableMessage(const QString& purpose);
};
