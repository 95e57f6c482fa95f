/*
 * Turns pictures into QR code texts: decodeFile reads a file with its stored orientation applied
 * and hands the image to decode, which converts it to greyscale and runs zxing-cpp.
 */
#include "qrdecoder.h"

#include <QImageReader>
#include <ZXing/ReadBarcode.h>

namespace qr {

QStringList decode(const QImage& image) {
    if (image.isNull())
        return {};
    // zxing reads luminance; one conversion serves every source format.
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    // The row stride is passed as well, because Qt image rows can be padded beyond the width.
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(),
                                ZXing::ImageFormat::Lum, int(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    hints.setTryDownscale(true);
    QStringList texts;
    for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints)) {
        // Results that zxing marks invalid are dropped.
        if (result.isValid())
            texts.append(QString::fromStdWString(result.text()));
    }
    return texts;
}

QStringList decodeFile(const QString& path) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return decode(reader.read());
}

} // namespace qr
