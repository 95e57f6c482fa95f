/*
 * Serves pictures that are cut to a box and rounded, through an asynchronous image provider.
 * address() packs a radius per width and the base64url-encoded source into an image URL. The
 * provider unpacks that URL and makes one response per request. On the loader thread, the response
 * reads a file or resource or fetches over HTTP(S), then passes the bytes to roundedPicture() for
 * scaling, cropping and cutting the corners. The provider is installed once per engine and uses
 * whatever network factory the engine had when the singleton was made.
 */
#include "roundedpictures.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <QQuickAsyncImageProvider>
#include <algorithm>
#include <cmath>

namespace {

const QString providerName = QStringLiteral("tesmor-rounded");
// Passed to setTransferTimeout, so a transfer that stalls for this many milliseconds ends as a
// failed reply.
constexpr int transferTimeoutMs = 30000;

// The scaled size that covers `box` with the picture's proportions, and the centred part of it
// that the box shows.
struct Cover {
    QSize scaled;
    QRect shown;
};

Cover coverOf(QSize picture, QSize box) {
    const qreal scale =
        std::max(qreal(box.width()) / picture.width(), qreal(box.height()) / picture.height());
    // Example: a 400x300 picture in a 100x100 box gives scale 1/3, scaled 134x100 and shown
    // QRect(17, 0, 100, 100). The 0.001 keeps a product like 100.0000001 from rounding up to one
    // pixel too many, and max() keeps the result from falling below the box.
    const QSize scaled(std::max(box.width(), int(std::ceil(picture.width() * scale - 0.001))),
                       std::max(box.height(), int(std::ceil(picture.height() * scale - 0.001))));
    const QPoint origin((scaled.width() - box.width()) / 2, (scaled.height() - box.height()) / 2);
    return {scaled, QRect(origin, box)};
}

// One picture being fetched and cut. Lives on the engine's image loader thread, which runs an
// event loop: network replies are handled there, and so is the decoding.
class RoundedPictureResponse : public QQuickImageResponse {
public:
    RoundedPictureResponse(const QUrl& source, QSize size, qreal radiusPerWidth,
                           QQmlNetworkAccessManagerFactory* factory)
        : m_source(source)
        , m_size(size)
        , m_radiusPerWidth(radiusPerWidth)
        , m_factory(factory) {
        // The loader connects to `finished` only after this object is handed back: start on the
        // next turn of its event loop.
        QMetaObject::invokeMethod(
            this, [this] { start(); }, Qt::QueuedConnection);
    }

    QQuickTextureFactory* textureFactory() const override {
        return QQuickTextureFactory::textureFactoryForImage(m_image);
    }
    QString errorString() const override { return m_error; }
    void cancel() override {
        if (m_reply)
            m_reply->abort();
    }

private:
    void start() {
        if (m_source.isLocalFile() || m_source.scheme() == u"qrc") {
            QFile file(m_source.isLocalFile() ? m_source.toLocalFile()
                                              : QLatin1Char(':') + m_source.path());
            if (!file.open(QIODevice::ReadOnly))
                return fail(file.errorString());
            return cut(file.readAll());
        }
        if (m_source.scheme() != u"http" && m_source.scheme() != u"https")
            return fail(QStringLiteral("Unsupported address: ") + m_source.toDisplayString());
        // The manager is a child of this response, so it and its reply go when the response does;
        // without a factory, a plain manager fetches with no disk cache.
        auto* manager = m_factory ? m_factory->create(this) : new QNetworkAccessManager(this);
        QNetworkRequest request(m_source);
        request.setTransferTimeout(transferTimeoutMs);
        m_reply = manager->get(request);
        // A reply aborted by cancel() also finishes, with an error, so it reports through fail().
        connect(m_reply, &QNetworkReply::finished, this, [this] {
            if (m_reply->error() != QNetworkReply::NoError)
                return fail(m_reply->errorString());
            cut(m_reply->readAll());
        });
    }

