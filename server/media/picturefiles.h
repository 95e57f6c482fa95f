#pragma once
// Pictures that staff send for a rate, a room or the facility: checked by their content (JPEG or
// PNG only), decoded within bounds, and written again as two plain JPEG files (the picture and a
// small copy) under unguessable names, with nothing of the sender's file kept: no EXIF, no
// comments, no colour profile, no text chunks. Decoding is slow work: callers run
// `preparePicture` off the serving thread.

#include "texts/message.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace picturefiles {

/// The largest file taken, decoded from its base64 text: such a file, in base64 and form-encoded,
/// fits the server's 1 MiB limit of a request with room to spare.
inline constexpr qint64 kMaxFileBytes = 640 * 1024;
/// The most pixels a picture may have (width × height), so that decoding stays bounded.
inline constexpr qint64 kMaxPixels = 30'000'000;
/// The longest side of the picture and of its small copy.
inline constexpr int kLargeSide = 1600;
inline constexpr int kSmallSide = 480;

/// What became of a picture: the two file names written into the folder, or why none was.
struct Prepared {
    Message refusal;    ///< empty when the files were written
    int httpStatus = 0; ///< of the refusal: 400 not a picture, 413 too large, 500 not stored
    QString image;
    QString optimizedImage;
};

/// Decodes `bytes` (JPEG or PNG by content, whatever name it had), turns it upright, and writes
/// the two copies into `folder`. On any refusal nothing is left in the folder.
Prepared preparePicture(const QByteArray& bytes, const QString& folder);

/// Deletes files of `folder` by name; names that are not plain file names are skipped. Answers
/// the names that could not be deleted (a missing file is deleted already).
QStringList removeFiles(const QString& folder, const QStringList& names);

} // namespace picturefiles
