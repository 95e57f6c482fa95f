#pragma once
// A QR code as an SVG element to put inside a page: dark modules on a white square with its
// quiet zone, so that it reads the same in a light and a dark page.

#include <QString>

namespace web {

/// The SVG of `text` encoded as the ticket view encodes a booking's code (UTF-8, no margin of
/// its own); `label` names it for screen readers. Empty when the text cannot be encoded.
QString qrSvg(const QString& text, const QString& label);

} // namespace web
