// The server's messages in the language a request asks for: refusals of sign-in, selling and
// the back office in Swahili with "Accept-Language: sw" and in English otherwise, and SMS in
// the employee's remembered language, else the facility's.

#include "serverprocess.h"

#include <QDate>
#include <QJsonArray>
#include <QTest>

namespace {

// Drives the server over raw HTTP to check that refusals and other messages follow the request's
// Accept-Language header, while SMS follow the language stored for the employee or, failing that,
// the facility's. Every request goes through ask. It adds the language and bearer-token headers,
// puts kApi in front of the path and sends from a chosen loopback address. initTestCase must run
// first: it starts the shared server, signs in the owner and the receptionist, and picks the first
// room and its rate, which the data rows and tests reuse. smsInTheFacilitysLanguageByDefault
// starts a second server of its own, configured with Swahili as the facility language.
const QByteArray kApi = "/app/facility/api/v1/";

// A null array means no header at all. An empty but non-null one would still send an empty
// Accept-Language line, so callers pass QByteArray() or {} to ask for nothing.
QByteArray header(const QByteArray& acceptLanguage) {
    return acceptLanguage.isNull() ? QByteArray() : "Accept-Language: " + acceptLanguage + "\r\n";
}

// Each value is percent-encoded before it enters the query, so that '&', '=', '+', spaces and the
// braces and quotes of the JSON payment field reach the server as data. FullyEncoded keeps those
// escapes when the body is written.
QByteArray formOf(const QList<QPair<QString, QString>>& fields) {
    QUrlQuery form;
    for (const auto& field : fields)
        form.addQueryItem(field.first, QString::fromUtf8(QUrl::toPercentEncoding(field.second)));
    return form.toString(QUrl::FullyEncoded).toUtf8();
}

/// The text of a spooled SMS, without its "To:" line.
QString smsText(const QString& spooled) {
    // section("\n\n", 1) drops everything up to the first blank line, where the addressing ends,
    // and keeps all that follows, later blank lines included. A spooled text without a blank line
    // gives an empty string.
    return spooled.section(QStringLiteral("\n\n"), 1).trimmed();
}

} // namespace

// Slots run in declaration order against one server. The tokens and ids below are set once in
// initTestCase and read by the later slots and by refusalInTheLanguageAsked_data.
class Languages : public QObject {
    Q_OBJECT

    ServerProcess server;
    QString ownerToken;
    QString receptionistToken;
    // The id of the room with the lowest id and, below it, that room's own rate. Both are kept as
    // strings because they go straight into form fields.
    QString roomId;
    QString rateId;

    /// From the loopback address 127.0.0.`from` (each its own client, so that the wrong
    /// passwords of one phone never lock it).
    RawAnswer ask(const QByteArray& method, const QByteArray& path, const QByteArray& body,
                  const QString& token, const QByteArray& acceptLanguage, int from = 1) {
        // The optional language line comes first, then the bearer token when one is given. An
        // empty token sends the request unauthenticated, as the sign-in and "no token" rows need.
        QByteArray extra = header(acceptLanguage);
        if (!token.isEmpty())
            extra += "Authorization: Bearer " + token.toLatin1() + "\r\n";
        // GET requests are written by hand with a dummy Host and no body. Every other method is
        // sent as a POST of body through rawPost, whatever method says.
        const QByteArray request =
            method == "GET" ? "GET " + kApi + path + " HTTP/1.1\r\nHost: x\r\n" + extra + "\r\n"
                            : rawPost(kApi + path, body, extra);
        // Binding each exchange to 127.0.0.from is what lets one test make many failed sign-ins
        // without them all counting against one client.
        return rawExchange(server.base(), request,
                           QHostAddress(QStringLiteral("127.0.0.%1").arg(from)));
    }

private Q_SLOTS:
    void initTestCase() {
        TESMOR_REQUIRE_TEST_ENGINE();
        // prepare must succeed before start. On failure, the server log is printed to show why.
        QVERIFY2(server.prepare(), server.log().constData());
        QVERIFY2(server.start(), server.log().constData());
        ownerToken = server.signIn(QString::fromLatin1(ServerProcess::kOwnerPhone));
        receptionistToken = server.signIn(QString::fromLatin1(ServerProcess::kReceptionistPhone));
        // An empty token would make the authorised rows fail with "Please sign in first.", so the
        // test stops here instead.
        QVERIFY(!ownerToken.isEmpty());
        QVERIFY(!receptionistToken.isEmpty());
        // Both queries use ORDER BY id LIMIT 1 and so read the same room. rateId is therefore that
        // room's own rate, which the room/move row relies on.
        roomId =
            server.scalar(QStringLiteral("SELECT id FROM rooms ORDER BY id LIMIT 1")).toString();
        rateId = server.scalar(QStringLiteral("SELECT rate_id FROM rooms ORDER BY id LIMIT 1"))
                     .toString();
    }

