/*
 * Turns a chosen file's bytes into something the server accepts. prepareFile reads the file from
 * disk, refusing one over largestFile, and hands the bytes to prepare. prepare checks by content
 * that they are JPEG or PNG and passes a small enough file through untouched. Otherwise it
 * decodes, turns, scales, flattens and re-encodes the picture as JPEG. Every refusal comes back as
 * empty bytes with a translated message.
 */
#include "pictureprep.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace pictures {

QString notAPictureMessage() {
    return QCoreApplication::translate("Pictures", "This file is not a JPEG or PNG picture.");
}

namespace {

// The limit is shown in whole megabytes by integer division: 64 × 1024 × 1024 bytes reads as 64.
QString tooLargeMessage() {
    return QCoreApplication::translate("Pictures",
                                       "This picture is too large: choose one under %1 MB.")
        .arg(largestFile / 1024 / 1024);
}

// Encodes into an in-memory buffer; an empty result means the writer failed, which prepare reports
// as not a picture.
QByteArray encodeJpeg(const QImage& image, int quality) {
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(image))
        return {};
    return out;
}

} // namespace

Prepared prepare(const QByteArray& file) {
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    // The content decides, never a file name: only JPEG and PNG are pictures here.
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (format != "jpeg" && format != "png")
        return {{}, notAPictureMessage()};
    // The reader gives the dimensions from the header, so a picture within both limits is never
    // decoded at all.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return {{}, notAPictureMessage()};
    // A file within both limits is sent as given: 1200×900 at 300 KB passes through, while
    // 1200×900 at 900 KB goes on to be re-encoded at its own size.
    const bool large = qMax(size.width(), size.height()) > longestSide;
    if (!large && file.size() <= largestUpload)
        return {file, {}};

    // A camera's turn is applied before scaling, so the picture stands as it was taken.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        return {{}, notAPictureMessage()};
    // Scaling happens only when the longest side passes longestSide; 4000×3000 becomes 1600×1200,
    // keeping its aspect.
    if (qMax(image.width(), image.height()) > longestSide)
        image =
            image.scaled(longestSide, longestSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // JPEG has no transparency: a PNG's clear parts become white, not black.
    if (image.hasAlphaChannel()) {
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
        painter.end();
        image = flat;
    }
    // Qualities are tried from best to worst and the first JPEG that fits largestUpload is sent.
    for (const int quality : {85, 70, 55}) {
        QByteArray jpeg = encodeJpeg(image, quality);
        if (jpeg.isEmpty())
            return {{}, notAPictureMessage()};
        if (jpeg.size() <= largestUpload)
            return {jpeg, {}};
    }
    // Reached only when even quality 55 is larger than largestUpload.
    return {{},
            QCoreApplication::translate(
                "Pictures", "This picture is too detailed to send: choose a smaller one.")};
}

Prepared prepareFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{},
                QCoreApplication::translate("Pictures", "The file could not be read: %1")
                    .arg(file.errorString())};
    // The size on disk is checked before reading, so an oversized file is never loaded.
    if (file.size() > largestFile)
        return {{}, tooLargeMessage()};
    return prepare(file.read(largestFile + 1));
}

} // namespace pictures
