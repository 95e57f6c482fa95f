// Setting a facility up against the real server: new rates and runs of rooms with their
// refusals, a room moved to another rate, rates and rooms taken out of service (and what is then
// offered for a stay), the facility's own details, and who may do each. Arranged on the tests'
// second facility, which starts without rates or rooms.

#include "facilitytime.h"
#include "serverfixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QTest>

using namespace facilitytime;

namespace {

/// "16 Dec 2026" for a day.
QString longDay(const QDate& day) {
    // The locale is fixed to English (United Kingdom) so the month abbreviation does not follow
    // the machine's settings and the expected text can be compared with the server's messages word
    // for word; "d MMM yyyy" writes the day without a leading zero, so the sixth of March comes
    // out as "6 Mar 2026".
    return QLocale(QLocale::English, QLocale::UnitedKingdom)
        .toString(day, QStringLiteral("d MMM yyyy"));
}

// Returns the first object whose "name" equals the given name exactly (case counts), walking the
// list in order. When none matches it returns an empty object, which the tests use with isEmpty()
// to show that a rate is no longer listed.
QJsonObject byName(const QJsonArray& list, const QString& name) {
    for (const QJsonValue& v : list) {
        if (v.toObject().value("name").toString() == name)
            return v.toObject();
    }
    return {};
}

} // namespace

class FacilitySetupTest : public FacilityTest {
    Q_OBJECT

    HttpResult post(const QString& path, const Form& form, const QString& as = {}) {
        // An empty as means the fixture's own token; passing another token sends the request as
        // that signed-in person instead.
        return server.post(path, form, as.isEmpty() ? token : as);
    }
    /// A new rate through the request; its id, or 0.
    qint64 createRate(const QString& name, const QString& price) {
        // On refusal the body is only logged and the test goes on; the caller sees the failure as
        // the id 0.
        const HttpResult r = post("rate/create", {{"name", name}, {"price", price}});
        if (!r.isSuccess())
            qWarning() << r.body;
        // A refused or malformed answer has no "id", and toInteger() then yields 0, which is why
        // callers check the result with QVERIFY or compare against it.
        return r.data().toObject().value("id").toInteger();
    }
    /// The ids of a run of new rooms.
    QList<qint64> createRooms(qint64 rate, const QString& first, const QString& last = {}) {
        // An empty last is sent as it stands; the "one room" row of runsOfRooms shows that this
        // makes a single room named first.
        const HttpResult r = post(
            "rooms/create", {{"rate_id", QString::number(rate)}, {"first", first}, {"last", last}});
        if (!r.isSuccess())
            qWarning() << r.body;
        // If the request failed, data() is not an array and the loop adds nothing, so the caller
        // gets an empty list and checks its size.
        QList<qint64> ids;
        for (const QJsonValue& v : r.data().toArray())
            ids << v.toObject().value("id").toInteger();
        return ids;
    }
    // Reads the rates the facility offers; the "roomsData" of each entry holds its available and
    // active room counts, and a rate out of service is left out of this list.
    QJsonArray homeRates(const QString& as = {}) {
        return server.get("rates/get/" + facilityId(), as.isEmpty() ? token : as).data().toArray();
    }
    // Unlike homeRates, this list still holds rates out of service, with their status and their
    // rooms.
    QJsonArray ratesWithRooms() {
        return server.get("rates/rooms/" + facilityId(), token).data().toArray();
    }
    // The stay runs from the day offset firstDay to firstDay + nights, both passed through when();
    // freeRooms(id, 3, 2) asks for the rooms free from when(3) to when(5).
    HttpResult freeRooms(qint64 rate, int firstDay, int nights) {
        return post("rooms/get/rate/start/end", {{"stayStartDate", when(firstDay)},
                                                 {"stayEndDate", when(firstDay + nights)},
                                                 {"rate_id", QString::number(rate)}});
    }
    // Reads one value of a query as a number; besides COUNT(*) it is used to read a single id,
    // such as a room's rate_id.
    qint64 count(const QString& sql, const QVariantMap& values = {}) {
        return server.scalar(sql, values).toLongLong();
    }

private Q_SLOTS:
    // startFacilities answers with an error text, empty when both facilities started.
    void initTestCase() {
        TESMOR_REQUIRE_TEST_ENGINE();
        const QString failed = startFacilities();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }

    // Qt Test runs the test slots in the order they are declared, so this one meets the second
    // facility still without rates, and the later tests rely on the rate "Deluxe" and its rooms
    // 101 to 103 made here.
    void aNewRateWithARunOfRoomsIsOfferedAtOnce() {
        QCOMPARE(homeRates().size(), 0);
        // The blanks around the name are sent on purpose: the answer must give the name trimmed,
        // and the whole-number price back with two decimals.
        const HttpResult made = post(
            "rate/create",
            {{"name", "  Deluxe  "}, {"price", "45000"}, {"description", "Two beds, a desk."}});
        QVERIFY2(made.isSuccess(), made.body.constData());
        const QJsonObject rate = made.data().toObject();
        QCOMPARE(rate.value("name").toString(), QStringLiteral("Deluxe"));
        QCOMPARE(rate.value("price").toString(), QStringLiteral("45000.00"));
        QCOMPARE(rate.value("description").toString(), QStringLiteral("Two beds, a desk."));
        QCOMPARE(rate.value("status").toString(), QStringLiteral("active"));
        QCOMPARE(rate.value("rooms").toArray(), QJsonArray());
        QCOMPARE(rate.value("images").toArray(), QJsonArray());
        const qint64 id = rate.value("id").toInteger();

        // A run from 101 to 103 takes both ends, so three rooms are made, each in service and tied
        // to the new rate.
        const HttpResult rooms = post(
            "rooms/create", {{"rate_id", QString::number(id)}, {"first", "101"}, {"last", "103"}});
        QVERIFY2(rooms.isSuccess(), rooms.body.constData());
        const QJsonArray list = rooms.data().toArray();
        QCOMPARE(field(list, "name"), (QStringList{"101", "102", "103"}));
        QCOMPARE(field(list, "status"), (QStringList{"active", "active", "active"}));
        QCOMPARE(field(list, "rate_id"), QStringList(3, QString::number(id)));
        QCOMPARE(list[0].toObject().value("images").toArray(), QJsonArray());

        // A new rate is offered at once: all three rooms are both in service and available.
        const QJsonObject offered = byName(homeRates(), "Deluxe");
        QCOMPARE(offered.value("roomsData").toObject(),
                 (QJsonObject{{"availableRooms", 3}, {"activeRooms", 3}}));
        const QJsonObject listed = byName(ratesWithRooms(), "Deluxe");
        QCOMPARE(field(listed.value("rooms").toArray(), "name"),
                 (QStringList{"101", "102", "103"}));
        // The rooms free for a stay of two nights from day 3 are all three new rooms, in the order
        // of their names.
        const HttpResult free = freeRooms(id, 3, 2);
        QVERIFY2(free.isSuccess(), free.body.constData());
        QCOMPARE(field(free.data().toArray(), "name"), (QStringList{"101", "102", "103"}));
        // A booking can be sold in a new room.
        const HttpResult sold =
            post("booking/create", bookingForm(list[0].toObject().value("id").toInteger(), id, 40,
                                               1, "255713000900"));
        QVERIFY2(sold.isSuccess(), sold.body.constData());
    }