    void cut(const QByteArray& bytes) {
        // The radius travels as a fraction of the width and is scaled here to the requested pixel
        // width; an unknown size gives radius 0 and a picture with square corners.
        const qreal width = m_size.isValid() && !m_size.isEmpty() ? m_size.width() : 0;
        m_image = roundedPicture(bytes, m_size, m_radiusPerWidth * width);
        if (m_image.isNull())
            return fail(QStringLiteral("Not a picture: ") + m_source.toDisplayString());
        Q_EMIT finished();
    }

    void fail(const QString& error) {
        m_error = error;
        Q_EMIT finished();
    }

    const QUrl m_source;
    const QSize m_size;
    const qreal m_radiusPerWidth;
    QQmlNetworkAccessManagerFactory* const m_factory;
    QPointer<QNetworkReply> m_reply;
    QImage m_image;
    QString m_error;
};

// Addresses are image://tesmor-rounded/<radius per width>/<source, base64url>: the source
// travels as plain letters, so nothing in it is decoded or cut on the way.
class RoundedPictureProvider : public QQuickAsyncImageProvider {
public:
    explicit RoundedPictureProvider(QQmlNetworkAccessManagerFactory* factory)
        : m_factory(factory) {}

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& size) override {
        const qsizetype slash = id.indexOf(u'/');
        // Without a slash, indexOf returns -1, so the radius is 0 and the whole id is read as the
        // source; a negative radius is clamped to 0 below.
        const qreal radiusPerWidth = slash > 0 ? id.left(slash).toDouble() : 0;
        const QUrl source = QUrl::fromEncoded(
            QByteArray::fromBase64(id.mid(slash + 1).toLatin1(),
                                   QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
        return new RoundedPictureResponse(source, size, std::max<qreal>(0, radiusPerWidth),
                                          m_factory);
    }

private:
    QQmlNetworkAccessManagerFactory* const m_factory;
};

} // namespace

QImage roundedPicture(const QByteArray& bytes, QSize size, qreal radius) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    const QSize own = reader.size();
    // A format whose size is unknown before decoding, or a request without a size, keeps the
    // picture's own size and skips the cover fit.
    const bool fitted = own.isValid() && !own.isEmpty() && size.isValid() && !size.isEmpty();
    if (fitted) {
        // Decoders that can scale while decoding (JPEG) do so; others scale afterwards.
        const Cover cover = coverOf(own, size);
        reader.setScaledSize(cover.scaled);
        reader.setScaledClipRect(cover.shown);
    }
    QImage picture = reader.read();
    if (picture.isNull())
        return {};
    if (fitted && picture.size() != size)
        picture = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (radius <= 0)
        return picture;

    QImage rounded(picture.size(), QImage::Format_ARGB32_Premultiplied);
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    // An image used as a brush is anchored at the origin, so filling the full rect lines up pixel
    // for pixel with the source.
    painter.setBrush(QBrush(picture));
    // A radius larger than half a side would distort the shape; for example, a 100x40 picture with
    // radius 30 gets r = 20 and fully round ends.
    const qreal r = std::min({radius, picture.width() / 2.0, picture.height() / 2.0});
    painter.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(picture.size())), r, r);
    painter.end();
    return rounded;
}

RoundedPictures::RoundedPictures(QQmlEngine* engine) {
    // The engine then owns the provider, and a second singleton for the same engine installs
    // nothing.
    if (engine && !engine->imageProvider(providerName))
        engine->addImageProvider(providerName,
                                 new RoundedPictureProvider(engine->networkAccessManagerFactory()));
}

RoundedPictures* RoundedPictures::create(QQmlEngine* engine, QJSEngine*) {
    return new RoundedPictures(engine);
}

QUrl RoundedPictures::address(const QUrl& source, qreal radius, qreal width) const {
    if (source.isEmpty())
        return {};
    // Example: radius 8 over width 64 gives 0.125, printed with six significant digits; a zero
    // width or radius gives 0, which means no rounding.
    const qreal radiusPerWidth = width > 0 && radius > 0 ? radius / width : 0;
    return QUrl(QStringLiteral("image://") + providerName + u'/' +
                QString::number(radiusPerWidth, 'g', 6) + u'/' +
                QString::fromLatin1(source.toEncoded().toBase64(QByteArray::Base64UrlEncoding |
                                                                QByteArray::OmitTrailingEquals)));
}
