// A facility set up from nothing, through the application's states against the real server: a
// facility made by the server's create-facility command, its owner adding a rate with a
// picture and a run of rooms, the home page offering the rate as 3/3, and a first sale. Also the
// rules the forms check before anything is sent (runs of rooms, a new rate's price), the
// pictures readied before sending, the refusals the server names, and the facility's details.
#include "account/accountstate.h"
#include "account/editfacilitystate.h"
#include "appfixture.h"
#include "authentication/authenticationstate.h"
#include "home/homestate.h"
#include "home/ratecardstate.h"
#include "mini/rates/addratestate.h"
#include "mini/rates/addroomsstate.h"
#include "mini/rates/ratesstate.h"
#include "pictures/pictureprep.h"
#include "pictures/picturestripstate.h"
#include "providers/notices.h"
#include "testmain.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QSignalSpy>

namespace {

// The owner's phone number, passed both to the server's create-facility command and to the sign-in
// in initTestCase, so the session belongs to the facility's owner.
constexpr const char* setupOwnerPhone = "255711000001";

// Writes the image into an in-memory byte array in the named format through a QBuffer, giving the
// same bytes a picture file of that format would hold.
QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

/// A picture with detail, so that its file is as large as a photograph's.
QImage noisyPicture(int width, int height) {
    // The pixels come from a linear congruential step with a fixed seed, so every run builds the
    // same image and the same file sizes. Red takes the top 8 bits of the seed (0 to 255), while
    // green and blue are gradients across x and y; with a width of 300, x = 150 gives green (150 *
    // 255) / 300 = 127.
    QImage image(width, height, QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < height; ++y) {
        // Format_RGB32 stores one 32-bit value per pixel, so a scan line can be written directly
        // as an array of QRgb.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            line[x] = qRgb(int(seed >> 24), (x * 255) / width, (y * 255) / height);
        }
    }
    return image;
}

// Reads only the dimensions from the encoded bytes through QImageReader; bytes it cannot read give
// an invalid QSize.
QSize sizeOf(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.size();
}

} // namespace

// Its test slots run in the order declared and share one server, one facility and one signed-in
// application. emptyFacilityToFirstSale creates Garden View and sells room 101,
// refusalsKeepEverything relies on both, so reordering or running them alone changes what they
// find.
class SetupTest : public appfixture::ServerTest {
    Q_OBJECT

    QString m_ownerPassword;

    // Drives the sign-in state as the sign-in page would, waits for the requests to settle, then
    // returns the signed-in employee; initTestCase treats an empty object as a failed sign-in.
    QJsonObject signInAs(const QString& phone, const QString& password) {
        AuthenticationState state;
        state.setApp(m_app);
        state.setPhoneNumber(phone);
        state.setPassword(password);
        state.login();
        settled();
        return employee();
    }

    // Fetches the facility's rates into the given state and waits; the state keeps the list, so
    // callers can read rates.rates() again after later reloads.
    QJsonArray loadRates(RatesState& rates) {
        rates.setApp(m_app);
        rates.getRates();
        settled();
        return rates.rates();
    }

    // Linear search by exact name; with duplicate names the first one wins, and an empty object
    // comes back when none matches, which callers check with isEmpty.
    static QJsonObject named(const QJsonArray& list, const QString& name) {
        for (const QJsonValue& value : list)
            if (value.toObject().value("name").toString() == name)
                return value.toObject();
        return {};
    }

private Q_SLOTS:
    // Order matters: the server must run before it can create the facility, the returned owner
    // password (empty on failure) is needed to sign in, and useServer must point the application
    // at the server before any request.
    void initTestCase() {
        QVERIFY2(m_server.start(), qPrintable(m_server.errorText()));
        m_ownerPassword = m_server.createFacility("Mwambao Lodge", setupOwnerPhone);
        QVERIFY2(!m_ownerPassword.isEmpty(), qPrintable(m_server.errorText()));
        useServer(m_server.address());
        QVERIFY(!signInAs(setupOwnerPhone, m_ownerPassword).isEmpty());
    }

    // --- What the forms decide before sending ---

