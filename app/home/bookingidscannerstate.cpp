/*
 * QR scanning state with two paths. Camera frames from the video sink are throttled, decoded on
 * the global thread pool and posted back to the main thread; a picture file is decoded directly.
 * Both paths end in detected(), which takes the first non-empty result, then asks the page to
 * search with it and to close.
 */
#include "bookingidscannerstate.h"

#include "logging/logging.h"
#include "qrdecoder.h"

#include <QCameraDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QThreadPool>
#include <QVideoFrame>
#include <QVideoSink>

namespace {
// Frames are decoded a few times a second, off the drawing thread.
constexpr int framePauseMs = 150;
} // namespace

// Whether a camera exists is read once, at construction.
BookingIdScannerState::BookingIdScannerState(QObject* parent)
    : ScreenState(parent)
    , m_cameraAvailable(!QMediaDevices::videoInputs().isEmpty()) {}

void BookingIdScannerState::setVideoSink(QVideoSink* sink) {
    if (sink == m_sink)
        return;
    if (m_sink)
        disconnect(m_sink, nullptr, this, nullptr);
    m_sink = sink;
    if (m_sink)
        connect(m_sink, &QVideoSink::videoFrameChanged, this, &BookingIdScannerState::decodeFrame);
    Q_EMIT videoSinkChanged();
}

void BookingIdScannerState::decodeFrame(const QVideoFrame& frame) {
    // Only one decode runs at a time, and none runs after a detection.
    if (m_done || m_decoding || !frame.isValid())
        return;
    // Frames less than 150 ms after the last accepted one are skipped; the first frame always
    // passes, because the timer starts out invalid.
    if (m_sinceLastFrame.isValid() && m_sinceLastFrame.elapsed() < framePauseMs)
        return;
    m_sinceLastFrame.start();
    m_decoding = true;
    // The frame is turned into a QImage here, before the work leaves this thread.
    const QImage image = frame.toImage();
    QPointer<BookingIdScannerState> self(this);
    QThreadPool::globalInstance()->start([self, image] {
        const QStringList codes = qr::decode(image);
        // Back on the drawing thread; the scanner may have closed meanwhile.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, codes] {
                if (!self)
                    return;
                // Cleared before detected(), so an empty result lets the next frame be decoded.
                self->m_decoding = false;
                self->detected(codes);
            },
            Qt::QueuedConnection);
    });
}

void BookingIdScannerState::detected(const QStringList& codes) {
    if (m_done || codes.isEmpty())
        return;
    // The first detection ends the scanner: later frames are not searched again.
    m_done = true;
    m_codes = codes;
    Q_EMIT codesChanged();
    // The order is fixed: the codes first, then the search with the first code, then the request
    // to close.
    Q_EMIT searchRequested(codes.first());
    Q_EMIT closeRequested();
}

void BookingIdScannerState::openPicture(const QUrl& file) {
    if (file.isEmpty())
        return;
    // A URL that is not a local file is passed on as its text.
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    const QStringList codes = qr::decodeFile(path);
    if (codes.isEmpty()) {
        qCInfo(lcApp) << "No QR code in the chosen picture";
        // Without an app the miss is only logged.
        if (app())
            app()->notices()->error(tr("No QR code was found in this picture."));
        return;
    }
    detected(codes);
}
