// Pictures of rates, rooms and the facility against the real server: a JPEG and a PNG made here
// come back as two plain JPEG files (resized, nothing of the sender's metadata kept) under
// unguessable names and are served; what is not a picture, a file too large and a thirteenth
// picture are refused and leave nothing behind; removing a picture deletes its files; and who
// may touch which pictures.

#include "facilitytime.h"
#include "serverfixture.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTest>

using namespace facilitytime;

namespace {

/// A picture of `size` in two colours, so that its copies can be told apart from a blank.
QImage drawing(const QSize& size) {
    // The whole image is filled blue, then the top left quarter (x below width/2, y below
    // height/2) is painted yellow; for 2000x1000 that is the 1000x500 corner, and the tests sample
    // one pixel of each colour.
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(30, 120, 200));
    for (int y = 0; y < size.height() / 2; ++y) {
        for (int x = 0; x < size.width() / 2; ++x)
            image.setPixel(x, y, qRgb(240, 200, 40));
    }
    return image;
}

// Encodes into memory through a QBuffer wrapping the array, so no file is written; format is a Qt
// image format name such as "png" or "jpeg".
QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

/// A JPEG with an EXIF block (a TIFF header, an empty directory and a text after it) and a
/// comment, both naming where it was taken.
QByteArray jpegWithExif(const QImage& image) {
    // Qt's JPEG writer stores this text as a comment, the second place in the file that names
    // where it was taken.
    QImage withText = image;
    withText.setText(QStringLiteral("Description"), QStringLiteral("Taken at SECRET-PLACE-A"));
    QByteArray jpeg = encoded(withText, "jpeg");
    const QByteArray exif = QByteArray("Exif\0\0", 6) + QByteArray("MM\0*\0\0\0\x08", 8) +
                            QByteArray("\0\0\0\0\0\0", 6) + QByteArray("SECRET-PLACE-B");
    // An APP1 segment: the two length bytes count themselves and the payload but not the marker,
    // big-endian. Here the payload is 6 + 8 + 6 + 14 = 34 bytes, so length is 36, written as 0x00
    // then 0x24.
    QByteArray segment("\xFF\xE1");
    const int length = int(exif.size()) + 2;
    segment.append(char(length >> 8)).append(char(length & 0xFF)).append(exif);
    // Offset 2 follows the two-byte start-of-image marker; anything placed before it would no
    // longer be read as a JPEG.
    jpeg.insert(2, segment); // after the start of image
    return jpeg;
}

// Base64 output is plain ASCII, so reading it as Latin-1 loses nothing.
QString base64(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toBase64());
}

} // namespace

// rate and room are made once in initTestCase and shared by the test functions, which QtTest runs
// in declaration order, so pictures pile up on them from one function to the next.
class PicturesTest : public FacilityTest {
    Q_OBJECT
    qint64 rate = 0, room = 0;

    // target_id is sent only for a non-zero id, which is how the facility target is addressed; an
    // empty `as` falls back to the fixture's token.
    HttpResult add(const QString& target, qint64 id, const QByteArray& file,
                   const QString& as = {}) {
        Form form{{"target", target}, {"picture", base64(file)}};
        if (id != 0)
            form.append({"target_id", QString::number(id)});
        return server.post("picture/add", form, as.isEmpty() ? token : as);
    }
    // Uses the same token fallback as add, so one call can be repeated under another signed-in
    // employee.
    HttpResult remove(qint64 picture, const QString& as = {}) {
        return server.post("picture/remove", {{"picture_id", QString::number(picture)}},
                           as.isEmpty() ? token : as);
    }
    // The folder the server writes pictures into; the tests also fetch the same names over HTTP
    // under /public/images.
    QDir images() const { return QDir(server.dataDir() + "/images"); }
    // Files only, sorted by name, so two listings compare equal exactly when the folder's content
    // is unchanged.
    QStringList imageFiles() const { return images().entryList(QDir::Files, QDir::Name); }
    // Counts every picture row in the database, of all facilities, so it detects any stray insert.
    qint64 pictureRows() { return server.scalar("SELECT COUNT(*) FROM pictures").toLongLong(); }
    // Finds this test's rate in the facility's rate list; an empty object when absent, so a later
    // value("images") yields an empty array.
    QJsonObject rateListed() {
        const QJsonArray rates = server.get("rates/rooms/" + facilityId(), token).data().toArray();
        for (const QJsonValue& v : rates) {
            if (v.toObject().value("id").toInteger() == rate)
                return v.toObject();
        }
        return {};
    }

private Q_SLOTS:
    // A zero id from a failed addRate or addRoom fails the whole case here instead of in every
    // later test.
    void initTestCase() {
        TESMOR_REQUIRE_TEST_ENGINE();
        const QString failed = startFacilities();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        rate = addRate("Garden", 4500000, "A room by the garden.");
        room = addRoom(rate, "G1");
        QVERIFY(rate && room);
    }

