// The mini-app launcher's state: the four mini-apps in their order and the screen each opens.
// Stateless, so one instance serves every view.
#pragma once

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class MiniAppLauncherState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Records with "appName", "appVersion", "author", "icon", plus "label" (capitalized name)
    /// and "picture" (the tile picture's resource address).
    Q_PROPERTY(QVariantList apps READ apps NOTIFY appsChanged)
    /// The selection before any tile is chosen ("appName" "None").
    Q_PROPERTY(QVariantMap defaultApp READ defaultApp CONSTANT)

public:
    /// Its texts are announced again after a change of language.
    explicit MiniAppLauncherState(QObject* parent = nullptr);

    static QVariantList allApps();
    static QVariantMap defaultRecord();
    QVariantList apps() const { return allApps(); }
    QVariantMap defaultApp() const { return defaultRecord(); }
    /// The panel of the desktop account page for a record: the mini-app, or "MainAccount".
    Q_INVOKABLE static QString callApp(const QVariantMap& record);
    /// The screen pushed on mobile for a record; empty for an unknown name (nothing opens).
    Q_INVOKABLE static QString screenFor(const QVariantMap& record);

Q_SIGNALS:
    /// The tiles' names in another language.
    void appsChanged();
};
