#include "imagecache.h"

#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <QStandardPaths>
#include <utility>

namespace {

constexpr qint64 maximumCacheBytes = 100LL * 1024 * 1024;

// The engine calls create() from its loader threads; each call gets its own manager and cache
// object (neither may be shared across threads), all over the same folder.
class CachingNetworkFactory : public QQmlNetworkAccessManagerFactory {
public:
    explicit CachingNetworkFactory(QString directory)
        : m_directory(std::move(directory)) {}

    QNetworkAccessManager* create(QObject* parent) override {
        auto* manager = new QNetworkAccessManager(parent);
        auto* cache = new QNetworkDiskCache(manager);
        cache->setCacheDirectory(m_directory);
        cache->setMaximumCacheSize(maximumCacheBytes);
        manager->setCache(cache);
        return manager;
    }

private:
    const QString m_directory;
};

} // namespace

QString imageCacheDirectory() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/cache");
}

void installImageCache(QQmlEngine* engine) {
    if (!engine)
        return;
    // The engine does not own its factory: it goes when the engine has gone.
    auto* factory = new CachingNetworkFactory(imageCacheDirectory());
    engine->setNetworkAccessManagerFactory(factory);
    QObject::connect(engine, &QObject::destroyed, [factory] { delete factory; });
}
