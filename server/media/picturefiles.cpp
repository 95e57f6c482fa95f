/*
 * Turns uploaded bytes into two freshly drawn JPEG files. The byte cap, the format found from
 * content and the pixel count are checked before any pixels are decoded. The image is then decoded
 * upright, redrawn onto white at two sizes, and written under random names through temporary
 * files. If either write fails, removeFiles deletes whatever was written; its name pattern also
 * limits which names callers elsewhere may delete.
 */
#include "media/picturefiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>

namespace picturefiles {
namespace {

/// 128 random bits as hex, ".jpg".
QString randomName() {
    quint32 words[4];
    // Four words from the system generator give 32 hex digits, each word padded to 8.
    QRandomGenerator::system()->fillRange(words);
    QString name;
    for (const quint32 w : words)
        name += QStringLiteral("%1").arg(w, 8, 16, QLatin1Char('0'));
    return name + QStringLiteral(".jpg");
}

/// The picture drawn afresh on a white ground at most `side` pixels on its longest side: only
/// the pixels travel into the new image, none of the source's text or colour profile.
QImage redrawn(const QImage& source, int side) {
    QSize size = source.size();
    // Only ever shrinks: with side 1600, a 3200×1200 picture becomes 1600×600, while an 800×600
    // one stays as it is.
    if (size.width() > side || size.height() > side)
        size.scale(side, side, Qt::KeepAspectRatio);
    // Scaling a very thin picture can round a side down to 0 (5000×1 at side 1600), so each side
    // is kept at one pixel or more.
    size = size.expandedTo(QSize(1, 1));
    QImage out(size, QImage::Format_RGB32);
    // The white ground shows through wherever the source is transparent, since neither RGB32 nor
    // JPEG carries alpha.
    out.fill(Qt::white);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), size), source);
    painter.end();
    return out;
}

bool writeJpeg(const QImage& image, const QString& path) {
    // QSaveFile writes to a temporary file and replaces `path` only on commit, so a failed write
    // leaves no partial file there.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(85);
    writer.setOptimizedWrite(true);
    if (!writer.write(image)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

Prepared refused(const Message& why, int httpStatus) {
    Prepared out;
    out.refusal = why;
    out.httpStatus = httpStatus;
    return out;
}

} // namespace

Prepared preparePicture(const QByteArray& bytes, const QString& folder) {
    const Message notAPicture(TextId::PictureNotJpegOrPng);
    // The size is reported in kB rounded up: 700 000 bytes is shown as 684 against the limit of
    // 640.
    if (bytes.size() > kMaxFileBytes)
        return refused(
            Message(TextId::PictureTooManyBytes, {QString::number((bytes.size() + 1023) / 1024),
                                                  QString::number(kMaxFileBytes / 1024)}),
            413);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (format != "jpeg" && format != "png")
        return refused(notAPicture, 400);
    // The size comes from the image header, so a picture with too many pixels is refused before
    // its pixels are decoded.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return refused(notAPicture, 400);
    // Widened to 64 bits before multiplying. For example, 6000×5000 is exactly 30 000 000 and
    // passes, while 6001×5000 is refused.
    if (qint64(size.width()) * size.height() > kMaxPixels)
        return refused(Message(TextId::PictureTooManyPixels,
                               {QString::number(size.width()), QString::number(size.height()),
                                QString::number(kMaxPixels / 1'000'000)}),
                       413);
    reader.setAutoTransform(true); // a phone's picture stands as it was taken
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return refused(notAPicture, 400);

    Prepared out;
    out.image = randomName();
    out.optimizedImage = randomName();
    const QDir dir(folder);
    // An existing folder is used as it is, and a missing one is created together with its parents.
    if (!dir.exists() && !QDir().mkpath(folder))
        return refused(TextId::PictureNotStored, 500);
    if (!writeJpeg(redrawn(image, kLargeSide), dir.filePath(out.image)) ||
        !writeJpeg(redrawn(image, kSmallSide), dir.filePath(out.optimizedImage))) {
        // Removes whichever of the two files was written; a file that was never written counts as
        // already deleted.
        removeFiles(folder, {out.image, out.optimizedImage});
        return refused(TextId::PictureNotStored, 500);
    }
    return out;
}

QStringList removeFiles(const QString& folder, const QStringList& names) {
    // Names of 1 to 128 letters, digits, '.', '_' or '-' that do not start with a dot and contain
    // no "..". For example, "a.jpg" passes, while ".hidden", "x/y" and "a..b" are skipped.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9._-]{0,127}$"));
    const QDir dir(folder);
    QStringList failed;
    for (const QString& name : names) {
        if (!plain.match(name).hasMatch() || name.contains(QLatin1String("..")))
            continue;
        QFile file(dir.filePath(name));
        // A file that does not exist is not reported, so removing the same name twice still
        // succeeds.
        if (file.exists() && !file.remove())
            failed << name;
    }
    return failed;
}

} // namespace picturefiles
