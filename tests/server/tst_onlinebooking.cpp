// The guests' booking page against the real server: shown only while a facility is offered
// online, a booking made there is held with its whole charge as a debt and an SMS, the page's
// limits, the lapse of held bookings (with a set clock, and by the serving process itself), an
// online and a walk-in sale racing for the last room, escaping, and the form token.

#include "domain/clock.h"
#include "domain/onlinebooking.h"
#include "facilitytime.h"
#include "serverfixture.h"
#include "store/database.h"
#include "web/formtoken.h"
#include "web/html.h"
#include "web/pagetexts.h"
#include "web/qrsvg.h"

#include <QImage>
#include <QJsonArray>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>
#include <QUrlQuery>
#include <ZXing/ReadBarcode.h>
#include <thread>
#include <vector>

using namespace facilitytime;

namespace {

// Checks the guests' booking page end to end over raw HTTP, along with the helpers it uses: phone
// normalising, language choice, QR drawing, escaping and filling. OnlineBookingTest shares one
// ServerProcess whose [online] limits are set in initTestCase, and kPublic is the public address
// written there and expected in SMS links. Slots run in declaration order and depend on it.
// pageOnlyWhileOfferedOnline leaves the second facility online for every later post, and
// bookingIsHeldWithItsDebtAndAnSms leaves the answer token that answerTokensStayOutOfTheRequestLog
// searches for. That slot stops the shared server, so theServingProcessLapsesByItself starts its
// own. Posts use fresh phones and their own loopback addresses, so that only the limit under test
// is reached.
constexpr const char* kPublic = "https://guests.example.co.tz";

// Days are offsets from facilitytime's today(), so values such as 0, 200 or -1 are relative to the
// run date. They are written as YYYY-MM-DD for the form.
QString isoDay(int day) {
    return today().addDays(day).toString(Qt::ISODate);
}

// Lines are split on LF, so each keeps its CR until trimmed. Names are matched without case and
// the first match wins. colon > 0 skips lines with no name, such as the status line. An absent
// header gives an empty string.
QString headerOf(const RawAnswer& answer, const QByteArray& name) {
    for (const QByteArray& line : answer.headers.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(line.mid(colon + 1).trimmed());
    }
    return {};
}

} // namespace

class OnlineBookingTest : public QObject {
    Q_OBJECT
    ServerProcess server;
    // rows writes rates, rooms, customers and bookings straight into the shared server's database.
    TestRows rows{server};
    QString token; ///< the owner of the second facility, Bahari
    QJsonObject owner;
    qint64 garden = 0; ///< four rooms
    qint64 last = 0;   ///< one room
    qint64 lastRoom = 0;
    // The counter behind newPhone, so that each call gives a phone no earlier post used.
    int serial = 0;

    // Read from the sign-in answer of the second facility's owner. It is zero until initTestCase
    // has signed in.
    qint64 facility() const { return owner.value("facility_id").toInteger(); }
    QString page() const { return QStringLiteral("/book/%1").arg(facility()); }

