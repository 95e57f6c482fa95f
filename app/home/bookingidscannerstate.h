// The QR scanner of the express check: decodes camera frames (or, without a camera, a picture
// file the employee picks) and hands the first code found to the search.
#pragma once

#include "context/screenstate.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVideoSink>

class QVideoFrame;

class BookingIdScannerState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    /// The codes of the last detection; empty at start.
    Q_PROPERTY(QStringList codes READ codes NOTIFY codesChanged)
    /// Whether the machine has a camera; without one the scanner offers a picture file.
    Q_PROPERTY(bool cameraAvailable READ cameraAvailable CONSTANT)
    /// The sink of the camera's picture; its frames are decoded while the scanner is open.
    Q_PROPERTY(QVideoSink* videoSink READ videoSink WRITE setVideoSink NOTIFY videoSinkChanged)

public:
    explicit BookingIdScannerState(QObject* parent = nullptr);

    QStringList codes() const { return m_codes; }
    bool cameraAvailable() const { return m_cameraAvailable; }
    QVideoSink* videoSink() const { return m_sink; }
    void setVideoSink(QVideoSink* sink);

    /// A detection: keeps the codes, asks for the search of the first and for the scanner to
    /// close. An empty list changes nothing.
    Q_INVOKABLE void detected(const QStringList& codes);
    /// Decodes the picture file at `file`; a file without a code shows an error notice.
    Q_INVOKABLE void openPicture(const QUrl& file);

Q_SIGNALS:
    void codesChanged();
    void videoSinkChanged();
    /// The first code read: the page's search runs with it.
    void searchRequested(const QString& code);
    void closeRequested();

private:
    void decodeFrame(const QVideoFrame& frame);

    QStringList m_codes;
    bool m_cameraAvailable = false;
    bool m_done = false;
    bool m_decoding = false;
    QElapsedTimer m_sinceLastFrame;
    QPointer<QVideoSink> m_sink;
};