    // The expected sizes cap the long side at 1600 for the large copy and 480 for the small one,
    // keeping the aspect ratio and never enlarging: 2000x1000 gives 1600x800 and 480x240, 900x1800
    // gives 800x1600 and 240x480, and 300x400, under both caps, stays as is.
    void aPictureBecomesTwoPlainJpegFiles_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QSize>("large");
        QTest::addColumn<QSize>("small");
        QImage png = drawing(QSize(2000, 1000));
        png.setText(QStringLiteral("Comment"), QStringLiteral("Taken at SECRET-PLACE-A"));
        QTest::newRow("a wide PNG with a text chunk")
            << encoded(png, "png") << QSize(1600, 800) << QSize(480, 240);
        QTest::newRow("a small JPEG with EXIF and a comment")
            << jpegWithExif(drawing(QSize(300, 400))) << QSize(300, 400) << QSize(300, 400);
        QTest::newRow("a tall JPEG")
            << encoded(drawing(QSize(900, 1800)), "jpeg") << QSize(800, 1600) << QSize(240, 480);
    }
    void aPictureBecomesTwoPlainJpegFiles() {
        QFETCH(QByteArray, file);
        QFETCH(QSize, large);
        QFETCH(QSize, small);
        const HttpResult r = add("rate", rate, file);
        QVERIFY2(r.isSuccess(), r.body.constData());
        const QJsonObject picture = r.data().toObject();
        const QString image = picture.value("image").toString();
        const QString optimized = picture.value("optimizedImage").toString();
        // Both names must be 32 lowercase hex digits plus .jpg, even when a PNG was sent.
        static const QRegularExpression unguessable(QStringLiteral("^[0-9a-f]{32}\\.jpg$"));
        QVERIFY2(unguessable.match(image).hasMatch(), qPrintable(image));
        QVERIFY2(unguessable.match(optimized).hasMatch(), qPrintable(optimized));
        QVERIFY(image != optimized);

        // Each served name is paired with its expected size and fetched over HTTP, so the check
        // covers the bytes actually served, not only the files on disk.
        for (const auto& [name, size] : {std::pair{image, large}, std::pair{optimized, small}}) {
            const HttpResult served = server.getUrl(server.base() + "/public/images/" + name);
            QCOMPARE(served.status, 200);
            // Searching the raw bytes catches both the injected EXIF text and the Qt text,
            // wherever either would sit.
            QVERIFY(!served.body.contains("SECRET-PLACE"));
            QVERIFY(!served.body.contains("Exif"));
            QBuffer buffer;
            buffer.setData(served.body);
            QImageReader reader(&buffer);
            QCOMPARE(reader.format(), QByteArray("jpeg"));
            QCOMPARE(reader.size(), size);
            // No text fields that Qt can read, so no comment or PNG text chunk was carried over.
            QCOMPARE(reader.textKeys(), QStringList());
            // The picture itself came through: the top left is yellow, the rest blue.
            const QImage copy = reader.read();
            // A tolerance of 24 absorbs JPEG loss; the sampled pixels stay near corners, away from
            // the yellow-blue boundary that JPEG blurs.
            QVERIFY(qAbs(qRed(copy.pixel(2, 2)) - 240) < 24);
            QVERIFY(qAbs(qBlue(copy.pixel(size.width() - 3, size.height() - 3)) - 200) < 24);
        }
        // The newest picture is expected last in the rate's list and equal, field for field, to
        // what the add answered.
        const QJsonArray listed = rateListed().value("images").toArray();
        QCOMPARE(listed.last().toObject(), picture);
    }

    // G1 is the only room at this point, since the G2 room is made by a later function.
    void roomAndFacilityPicturesAreTheirOwn() {
        const QByteArray file = encoded(drawing(QSize(64, 48)), "png");
        const HttpResult ofRoom = add("room", room, file);
        QVERIFY2(ofRoom.isSuccess(), ofRoom.body.constData());
        const HttpResult ofFacility = add("facility", 0, file);
        QVERIFY2(ofFacility.isSuccess(), ofFacility.body.constData());

        const QJsonObject listed = rateListed();
        const QJsonArray rooms = listed.value("rooms").toArray();
        QCOMPARE(rooms.size(), 1);
        // G1 had no pictures before, so its list must be exactly this one picture, and the loop
        // below proves it did not also land on the rate.
        QCOMPARE(rooms[0].toObject().value("images").toArray(),
                 QJsonArray{ofRoom.data().toObject()});
        for (const QJsonValue& v : listed.value("images").toArray())
            QVERIFY(v.toObject().value("id") != ofRoom.data().toObject().value("id"));
        const QJsonArray facilityImages = server.get("account/facility/" + facilityId(), token)
                                              .data()
                                              .toObject()
                                              .value("images")
                                              .toArray();
        // The facility had no pictures of its own before, so its list holds only the one just
        // added.
        QCOMPARE(facilityImages, QJsonArray{ofFacility.data().toObject()});
        // The employee record written straight from the rows says the same.
        const HttpResult check =
            server.get("authentication/check/" + QString::number(ownerId()), token);
        QCOMPARE(check.data().toObject().value("facility").toObject().value("images").toArray(),
                 facilityImages);
    }

    // The too-large row sends 650 * 1024 = 665600 bytes of 'x'; the message reports 650 KB, the
    // decoded size, and the 413 instead of 400 shows size is judged before content.
    void refusedFilesLeaveNothingBehind_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("http");
        QTest::addColumn<QString>("message");
        QTest::newRow("a text file named .jpg")
            << base64("Check-in from 14:00, breakfast 07:00 to 10:00.\n") << 400
            << "This file is not a JPEG or PNG picture.";
        // Sixty bytes keep the PNG signature (8 bytes) and IHDR chunk (25 bytes) whole, so the
        // file still looks like a PNG and only decoding can refuse it.
        QByteArray truncated = encoded(drawing(QSize(200, 200)), "png");
        truncated.truncate(60);
        QTest::newRow("a PNG cut short")
            << base64(truncated) << 400 << "This file is not a JPEG or PNG picture.";
        // One white pixel (Qt reads GIF but does not write it).
        const QByteArray gif = QByteArray::fromHex("4749463839610100010080000000ffffff00000021f9"
                                                   "0401000000002c00000000010001000002024401003b");
        // A readable picture in a format outside JPEG and PNG is refused the same way.
        QTest::newRow("a GIF") << base64(gif) << 400 << "This file is not a JPEG or PNG picture.";
        QTest::newRow("too large") << base64(QByteArray(650 * 1024, 'x')) << 413
                                   << "This picture is too large: 650 KB; at most 640 KB are "
                                      "taken.";
        // "%%%%" holds no base64 characters at all.
        QTest::newRow("not base64") << "%%%%" << 400 << "The picture must be sent as base64 text.";
    }
    // Folder listing and row count are taken before the request and must match after it, so a
    // refused upload leaves neither a file nor a row.
    void refusedFilesLeaveNothingBehind() {
        QFETCH(QString, picture);
        QFETCH(int, http);
        QFETCH(QString, message);
        const QStringList files = imageFiles();
        const qint64 rows = pictureRows();
        const HttpResult r = server.post(
            "picture/add",
            {{"target", "room"}, {"target_id", QString::number(room)}, {"picture", picture}},
            token);
        QCOMPARE(r.status, http);
        QCOMPARE(r.message(), message);
        QCOMPARE(imageFiles(), files);
        QCOMPARE(pictureRows(), rows);
    }

    // A new room G2 starts at zero pictures, unaffected by the picture G1 got earlier.
    void aThirteenthPictureIsRefused() {
        const qint64 own = addRoom(rate, "G2");
        const QByteArray file = encoded(drawing(QSize(16, 16)), "png");
        for (int i = 0; i < 12; ++i)
            QVERIFY(add("room", own, file).isSuccess());
        const QStringList files = imageFiles();
        const HttpResult r = add("room", own, file);
        QCOMPARE(r.status, 409);
        QCOMPARE(r.message(), QStringLiteral("A room has at most 12 pictures. Remove one to add "
                                             "another."));
        // The refusal at the limit writes no file either.
        QCOMPARE(imageFiles(), files);
        // One removed makes room for one more.
        const qint64 first =
            server.scalar("SELECT MIN(id) FROM pictures WHERE room_id = :r", {{":r", own}})
                .toLongLong();
        // The lowest id is the first of the twelve added; removing it drops the count to 11, so
        // the next add succeeds.
        QVERIFY(remove(first).isSuccess());
        QVERIFY(add("room", own, file).isSuccess());
    }

    void removingAPictureDeletesItsFiles() {
        const HttpResult made = add("rate", rate, encoded(drawing(QSize(50, 50)), "jpeg"));
        QVERIFY2(made.isSuccess(), made.body.constData());
        const QJsonObject picture = made.data().toObject();
        const QString image = picture.value("image").toString();
        const QString optimized = picture.value("optimizedImage").toString();
        // Both files must exist before removal, or the checks after it would prove nothing.
        QVERIFY(images().exists(image) && images().exists(optimized));

        const HttpResult r = remove(picture.value("id").toInteger());
        QVERIFY2(r.isSuccess(), r.body.constData());
        // The removal answers with the id alone.
        QCOMPARE(r.data().toObject(), (QJsonObject{{"id", picture.value("id")}}));
        QVERIFY(!images().exists(image));
        QVERIFY(!images().exists(optimized));
        // The file gone from disk is no longer served.
        QCOMPARE(server.getUrl(server.base() + "/public/images/" + image).status, 404);
        for (const QJsonValue& v : rateListed().value("images").toArray())
            QVERIFY(v.toObject().value("id") != picture.value("id"));
        // A second removal of the same id is 404, not success.
        const HttpResult again = remove(picture.value("id").toInteger());
        QCOMPARE(again.status, 404);
    }

    // The receptionist and manager belong to the demo facility: the manager's add to demoRate
    // succeeds at the end, while the fixture owner's add there is 404.
    void whoMayTouchWhichPictures() {
        const QString receptionist =
            server.signIn(QString::fromLatin1(ServerProcess::kReceptionistPhone));
        const QString manager = server.signIn(QString::fromLatin1(ServerProcess::kManagerPhone));
        QVERIFY(!receptionist.isEmpty() && !manager.isEmpty());
        const qint64 demoRate = server
                                    .scalar("SELECT MIN(r.id) FROM rates r JOIN facilities f ON "
                                            "f.id = r.facility_id WHERE f.is_demo = 1")
                                    .toLongLong();
        // rate_id IS NULL picks a room or facility picture, not a rate's.
        const qint64 demoPicture =
            server
                .scalar("SELECT MIN(p.id) FROM pictures p JOIN facilities f ON f.id = "
                        "p.facility_id WHERE f.is_demo = 1 AND p.rate_id IS NULL")
                .toLongLong();
        QVERIFY(demoRate && demoPicture);
        const QByteArray file = encoded(drawing(QSize(16, 16)), "png");
        // Every refused request below must leave this count unchanged; the one allowed add comes
        // after the check.
        const qint64 rows = pictureRows();

        const HttpResult byReceptionist = add("rate", demoRate, file, receptionist);
        QCOMPARE(byReceptionist.status, 403);
        QCOMPARE(byReceptionist.message(),
                 QStringLiteral("Your position (Receptionist) does not allow this."));
        const HttpResult facilityByManager = add("facility", 0, file, manager);
        QCOMPARE(facilityByManager.status, 403);
        QCOMPARE(facilityByManager.message(),
                 QStringLiteral("Your position (Manager) does not allow this."));
        const HttpResult removedByManager = remove(demoPicture, manager);
        QCOMPARE(removedByManager.status, 403);
        // The fixture owner passes the position check but the rate belongs to another facility, so
        // the answer is 404 naming target_id.
        const HttpResult otherRate = add("rate", demoRate, file);
        QCOMPARE(otherRate.status, 404);
        QCOMPARE(otherRate.message(),
                 QStringLiteral("No such record was found in your facility (target_id)."));
        const HttpResult otherPicture = remove(demoPicture);
        QCOMPARE(otherPicture.status, 404);
        QCOMPARE(otherPicture.message(),
                 QStringLiteral("No such record was found in your facility (picture_id)."));
        // A valid id of this facility, so only the unknown target name can cause the 400.
        const HttpResult badTarget = add("booking", rate, file);
        QCOMPARE(badTarget.status, 400);
        QCOMPARE(pictureRows(), rows);

        // A Manager adds a rate's picture.
        QVERIFY(add("rate", demoRate, file, manager).isSuccess());
    }
};

// Runs under a core application; QImage and QImageReader work without a GUI.
QTEST_GUILESS_MAIN(PicturesTest)
#include "tst_pictures.moc"