    // A raw GET with a dummy Host of x. Each header in extra must end with CRLF.
    RawAnswer get(const QString& path, const QByteArray& extra = {}) {
        return rawExchange(server.base(),
                           "GET " + path.toUtf8() + " HTTP/1.1\r\nHost: x\r\n" + extra + "\r\n");
    }
    /// A form token as the offers page gives it out (for any stay: it names none).
    QString formToken() {
        // The token is fetched once and then reused. An empty result is not kept, so a call made
        // before the page is online simply fetches again on the next call.
        if (!m_formToken.isEmpty())
            return m_formToken;
        const RawAnswer offers =
            get(QStringLiteral("%1?arrival=%2&departure=%3").arg(page(), isoDay(200), isoDay(201)));
        // Takes the value of the hidden input named token from the offers page for days 200 to
        // 201.
        static const QRegularExpression field(QStringLiteral("name=\"token\" value=\"([^\"]+)\""));
        m_formToken = field.match(QString::fromUtf8(offers.body)).captured(1);
        return m_formToken;
    }
    QString m_formToken;
    QString m_answerToken; ///< of the booking of bookingIsHeldWithItsDebtAndAnSms
    /// A guest's booking form, as the page posts it.
    Form guestForm(qint64 rate, int firstDay, int nights, const QString& phone,
                   const QString& name = QStringLiteral("Neema Mushi")) {
        // Field order matters: formTokenAndHoneypot reads the token as the third pair. website is
        // the hidden field that only robots fill, so it stays empty here. lang=en is echoed in the
        // redirect's ?lang=en.
        return Form{{"arrival", isoDay(firstDay)},
                    {"departure", isoDay(firstDay + nights)},
                    {"token", formToken()},
                    {"lang", "en"},
                    {"rate", QString::number(rate)},
                    {"name", name},
                    {"phone", phone},
                    {"from", "Arusha"},
                    {"to", ""},
                    {"website", ""}};
    }
    /// Posts `form` from the loopback address 127.0.0.`host`.
    RawAnswer post(const Form& form, int host = 1, const QByteArray& extra = {}) {
        // Each host number is a separate client address for the server's per-address limit. The
        // timeout is 30 seconds.
        return rawExchange(server.base(), rawPost(page().toUtf8(), encodeForm(form), extra),
                           QHostAddress(QStringLiteral("127.0.0.%1").arg(host)), 30000);
    }
    // Every pair with that key gets the new value, and the changed copy is returned. A key that is
    // not present is not added, so the form comes back unchanged.
    static Form with(Form form, const QString& key, const QString& value) {
        for (auto& pair : form) {
            if (pair.first == key)
                pair.second = value;
        }
        return form;
    }
    // The serial is zero-padded to five digits after 2557130, giving 12 digits: serial 1 gives
    // 255713000001.
    QString newPhone() { return QStringLiteral("2557130%1").arg(++serial, 5, 10, QChar('0')); }
    // Counted before and after refused posts, to show that nothing was stored.
    int onlineBookings() {
        return server
            .scalar("SELECT COUNT(*) FROM online_bookings WHERE facility_id = :f",
                    {{":f", facility()}})
            .toInt();
    }

private Q_SLOTS:
    void initTestCase() {
        TESMOR_REQUIRE_TEST_ENGINE();
        // Limits used by later slots: two bookings per phone a day, four per address an hour, at
        // most 30 nights and 365 days ahead, and at most half of a night's rooms held online.
        // lapse_check_seconds is 0 here, while theServingProcessLapsesByItself sets 1 on its own
        // server.
        QVERIFY2(server.prepare(QStringLiteral("\n[online]\npublic_address = %1\n"
                                               "bookings_per_phone_per_day = 2\n"
                                               "bookings_per_address_per_hour = 4\n"
                                               "max_nights = 30\ndays_ahead = 365\n"
                                               "share_of_rooms = 50\nlapse_check_seconds = 0\n")
                                    .arg(QLatin1String(kPublic))),
                 server.log().constData());
        // The second facility is created before start, and its owner's password is returned.
        // signIn then fills owner, from which facility() reads the id.
        const QString password = server.createSecondFacility();
        QVERIFY(!password.isEmpty());
        QVERIFY2(server.start(), server.log().constData());
        token =
            server.signIn(QString::fromLatin1(ServerProcess::kSecondOwnerPhone), password, &owner);
        QVERIFY(!token.isEmpty());
        // Prices are in cents: 4500000 shows as TZS 45,000 a night, so two nights make TZS 90,000,
        // the figure the page and the debt checks expect.
        garden = rows.addRate(facility(), QStringLiteral("Garden"), 4500000,
                              QStringLiteral("A garden room."));
        // The four Garden rooms plus L1 make five rooms, the count behind the share-of-rooms check
        // in limitsOfThePage.
        for (int i = 1; i <= 4; ++i)
            QVERIFY(rows.addRoom(facility(), garden, QStringLiteral("G%1").arg(i)));
        // A rate with a single room, so every stay on its nights competes for L1 in the race test.
        // 6000000 cents is 60,000 a night.
        last = rows.addRate(facility(), QStringLiteral("Last Room"), 6000000);
        lastRoom = rows.addRoom(facility(), last, QStringLiteral("L1"));
        QVERIFY(garden && last && lastRoom);
    }

