// The texts, pictures and dot colour of a ticket card, worked out from ticket records; the
// pictures' addresses reach the files they name; and pictures are cut and rounded to their box.
#include "partials/roundedpictures.h"
#include "tickets/bookingstatusindicatorstate.h"
#include "tickets/bookingticketcardstate.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Text that is not a JSON object gives an empty object.
QJsonObject json(const char* text) {
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// The base record is ticket 7, "TSM-0007", pending for three nights on the Deluxe rate of 120000
// with no pictures; changes replace top-level keys only, so a changed "rate" replaces the whole
// rate object.
QJsonObject ticketWith(const QJsonObject& changes) {
    QJsonObject ticket = json(R"({
        "id": 7, "identity": "TSM-0007", "status": "pending", "stayDuration": "3",
        "stayStartDate": "2024-05-01 12:00:00", "stayEndDate": "2024-05-04 10:00:00",
        "rate": {"id": 2, "name": "Deluxe", "price": "120000", "images": []}
    })");
    for (auto it = changes.begin(); it != changes.end(); ++it)
        ticket.insert(it.key(), it.value());
    return ticket;
}

// The rate's id is always 2, and it has no pictures unless they are given.
QJsonObject rateWith(const QString& name, const QJsonValue& price, const QJsonArray& images = {}) {
    return QJsonObject{{"id", 2}, {"name", name}, {"price", price}, {"images", images}};
}

// A picture in three equal bands of red, green and blue: side by side when `across`, else
// from top to bottom; as PNG bytes.
QByteArray bands(QSize size, bool across) {
    // Band widths use integer division: a 300 × 100 picture gets red in columns 0 to 99, green in
    // 100 to 199 and blue in 200 to 299.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    const QColor colors[] = {Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < 3; ++i) {
        const QRect band = across
                               ? QRect(i * size.width() / 3, 0, size.width() / 3, size.height())
                               : QRect(0, i * size.height() / 3, size.width(), size.height() / 3);
        painter.fillRect(band, colors[i]);
    }
    painter.end();
    QByteArray bytes;
    // The PNG is written into the byte array through a buffer, the form roundedPicture takes.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// Drives the card and indicator states straight from JSON records, then checks their texts,
