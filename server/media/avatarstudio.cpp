/*
 * Serves avatars from a cache whose cost is counted in bytes, or renders them on a private thread
 * pool. Requests for a picture already being drawn queue behind the first one. When the render
 * finishes, its continuation runs in the studio's thread, stores the picture with a tag taken from
 * its SHA-1 hash, and calls every waiting callback.
 */
#include "media/avatarstudio.h"

#include <QCryptographicHash>
#include <QtConcurrent>

AvatarStudio::AvatarStudio(int threads, qint64 cacheBytes, int maxWaiting, QObject* parent)
    : QObject(parent)
    , m_cache(cacheBytes)
    , m_maxWaiting(maxWaiting) {
    m_pool.setMaxThreadCount(std::max(1, threads));
}

AvatarStudio::~AvatarStudio() {
    // Waits for every render in flight before the pool and cache are destroyed.
    m_pool.waitForDone();
}

QString AvatarStudio::keyOf(const AvatarRequest& a) {
    // Fields are joined with NUL characters so neighbouring fields cannot run into one another.
    // fontSize is rounded to 3 decimals, so 0.5 and 0.5001 share a key.
    return QStringList{a.name,
                       a.background,
                       a.color,
                       QString::number(a.size),
                       QString::number(a.fontSize, 'f', 3),
                       QString::number(a.length),
                       a.bold ? QStringLiteral("b") : QString(),
                       a.rounded ? QStringLiteral("r") : QString()}
        .join(QChar(0));
}

void AvatarStudio::request(AvatarRequest avatar, Ready ready) {
    // Clamped before keying, so requests for sizes 8 and 16 share one cache entry.
    avatar.size = std::clamp(avatar.size, 16, kMaxSize);
    const QString key = keyOf(avatar);
    if (const Picture* cached = m_cache.object(key)) {
        ready(*cached);
        return;
    }
    const auto waiting = m_waiting.find(key);
    if (waiting != m_waiting.end()) {
        waiting->append(std::move(ready));
        return;
    }
    // The limit counts distinct pictures being drawn, not callers, because extra callers for a key
    // already being drawn are queued above.
    if (m_waiting.size() >= m_maxWaiting) {
        ready(std::nullopt);
        return;
    }
    m_waiting.insert(key, {std::move(ready)});
    QtConcurrent::run(&m_pool, [avatar] {
        return renderAvatarPng(avatar);
    }).then(this, [this, key](const QByteArray& png) {
        ++m_drawn;
        Picture picture{png,
                        QCryptographicHash::hash(png, QCryptographicHash::Sha1).toHex().left(16)};
        // The cost is the PNG's byte count, with a minimum of 1.
        m_cache.insert(key, new Picture(picture), std::max<qint64>(1, png.size()));
        const QList<Ready> readers = m_waiting.take(key);
        for (const Ready& reader : readers)
            reader(picture);
    });
}
