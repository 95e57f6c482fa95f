/*
 * Encodes a text as a QR code with ZXing and writes it as an SVG: a white square with one black
 * path. The writer is asked for no margin, so the four-module quiet zone is added here by
 * offsetting every run. The result is empty on empty text, on an exception from the writer, or
 * when the matrix is empty or not square.
 */
#include "web/qrsvg.h"

#include "web/html.h"

#include <ZXing/BarcodeFormat.h>
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <exception>

namespace web {

QString qrSvg(const QString& text, const QString& label) {
    if (text.isEmpty())
        return {};
    ZXing::BitMatrix matrix;
    try {
        ZXing::MultiFormatWriter writer(ZXing::BarcodeFormat::QRCode);
        writer.setMargin(0);
        writer.setEncoding(ZXing::CharacterSet::UTF8);
        matrix = writer.encode(text.toStdWString(), 0, 0);
    } catch (const std::exception&) {
        return {};
    }
    const int size = matrix.width();
    if (size <= 0 || size != matrix.height())
        return {};
    constexpr int quiet = 4;
    const int side = size + 2 * quiet;
    // One path of horizontal runs: small, and without seams between neighbouring modules.
    QString path;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size;) {
            if (!matrix.get(x, y)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < size && matrix.get(x, y))
                ++x;
            // Each dark run becomes one rectangle: move to its start, go across its length, down
            // one, back and close. For example, dark modules 3 to 5 on row 0 give "M7 4h3v1h-3z".
            path +=
                QStringLiteral("M%1 %2h%3v1h-%3z").arg(start + quiet).arg(y + quiet).arg(x - start);
        }
    }
    // The viewBox and the white rectangle both span side, quiet zone included. Only the label is
    // escaped; the path holds nothing but letters, digits, spaces and '-'.
    return QStringLiteral("<svg class=\"qr\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 "
                          "%1 %1\" role=\"img\" aria-label=\"%2\" shape-rendering=\"crispEdges\">"
                          "<rect width=\"%1\" height=\"%1\" fill=\"#fff\"/><path fill=\"#000\" "
                          "d=\"%3\"/></svg>")
        .arg(side)
        .arg(escape(label), path);
}

} // namespace web
