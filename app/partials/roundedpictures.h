// Pictures cut to their box and rounded once, off the interface thread, so that lists can show
// rounded pictures without a layer or a mask per item. NetworkImage asks for its picture
// through RoundedPictures.address(); the engine's image loader then fetches the address (file,
// resource or network, through the engine's disk cache) and keeps one texture per address and
// size for every item that shows it.
#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

/// The picture in `bytes` scaled to cover `size` (device pixels), cropped around its centre
/// (like Image.PreserveAspectCrop) and, when `radius` > 0, with its corners cut to that radius
/// (antialiased, transparent outside). An invalid `size` keeps the picture's own size. A null
/// image when `bytes` is no picture.
QImage roundedPicture(const QByteArray& bytes, QSize size, qreal radius);

class RoundedPictures : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Installs the image provider on `engine` when it has none yet.
    explicit RoundedPictures(QQmlEngine* engine);
    static RoundedPictures* create(QQmlEngine* engine, QJSEngine*);

    /// The address under which `source` comes cut to a box `width` wide (in the same unit as
    /// `radius`) with corners of `radius`; an empty address for an empty source.
    Q_INVOKABLE QUrl address(const QUrl& source, qreal radius, qreal width) const;
};