    void roomRuns_data() {
        // Rows give the first and last room as typed, the names the run expands to, the summary
        // line and the refusal text; a refused run has no names and no summary.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("one room") << "104"
                                  << "" << QStringList{"104"} << "Adds room 104."
                                  << "";
        QTest::newRow("blanks around it") << " 104 "
                                          << "" << QStringList{"104"} << "Adds room 104."
                                          << "";
        QTest::newRow("same first and last") << "104"
                                             << "104" << QStringList{"104"} << "Adds room 104."
                                             << "";
        QTest::newRow("a run") << "101"
                               << "104" << QStringList{"101", "102", "103", "104"}
                               << "Adds 4 rooms: 101 to 104."
                               << "";
        // The trailing number grows from one digit to two, A8 to A10, with no padding because 8
        // was written without a leading zero.
        QTest::newRow("letters before")
            << "A8"
            << "A10" << QStringList{"A8", "A9", "A10"} << "Adds 3 rooms: A8 to A10."
            << "";
        // The leading zero fixes a width of two digits and the text before the number is kept: 08,
        // 09, 10, 11 gives four rooms.
        QTest::newRow("zero-padded")
            << "Room 08"
            << "Room 11" << QStringList{"Room 08", "Room 09", "Room 10", "Room 11"}
            << "Adds 4 rooms: Room 08 to Room 11."
            << "";
        // An empty first room is refused even though a last room is given.
        QTest::newRow("empty first") << ""
                                     << "108" << QStringList{} << ""
                                     << "This field must not be empty";
        QTest::newRow("backwards") << "108"
                                   << "101" << QStringList{} << ""
                                   << "The last room must come after the first.";
        // A different text before the number and names with no trailing number draw the same
        // refusal.
        QTest::newRow("other prefix")
            << "A1"
            << "B4" << QStringList{} << ""
            << "The first and last room must end in numbers after the same text, like 101 and 108.";
        QTest::newRow("no number") << "Garden"
                                   << "Pool" << QStringList{} << ""
                                   << "The first and last room must end in numbers after the "
                                      "same text, like 101 and 108.";
        // 1 to 101 would be 101 rooms, one over the stated limit of 100.
        QTest::newRow("too many") << "1"
                                  << "101" << QStringList{} << ""
                                  << "At most 100 rooms can be added at once.";
        // An 11-digit number draws its own refusal rather than the run-size one.
        QTest::newRow("too long a number") << "1"
                                           << "12345678901" << QStringList{} << ""
                                           << "These room numbers are too long.";
    }
    // roomRun and runText are static and are checked on the same inputs; refused rows expect an
    // empty summary, so runText gives an empty string whenever the run is refused.
    void roomRuns() {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QStringList, names);
        QFETCH(QString, text);
        QFETCH(QString, error);
        const RoomRun run = AddRoomsState::roomRun(first, last);
        QCOMPARE(run.names, names);
        QCOMPARE(run.error, error);
        QCOMPARE(AddRoomsState::runText(first, last), text);
    }

    // The run's line and its refusals in Swahili: one room and several take their own forms.
    void roomRunsInSwahili_data() {
        // One text column holds either the summary line or the refusal, depending on whether the
        // run is accepted.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("text");
        QTest::newRow("one room") << "101"
                                  << ""
                                  << "Kinaongeza chumba 101.";
        QTest::newRow("a run") << "101"
                               << "103"
                               << "Kinaongeza vyumba 3: 101 hadi 103.";
        QTest::newRow("backwards") << "108"
                                   << "101"
                                   << "Chumba cha mwisho kiwe baada ya cha kwanza.";
        QTest::newRow("too many") << "1"
                                  << "101"
                                  << "Vyumba 100 tu vinaweza kuongezwa kwa mara moja.";
    }
    // Loads the Swahili translations for this row; the checked texts are translated forms of the
    // English ones in roomRuns.
    void roomRunsInSwahili() {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, text);
        testtranslations::Language kiswahili("sw");
        QVERIFY(kiswahili.loaded());
        const RoomRun run = AddRoomsState::roomRun(first, last);
        // A refused run has no names, so its error is compared; otherwise the summary line is.
        QCOMPARE(run.names.isEmpty() ? run.error : AddRoomsState::runText(first, last), text);
    }

    // Only whole prices pass, optionally written with zero cents: 65000.00 is accepted while
    // 65000.50 is refused. Zero, empty, negative and non-numeric input each have their own
    // message.
    void newRatePrices_data() {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("error");
        QTest::newRow("whole") << "65000"
                               << "";
        QTest::newRow("with zero cents") << "65000.00"
                                         << "";
        QTest::newRow("zero") << "0"
                              << "The price of a night must be more than 0";
        QTest::newRow("empty") << ""
                               << "This field must not be empty";
        QTest::newRow("cents") << "65000.50"
                               << "This is not a correct price point check for . and spaces";
        QTest::newRow("negative") << "-5"
                                  << "You can not have a negative price";
        QTest::newRow("words") << "abc"
                               << "Make sure the price entered is a valid price";
    }
    // An empty returned string means the price is accepted.
    void newRatePrices() {
        QFETCH(QString, price);
        QFETCH(QString, error);
        QCOMPARE(AddRateState::validateNewPrice(price), error);
    }

    // 2400 by 1500 scaled to 1600 on the longest side keeps the ratio: 1600 / 2400 = 2/3, and 1500
    // * 2/3 = 1000. The noise keeps the file large, so the scaling is what brings it within
    // pictures::largestUpload.
    void picturesReadied() {
        // A large photograph is scaled to 1600 px on its longest side and sent as a JPEG.
        const pictures::Prepared large =
            pictures::prepare(encoded(noisyPicture(2400, 1500), "PNG"));
        QVERIFY(large.error.isEmpty());
        // A JPEG file begins with the bytes FF D8, which shows the PNG input was re-encoded.
        QVERIFY(large.bytes.startsWith("\xFF\xD8"));
        QCOMPARE(sizeOf(large.bytes), QSize(1600, 1000));
        QVERIFY(large.bytes.size() <= pictures::largestUpload);

        // A small picture goes as it is.
        const QByteArray small = encoded(noisyPicture(300, 200), "PNG");
        // A 300 by 200 picture comes back byte for byte, so small pictures are not re-encoded.
        QCOMPARE(pictures::prepare(small).bytes, small);

        // Whatever the name, only JPEG and PNG content is a picture.
        for (const QByteArray& other :
             {QByteArray("Room,Rate\n101,Deluxe\n"), encoded(noisyPicture(40, 30), "BMP"),
              QByteArray("\x89PNG\r\n\x1a\n broken")}) {
            // The three refused inputs are text, a real BMP image and a PNG signature followed by
            // junk, so the content must decode as JPEG or PNG; a matching signature alone is not
            // enough.
            const pictures::Prepared refused = pictures::prepare(other);
            QVERIFY(refused.bytes.isEmpty());
            QCOMPARE(refused.error, QString("This file is not a JPEG or PNG picture."));
        }
    }

    // --- From an empty facility to the first sale ---

    void emptyFacilityToFirstSale() {
        // The facility was just created in initTestCase, so it starts with no rates and the home
        // page reports none.
        RatesState rates;
        QVERIFY(loadRates(rates).isEmpty());
        QVERIFY(rates.isEmpty());
        HomeState home;
        home.setApp(m_app);
        home.start();
        QVERIFY(settled());
        QVERIFY(home.noRates());

        // The rate: the sheet closes, the notice comes, the page reloads with it.
        AddRateState addRate;
        // setRefresh gives the sheet this RatesState to reload after a successful add, which is
        // why rates holds the new rate without a call to loadRates.
        addRate.setApp(m_app);
        addRate.setRefresh(&rates);
        QSignalSpy closed(&addRate, &AddRateState::closeRequested);
        // The spies are made before addRate so the close request and the notice cannot be missed.
        QSignalSpy notices(m_app->notices(), &Notices::noticeShown);
        addRate.addRate("Garden View", "65000", "A double room facing the garden.");
        QVERIFY(settled());
        QCOMPARE(closed.count(), 1);
        QCOMPARE(notices.first().first().toString(), QString("The rate Garden View was added."));
        // A second wait lets the reload of rates finish; only then does it hold the new rate.
        QVERIFY(settled());
        QCOMPARE(rates.rates().size(), 1);
        QJsonObject garden = rates.rates().first().toObject();
        QCOMPARE(garden.value("status").toString(), QString("active"));
        QVERIFY(!rates.isEmpty());

        // Its picture, scaled before sending.
        PictureStripState strip;
        // The strip is aimed at the Garden View rate by target kind and id. The 2000 by 1400
        // picture is scaled to 1600 by 1120 (1400 * 0.8) before it is sent.
        strip.setApp(m_app);
        strip.setTarget("rate");
        strip.setTargetId(garden.value("id").toVariant());
        strip.sendPicture(pictures::prepare(encoded(noisyPicture(2000, 1400), "PNG")).bytes);
        QVERIFY(settled());
        QCOMPARE(strip.pictures().size(), 1);
        QVERIFY(strip.pictures()
                    .first()
                    .toMap()
                    .value("thumbnail")
                    .toString()
                    .contains("/public/images/"));

        // Three rooms in one run.
        AddRoomsState addRooms;
        // One call adds 101, 102 and 103; the two waits cover the send and the reload of rates.
        addRooms.setApp(m_app);
        addRooms.setRefresh(&rates);
        addRooms.setRate(garden.toVariantMap());
        addRooms.addRooms("101", "103");
        QVERIFY(settled());
        QVERIFY(settled());
        // The rate is looked up again by name because the earlier copy was taken before it had
        // rooms or a picture; one image shows the picture is attached to the rate.
        garden = named(rates.rates(), "Garden View");
        QCOMPARE(garden.value("rooms").toArray().size(), 3);
        QCOMPARE(garden.value("images").toArray().size(), 1);

        // The home page offers it: three rooms free of three in service.
        HomeState later;
        // A fresh home state started after the changes; the first one loaded while the facility
        // had no rates.
        later.setApp(m_app);
        later.start();
        QVERIFY(settled());
        QVERIFY(!later.noRates());
        QCOMPARE(later.rates().size(), 1);
        RateCardState card;
        // The card reads the availability from the rate as the home page sent it: 3 rooms free of
        // 3 in service.
        card.setRateMap(later.rates().first().toObject().toVariantMap());
        QCOMPARE(card.availabilityText(), QString("3/3"));

        // And a night is sold.
        const QJsonObject room = garden.value("rooms").toArray().first().toObject();
        // Sells a night of the first room of the run; refusalsKeepEverything treats room 101 as
        // the room sold here.
        const QJsonObject ticket =
            bookInCash(later.rates().first().toObject(), room, 0, 1, "255713000111", "Asha Juma");
        QVERIFY(!ticket.value("identity").toString().isEmpty());
    }

    // Starts from a fresh RatesState, so the list is loaded again and holds what
    // emptyFacilityToFirstSale left on the server.
    void refusalsKeepEverything() {
        RatesState rates;
        const QJsonObject garden = named(loadRates(rates), "Garden View");
        QVERIFY(!garden.isEmpty());

        // A clashing room name: the sheet stays open and the list keeps its rooms.
        AddRoomsState addRooms;
        addRooms.setApp(m_app);
        addRooms.setRefresh(&rates);
        addRooms.setRate(garden.toVariantMap());
        QSignalSpy closed(&addRooms, &AddRoomsState::closeRequested);
        // 103 already exists, so the whole run is refused: the count stays at 3, and 104 is not
        // added on its own.
        addRooms.addRooms("103", "104");
        QVERIFY(settled());
        QCOMPARE(closed.count(), 0);
        QCOMPARE(named(loadRates(rates), "Garden View").value("rooms").toArray().size(), 3);

        // The room sold above is held: taking it out of service is refused.
        QJsonObject sold;
        // The room is found in the list loaded at the start of this test; the sold room is 101.
        for (const QJsonValue& room : garden.value("rooms").toArray())
            if (room.toObject().value("name").toString() == "101")
                sold = room.toObject();
        // The server refuses to take a held room out of service, and the reloaded list still shows
        // it as active.
        rates.takeRoomOutOfService(sold.toVariantMap());
        QVERIFY(settled());
        for (const QJsonValue& room : named(rates.rates(), "Garden View").value("rooms").toArray())
            if (room.toObject().value("name").toString() == "101")
                QCOMPARE(room.toObject().value("status").toString(), QString("active"));

        // A free room moves to another rate; a rate out of service leaves the home page.
        AddRateState addRate;
        addRate.setApp(m_app);
        addRate.setRefresh(&rates);
        // The empty description is allowed; the two waits cover the add and the reload of rates.
        addRate.addRate("Family Suite", "120000", QString());
        QVERIFY(settled());
        QVERIFY(settled());
        const QJsonObject family = named(rates.rates(), "Family Suite");
        QVERIFY(!family.isEmpty());
        // With Garden View and Family Suite present, one move target is offered, so the room's own
        // rate is not among them.
        QCOMPARE(rates.moveTargets(garden.toVariantMap()).size(), 1);
        QJsonObject free;
        for (const QJsonValue& room : garden.value("rooms").toArray())
            if (room.toObject().value("name").toString() == "103")
                free = room.toObject();
        // 103 was never sold, so it can move; after the reload Family Suite holds that one room.
        rates.moveRoom(free.toVariantMap(), family.value("id").toVariant(), "Family Suite");
        QVERIFY(settled());
        QVERIFY(settled());
        QCOMPARE(named(rates.rates(), "Family Suite").value("rooms").toArray().size(), 1);

        // Taking the rate out of service marks it inactive and removes it from what rateNamed
        // finds; putting it back in service brings it back.
        rates.setRateInService(family.toVariantMap(), false);
        QVERIFY(settled());
        QVERIFY(settled());
        QCOMPARE(named(rates.rates(), "Family Suite").value("status").toString(),
                 QString("inactive"));
        QVERIFY(rateNamed("Family Suite").isEmpty());
        rates.setRateInService(family.toVariantMap(), true);
        QVERIFY(settled());
        QVERIFY(settled());
        QVERIFY(!rateNamed("Family Suite").isEmpty());
    }

    // The sign-in was as the facility's owner, so the account reports isOwner; a new facility's
    // check-out time is 10:00.
    void facilityDetails() {
        AccountState account;
        account.setApp(m_app);
        account.getData();
        QVERIFY(settled());
        QVERIFY(account.isOwner());
        EditFacilityState edit;
        edit.setApp(m_app);
        edit.setAccount(&account);
        QCOMPARE(edit.nameText(), QString("Mwambao Lodge"));
        QCOMPARE(edit.checkoutTime(), QString("10:00"));

        // An empty name is refused in the form; nothing is sent.
        edit.save(" ", "Lodge", "Bagamoyo", "11:30", true);
        // The name " " counts as empty, the form shows the error, and the network has no pending
        // request.
        QCOMPARE(edit.nameError(), QString("This field must not be empty"));
        QCOMPARE(m_app->network()->pending(), 0);

        QSignalSpy closed(&edit, &EditFacilityState::closeRequested);
        edit.save("Mwambao Beach Lodge", "Lodge", "Bagamoyo, Pwani", "11:30", true);
        QVERIFY(settled());
        QCOMPARE(closed.count(), 1);
        QCOMPARE(account.facilityName(), QString("Mwambao Beach Lodge"));
        // Only hours and minutes are compared, so a longer form of the time still matches.
        QCOMPARE(account.checkoutTime().left(5), QString("11:30"));
        QCOMPARE(account.onlineAvailability(), QString("Online"));
        // The signed-in employee's copy of the facility is updated too, and the session's token is
        // still present.
        QCOMPARE(employee().value("facility").toObject().value("name").toString(),
                 QString("Mwambao Beach Lodge"));
        QVERIFY(!employee().value("token").toString().isEmpty());
    }
};

TESMOR_GUI_TEST_MAIN(SetupTest)
#include "tst_setup.moc"