    // Each row is run on a rate of its own, and the room names of the rows differ from one another
    // and from 101 to 103, so no row meets another's rooms.
    void runsOfRooms_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("one room") << "A1"
                                  << "" << QStringList{"A1"};
        QTest::newRow("the same first and last") << "Tent"
                                                 << "Tent" << QStringList{"Tent"};
        QTest::newRow("a letter before the number")
            << "B8"
            << "B11" << QStringList{"B8", "B9", "B10", "B11"};
        // The count keeps the width of the first room's digits: "08" goes on as 09, 10 and 11,
        // with the text before the number kept as it is.
        QTest::newRow("zero-padded keeps its width")
            << "Room 08"
            << "Room 11" << QStringList{"Room 08", "Room 09", "Room 10", "Room 11"};
        // Blanks before and after both ends are dropped from the names made.
        QTest::newRow("blanks around") << " 201 "
                                       << " 202 " << QStringList{"201", "202"};
    }
    void runsOfRooms() {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QStringList, names);
        // The data tag makes each rate name different, since rate names must not repeat within a
        // facility.
        const qint64 rate = createRate(QStringLiteral("Run %1").arg(QTest::currentDataTag()),
                                       QStringLiteral("30000"));
        QVERIFY(rate);
        const HttpResult r = post(
            "rooms/create", {{"rate_id", QString::number(rate)}, {"first", first}, {"last", last}});
        QVERIFY2(r.isSuccess(), r.body.constData());
        QCOMPARE(field(r.data().toArray(), "name"), names);
    }

    // The ids of the rate and the demo facility's rate are known only while the test runs, so the
    // rows carry the placeholders %RATE% and %DEMORATE%, replaced before the request is sent.
    void refusedRatesAndRunsWriteNothing_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Form>("form");
        QTest::addColumn<int>("http");
        QTest::addColumn<QString>("message");
        // One template serves each price refusal, filled with the price as it was sent.
        const QString priceWords = QStringLiteral("The price \"%1\" is not an amount of money "
                                                  "above zero with at most two decimals.");
        // The first test made "Deluxe"; "deluxe" clashes with it even though its case differs, and
        // the answer quotes the name as it was sent.
        QTest::newRow("rate named like another, in other case")
            << "rate/create" << Form{{"name", "deluxe"}, {"price", "1000"}} << 409
            << "Another rate of your facility is already named \"deluxe\". Choose another name.";
        QTest::newRow("rate without a name")
            << "rate/create" << Form{{"name", "  "}, {"price", "1000"}} << 400
            << "The request is missing \"name\".";
        QTest::newRow("rate name too long")
            << "rate/create" << Form{{"name", QString(61, u'x')}, {"price", "1000"}} << 400
            << "The text of name is too long: at most 60 characters, this one has 61.";
        QTest::newRow("price zero") << "rate/create" << Form{{"name", "Zero"}, {"price", "0"}}
                                    << 400 << priceWords.arg("0");
        QTest::newRow("price with three decimals")
            << "rate/create" << Form{{"name", "Odd"}, {"price", "100.125"}} << 400
            << priceWords.arg("100.125");
        // The bound is TZS 1000000000.00; one cent more is refused, and the price is quoted with
        // its currency.
        QTest::newRow("price above the bound")
            << "rate/create" << Form{{"name", "Palace"}, {"price", "1000000000.01"}} << 400
            << "The price TZS 1000000000.01 is more than TZS 1000000000.00, the most the server "
               "takes for one amount.";
        QTest::newRow("room named like another")
            << "rooms/create" << Form{{"rate_id", "%RATE%"}, {"first", "102"}} << 409
            << "Another room of your facility is already named \"102\". Choose another name.";
        // The run 099 to 103 keeps three digits, so it would make 099, 100, 101, 102 and 103; only
        // 101 to 103 exist already, and only those are named.
        QTest::newRow("a run through rooms that exist")
            << "rooms/create" << Form{{"rate_id", "%RATE%"}, {"first", "099"}, {"last", "103"}}
            << 409
            << "Other rooms of your facility are already named \"101\", \"102\", \"103\". Choose "
               "other names.";
        // A1 and B4 end in numbers, but after different beginnings, so no run can join them.
        QTest::newRow("run of other beginnings")
            << "rooms/create" << Form{{"rate_id", "%RATE%"}, {"first", "A1"}, {"last", "B4"}} << 400
            << "The first and last rooms of a run must end in a number after the same "
               "beginning, such as 101 to 108 or A1 to A8.";
        QTest::newRow("run without a number")
            << "rooms/create" << Form{{"rate_id", "%RATE%"}, {"first", "Tent"}, {"last", "Hut"}}
            << 400
            << "The first and last rooms of a run must end in a number after the same "
               "beginning, such as 101 to 108 or A1 to A8.";
        QTest::newRow("run backwards")
            << "rooms/create" << Form{{"rate_id", "%RATE%"}, {"first", "310"}, {"last", "301"}}
            << 400 << "The last room of a run (301) comes before the first (310).";
        // 400 to 500 with both ends counts 101 rooms, one past the limit of 100.
        QTest::newRow("run of 101 rooms")
            << "rooms/create" << Form{{"rate_id", "%RATE%"}, {"first", "400"}, {"last", "500"}}
            << 400 << "A run adds at most 100 rooms at once; 400 to 500 would be 101.";
        // A rate of another facility is answered as not found (404), not as forbidden, and the
        // message names the field that pointed at it.
        QTest::newRow("rooms for another facility's rate")
            << "rooms/create" << Form{{"rate_id", "%DEMORATE%"}, {"first", "900"}} << 404
            << "No such record was found in your facility (rate_id).";
    }
    // The counts of all rates and rooms, not only this facility's, are read before and after, so
    // the test shows the refusal wrote no row anywhere.
    void refusedRatesAndRunsWriteNothing() {
        QFETCH(QString, path);
        QFETCH(Form, form);
        QFETCH(int, http);
        QFETCH(QString, message);
        // The id of the "Deluxe" rate made by the first test, as text to put in the form.
        const QString rate =
            server
                .scalar("SELECT id FROM rates WHERE facility_id = :f AND name = 'Deluxe'",
                        {{":f", facility()}})
                .toString();
        const QString demoRate =
            server
                .scalar("SELECT MIN(r.id) FROM rates r JOIN facilities f ON f.id = "
                        "r.facility_id WHERE f.is_demo = 1")
                .toString();
        // The form is taken by reference and QString::replace changes value in place and returns
        // it, so both placeholders are replaced in the same pass and the changed form is the one
        // posted.
        for (auto& [key, value] : form)
            value.replace("%RATE%", rate).replace("%DEMORATE%", demoRate);
        const qint64 rates = count("SELECT COUNT(*) FROM rates");
        const qint64 rooms = count("SELECT COUNT(*) FROM rooms");
        const HttpResult r = post(path, form);
        QCOMPARE(r.status, http);
        QCOMPARE(r.message(), message);
        QCOMPARE(count("SELECT COUNT(*) FROM rates"), rates);
        QCOMPARE(count("SELECT COUNT(*) FROM rooms"), rooms);
    }

    // G1, G2 and G3 are made on "Garden"; "Lake" is the rate they are moved to.
    void aRoomMovesToAnotherRateUnlessALiveBookingHoldsIt() {
        const qint64 from = createRate("Garden", "40000");
        const qint64 to = createRate("Lake", "60000");
        const QList<qint64> rooms = createRooms(from, "G1", "G3");
        QCOMPARE(rooms.size(), 3);
        const auto move = [&](qint64 room, qint64 rate) {
            return post("room/move",
                        {{"room_id", QString::number(room)}, {"rate_id", QString::number(rate)}});
        };
        // Past and canceled stays do not keep a room where it is.
        QVERIFY(addBooking("MV001", "checked-out", rooms[0], at(-5, 14), at(-3, 10), 2));
        QVERIFY(addBooking("MV002", "canceled", rooms[0], at(2, 14), at(3, 10), 1));
        const HttpResult moved = move(rooms[0], to);
        QVERIFY2(moved.isSuccess(), moved.body.constData());
        QCOMPARE(moved.data().toObject().value("rate_id").toInteger(), to);
        QCOMPARE(moved.data().toObject().value("name").toString(), QStringLiteral("G1"));
        QCOMPARE(field(byName(ratesWithRooms(), "Lake").value("rooms").toArray(), "name"),
                 QStringList{"G1"});
        // With G1 gone to "Lake", "Garden" keeps two rooms in service.
        QCOMPARE(byName(homeRates(), "Garden").value("roomsData").toObject().value("activeRooms"),
                 QJsonValue(2));

        // Moving G1 to the rate it is on now is refused as a conflict, naming that rate.
        const HttpResult same = move(rooms[0], to);
        QCOMPARE(same.status, 409);
        QCOMPARE(same.message(), QStringLiteral("Room G1 is a room of the rate \"Lake\" already."));

        // A pending booking five days ahead holds G2, and the refusal names the booking, its guest
        // and the days of the stay in the form of longDay.
        const QDate first = today().addDays(5);
        QVERIFY(
            addBooking("MV003", "pending", rooms[1], at(first, 14), at(first.addDays(2), 10), 2));
        const HttpResult held = move(rooms[1], to);
        QCOMPARE(held.status, 409);
        QCOMPARE(held.message(),
                 QStringLiteral("Room G2 is held by booking MV003 (Asha, %1 to %2). Move or end "
                                "that booking first.")
                     .arg(longDay(first), longDay(first.addDays(2))));
        // G2 is still a room of "Garden" after the refusal.
        QCOMPARE(count("SELECT rate_id FROM rooms WHERE id = :r", {{":r", rooms[1]}}), from);

        // The demo facility's rate is read straight from the database, because the facility under
        // test has no way to list it.
        const qint64 demoRate = count("SELECT MIN(r.id) FROM rates r JOIN facilities f ON f.id = "
                                      "r.facility_id WHERE f.is_demo = 1");
        // The rate of another facility is reported as not found, and G3 stays where it was.
        const HttpResult other = move(rooms[2], demoRate);
        QCOMPARE(other.status, 404);
        QCOMPARE(other.message(),
                 QStringLiteral("No such record was found in your facility (rate_id)."));
        QCOMPARE(count("SELECT rate_id FROM rooms WHERE id = :r", {{":r", rooms[2]}}), from);
    }

    // N1 and N2 on the rate "Annex"; N2 is then held by a stay that has begun.
    void aRoomOutOfServiceIsOfferedForNoStay() {
        const qint64 rate = createRate("Annex", "25000");
        const QList<qint64> rooms = createRooms(rate, "N1", "N2");
        QCOMPARE(rooms.size(), 2);
        const auto deactivate = [&](qint64 room) {
            return post("room/deactivate", {{"room_id", QString::number(room)}});
        };
        const QDate first = today();
        // A checked-in stay from today holds N2, so taking it out of service is refused.
        QVERIFY(addBooking("OS001", "checked-in", rooms[1], at(first, 12), at(first.addDays(1), 10),
                           1));
        const HttpResult held = deactivate(rooms[1]);
        QCOMPARE(held.status, 409);
        QCOMPARE(held.message(),
                 QStringLiteral("Room N2 is held by booking OS001 (Asha, %1 to %2). Move or end "
                                "that booking first.")
                     .arg(longDay(first), longDay(first.addDays(1))));

        // N1 holds no booking and goes out of service; its availability then reads "out of
        // service".
        const HttpResult out = deactivate(rooms[0]);
        QVERIFY2(out.isSuccess(), out.body.constData());
        QCOMPARE(out.data().toObject().value("status").toString(), QStringLiteral("inactive"));
        QCOMPARE(out.data().toObject().value("availability").toString(),
                 QStringLiteral("out of service"));
        // For one night from day 10 only N2 is offered: N1 is out of service, and N2's stay of one
        // night from today does not reach day 10.
        const HttpResult free = freeRooms(rate, 10, 1);
        QVERIFY2(free.isSuccess(), free.body.constData());
        QCOMPARE(field(free.data().toArray(), "name"), QStringList{"N2"});
        // Booking the room out of service is refused by name, even though it was chosen directly.
        const HttpResult sold =
            post("booking/create", bookingForm(rooms[0], rate, 10, 1, "255713000901"));
        QCOMPARE(sold.status, 409);
        QCOMPARE(sold.message(), QStringLiteral("Room N1 is out of service."));
        // Only N2 of "Annex" is still counted as in service.
        QCOMPARE(byName(homeRates(), "Annex").value("roomsData").toObject().value("activeRooms"),
                 QJsonValue(1));
        // Naming it again puts it back in service, as before.
        const HttpResult back =
            post("room/activate/update", {{"room_id", QString::number(rooms[0])}, {"name", "N1"}});
        QVERIFY2(back.isSuccess(), back.body.constData());
        QCOMPARE(field(freeRooms(rate, 10, 1).data().toArray(), "name"), (QStringList{"N1", "N2"}));
    }

    void aRateOutOfServiceIsOfferedForNoStayAndComesBack() {
        const qint64 rate = createRate("Cottage", "80000");
        const QList<qint64> rooms = createRooms(rate, "C1", "C2");
        QCOMPARE(rooms.size(), 2);
        const auto setRate = [&](const char* path) {
            return post(QLatin1String(path), {{"rate_id", QString::number(rate)}});
        };
        const QDate first = today().addDays(20);
        // A held booking of three nights, twenty days ahead, is enough to keep C2, and so its
        // rate, in service.
        const qint64 booking =
            addBooking("RS001", "held", rooms[1], at(first, 14), at(first.addDays(3), 10), 3);
        QVERIFY(booking);
        const HttpResult held = setRate("rate/deactivate");
        QCOMPARE(held.status, 409);
        QCOMPARE(held.message(),
                 QStringLiteral("Room C2 is held by booking RS001 (Asha, %1 to %2). Move or end "
                                "that booking first.")
                     .arg(longDay(first), longDay(first.addDays(3))));
        // The booking is canceled straight in the database, which frees C2 without going through a
        // request.
        QVERIFY(server.execSql("UPDATE bookings SET status = 'canceled' WHERE id = :b",
                               {{":b", booking}}));

        // The home page's "available" count is read before the rate goes out; C1 and C2 are both
        // counted in it then.
        const qint64 availableBefore = server.get("home/" + facilityId(), token)
                                           .data()
                                           .toObject()
                                           .value("available")
                                           .toInteger();
        const HttpResult out = setRate("rate/deactivate");
        QVERIFY2(out.isSuccess(), out.body.constData());
        QCOMPARE(out.data().toObject().value("status").toString(), QStringLiteral("inactive"));
        // Taking the rate out of service takes each of its rooms out with it.
        QCOMPARE(field(out.data().toObject().value("rooms").toArray(), "availability"),
                 (QStringList{"out of service", "out of service"}));
        // The rate vanishes from the list offered, but rates/rooms still shows it as inactive, and
        // the home count falls by its two rooms.
        QVERIFY(byName(homeRates(), "Cottage").isEmpty());
        QCOMPARE(byName(ratesWithRooms(), "Cottage").value("status").toString(),
                 QStringLiteral("inactive"));
        QCOMPARE(server.get("home/" + facilityId(), token)
                     .data()
                     .toObject()
                     .value("available")
                     .toInteger(),
                 availableBefore - 2);
        // Asking for free rooms and selling a booking on the rate are refused with the same
        // message.
        const QString outOfService = QStringLiteral("The rate \"Cottage\" is out of service.");
        const HttpResult free = freeRooms(rate, 10, 1);
        QCOMPARE(free.status, 409);
        QCOMPARE(free.message(), outOfService);
        const HttpResult sold =
            post("booking/create", bookingForm(rooms[0], rate, 10, 1, "255713000902"));
        QCOMPARE(sold.status, 409);
        QCOMPARE(sold.message(), outOfService);

        // Putting the rate back brings both rooms back as available and in service.
        const HttpResult back = setRate("rate/activate");
        QVERIFY2(back.isSuccess(), back.body.constData());
        QCOMPARE(back.data().toObject().value("status").toString(), QStringLiteral("active"));
        QCOMPARE(byName(homeRates(), "Cottage").value("roomsData").toObject(),
                 (QJsonObject{{"availableRooms", 2}, {"activeRooms", 2}}));
        QVERIFY(freeRooms(rate, 10, 1).isSuccess());
    }

    // The name is sent with blanks around it and must come back trimmed; the answer uses camelCase
    // keys, such as defaultCheckoutTime, where the form used snake_case.
    void theOwnerChangesTheFacilitysDetails() {
        const Form details{{"name", " Bahari Beach Lodge "},
                           {"type", "Lodge"},
                           {"location", "Pangani, Tanga"},
                           {"default_checkout_time", "11:30"},
                           {"online_availability", "online"}};
        const HttpResult r = post("facility/update", details);
        QVERIFY2(r.isSuccess(), r.body.constData());
        const QJsonObject record = r.data().toObject();
        QCOMPARE(record.value("name").toString(), QStringLiteral("Bahari Beach Lodge"));
        QCOMPARE(record.value("type").toString(), QStringLiteral("Lodge"));
        QCOMPARE(record.value("defaultCheckoutTime").toString(), QStringLiteral("11:30"));
        QCOMPARE(record.value("onlineAvailability").toString(), QStringLiteral("online"));
        // The facility as account/facility shows it must equal, key for key, the record the update
        // answered with.
        const HttpResult shown = server.get("account/facility/" + facilityId(), token);
        QVERIFY2(shown.isSuccess(), shown.body.constData());
        QCOMPARE(shown.data().toObject(), record);
        // New bookings take the new check-out time.
        const qint64 rate = createRate("Banda", "45000");
        const QList<qint64> rooms = createRooms(rate, "K1");
        QCOMPARE(rooms.size(), 1);
        const HttpResult sold =
            post("booking/create", bookingForm(rooms[0], rate, 30, 1, "255713000903"));
        QVERIFY2(sold.isSuccess(), sold.body.constData());
        QCOMPARE(server
                     .scalar("SELECT checkout_time FROM bookings WHERE identity = :i",
                             {{":i", sold.data().toObject().value("identity").toString()}})
                     .toString(),
                 QStringLiteral("11:30"));
    }

    // Each row names one key of the form and the one bad value put in it; 24:00 is refused because
    // a time of day ends at 23:59.
    void refusedDetailsChangeNothing_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("time past midnight")
            << "default_checkout_time"
            << "24:00"
            << "The default check-out time must be a time of day such as 10:00 (24 hours, "
               "HH:MM).";
        QTest::newRow("time in words") << "default_checkout_time"
                                       << "ten"
                                       << "The default check-out time must be a time of day "
                                          "such as 10:00 (24 hours, HH:MM).";
        QTest::newRow("online in other words")
            << "online_availability"
            << "yes"
            << "Whether the facility is offered online must be \"online\" or \"offline\".";
        QTest::newRow("name too long") << "name" << QString(101, u'n')
                                       << "The text of name is too long: at most 100 "
                                          "characters, this one has 101.";
        QTest::newRow("no kind") << "type"
                                 << " "
                                 << "The request is missing \"type\".";
    }
    void refusedDetailsChangeNothing() {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, message);
        // Every other value is valid and differs from the facility as it stands, so the refusal
        // comes from the one replaced key alone, and any partial write would show in the later
        // comparison.
        Form details{{"name", "Changed"},
                     {"type", "Hotel"},
                     {"location", "Tanga"},
                     {"default_checkout_time", "09:00"},
                     {"online_availability", "offline"}};
        // Only the entry whose key matches is replaced; keys are compared exactly.
        for (auto& [k, v] : details) {
            if (k == key)
                v = value;
        }
        // The facility as shown before the request, so the answer after the refusal can be
        // compared with it whole.
        const QJsonObject before =
            server.get("account/facility/" + facilityId(), token).data().toObject();
        const HttpResult r = post("facility/update", details);
        QCOMPARE(r.status, 400);
        QCOMPARE(r.message(), message);
        QCOMPARE(server.get("account/facility/" + facilityId(), token).data().toObject(), before);
    }

    // The receptionist is refused every setting-up action; the manager is refused only the
    // facility's details, since aManagerSetsRatesAndRoomsUp shows a manager may make rates and
    // rooms.
    void whoMaySetTheFacilityUp_data() {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("path");
        QTest::addColumn<Form>("form");
        const QString receptionist = QString::fromLatin1(ServerProcess::kReceptionistPhone);
        const QString manager = QString::fromLatin1(ServerProcess::kManagerPhone);
        // The details carry no location, as the refusal must come before the form is checked at
        // all.
        const Form details{{"name", "Demo"},
                           {"type", "Hotel"},
                           {"default_checkout_time", "10:00"},
                           {"online_availability", "offline"}};
        QTest::newRow("receptionist adds a rate")
            << receptionist << "rate/create" << Form{{"name", "Staff"}, {"price", "100"}};
        QTest::newRow("receptionist adds rooms")
            << receptionist << "rooms/create" << Form{{"rate_id", "%RATE%"}, {"first", "Z1"}};
        QTest::newRow("receptionist moves a room")
            << receptionist << "room/move" << Form{{"room_id", "%ROOM%"}, {"rate_id", "%RATE%"}};
        QTest::newRow("receptionist takes a room out")
            << receptionist << "room/deactivate" << Form{{"room_id", "%ROOM%"}};
        QTest::newRow("receptionist takes a rate out")
            << receptionist << "rate/deactivate" << Form{{"rate_id", "%RATE%"}};
        QTest::newRow("receptionist puts a rate back")
            << receptionist << "rate/activate" << Form{{"rate_id", "%RATE%"}};
        QTest::newRow("receptionist changes the facility")
            << receptionist << "facility/update" << details;
        QTest::newRow("manager changes the facility") << manager << "facility/update" << details;
    }
    void whoMaySetTheFacilityUp() {
        QFETCH(QString, phone);
        QFETCH(QString, path);
        QFETCH(Form, form);
        QJsonObject record;
        // signIn fills record with the person's account; its facility_id is the facility the
        // requests act on, so they point at records of that person's own facility.
        const QString as =
            server.signIn(phone, QString::fromLatin1(ServerProcess::kPassword), &record);
        QVERIFY(!as.isEmpty());
        const qint64 demo = record.value("facility_id").toInteger();
        // The smallest rate and room ids of that facility fill the placeholders, so each request
        // names records that exist.
        const QString rate =
            server.scalar("SELECT MIN(id) FROM rates WHERE facility_id = :f", {{":f", demo}})
                .toString();
        const QString room =
            server.scalar("SELECT MIN(id) FROM rooms WHERE facility_id = :f", {{":f", demo}})
                .toString();
        for (auto& [key, value] : form)
            value.replace("%RATE%", rate).replace("%ROOM%", room);
        // The counts of all rates, all rooms, rooms in service and rates in service, with the
        // facility's name, are joined into one text, so a single comparison shows that nothing at
        // all changed.
        const auto snapshot = [&] {
            return server
                .scalar("SELECT (SELECT COUNT(*) FROM rates) || '/' || (SELECT COUNT(*) FROM "
                        "rooms) || '/' || (SELECT COUNT(*) FROM rooms WHERE status = 'active') "
                        "|| '/' || (SELECT COUNT(*) FROM rates WHERE status = 'active') || '/' "
                        "|| (SELECT name FROM facilities WHERE id = :f)",
                        {{":f", demo}})
                .toString();
        };
        const QString before = snapshot();
        const HttpResult r = server.post(path, form, as);
        // Refused as forbidden, with a message that begins by naming the person's position.
        QCOMPARE(r.status, 403);
        QVERIFY2(r.message().startsWith("Your position ("), r.body.constData());
        QCOMPARE(snapshot(), before);
    }

    // A manager signs in with the shared test password and may both add a rate and a room on it.
    void aManagerSetsRatesAndRoomsUp() {
        const QString manager = server.signIn(QString::fromLatin1(ServerProcess::kManagerPhone),
                                              QString::fromLatin1(ServerProcess::kPassword));
        const HttpResult rate =
            server.post("rate/create", {{"name", "Manager's Suite"}, {"price", "99000"}}, manager);
        QVERIFY2(rate.isSuccess(), rate.body.constData());
        // The room is made on the rate the same request just answered with, taken from its "id".
        const HttpResult rooms = server.post(
            "rooms/create",
            {{"rate_id", QString::number(rate.data().toObject().value("id").toInteger())},
             {"first", "MS1"}},
            manager);
        QVERIFY2(rooms.isSuccess(), rooms.body.constData());
    }
};

// The test runs without a GUI application, as it needs none.
QTEST_GUILESS_MAIN(FacilitySetupTest)
#include "tst_facilitysetup.moc"
