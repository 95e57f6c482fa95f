// What the application's flow tests share: an application context on a test server with a store
// of its own, and waiting until it has no request out.
#pragma once

#include "connection/appcontext.h"
#include "connection/localstore.h"
#include "connection/network.h"
#include "connection/settings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

namespace appfixture {

/// Waits until `app` has no request out (each state clears its flag through it).
inline bool settled(AppContext* app, int timeoutMs = 20000) {
    QElapsedTimer clock;
    clock.start();
    do {
        QTest::qWait(5);
    } while (app->network()->pending() > 0 && clock.elapsed() < timeoutMs);
    QCoreApplication::processEvents();
    return app->network()->pending() == 0;
}

/// A context that talks to `address`, with a fresh store file in `dir` (numbered by `storeNumber`).
inline AppContext* makeApp(const QString& address, const QTemporaryDir& dir, int& storeNumber,
                           QObject* parent) {
    auto* settings = new Settings;
    settings->setServerAddress(address);
    const QString path = dir.filePath(QStringLiteral("store-%1.json").arg(++storeNumber));
    return new AppContext(settings, new LocalStore(path), parent);
}

} // namespace appfixture