    // Accepted forms are a local leading 0, a + or 00 prefix, or 255 directly, with spaces and
    // dashes ignored. Refused forms expect an empty kept value.
    void phonesAreNormalised_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("local") << "0712 345 678"
                               << "255712345678";
        QTest::newRow("plus") << "+255 712-345-678"
                              << "255712345678";
        QTest::newRow("country code") << "255712345678"
                                      << "255712345678";
        QTest::newRow("00") << "00255712345678"
                            << "255712345678";
        QTest::newRow("short") << "071234567"
                               << "";
        QTest::newRow("other country") << "+254712345678"
                                       << "";
        QTest::newRow("letters") << "07123456ab"
                                 << "";
        // A 0 right after 255 is refused even though the length is right.
        QTest::newRow("zero after 255") << "255012345678"
                                        << "";
    }
    void phonesAreNormalised() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        // value_or turns a refused number, which has no value, into an empty string to compare
        // with kept.
        QCOMPARE(online::normalisedPhone(typed).value_or(QString()), kept);
    }

    // An explicit choice beats the header. Otherwise the header's preferred supported language
    // decides, and a header naming only unsupported languages gives English.
    void languageFollowsTheBrowser_data() {
        QTest::addColumn<QByteArray>("accept");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("code");
        QTest::newRow("none") << QByteArray() << ""
                              << "en";
        QTest::newRow("swahili") << QByteArray("sw-TZ,sw;q=0.9,en;q=0.5") << ""
                                 << "sw";
        QTest::newRow("english first") << QByteArray("en-GB,sw;q=0.8") << ""
                                       << "en";
        QTest::newRow("other only") << QByteArray("fr-FR,de") << ""
                                    << "en";
        QTest::newRow("picked") << QByteArray("en-US") << "sw"
                                << "sw";
    }
    void languageFollowsTheBrowser() {
        QFETCH(QByteArray, accept);
        QFETCH(QString, choice);
        QFETCH(QString, code);
        QCOMPARE(web::languageCode(web::languageFor(accept, choice)), code);
    }

    // Each code's QR is drawn into a grayscale image and decoded with ZXing, and the decoded text
    // must equal the code exactly.
    void answerQrCodeReadsAsTheBookingCode() {
        // What the desk's scanner reads off the answer page is the code, as off the ticket view.
        for (const QString& code : {QStringLiteral("K7M2Q"), QStringLiteral("ZZZZZ")}) {
            QSvgRenderer svg(web::qrSvg(code, QStringLiteral("QR")).toUtf8());
            QVERIFY(svg.isValid());
            // Grayscale8 matches ZXing's Lum format. The white fill is needed because a new
            // QImage's pixels are uninitialised.
            QImage picture(290, 290, QImage::Format_Grayscale8);
            picture.fill(Qt::white);
            QPainter painter(&picture);
            svg.render(&painter);
            // The painter must end before the bits are read, so that all drawing has reached the
            // image.
            painter.end();
            // bytesPerLine is passed as the row stride because QImage rows may be padded beyond
            // the width.
            const ZXing::ImageView view(picture.constBits(), picture.width(), picture.height(),
                                        ZXing::ImageFormat::Lum, int(picture.bytesPerLine()));
            ZXing::DecodeHints hints;
            hints.setFormats(ZXing::BarcodeFormat::QRCode);
            const ZXing::Result read = ZXing::ReadBarcode(view, hints);
            QVERIFY(read.isValid());
            QCOMPARE(QString::fromStdWString(read.text()), code);
        }
    }

    // Until set-online is run, the page answers 404 without naming the facility, as do unknown and
    // non-numeric ids.
    void pageOnlyWhileOfferedOnline() {
        RawAnswer answer = get(page());
        QCOMPARE(answer.status, 404);
        QVERIFY(answer.body.contains("Not offered online"));
        QVERIFY(!answer.body.contains("Bahari"));
        QCOMPARE(get(QStringLiteral("/book/999999")).status, 404);
        QCOMPARE(get(QStringLiteral("/book/abc")).status, 404);

        QByteArray out;
        // set-online runs the server's command line. Exit code 0 means the facility is now
        // offered.
        QCOMPARE(server.run({"set-online", "on", "--facility", QString::number(facility())}, &out),
                 0);
        answer = get(page());
        QCOMPARE(answer.status, 200);
        QVERIFY(answer.body.contains("Bahari Guest House"));
        QVERIFY(answer.body.contains("Garden"));
        QVERIFY(answer.body.contains("TZS 45,000"));
        QVERIFY(answer.body.contains("type=\"date\" name=\"arrival\""));
        // Nothing about the staff.
        QVERIFY(!answer.body.contains("Mwajuma"));
        // The plain page may be cached publicly for 300 seconds, while the offers page below must
        // not be stored.
        QCOMPARE(headerOf(answer, "Cache-Control"), QStringLiteral("public, max-age=300"));
        const QString policy = headerOf(answer, "Content-Security-Policy");
        QVERIFY(policy.contains("default-src 'self'"));
        QVERIFY(policy.contains("frame-ancestors 'none'"));
        // The policy has no unsafe-inline and the page has no script element, so nothing on the
        // page depends on inline code.
        QVERIFY(!policy.contains("unsafe-inline"));
        QVERIFY(!answer.body.contains("<script"));
        QCOMPARE(headerOf(answer, "X-Content-Type-Options"), QStringLiteral("nosniff"));
        QCOMPARE(headerOf(answer, "Referrer-Policy"), QStringLiteral("no-referrer"));

        const RawAnswer swahili = get(page(), "Accept-Language: sw-TZ,sw;q=0.9\r\n");
        QVERIFY(swahili.body.contains("lang=\"sw\""));
        QVERIFY(swahili.body.contains("Weka nafasi ya kukaa"));

        // Days 40 to 42 are two Garden nights at 45,000, hence "TZS 90,000 for 2 nights".
        const RawAnswer offers =
            get(QStringLiteral("%1?arrival=%2&departure=%3").arg(page(), isoDay(40), isoDay(42)));
        QCOMPARE(offers.status, 200);
        QCOMPARE(headerOf(offers, "Cache-Control"), QStringLiteral("no-store"));
        QVERIFY(offers.body.contains("TZS 90,000 for 2 nights"));

        const RawAnswer style = get(QStringLiteral("/book/page.css"));
        QCOMPARE(style.status, 200);
        QVERIFY(headerOf(style, "Content-Type").startsWith("text/css"));
        QVERIFY(headerOf(style, "Cache-Control").contains("max-age"));

        // Turning the facility off hides the page again. It is turned back on because later slots
        // post to it. An unknown mode exits with a non-zero code.
        QCOMPARE(server.run({"set-online", "off", "--facility", QString::number(facility())}), 0);
        QCOMPARE(get(page()).status, 404);
        QCOMPARE(server.run({"set-online", "on", "--facility", QString::number(facility())}), 0);
        QVERIFY(server.run({"set-online", "maybe", "--facility", "1"}) != 0);
    }

    // A rate out of service, and a room's own pictures, are not shown to guests; the rate
    // cannot be booked by posting its id either.
    void aRateOutOfServiceIsNotOffered() {
        // Spare Wing gets one room with a picture that belongs to that room only. While the rate
        // is active it is listed, but the room's own file is not.
        const qint64 spare = rows.addRate(facility(), QStringLiteral("Spare Wing"), 5000000);
        const qint64 spareRoom = rows.addRoom(facility(), spare, QStringLiteral("W1"));
        QVERIFY(spare && spareRoom);
        QVERIFY(server.execSql("INSERT INTO pictures (facility_id, room_id, file_name, "
                               "optimized_file_name) VALUES (:f, :r, 'w1.jpg', 'w1-room-only.jpg')",
                               {{":f", facility()}, {":r", spareRoom}}));
        QVERIFY(get(page()).body.contains("Spare Wing"));
        QVERIFY(!get(page()).body.contains("w1-room-only.jpg"));
        QVERIFY(
            server.execSql("UPDATE rates SET status = 'inactive' WHERE id = :r", {{":r", spare}}));
        QVERIFY(!get(page()).body.contains("Spare Wing"));
        const int before = onlineBookings();
        // Posting the inactive rate's id directly is refused with 400 and adds no online booking.
        const RawAnswer answer = post(guestForm(spare, 20, 1, newPhone()), 11);
        QCOMPARE(answer.status, 400);
        QCOMPARE(onlineBookings(), before);
        // The picture is removed and W1 is made inactive, so it does not add to the five rooms
        // that limitsOfThePage counts on.
        QVERIFY(server.execSql("DELETE FROM pictures WHERE room_id = :r", {{":r", spareRoom}}));
        QVERIFY(server.execSql("UPDATE rooms SET status = 'inactive' WHERE id = :r",
                               {{":r", spareRoom}}));
    }

    // The guest types the local form of a fresh phone: 255713000001 becomes 0713000001. The SMS is
    // then looked up under the normalised number.
    void bookingIsHeldWithItsDebtAndAnSms() {
        const QString phone = newPhone();
        const QString local = u'0' + phone.mid(3);
        const RawAnswer answer = post(guestForm(garden, 0, 2, local), 10);
        // A successful post answers 303 to the answer page. Its path carries the answer token and
        // the lang parameter.
        QCOMPARE(answer.status, 303);
        const QString location = headerOf(answer, "Location");
        static const QRegularExpression answerPath(
            QStringLiteral("^/book/\\d+/b/([A-Za-z0-9_-]{43})\\?lang=en$"));
        const auto match = answerPath.match(location);
        QVERIFY2(match.hasMatch(), qPrintable(location));
        const QString answerToken = match.captured(1);
        // Kept for answerTokensStayOutOfTheRequestLog, which searches the server log for this
        // token.
        m_answerToken = answerToken;

        // The answer page is served with no-store. It shows the five-character code, a QR picture
        // and the total for the two nights.
        const RawAnswer shown = get(location);
        QCOMPARE(shown.status, 200);
        QCOMPARE(headerOf(shown, "Cache-Control"), QStringLiteral("no-store"));
        static const QRegularExpression codeOnPage(
            QStringLiteral("id=\"booking-code\">([A-Z0-9]{5})<"));
        const QString code = codeOnPage.match(QString::fromUtf8(shown.body)).captured(1);
        QVERIFY(!code.isEmpty());
        QVERIFY(shown.body.contains("<svg class=\"qr\""));
        QVERIFY(shown.body.contains("TZS 90,000"));
        QVERIFY(shown.body.contains("tel:+255713000111"));

        // The code on the page is the booking's identity column.
        const qint64 booking =
            server.scalar("SELECT id FROM bookings WHERE identity = :c", {{":c", code}})
                .toLongLong();
        QVERIFY(booking > 0);
        // An online booking starts as held, with no employee on it or on any of its activities.
        QCOMPARE(server.scalar("SELECT status FROM bookings WHERE id = :b", {{":b", booking}})
                     .toString(),
                 QStringLiteral("held"));
        QVERIFY(server.scalar("SELECT employee_id FROM bookings WHERE id = :b", {{":b", booking}})
                    .isNull());
        QCOMPARE(server
                     .scalar("SELECT COUNT(*) FROM booking_activities WHERE booking_id = :b AND "
                             "employee_id IS NOT NULL",
                             {{":b", booking}})
                     .toInt(),
                 0);
        // The whole charge is one pending debt: 2 nights × 4500000 cents = 9000000.
        QCOMPARE(server
                     .scalar("SELECT charge_cents || ' ' || channel || ' ' || status FROM "
                             "payments WHERE booking_id = :b",
                             {{":b", booking}})
                     .toString(),
                 QStringLiteral("9000000 Debt Pending"));
        // The token is kept only as its hash.
        QCOMPARE(server
                     .scalar("SELECT COUNT(*) FROM online_bookings WHERE answer_token_hash = "
                             ":t",
                             {{":t", answerToken}})
                     .toInt(),
                 0);

        // The SMS goes to the normalised phone. It carries the code, the public link to the answer
        // page and the number of nights.
        const QString sms = server.lastSmsTo(phone);
        QVERIFY2(sms.contains(code), qPrintable(sms));
        QVERIFY(sms.contains(QStringLiteral("%1/book/%2/b/%3")
                                 .arg(QLatin1String(kPublic))
                                 .arg(facility())
                                 .arg(answerToken)));
        QVERIFY(sms.contains("2 nights"));

        // The desk finds it by its code and checks the guest in.
        const HttpResult found =
            server.post("booking/search",
                        {{"search", code},
                         {"facility_id", QString::number(facility())},
                         {"employee_id", QString::number(owner.value("id").toInteger())}},
                        token);
        QVERIFY2(found.isSuccess(), qPrintable(found.message()));
        // The desk search, made with the owner's token and ids, finds the booking still held and
        // without an employee.
        QCOMPARE(found.data().toObject().value("status").toString(), QStringLiteral("held"));
        QVERIFY(found.data().toObject().value("employee").isNull());
        // Checking in moves the booking from held to checked-in, and the guest's answer page
        // reflects it.
        const HttpResult checkedIn =
            server.post("booking/checked",
                        {{"employee_id", QString::number(owner.value("id").toInteger())},
                         {"booking_id", QString::number(booking)}},
                        token);
        QVERIFY2(checkedIn.isSuccess(), qPrintable(checkedIn.message()));
        QCOMPARE(checkedIn.data().toObject().value("status").toString(),
                 QStringLiteral("checked-in"));
        QVERIFY(get(location).body.contains("You are checked in"));
        // A made-up token shows nothing.
        QCOMPARE(get(QStringLiteral("%1/b/%2").arg(page(), QString(43, u'A'))).status, 404);
    }

    // Each group of posts uses its own hosts and phones, so only the limit being tested is
    // reached.
    void limitsOfThePage() {
        // Per phone: two a day.
        const QString phone = newPhone();
        QCOMPARE(post(guestForm(garden, 60, 1, phone), 20).status, 303);
        QCOMPARE(post(guestForm(garden, 61, 1, phone), 21).status, 303);
        // The third booking for the same phone is refused even from a new address, so this limit
        // follows the phone.
        RawAnswer refused = post(guestForm(garden, 62, 1, phone), 22);
        QCOMPARE(refused.status, 429);
        QVERIFY(refused.body.contains("as many online bookings as one day allows"));

        // Per client address: four an hour.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(post(guestForm(garden, 70 + i, 1, newPhone()), 30).status, 303);
        refused = post(guestForm(garden, 75, 1, newPhone()), 30);
        QCOMPARE(refused.status, 429);
        QVERIFY(refused.body.contains("Too many bookings came from your network"));

        // Nights, days ahead, past days, wrong input: refused, nothing booked.
        const int before = onlineBookings();
        // Each refused for a different reason and from its own host: 31 nights is over max_nights,
        // day 366 is beyond days_ahead, day -1 is past, 12345 is no phone, and the names are empty
        // or 81 characters long.
        QCOMPARE(post(guestForm(garden, 80, 31, newPhone()), 40).status, 400);
        QCOMPARE(post(guestForm(garden, 366, 1, newPhone()), 41).status, 400);
        QCOMPARE(post(guestForm(garden, -1, 2, newPhone()), 42).status, 400);
        QCOMPARE(post(guestForm(garden, 80, 1, QStringLiteral("12345")), 43).status, 400);
        QCOMPARE(post(guestForm(garden, 80, 1, newPhone(), QString()), 44).status, 400);
        QCOMPARE(post(guestForm(garden, 80, 1, newPhone(), QString(81, u'x')), 45).status, 400);
        QCOMPARE(onlineBookings(), before);

        // Share of a night's rooms: five rooms at 50 %, two may be held online.
        QCOMPARE(post(guestForm(garden, 90, 2, newPhone()), 50).status, 303);
        // Night 91 now holds two online stays of the five rooms, so a third for that night gets
        // 409.
        QCOMPARE(post(guestForm(garden, 91, 1, newPhone()), 51).status, 303);
        refused = post(guestForm(garden, 91, 1, newPhone()), 52);
        QCOMPARE(refused.status, 409);
        QVERIFY(refused.body.contains("No more rooms can be booked online"));
        // The other night of the stay still has room for one more.
        QCOMPARE(post(guestForm(garden, 92, 1, newPhone()), 53).status, 303);
    }

    // The same form posted twice from one address: the second gets 409, and the count rises by one
    // only.
    void aSecondTapDoesNotBookTwice() {
        const Form form = guestForm(garden, 120, 2, newPhone());
        const int before = onlineBookings();
        QCOMPARE(post(form, 90).status, 303);
        const RawAnswer again = post(form, 90);
        QCOMPARE(again.status, 409);
        QVERIFY(again.body.contains("booked for this number a moment ago"));
        // Nor does it show the code to whoever knows the phone and the dates.
        QVERIFY(!again.body.contains("booking-code"));
        QCOMPARE(onlineBookings(), before + 1);
        // Other nights for the same number are a booking of their own.
        QCOMPARE(
            post(with(with(form, "arrival", isoDay(125)), "departure", isoDay(126)), 91).status,
            303);
    }

    void formTokenAndHoneypot() {
        const Form good = guestForm(garden, 100, 1, newPhone());
        const int before = onlineBookings();
        QCOMPARE(post(with(good, "token", QString()), 60).status, 403);
        // good.value(2) is the token pair, listed third by guestForm. Its second-to-last character
        // is switched between A and B, so exactly one character differs.
        QString forged = good.value(2).second;
        forged[forged.size() - 2] = forged[forged.size() - 2] == u'A' ? u'B' : u'A';
        QCOMPARE(post(with(good, "token", forged), 60).status, 403);
        // A token of another facility, and an old one made with the right key.
        const QByteArray key =
            server.scalar("SELECT value FROM server_keys WHERE name = 'booking-form'")
                .toString()
                .toUtf8();
        // The form key is read from server_keys so that tokens can be issued here with
        // web::issueFormToken.
        QVERIFY(!key.isEmpty());
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // A token for facility() + 1 is refused on this facility's page, and so is one issued four
        // hours ago.
        QCOMPARE(
            post(with(good, "token", web::issueFormToken(key, facility() + 1, now)), 60).status,
            403);
        QCOMPARE(
            post(with(good, "token", web::issueFormToken(key, facility(), now - 4 * 3600 * 1000)),
                 60)
                .status,
            403);
        // A post another site made the browser send.
        QCOMPARE(post(good, 60, "Origin: https://evil.example\r\n").status, 403);
        // An Origin from another site and Sec-Fetch-Site: cross-site are each refused with 403.
        QCOMPARE(post(good, 60, "Sec-Fetch-Site: cross-site\r\n").status, 403);
        // Only robots fill the hidden field.
        QCOMPARE(post(with(good, "website", "http://spam.example"), 60).status, 400);
        QCOMPARE(onlineBookings(), before);
        // The same form from this page is taken.
        QCOMPARE(post(good, 60, "Origin: http://x\r\n").status, 303);
    }

    void hostileTextsAreEscaped() {
        // The trailing %1 checks that a guest's text is not taken as a placeholder when the page
        // is filled.
        const QString hostile = QStringLiteral("<script>alert(1)</script>\"'&%1");
        // Refused (bad phone): the form shows the name again, escaped.
        RawAnswer answer = post(guestForm(garden, 110, 1, QStringLiteral("no"), hostile), 70);
        QCOMPARE(answer.status, 400);
        QVERIFY(!answer.body.contains("<script>"));
        QVERIFY(answer.body.contains("&lt;script&gt;alert(1)&lt;/script&gt;&quot;&#39;&amp;%1"));
        // Booked: the answer page shows it escaped.
        answer = post(guestForm(garden, 111, 1, newPhone(), hostile), 71);
        QCOMPARE(answer.status, 303);
        answer = get(headerOf(answer, "Location"));
        QVERIFY(!answer.body.contains("<script>"));
        QVERIFY(answer.body.contains("&lt;script&gt;alert(1)&lt;/script&gt;&quot;&#39;&amp;%1"));
        // escape maps <, >, &, " and ' to their entities.
        QCOMPARE(web::escape(QStringLiteral("a<b>&\"'")),
                 QStringLiteral("a&lt;b&gt;&amp;&quot;&#39;"));
        // fill substitutes in one pass: the %2 inserted for %1 stays as it is, giving %2-x rather
        // than x-x.
        QCOMPARE(web::fill(QStringLiteral("%1-%2"), {QStringLiteral("%2"), QStringLiteral("x")}),
                 QStringLiteral("%2-x"));
    }

    void onlineAndWalkInRaceForTheLastRoom() {
        // Six guests online and six desks at once, for the same nights of the one room.
        constexpr int kEach = 6;
        // All forms, including the form token, are built before any thread starts, so the threads
        // only read shared members. Each thread writes only its own slot of online or desks, both
        // sized in advance.
        std::vector<Form> guests;
        for (int i = 0; i < kEach; ++i)
            guests.push_back(guestForm(last, 150, 2, newPhone()));
        const QByteArray bearer = "Authorization: Bearer " + token.toUtf8() + "\r\n";
        std::vector<RawAnswer> online(kEach);
        std::vector<RawAnswer> desks(kEach);
        std::vector<std::thread> threads;
        for (int i = 0; i < kEach; ++i) {
            threads.emplace_back([&, i] {
                online[i] =
                    rawExchange(server.base(), rawPost(page().toUtf8(), encodeForm(guests[i])),
                                QHostAddress(QStringLiteral("127.0.1.%1").arg(i + 1)), 60000);
            });
            threads.emplace_back([&, i] {
                Form form = bookingForm(lastRoom, last, 150, 2,
                                        QStringLiteral("2557149%1").arg(i, 5, 10, QChar('0')));
                // The desk sale pays the full two nights, 2 × 60,000 = 120000.0.
                form = with(with(form, "paymentType", split("120000.0")), "cost", "120000.0");
                desks[i] = rawExchange(
                    server.base(),
                    rawPost("/app/facility/api/v1/booking/create", encodeForm(form), bearer),
                    QHostAddress(), 60000);
            });
        }
        for (std::thread& t : threads)
            t.join();
        // Online posts may answer 303 or 409, and desk sales 200 or 409. Exactly one of the twelve
        // may win.
        int made = 0;
        for (const RawAnswer& a : online) {
            QVERIFY2(a.status == 303 || a.status == 409, qPrintable(QString::number(a.status)));
            made += a.status == 303;
        }
        for (const RawAnswer& a : desks) {
            QVERIFY2(a.status == 200 || a.status == 409, qPrintable(a.message()));
            made += a.status == 200;
        }
        QCOMPARE(made, 1);
        // One active booking for L1, whether pending, held or checked in.
        QCOMPARE(server
                     .scalar("SELECT COUNT(*) FROM bookings WHERE room_id = :r AND status IN "
                             "('pending', 'held', 'checked-in')",
                             {{":r", lastRoom}})
                     .toInt(),
                 1);
    }

    // Opens the server's own configuration and database next to the running server, and calls
    // lapseHeldBookings with chosen times instead of waiting for midnight.
    void heldBookingsLapseAtTheEndOfTheirFirstDay() {
        // The server's own check with a set clock, on the server's database.
        QString error;
        const auto config = ServerConfig::load(server.configFile(), &error);
        QVERIFY2(config, qPrintable(error));
        auto db = Database::open(*config, &error, Database::Migrations::Leave);
        QVERIFY2(db, qPrintable(error));
        FacilityClock clock(config->timezone);
        // desk writes to the same database that server.scalar reads, so its status changes show up
        // in the queries below.
        online::OnlineDesk desk(*db, clock, config->online);

        const QString phone = newPhone();
        // Today's held booking comes through the page, and its id is found by the customer's
        // phone.
        QCOMPARE(post(guestForm(garden, 0, 2, phone), 80).status, 303);
        const qint64 today = server
                                 .scalar("SELECT b.id FROM bookings b JOIN customers c ON c.id = "
                                         "b.customer_id WHERE c.phone = :p",
                                         {{":p", phone}})
                                 .toLongLong();
        const qint64 customer = rows.addCustomer(facility(), newPhone(), QStringLiteral("Juma"));
        const qint64 g4 = server
                              .scalar("SELECT id FROM rooms WHERE facility_id = :f AND name = 'G4'",
                                      {{":f", facility()}})
                              .toLongLong();
        // Inserts a stay in G4 from 14:00 of day to 10:00 of the next day.
        auto stay = [&](const QString& code, const QString& status, int day) {
            return rows.addBooking({.facility = facility(),
                                    .identity = code,
                                    .status = status,
                                    .room = g4,
                                    .customer = customer,
                                    .start = at(day, 14),
                                    .end = at(day + 1, 10)});
        };
        // A held stay that began yesterday, and a pending one from three days back. Only the held
        // one is expected to lapse.
        const qint64 yesterday = stay(QStringLiteral("LAPS1"), QStringLiteral("held"), -1);
        const qint64 pending = stay(QStringLiteral("LAPS2"), QStringLiteral("pending"), -3);
        QVERIFY(today && yesterday && pending);
        auto status = [&](qint64 id) {
            return server.scalar("SELECT status FROM bookings WHERE id = :b", {{":b", id}})
                .toString();
        };

        // Late tonight: yesterday's guest did not come; today's may still.
        QVERIFY(desk.lapseHeldBookings(at(0, 23, 59)) >= 1);
        // At 23:59 today, yesterday's held stay is canceled, today's is still held and the pending
        // one is untouched.
        QCOMPARE(status(yesterday), QStringLiteral("canceled"));
        QCOMPARE(status(today), QStringLiteral("held"));
        QCOMPARE(status(pending), QStringLiteral("pending"));
        // Just after midnight today's lapses too, once.
        QVERIFY(desk.lapseHeldBookings(at(1, 0, 1)) >= 1);
        // At 00:01 tomorrow, today's held booking lapses. A call a minute later lapses nothing, so
        // each booking lapses once.
        QCOMPARE(status(today), QStringLiteral("canceled"));
        QCOMPARE(desk.lapseHeldBookings(at(1, 0, 2)), 0);
        // One activity records the lapse, with no employee.
        QCOMPARE(server
                     .scalar("SELECT COUNT(*) FROM booking_activities WHERE booking_id = :b AND "
                             "activity = 'Held booking lapsed: the guest did not arrive.' AND "
                             "employee_id IS NULL",
                             {{":b", today}})
                     .toInt(),
                 1);
        // Its debt ended with it, and its room is free for those nights again.
        QCOMPARE(server
                     .scalar("SELECT COUNT(*) FROM payments WHERE booking_id = :b AND status = "
                             "'Pending'",
                             {{":b", today}})
                     .toInt(),
                 0);
        // After the lapse, a new two-night Garden booking from today is accepted.
        QCOMPARE(post(guestForm(garden, 0, 2, newPhone()), 81).status, 303);
    }

    void answerTokensStayOutOfTheRequestLog() {
        // The token opens a guest's booking: the log names the page without it.
        QVERIFY(!m_answerToken.isEmpty());
        // Stopping the shared server must exit with 0. The request log then names the answer page
        // as /b/... 200 and never the token. No later slot uses server.
        QCOMPARE(server.stop(), 0);
        QVERIFY2(server.log().contains("/b/... 200"), server.log().right(2000).constData());
        QVERIFY(!server.log().contains(m_answerToken.toUtf8()));
    }

    // A server of its own with lapse_check_seconds = 1. A held booking from 40 days ago is
    // inserted before start, and the running process must cancel it within 15 seconds with no call
    // from the test.
    void theServingProcessLapsesByItself() {
        ServerProcess own;
        QVERIFY2(own.prepare(QStringLiteral("\n[online]\nlapse_check_seconds = 1\n")),
                 own.log().constData());
        // Facility 1 and its lowest room and customer ids are taken from the prepared database.
        const qint64 held = TestRows(own).addBooking(
            {.facility = 1,
             .identity = QStringLiteral("GONE1"),
             .status = QStringLiteral("held"),
             .room = own.scalar("SELECT MIN(id) FROM rooms").toLongLong(),
             .customer = own.scalar("SELECT MIN(id) FROM customers").toLongLong(),
             .start = at(-40, 14),
             .end = at(-39, 10)});
        QVERIFY(held > 0);
        QVERIFY2(own.start(), own.log().constData());
        QTRY_COMPARE_WITH_TIMEOUT(
            own.scalar("SELECT status FROM bookings WHERE id = :b", {{":b", held}}).toString(),
            QStringLiteral("canceled"), 15000);
    }
};

// The slots run in declaration order without a GUI application. The moc file is included because
// the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(OnlineBookingTest)
#include "tst_onlinebooking.moc"