    // Qt Test calls this after initTestCase, so roomId, rateId and the server's queries are usable
    // here. Each row gives the expected status and the exact message in both languages, and who
    // picks the token that is sent.
    void refusalInTheLanguageAsked_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("who"); // "", "owner" or "receptionist"
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("swahili");
        const QString receptionist = QString::fromLatin1(ServerProcess::kReceptionistPhone);

        // Sign-in rows send no token. The wrong password is tried once for each entry of the
        // language table, each time from its own address.
        QTest::newRow("sign-in: wrong password")
            << QByteArray("POST") << QByteArray("authentication/login")
            << formOf({{"phoneNumber", "255700000777"}, {"password", "not the password"}})
            << QString() << 401 << "The phone number or password is not correct."
            << "Namba ya simu au nenosiri si sahihi.";
        // Eleven digits fail the format check, so the answer is 400 rather than the 401 of a
        // well-formed but unknown pair.
        QTest::newRow("sign-in: phone of 11 digits")
            << QByteArray("POST") << QByteArray("authentication/login")
            << formOf({{"phoneNumber", "25570000077"}, {"password", "x"}}) << QString() << 400
            << "The phone number must have 12 digits and start with 255."
            << "Namba ya simu lazima iwe na tarakimu 12 na ianze na 255.";
        QTest::newRow("no token") << QByteArray("POST") << QByteArray("booking/all") << QByteArray()
                                  << QString() << 401 << "Please sign in first."
                                  << "Tafadhali ingia kwanza.";
        // The receptionist's token gets the request past authentication to the field check. Only
        // newPassword is sent.
        QTest::newRow("missing field")
            << QByteArray("POST") << QByteArray("account/change/password")
            << formOf({{"newPassword", "a new password"}}) << "receptionist" << 400
            << "The request is missing \"currentPassword\"."
            << "Ombi halina \"currentPassword\".";
        // The Swahili text names the position in Swahili too, so the position's name is translated
        // along with the sentence.
        QTest::newRow("back office: position")
            << QByteArray("POST") << QByteArray("employees/create/add")
            << formOf({{"name", "Asha"}, {"phoneNumber", "255700000778"}}) << "receptionist" << 403
            << "Your position (Receptionist) does not allow this."
            << "Cheo chako (Mhudumu wa mapokezi) hakiruhusu hili.";
        QTest::newRow("unknown address")
            << QByteArray("GET") << QByteArray("no/such/thing") << QByteArray() << QString() << 404
            << "This address is not part of the Tesmor server."
            << "Anwani hii si sehemu ya seva ya Tesmor.";
        // One body serves two rows. With the 8-digit phone, the phone check refuses it. The next
        // row makes the phone valid, so the unreadable dates are refused instead, which shows that
        // the phone is checked before the dates.
        const QByteArray stay = formOf({{"phoneNumber", "25571234"},
                                        {"paymentType", "{}"},
                                        {"stayStartDate", "Today"},
                                        {"stayEndDate", "not a date"},
                                        {"room_id", roomId},
                                        {"stayDuration", "1"},
                                        {"rate_id", rateId},
                                        {"cost", "1"}});
        QTest::newRow("selling: phone of 8 digits")
            << QByteArray("POST") << QByteArray("booking/create") << stay << "receptionist" << 400
            << "The phone number must have 12 digits and start with 255."
            << "Namba ya simu lazima iwe na tarakimu 12 na ianze na 255.";
        // replace works on a copy, so stay keeps the short phone for the row above. formOf leaves
        // the digits as they are, which is why a plain byte replace finds them.
        QTest::newRow("selling: dates")
            << QByteArray("POST") << QByteArray("booking/create")
            << QByteArray(stay).replace("25571234", "255712340000") << "receptionist" << 400
            << "The dates of the stay could not be read. Send them like 2025-03-07 "
               "14:00:00.000."
            << "Tarehe za kukaa hazikuweza kusomwa. Zitume kama 2025-03-07 14:00:00.000.";
        // The 409 messages quote the room and rate names, so these are read from the database
        // rather than written into the rows.
        const QString roomName =
            server.scalar(QStringLiteral("SELECT name FROM rooms WHERE id = :r"), {{":r", roomId}})
                .toString();
        const QString rateName =
            server.scalar(QStringLiteral("SELECT name FROM rates WHERE id = :r"), {{":r", rateId}})
                .toString();
        // Creating a room under an existing room's name, sent in the "first" field, conflicts with
        // 409.
        QTest::newRow("rooms: a name taken")
            << QByteArray("POST") << QByteArray("rooms/create")
            << formOf({{"rate_id", rateId}, {"first", roomName}}) << "owner" << 409
            << QStringLiteral("Another room of your facility is already named \"%1\". Choose "
                              "another name.")
                   .arg(roomName)
            << QStringLiteral("Chumba kingine cha hoteli yako tayari kinaitwa \"%1\". Chagua "
                              "jina jingine.")
                   .arg(roomName);
        // Moving the room to the rate it already has is refused with 409, and the message names
        // both.
        QTest::newRow("room/move: its own rate")
            << QByteArray("POST") << QByteArray("room/move")
            << formOf({{"room_id", roomId}, {"rate_id", rateId}}) << "owner" << 409
            << QStringLiteral("Room %1 is a room of the rate \"%2\" already.")
                   .arg(roomName, rateName)
            << QStringLiteral("Chumba %1 tayari ni chumba cha aina \"%2\".")
                   .arg(roomName, rateName);
        // The picture field is valid base64 of plain text. It decodes, but the result is neither
        // JPEG nor PNG, so the content check refuses it.
        QTest::newRow("picture/add: not a picture")
            << QByteArray("POST") << QByteArray("picture/add")
            << formOf({{"target", "rate"},
                       {"target_id", rateId},
                       {"picture", QString::fromLatin1(QByteArray("not a picture").toBase64())}})
            << "owner" << 400 << "This file is not a JPEG or PNG picture."
            << "Faili hili si picha ya JPEG wala PNG.";
        Q_UNUSED(receptionist);
    }

    // Each row is sent once for every Accept-Language value below. Each answer must have the same
    // status and "failed" envelope, but a message chosen by that value.
    void refusalInTheLanguageAsked() {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, body);
        QFETCH(QString, who);
        QFETCH(int, status);
        QFETCH(QString, english);
        QFETCH(QString, swahili);
        const QString token = who == u"owner"          ? ownerToken
                              : who == u"receptionist" ? receptionistToken
                                                       : QString();
        struct Asked {
            QByteArray acceptLanguage;
            bool swahili;
        };
        // A primary tag of sw gives Swahili. When both languages are listed, the higher q wins:
        // "en;q=0.4, sw;q=0.8" is Swahili and the reverse is English. No header, English, or an
        // unsupported language such as fr-FR all give English.
        const Asked asked[] = {
            {QByteArray(), false},
            {"sw", true},
            {"sw-TZ", true},
            {"en-GB,en;q=0.9", false},
            {"en;q=0.4, sw;q=0.8", true},
            {"sw;q=0.4, en;q=0.8", false},
            {"fr-FR", false},
        };
        int from = 20;
        for (const Asked& a : asked) {
            const RawAnswer answer = ask(method, path, body, token, a.acceptLanguage, ++from);
            QCOMPARE(answer.status, status);
            QCOMPARE(answer.envelope.value("status").toString(), QStringLiteral("failed"));
            QCOMPARE(answer.message(), a.swahili ? swahili : english);
            // The leading CRLF matches vary only as a header name at the start of a line in the
            // lowercased block. Vary: Accept-Language tells caches that the answer depends on that
            // header.
            QVERIFY2(answer.headers.toLower().contains("\r\nvary: accept-language"),
                     answer.headers.constData());
        }
    }

    // Three sales, each more nearly right than the last, reach three different checks. Each check
    // puts words into its message in the request's language.
    void wordsOfAMessageInItsLanguage() {
        // "1 night" and the payment methods fill a message in its own language.
        const QString tomorrow = QDate::currentDate().addDays(1).toString(Qt::ISODate);
        // Start and end are the same midnight of tomorrow and stayDuration is 0, so the length
        // check refuses before the cost or the payment split are looked at.
        const QByteArray sale =
            formOf({{"phoneNumber", "255712340000"},
                    {"paymentType", R"({"cash":{"amount":"x","selection":true}})"},
                    {"stayStartDate", tomorrow + " 00:00:00.000"},
                    {"stayEndDate", tomorrow + " 00:00:00.000"},
                    {"room_id", roomId},
                    {"stayDuration", "0"},
                    {"rate_id", rateId},
                    {"cost", "1"}});
        RawAnswer english = ask("POST", "booking/create", sale, receptionistToken, {});
        RawAnswer swahili = ask("POST", "booking/create", sale, receptionistToken, "sw");
        QCOMPARE(english.message(), QStringLiteral("A stay must last at least one night"));
        QCOMPARE(swahili.message(), QStringLiteral("Kukaa lazima kuwe angalau usiku mmoja"));

        // One night for a cost of 1 passes the length check and fails on the price. The message
        // quotes the cost sent, as TZS 1.00, and the night count with the rate's price, in the
        // request's language.
        QByteArray night =
            formOf({{"phoneNumber", "255712340000"},
                    {"paymentType", R"({"cash":{"amount":"x","selection":true}})"},
                    {"stayStartDate", tomorrow + " 00:00:00.000"},
                    {"stayEndDate",
                     QDate::currentDate().addDays(2).toString(Qt::ISODate) + " 00:00:00.000"},
                    {"room_id", roomId},
                    {"stayDuration", "1"},
                    {"rate_id", rateId},
                    {"cost", "1"}});
        english = ask("POST", "booking/create", night, receptionistToken, {});
        swahili = ask("POST", "booking/create", night, receptionistToken, "sw");
        QVERIFY2(english.message().contains(" (1 night at TZS "), qPrintable(english.message()));
        QVERIFY2(swahili.message().contains(" (usiku 1 kwa TZS "), qPrintable(swahili.message()));
        QVERIFY2(swahili.message().startsWith(u"Gharama ya TZS 1.00 si bei"),
                 qPrintable(swahili.message()));

        // The cost is set to 0 here and then to the rate's real price with two decimals. The price
        // check then passes, and the cash amount "x" is what gets refused.
        night.replace("cost=1", "cost=0");
        // With the right price, the split is checked: "cash" in each language.
        const qint64 cents = server
                                 .scalar(QStringLiteral("SELECT price_cents FROM rates WHERE "
                                                        "id = :r"),
                                         {{":r", rateId}})
                                 .toLongLong();
        // Cents are split into units and a zero-padded remainder: 4500000 gives 45000.00, and 1205
        // gives 12.05, where padding turns the remainder 5 into 05.
        night.replace("cost=0", "cost=" + QByteArray::number(cents / 100) + "." +
                                    QByteArray::number(cents % 100).rightJustified(2, '0'));
        // "en" and "sw-TZ" are sent explicitly, to check a plain English tag and a regional
        // Swahili tag on the same path.
        english = ask("POST", "booking/create", night, receptionistToken, "en");
        swahili = ask("POST", "booking/create", night, receptionistToken, "sw-TZ");
        QVERIFY2(english.message().startsWith(u"Enter a valid amount for cash: \"x\""),
                 qPrintable(english.message()));
        QVERIFY2(swahili.message().startsWith(u"Andika kiasi sahihi cha fedha taslimu: \"x\""),
                 qPrintable(swahili.message()));
    }

    // A language sent with any signed-in request of an employee is stored. SMS to that employee
    // follow it, even when someone else, asking in another language, causes the SMS.
    void smsInTheEmployeesLanguage() {
        const QString manager = QString::fromLatin1(ServerProcess::kManagerPhone);
        const QString managerToken = server.signIn(manager);
        QVERIFY(!managerToken.isEmpty());
        const QString managerId =
            server
                .scalar(QStringLiteral("SELECT id FROM employees WHERE phone = :p"),
                        {{":p", manager}})
                .toString();
        // Any signed-in request of the manager in Swahili makes it the manager's language.
        RawAnswer seen = ask("GET", "authentication/check/" + managerId.toLatin1(), {},
                             managerToken, "sw-TZ,en;q=0.5");
        QCOMPARE(seen.status, 200);
        // The stored value is the primary tag "sw", not the whole "sw-TZ,en;q=0.5" header.
        QCOMPARE(server
                     .scalar(QStringLiteral("SELECT language FROM employees WHERE phone = :p"),
                             {{":p", manager}})
                     .toString(),
                 QStringLiteral("sw"));
        // The owner asks in English; the SMS goes in the manager's language.
        RawAnswer reset =
            ask("GET", "employees/reset/" + managerId.toLatin1(), {}, ownerToken, "en");
        // The owner asked in English, so the answer to the owner is English. Only the SMS uses the
        // manager's stored language.
        QVERIFY2(reset.status == 200, reset.body.constData());
        QVERIFY2(reset.envelope.value("data").toObject().value("message").toString().startsWith(
                     u"The password of "),
                 reset.body.constData());
        // This reset has just given the manager a new password, and the SMS spooled for the
        // manager carries it.
        const QString sms = smsText(server.lastSmsTo(manager));
        QVERIFY2(sms.startsWith(u"Tesmor: nenosiri lako jipya ni "), qPrintable(sms));

        // Back in English: the next SMS is English.
        const QString again = server.signIn(manager, sms.section(u' ', 5, 5));
        // The manager signs in again with the password from the SMS. Splitting the Swahili text at
        // spaces, section 0 is the prefix and sections 1 to 4 are the words up to "ni", so section
        // 5 is the password.
        QVERIFY2(!again.isEmpty(), qPrintable(sms));
        // A signed-in request in English switches the stored language back. The owner's Swahili
        // reset that follows is answered in Swahili, but its SMS is in English.
        seen = ask("GET", "authentication/check/" + managerId.toLatin1(), {}, again, "en");
        QCOMPARE(seen.status, 200);
        reset = ask("GET", "employees/reset/" + managerId.toLatin1(), {}, ownerToken, "sw");
        QVERIFY2(reset.status == 200, reset.body.constData());
        QVERIFY2(reset.envelope.value("data").toObject().value("message").toString().startsWith(
                     u"Nenosiri la "),
                 reset.body.constData());
        QVERIFY2(smsText(server.lastSmsTo(manager)).startsWith(u"Tesmor: your new password is "),
                 qPrintable(server.lastSmsTo(manager)));
    }

    // The fallback to the facility's configured language is checked twice: on the shared server,
    // whose facility is English, and on a second server whose configuration sets Swahili.
    void smsInTheFacilitysLanguageByDefault() {
        // Nobody has used the blocked employee's phone: the facility's language, English here.
        const QString blocked = QString::fromLatin1(ServerProcess::kBlockedPhone);
        // The reset needs no token. No signed-in request here ever comes from the blocked phone,
        // so its SMS uses the facility's language.
        QVERIFY(server.post(QStringLiteral("authentication/reset"), {{"phoneNumber", blocked}})
                    .isSuccess());
        QVERIFY2(smsText(server.lastSmsTo(blocked)).startsWith(u"Tesmor: your new password is "),
                 qPrintable(server.lastSmsTo(blocked)));

        // A facility whose language is Swahili.
        ServerProcess swahili;
        QVERIFY2(swahili.prepare(QStringLiteral("[server]\nlanguage = sw\n")),
                 swahili.log().constData());
        QVERIFY2(swahili.start(), swahili.log().constData());
        // Sent with no token and no Accept-Language. The answer's message is therefore English,
        // while the SMS follows the facility's Swahili.
        const RawAnswer reset =
            rawExchange(swahili.base(),
                        rawPost(kApi + "authentication/reset",
                                "phoneNumber=" + QByteArray(ServerProcess::kReceptionistPhone)));
        QCOMPARE(reset.status, 200);
        // The answer itself follows the request (none asked: English).
        QCOMPARE(reset.envelope.value("data").toObject().value("message").toString(),
                 QStringLiteral("If this phone number belongs to an employee, a new password "
                                "is waiting in the SMS spool for the relay to send it."));
        // On this fresh server no signed-in request has come from the receptionist's phone, so the
        // facility's sw decides the SMS.
        const QString sms =
            smsText(swahili.lastSmsTo(QString::fromLatin1(ServerProcess::kReceptionistPhone)));
        QVERIFY2(sms.startsWith(u"Tesmor: nenosiri lako jipya ni "), qPrintable(sms));
    }
};

// The slots run in declaration order without a GUI application. The moc file is included because
// the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(Languages)
#include "tst_languages.moc"
