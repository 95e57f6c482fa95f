// Reads QR codes out of pictures (camera frames, picture files) with zxing-cpp.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace qr {

/// The texts of the QR codes found in `image`, in the order zxing reports them; empty when there
/// is none (or the image is null).
QStringList decode(const QImage& image);

/// Reads the picture file at `path` and decodes it; empty when the file is no picture or holds no
/// QR code.
QStringList decodeFile(const QString& path);

} // namespace qr
