// The QR decoder reads back codes drawn by zxing's own writer: from an image, from a picture
// file, from a small code inside a large picture, and finds nothing where there is no code. The
// scanner hands the first code of a picture to the search once, and says when there is none.
#include "context/appcontext.h"
#include "home/bookingidscannerstate.h"
#include "home/qrdecoder.h"
#include "testmain.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

namespace {

/// A QR code of `text`, `size` pixels square, black on white with zxing's quiet zone.
QImage qrImage(const QString& text, int size) {
    const ZXing::BitMatrix bits = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                      .setMargin(4)
                                      .encode(text.toStdWString(), size, size);
    QImage image(bits.width(), bits.height(), QImage::Format_Grayscale8);
    for (int y = 0; y < bits.height(); ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < bits.width(); ++x)
            row[x] = bits.get(x, y) ? 0 : 255;
    }
    return image;
}

} // namespace

class QrDecoderTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void readsBackWhatWasDrawn_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("booking code") << "K7MPX";
        QTest::newRow("code with lower case, kept as drawn") << "ab3De";
        QTest::newRow("longer text") << "https://lodge.example.co.tz/b/K7MPX";
    }
    void readsBackWhatWasDrawn() {
        QFETCH(QString, text);
        QCOMPARE(qr::decode(qrImage(text, 240)), QStringList{text});
        // Colour pictures (a screenshot) read the same.
        QCOMPARE(qr::decode(qrImage(text, 240).convertToFormat(QImage::Format_ARGB32)),
                 QStringList{text});
    }

    void readsAPictureFile() {
        const QString path = m_dir.filePath("confirmation.png");
        QVERIFY(qrImage("H4RT9", 300).save(path));
        QCOMPARE(qr::decodeFile(path), QStringList{"H4RT9"});
    }

    void findsASmallCodeInALargePicture() {
        // A phone screenshot: a light page with text, the code small and off-centre.
        QImage page(1080, 2200, QImage::Format_RGB32);
        page.fill(QColor(0xF3, 0xF3, 0xF3));
        QPainter painter(&page);
        // Lines of "text" and a coloured banner above the code.
        for (int line = 0; line < 6; ++line)
            painter.fillRect(QRect(60, 120 + line * 50, 300 + line * 90, 22), Qt::black);
        painter.fillRect(QRect(60, 500, 960, 60), QColor(0x21, 0x96, 0xF3));
        painter.drawImage(QPoint(700, 1500), qrImage("W2Q8N", 170));
        painter.end();
        const QString path = m_dir.filePath("screenshot.png");
        QVERIFY(page.save(path));
        QCOMPARE(qr::decodeFile(path), QStringList{"W2Q8N"});
    }

    void findsNothingWhereThereIsNoCode() {
        QImage blank(400, 400, QImage::Format_RGB32);
        blank.fill(Qt::white);
        QCOMPARE(qr::decode(blank), QStringList());
        QCOMPARE(qr::decode(QImage()), QStringList());

        const QString notAPicture = m_dir.filePath("notes.png");
        QFile file(notAPicture);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        file.close();
        QCOMPARE(qr::decodeFile(notAPicture), QStringList());
        QCOMPARE(qr::decodeFile(m_dir.filePath("missing.png")), QStringList());
    }

    void scannerSearchesTheCodeOfAPicture() {
        AppContext app(new Settings, new LocalStore(m_dir.filePath("store.json")));
        BookingIdScannerState scanner;
        scanner.setApp(&app);
        QSignalSpy search(&scanner, &BookingIdScannerState::searchRequested);
        QSignalSpy closing(&scanner, &BookingIdScannerState::closeRequested);
        QSignalSpy notices(app.notices(), &Notices::noticeShown);

        const QString blank = m_dir.filePath("blank.png");
        QImage white(300, 300, QImage::Format_RGB32);
        white.fill(Qt::white);
        QVERIFY(white.save(blank));
        scanner.openPicture(QUrl::fromLocalFile(blank));
        QCOMPARE(search.count(), 0);
        QCOMPARE(closing.count(), 0);
        QCOMPARE(notices.count(), 1);
        QCOMPARE(notices.at(0).at(1).toString(), "error");

        const QString path = m_dir.filePath("guest screenshot.png");
        QVERIFY(qrImage("K7MPX", 260).save(path));
        scanner.openPicture(QUrl::fromLocalFile(path));
        QCOMPARE(search.count(), 1);
        QCOMPARE(search.at(0).at(0).toString(), "K7MPX");
        QCOMPARE(closing.count(), 1);
        QCOMPARE(scanner.codes(), QStringList{"K7MPX"});

        // Once a code was read, later detections are not searched again.
        scanner.detected({"H4RT9"});
        QCOMPARE(search.count(), 1);
    }
};

TESMOR_TEST_MAIN(QrDecoderTest)

#include "tst_qrdecoder.moc"