// colours, picture addresses and the cut pictures.
class TicketCardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The translator is installed for the whole application so the states' translated plural texts
    // find it; a failed load stops the tests at the start.
    void initTestCase() {
        // The English plural forms ("One night"), as the program loads them.
        QVERIFY(m_english.load(QStringLiteral(":/i18n/tesmor-manager_en.qm")));
        QCoreApplication::installTranslator(&m_english);
    }

    // Numbers are spelled out with a capital first letter and the singular only for one; text that
    // is not a number is capitalised and kept, and a missing duration gives an empty text.
    void nights_data() {
        QTest::addColumn<QJsonValue>("stayDuration");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one night is singular") << QJsonValue("1") << "One night";
        QTest::newRow("zero is plural") << QJsonValue("0") << "Zero nights";
        QTest::newRow("three") << QJsonValue("3") << "Three nights";
        QTest::newRow("compound words keep lower case") << QJsonValue("21") << "Twenty-one nights";
        QTest::newRow("number rather than text") << QJsonValue(2) << "Two nights";
        QTest::newRow("not a number is shown as sent") << QJsonValue("a week") << "A week nights";
        QTest::newRow("missing") << QJsonValue() << "";
    }
    void nights() {
        QFETCH(QJsonValue, stayDuration);
        QFETCH(QString, expected);
        BookingTicketCardState state;
        QJsonObject ticket = ticketWith({});
        if (stayDuration.isUndefined())
            ticket.remove("stayDuration");
        else
            ticket.insert("stayDuration", stayDuration);
        state.setTicket(ticket);
        QCOMPARE(state.nightsText(), expected);
    }

    // Names are title-cased per word and cut to seven characters plus "..." when longer: "family
    // room" becomes "Family Room", then "Family ..."; the price is grouped by thousands and keeps
    // its fraction, whether sent as text or number.
    void rateLine_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QJsonValue>("price");
        QTest::addColumn<QString>("expected");
        QTest::newRow("seven characters stay whole")
            << "Deluxe1" << QJsonValue("120000") << "Deluxe1 - Tsh 120,000";
        QTest::newRow("eight characters are cut to seven")
            << "Standard" << QJsonValue("120000") << "Standar... - Tsh 120,000";
        QTest::newRow("words are title-cased")
            << "family room" << QJsonValue("45000.5") << "Family ... - Tsh 45,000.5";
        QTest::newRow("price sent as a number")
            << "Suite" << QJsonValue(1500000) << "Suite - Tsh 1,500,000";
    }
    void rateLine() {
        QFETCH(QString, name);
        QFETCH(QJsonValue, price);
        QFETCH(QString, expected);
        BookingTicketCardState state;
        state.setTicket(ticketWith({{"rate", rateWith(name, price)}}));
        QCOMPARE(state.rateText(), expected);
    }

    // Only the exact lower-case statuses get a colour; anything else, "Pending" and the empty
    // status included, gets grey 0x7E7E7E, while the text is title-cased per word ("no show" gives
    // "No Show") and "checked-in" keeps its lower-case "in".
    void statusAndDot_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("dot");
        QTest::newRow("pending") << "pending"
                                 << "Pending" << QColor(0x43, 0xA0, 0x47);
        QTest::newRow("held") << "held"
                              << "Held" << QColor(0xFB, 0x8C, 0x00);
        QTest::newRow("checked-in") << "checked-in"
                                    << "Checked-in" << QColor(0x21, 0x96, 0xF3);
        QTest::newRow("checked-out") << "checked-out"
                                     << "Checked-out" << QColor(0x7E, 0x7E, 0x7E);
        QTest::newRow("canceled") << "canceled"
                                  << "Canceled" << QColor(0xE5, 0x39, 0x35);
        QTest::newRow("unknown status is grey") << "no show"
                                                << "No Show" << QColor(0x7E, 0x7E, 0x7E);
        QTest::newRow("case matters") << "Pending"
                                      << "Pending" << QColor(0x7E, 0x7E, 0x7E);
        QTest::newRow("empty") << ""
                               << "" << QColor(0x7E, 0x7E, 0x7E);
    }
    void statusAndDot() {
        QFETCH(QString, status);
        QFETCH(QString, text);
        QFETCH(QColor, dot);
        // One record feeds both states: the card gives the text, the indicator the dot's colour.
        const QJsonObject ticket = ticketWith({{"status", status}});
        BookingTicketCardState card;
        card.setTicket(ticket);
        QCOMPARE(card.statusText(), text);
        BookingStatusIndicatorState indicator;
        indicator.setTicket(ticket);
        QCOMPARE(indicator.color(), dot);
    }

    // Either a blank or a "T" may separate date and time; each day is shown as month and day
    // without the year, and a value that is not a date is capitalised and shown as sent.
    void dates_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blank separator") << "2024-05-01 12:00:00"
                                         << "2024-05-04 10:00:00"
                                         << "May 01 - May 04";
        QTest::newRow("T separator, across a year") << "2024-12-30T14:00:00.000"
                                                    << "2025-01-02T10:00:00.000"
                                                    << "Dec 30 - Jan 02";
        QTest::newRow("not a date is shown as sent") << "soon"
                                                     << "2024-05-04 10:00:00"
                                                     << "Soon - May 04";
    }
    void dates() {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, expected);
        BookingTicketCardState state;
        state.setTicket(ticketWith({{"stayStartDate", start}, {"stayEndDate", end}}));
        QCOMPARE(state.datesText(), expected);
    }

    // The count covers all pictures, but only the first two get addresses; a missing one gives an
    // empty text.
    void images_data() {
        QTest::addColumn<QJsonArray>("images");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        const QJsonObject a{{"optimizedImage", "a.webp"}};
        const QJsonObject b{{"optimizedImage", "b.webp"}};
        const QJsonObject c{{"optimizedImage", "c.webp"}};
        const QString base = u"http://127.0.0.1:8080/public/images/"_s;
        QTest::newRow("none") << QJsonArray() << 0 << QString() << QString();
        QTest::newRow("one") << QJsonArray{a} << 1 << base + "a.webp" << QString();
        QTest::newRow("three use the first two")
            << QJsonArray{a, b, c} << 3 << base + "a.webp" << base + "b.webp";
        // Encoded as the account card does: a blank, "#", "?" and a letter outside ASCII.
        QTest::newRow("names are percent-encoded")
            << QJsonArray{QJsonObject{{"optimizedImage", u"Suite 2 #1?ü.jpg"_s}}} << 1
            << base + "Suite%202%20%231%3F%C3%BC.jpg" << QString();
    }
    void images() {
        QFETCH(QJsonArray, images);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, second);
        BookingTicketCardState state;
        // Here the base is set before the ticket; imageBaseWithoutSlash sets it after, so both
        // orders are covered.
        state.setImageBase(u"http://127.0.0.1:8080/public/images/"_s);
        state.setTicket(ticketWith({{"rate", rateWith("Deluxe", "1", images)}}));
        QCOMPARE(state.imageCount(), count);
        QCOMPARE(state.firstImage(), first);
        QCOMPARE(state.secondImage(), second);
    }

    // A base without a final slash gets one, and setting it after the ticket works the addresses
    // out again with exactly one imagesChanged.
    void imageBaseWithoutSlash() {
        BookingTicketCardState state;
        state.setTicket(ticketWith(
            {{"rate", rateWith("Deluxe", "1", {QJsonObject{{"optimizedImage", "a.webp"}}})}}));
        QSignalSpy images(&state, &BookingTicketCardState::imagesChanged);
        state.setImageBase(u"http://host/public/images"_s);
        QCOMPARE(images.size(), 1);
        QCOMPARE(state.firstImage(), u"http://host/public/images/a.webp"_s);
    }

    // A real file with the awkward name shows that the encoded address turns back into the file's
    // exact path.
    void encodedNameReachesItsFile() {
        QTemporaryDir folder;
        const QString name = u"Suite 2 #1?ü.png"_s;
        QImage(40, 30, QImage::Format_RGB32).save(folder.filePath(name), "PNG");
        BookingTicketCardState state;
        state.setImageBase(QUrl::fromLocalFile(folder.path()).toString());
        state.setTicket(ticketWith(
            {{"rate", rateWith("Deluxe", "1", {QJsonObject{{"optimizedImage", name}}})}}));
        QCOMPARE(QUrl(state.firstImage()).toLocalFile(), folder.filePath(name));

        // The picture as a card shows it: through NetworkImage and its loader.
        QQmlEngine engine;
        // The Tesmor module is found in the resources.
        engine.addImportPath(u"qrc:/qt/qml"_s);
        QQmlComponent component(&engine);
        component.setData("import Tesmor\nNetworkImage { width: 60; height: 60; radius: 9 }",
                          QUrl());
        // The source is given as an initial property, so loading starts as the image is created;
        // QTRY_COMPARE then waits for the load to finish.
        const std::unique_ptr<QObject> image(
            component.createWithInitialProperties({{"source", QUrl(state.firstImage())}}));
        QVERIFY2(image, qPrintable(component.errorString()));
        QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready
    }

    void picturesAreCutToTheirBox_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("expected");
        // A wide and a tall picture of three bands, so each shown colour tells which part of the
        // picture the box keeps.
        const QByteArray wide = bands({300, 100}, true);
        const QByteArray tall = bands({100, 300}, false);
        // 300 × 100 into 100 × 100: unscaled, the middle third is what the box shows.
        QTest::newRow("wide, left edge")
            << wide << QSize(100, 100) << QPoint(0, 50) << QColor(Qt::green);
        QTest::newRow("wide, right edge")
            << wide << QSize(100, 100) << QPoint(99, 50) << QColor(Qt::green);
        // 100 × 300 into 50 × 100: halved to 50 × 150, rows 25 to 124 shown, so the box's top
        // row is the picture's row 50 (red), its middle row 150 (green), its last row 248 (blue).
        QTest::newRow("tall, top") << tall << QSize(50, 100) << QPoint(25, 2) << QColor(Qt::red);
        QTest::newRow("tall, middle")
            << tall << QSize(50, 100) << QPoint(25, 50) << QColor(Qt::green);
        QTest::newRow("tall, bottom")
            << tall << QSize(50, 100) << QPoint(25, 97) << QColor(Qt::blue);
    }
    void picturesAreCutToTheirBox() {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, box);
        QFETCH(QPoint, at);
        QFETCH(QColor, expected);
        // Radius 0 rounds nothing, so every pixel of the box carries the picture's colour.
        const QImage picture = roundedPicture(bytes, box, 0);
        QCOMPARE(picture.size(), box);
        QCOMPARE(picture.pixelColor(at), expected);
    }

    void cornersAreRounded() {
        // The same wide picture as above, now with 20 px corners.
        const QImage picture = roundedPicture(bands({300, 100}, true), {100, 100}, 20);
        QCOMPARE(picture.size(), QSize(100, 100));
        // Outside the arc: the corner pixels and (3, 3), 24 px from the arc's centre (20, 20).
        for (const QPoint outside :
             {QPoint(0, 0), QPoint(3, 3), QPoint(99, 0), QPoint(0, 99), QPoint(99, 99)})
            QCOMPARE(picture.pixelColor(outside).alpha(), 0);
        // Inside: the middle, the middle of each edge, and (8, 8), 17 px from the arc's centre.
        for (const QPoint inside :
             {QPoint(50, 50), QPoint(50, 0), QPoint(0, 50), QPoint(99, 50), QPoint(8, 8)})
            QCOMPARE(picture.pixelColor(inside), QColor(Qt::green));
        // Bytes that do not decode as a picture give a null image.
        QVERIFY(roundedPicture("not a picture", {100, 100}, 20).isNull());
    }

    // Without a rate the rate text and pictures are empty, while the identity is still shown.
    void recordWithoutRate() {
        BookingTicketCardState state;
        QJsonObject ticket = ticketWith({});
        ticket.remove("rate");
        state.setTicket(ticket);
        QCOMPARE(state.rateText(), QString());
        QCOMPARE(state.imageCount(), 0);
        QCOMPARE(state.firstImage(), QString());
        QCOMPARE(state.identityText(), u"TSM-0007"_s);
    }

    // Setting an equal record again emits nothing; a different record emits once more and updates
    // the texts.
    void notifiesOnlyOnChange() {
        BookingTicketCardState state;
        QSignalSpy changed(&state, &BookingTicketCardState::ticketChanged);
        const QJsonObject ticket = ticketWith({});
        state.setTicket(ticket);
        state.setTicket(ticket);
        QCOMPARE(changed.size(), 1);
        state.setTicket(ticketWith({{"status", "checked-in"}}));
        QCOMPARE(changed.size(), 2);
        QCOMPARE(state.statusText(), u"Checked-in"_s);
    }

private:
    // A member, so the translator outlives every test: installTranslator does not take ownership
    // of it.
    QTranslator m_english;
};

QTEST_MAIN(TicketCardTest)
#include "tst_ticketcard.moc"
