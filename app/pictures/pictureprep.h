// Readying a picture file for the server: only a JPEG or PNG (by its content) is taken; one
// larger than the server keeps is scaled down and sent as a JPEG. Plain functions, run off the
// drawing thread.
#pragma once

#include <QByteArray>
#include <QString>

namespace pictures {

/// Longest side the server keeps, in pixels: a larger picture is scaled down before sending.
inline constexpr int longestSide = 1600;
/// Largest file sent, in bytes. The server takes 700 KB, but a request body is at most 1 MiB:
/// in base64 and form-encoded, 640 KB stays well inside it.
inline constexpr qsizetype largestUpload = 640 * 1024;
/// Largest file the application reads at all (a camera's picture is far below it).
inline constexpr qsizetype largestFile = 64 * 1024 * 1024;

struct Prepared {
    /// The bytes to send (the file itself, or the scaled JPEG); empty when refused.
    QByteArray bytes;
    /// Why the file was refused; empty when `bytes` holds the picture.
    QString error;
};

/// The picture to send for the bytes of a chosen file.
Prepared prepare(const QByteArray& file);
/// Reads `path` and prepares it; a file that cannot be read or is too large is refused.
Prepared prepareFile(const QString& path);

QString notAPictureMessage();

} // namespace pictures
