#pragma once
// Avatars drawn on worker threads, so that drawing never holds up the event thread, and kept
// once drawn: a list of employees asks for the same few pictures again and again.

#include "media/avatar.h"

#include <QCache>
#include <QHash>
#include <QObject>
#include <QThreadPool>
#include <functional>
#include <optional>

class AvatarStudio : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxSize = 512;

    struct Picture {
        QByteArray png;
        QByteArray tag; // entity tag of the bytes
    };
    /// Runs on the studio's thread; without a picture when too many are waiting to be drawn.
    using Ready = std::function<void(std::optional<Picture>)>;

    AvatarStudio(int threads, qint64 cacheBytes, int maxWaiting, QObject* parent = nullptr);
    ~AvatarStudio() override;

    /// The size is held to 16–512 pixels. Asking again for a picture being drawn waits for it.
    void request(AvatarRequest avatar, Ready ready);

    /// Pictures drawn since the start (cached ones are not drawn again).
    int drawn() const { return m_drawn; }
    qint64 cachedBytes() const { return m_cache.totalCost(); }

private:
    static QString keyOf(const AvatarRequest& avatar);

    QThreadPool m_pool;
    QCache<QString, Picture> m_cache; // cost: bytes
    QHash<QString, QList<Ready>> m_waiting;
    int m_maxWaiting;
    int m_drawn = 0;
};
