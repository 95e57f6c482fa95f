// Rates and rooms against the real server: the rates with their rooms in natural order and the
// free rooms' availability words, the rate and room updates with their refusals, a price change
// that leaves the bookings already sold as they were, and a room's month calendar. Arranged on a
// second facility whose rates, rooms and stays are made here.

#include "facilitytime.h"
#include "serverfixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QTest>
#include <QTimeZone>

using Form = QList<QPair<QString, QString>>;

namespace {

using namespace facilitytime;
/// Cash pays the whole charge.
QString cashInFull(const QString& cash) {
    // Builds the paymentType field of booking/create, in which cash settles the whole charge. For
    // "60000.0" the field holds a cash object with amount "60000.0", mode "Full Amount" and
    // selection true. The amount text is passed through exactly as given.
    QJsonObject out{
        {"cash", QJsonObject{{"amount", cash}, {"mode", "Full Amount"}, {"selection", true}}}};
    // Compact output keeps the whole field on a single line, with no indentation.
    return QString::fromUtf8(QJsonDocument(out).toJson(QJsonDocument::Compact));
}

} // namespace

// QtTest runs the private slots in the order they are declared, and every case shares the rows
// made in initTestCase. The order matters: ratesList expects Room 3 to still be inactive and the
// rate to still be called "Lake", and the rate-update data row "name of another rate" needs "Lake"
// too. Both must run before the later cases activate Room 3 and rename Lake.
class RatesRoomsTest : public FacilityTest {
    Q_OBJECT
    qint64 garden = 0, lake = 0, empty = 0;
    qint64 room1 = 0, room2 = 0, room3 = 0, room10 = 0;

    /// The rates of these cases describe their rooms alike.
    qint64 addRate(const QString& name, qint64 priceCents) {
        // Every rate made here gets the description "A room.", which the rates listing checks.
        return FacilityTest::addRate(name, priceCents, QStringLiteral("A room."));
    }
    // Posts rate/update with all four fields as text. An empty `as` falls back to the owner's
    // token, so only the role checks pass a token explicitly.
    HttpResult updateRate(qint64 rate, const QString& name, const QString& price,
                          const QString& description, const QString& as = {}) {
        return server.post(QStringLiteral("rate/update"),
                           {{"name", name},
                            {"price", price},
                            {"description", description},
                            {"rate_id", QString::number(rate)}},
                           as.isEmpty() ? token : as);
    }
    // The date is sent as given: "Today" or a timestamp such as "2025-10-17 08:12:00.000". The
    // server picks the month that contains that date.
    HttpResult calendar(qint64 room, const QString& date, const QString& as = {}) {
        return server.post(QStringLiteral("room/calendar"),
                           {{"room_id", QString::number(room)}, {"date", date}},
                           as.isEmpty() ? token : as);
    }

private Q_SLOTS:
    void initTestCase() {
        TESMOR_REQUIRE_TEST_ENGINE();
        // startFacilities returns an error text, which is empty when both facilities and their
        // sign-ins are ready.
        const QString failed = startFacilities();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        // Prices are in cents: 4500000 cents is shown as "45000.00" in the listing.
        garden = addRate("Garden", 4500000);
        lake = addRate("Lake", 6000000);
        // Annex (kept in `empty`) never gets a room, so its listing must carry an empty rooms
        // array.
        empty = addRate("Annex", 3000000);
        // Rooms are added in the order 10, 2, 3, 1, with "room 1" in lower case. A plain
        // case-sensitive text sort would give Room 10, Room 2, Room 3, room 1, so the expected
        // order can come neither from insertion nor from such a sort.
        room10 = addRoom(garden, "Room 10");
        room2 = addRoom(garden, "Room 2");
        // Room 3 is added inactive, which the listing reports as "out of service".
        room3 = addRoom(garden, "Room 3", "inactive");
        room1 = addRoom(garden, "room 1");
        addRoom(lake, "L1");
        // Only the ids kept in fields are checked for being non-zero. The L1 room is checked
        // later, through the lake rate's room names.
        QVERIFY(garden && lake && empty && room1 && room2 && room3 && room10);
    }

    void ratesListTheirRoomsInNaturalOrderWithTheFreeRoomsWords() {
        const QDate d = today();
        // Traced stays: RR001 is checked in from yesterday until the day after tomorrow, so Room 2
        // reads "occupied until" that day. RR002 is pending for tonight, so Room 10 reads "booked
        // until" tomorrow. RR003 is canceled, so room 1 still reads "available now".
        QVERIFY(addBooking("RR001", "checked-in", room2, at(d.addDays(-1), 14),
                           at(d.addDays(2), 10), 3));
        QVERIFY(addBooking("RR002", "pending", room10, at(d, 14), at(d.addDays(1), 10), 1));
        QVERIFY(addBooking("RR003", "canceled", room1, at(d, 14), at(d.addDays(1), 10), 1));

        const HttpResult r = server.get(QStringLiteral("rates/rooms/") + facilityId(), token);
        QVERIFY2(r.isSuccess(), r.body.constData());
        const QJsonArray rates = r.data().toArray();
        QCOMPARE(field(rates, "name"), (QStringList{"Garden", "Lake", "Annex"}));
        const QJsonObject first = rates[0].toObject();
        // 4500000 cents is rendered with two decimals and no separators.
        QCOMPARE(first.value("price").toString(), QStringLiteral("45000.00"));
        QCOMPARE(first.value("description").toString(), QStringLiteral("A room."));
        const QJsonArray rooms = first.value("rooms").toArray();
        QCOMPARE(field(rooms, "name"), (QStringList{"room 1", "Room 2", "Room 3", "Room 10"}));
        QCOMPARE(field(rooms, "status"), (QStringList{"active", "active", "inactive", "active"}));
        QCOMPARE(field(rooms, "availability"),
                 (QStringList{"available now", "occupied until " + shortDay(d.addDays(2)),
                              "out of service", "booked until " + shortDay(d.addDays(1))}));
        // A rate without rooms still carries "rooms", as an empty array rather than a missing key.
        QCOMPARE(rates[2].toObject().value("rooms").toArray(), QJsonArray());

        // The free rooms of a stay far ahead are all the active rooms, said in the same words.
        const HttpResult free = server.post(QStringLiteral("rooms/get/rate/start/end"),
                                            {{"stayStartDate", when(d.addDays(60), 14)},
                                             {"stayEndDate", when(d.addDays(61), 10)},
                                             {"rate_id", QString::number(garden)}},
                                            token);
        // For a stay 60 days ahead, inactive Room 3 is left out. The remaining rooms keep the
        // words that describe them today, not words about the requested stay.
        QVERIFY2(free.isSuccess(), free.body.constData());
        QCOMPARE(field(free.data().toArray(), "availability"),
                 (QStringList{"available now", "occupied until " + shortDay(d.addDays(2)),
                              "booked until " + shortDay(d.addDays(1))}));

        // The demo facility's token is refused this facility's listing with 403.
        QCOMPARE(server.get(QStringLiteral("rates/rooms/") + facilityId(), demoToken).status, 403);
    }

    void aRateUpdateIsChecked_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("http");
        QTest::addColumn<QString>("message");
        // The price message quotes the price text exactly as it was sent, blanks and signs
        // included.
        const auto price = [](const char* p) {
            return QStringLiteral("The price \"%1\" is not an amount of money above zero with at "
                                  "most two decimals.")
                .arg(QLatin1String(p));
        };
        QTest::newRow("no name") << "  "
                                 << "45000"
                                 << "A room." << 400 << "The rate's name is required.";
        QTest::newRow("blank inside") << "Garden"
                                      << "45 000"
                                      << "A room." << 400 << price("45 000");
        QTest::newRow("letters") << "Garden"
                                 << "abc"
                                 << "A room." << 400 << price("abc");
        QTest::newRow("negative") << "Garden"
                                  << "-5"
                                  << "A room." << 400 << price("-5");
        QTest::newRow("zero") << "Garden"
                              << "0"
                              << "A room." << 400 << price("0");
        QTest::newRow("three decimals") << "Garden"
                                        << "45000.001"
                                        << "A room." << 400 << price("45000.001");
        // Above the cap, the message switches form: the amount is prefixed with TZS, and the
        // server's cap of TZS 1000000000.00 is named.
        QTest::newRow("above one thousand million shillings")
            << "Garden"
            << "504009400921026.01"
            << "A room." << 400
            << "The price TZS 504009400921026.01 is more than TZS 1000000000.00, the most the "
               "server takes for one amount.";
        // Names may be up to 60 characters, so 61 is the first length refused. Descriptions may be
        // up to 1000 characters.
        QTest::newRow("a name of 61 characters")
            << QString(61, u'n') << "45000"
            << "A room." << 400
            << "The text of name is too long: at most 60 characters, this one has 61.";
        QTest::newRow("a description of a million characters")
            << "Garden"
            << "45000" << QString(1000000, u'd') << 400
            << "The text of description is too long: at most 1000 characters, this one has "
               "1000000.";
        QTest::newRow("no description") << "Garden"
                                        << "45000"
                                        << " " << 400 << "The rate's description is required.";
        // The name is trimmed and compared without regard to case: " lake " clashes with "Lake"
        // and gets 409, and the message quotes the trimmed "lake".
        QTest::newRow("name of another rate, other case")
            << " lake "
            << "45000"
            << "A room." << 409
            << "Another rate of your facility is already named \"lake\". Choose another name.";
    }
    // Every row must be refused and must leave the Garden row untouched.
    void aRateUpdateIsChecked() {
        QFETCH(QString, name);
        QFETCH(QString, price);
        QFETCH(QString, description);
        QFETCH(int, http);
        QFETCH(QString, message);
        // Concatenating name, price_cents and description gives one text to compare before and
        // after, e.g. "Garden4500000A room.". Any column changed by a refused update alters it.
        const QString before =
            server
                .scalar("SELECT name || price_cents || description FROM rates WHERE id = :r",
                        {{":r", garden}})
                .toString();
        const HttpResult r = updateRate(garden, name, price, description);
        QCOMPARE(r.status, http);
        QCOMPARE(r.message(), message);
        QCOMPARE(server
                     .scalar("SELECT name || price_cents || description FROM rates WHERE id = :r",
                             {{":r", garden}})
                     .toString(),
                 before);
    }

    void onlyTheOwnerAndManagersChangeRatesAndRooms() {
        QJsonObject record;
        // The receptionist and the manager use the same shared password as the owner.
        const QString receptionist =
            server.signIn(QString::fromLatin1(ServerProcess::kReceptionistPhone),
                          QString::fromLatin1(ServerProcess::kPassword), &record);
        const QString manager = server.signIn(QString::fromLatin1(ServerProcess::kManagerPhone),
                                              QString::fromLatin1(ServerProcess::kPassword));
        QVERIFY(!receptionist.isEmpty() && !manager.isEmpty());
        // The demo facility's lowest-id rate and that rate's lowest-id room serve as the targets
        // the staff may or may not change.
        const qint64 demoRate =
            server
                .scalar("SELECT MIN(r.id) FROM rates r JOIN facilities f ON f.id = "
                        "r.facility_id WHERE f.is_demo = 1")
                .toLongLong();
        const qint64 demoRoom =
            server.scalar("SELECT MIN(id) FROM rooms WHERE rate_id = :r", {{":r", demoRate}})
                .toLongLong();
        // Kept as text, the stored price can be compared after the refusal to prove nothing was
        // written.
        const QString price =
            server.scalar("SELECT price_cents FROM rates WHERE id = :r", {{":r", demoRate}})
                .toString();
        const HttpResult refused =
            updateRate(demoRate, "Standard Single", "1000", "x", receptionist);
        QCOMPARE(refused.status, 403);
        QCOMPARE(refused.message(),
                 QStringLiteral("Your position (Receptionist) does not allow this."));
        // Room changes are guarded like rate changes: the receptionist is refused with 403.
        const HttpResult room =
            server.post(QStringLiteral("room/activate/update"),
                        {{"name", "S101"}, {"room_id", QString::number(demoRoom)}}, receptionist);
        QCOMPARE(room.status, 403);
        QCOMPARE(server.scalar("SELECT price_cents FROM rates WHERE id = :r", {{":r", demoRate}})
                     .toString(),
                 price);
        // A Manager may; and nobody may touch another facility's rate.
        QVERIFY(updateRate(demoRate, "Standard Single", "45000.00", "A quiet room.", manager)
                    .isSuccess());
        // The manager, who just changed the demo rate, gets 404 rather than 403 for Garden, so
        // another facility's rate reads as not found.
        const HttpResult other = updateRate(garden, "Garden", "1000", "x", manager);
        QCOMPARE(other.status, 404);
        QCOMPARE(other.message(),
                 QStringLiteral("No such record was found in your facility (rate_id)."));
    }

    void aNewPriceLeavesTheBookingsAlreadySold() {
        // L2 is a fresh room, so this stay clashes with nothing booked earlier.
        const qint64 room = addRoom(lake, "L2");
        const QDate d = today().addDays(40);
        // The cost 60000.0 matches Lake's price of 6000000 cents, and the cash field pays it in
        // full.
        const HttpResult sold = server.post(QStringLiteral("booking/create"),
                                            {{"phoneNumber", "255700111333"},
                                             {"paymentType", cashInFull("60000.0")},
                                             {"stayStartDate", when(d, 14)},
                                             {"stayEndDate", when(d.addDays(1), 10)},
                                             {"room_id", QString::number(room)},
                                             {"stayDuration", "1"},
                                             {"rate_id", QString::number(lake)},
                                             {"cost", "60000.0"}},
                                            token);
        QVERIFY2(sold.isSuccess() && sold.data().isObject(), sold.body.constData());
        // The booking's identity code is what booking/search is later asked for.
        const QString code = sold.data().toObject().value("identity").toString();

        // Blanks are trimmed: " Lake View " becomes "Lake View" and "65000.50 " becomes 6500050
        // cents.
        const HttpResult updated = updateRate(lake, " Lake View ", "65000.50 ", "Over the lake.");
        QVERIFY2(updated.isSuccess(), updated.body.constData());
        const QJsonObject rate = updated.data().toObject();
        QCOMPARE(rate.value("name").toString(), QStringLiteral("Lake View"));
        QCOMPARE(rate.value("price").toString(), QStringLiteral("65000.50"));
        QCOMPARE(rate.value("description").toString(), QStringLiteral("Over the lake."));
        // The answer carries the rate's rooms in natural order: L1 from initTestCase and L2 from
        // this case.
        QCOMPARE(field(rate.value("rooms").toArray(), "name"), (QStringList{"L1", "L2"}));

        const HttpResult found =
            server.post(QStringLiteral("booking/search"),
                        {{"search", code}, {"facility_id", facilityId()}}, token);
        // The sold booking keeps the old price everywhere: charge, total, the rate snapshot and
        // its ticket's charge. rateRaw is JSON text inside the JSON answer, so it is parsed a
        // second time.
        const QJsonObject ticket = found.data().toObject();
        QCOMPARE(ticket.value("chargeAmount").toString(), QStringLiteral("60000.00"));
        QCOMPARE(ticket.value("totalCost").toString(), QStringLiteral("60000.00"));
        QCOMPARE(QJsonDocument::fromJson(ticket.value("rateRaw").toString().toUtf8())
                     .object()
                     .value("price")
                     .toString(),
                 QStringLiteral("60000.00"));
        QCOMPARE(ticket.value("tickets").toArray().first().toObject().value("charge").toString(),
                 QStringLiteral("60000.00"));

        // One price change is recorded as old cents, new cents and the signed-in owner's employee
        // id: "6000000>6500050 by <id>".
        QCOMPARE(server
                     .scalar("SELECT old_price_cents || '>' || new_price_cents || ' by ' || "
                             "employee_id FROM rate_price_changes WHERE rate_id = :r",
                             {{":r", lake}})
                     .toString(),
                 QStringLiteral("6000000>6500050 by %1").arg(owner.value("id").toInteger()));
        // The same price again records nothing more.
        QVERIFY(updateRate(lake, "Lake View", "65000.5", "Over the lake.").isSuccess());
        // "65000.5" is again 6500050 cents, so the second update adds no price-change row and the
        // count stays at 1.
        QCOMPARE(server
                     .scalar("SELECT COUNT(*) FROM rate_price_changes WHERE rate_id = :r",
                             {{":r", lake}})
                     .toInt(),
                 1);
    }

    // Room 3 was inactive. One update trims its name and puts it back in service.
    void aRoomUpdateNamesItAndPutsItInService() {
        const HttpResult activated =
            server.post(QStringLiteral("room/activate/update"),
                        {{"name", "  Room 3A "}, {"room_id", QString::number(room3)}}, token);
        QVERIFY2(activated.isSuccess(), activated.body.constData());
        const QJsonObject room = activated.data().toObject();
        QCOMPARE(room.value("id").toInteger(), room3);
        QCOMPARE(room.value("name").toString(), QStringLiteral("Room 3A"));
        QCOMPARE(room.value("status").toString(), QStringLiteral("active"));
        QCOMPARE(room.value("rate_id").toInteger(), garden);
        // With no stays on it, the reactivated room reads "available now".
        QCOMPARE(room.value("availability").toString(), QStringLiteral("available now"));

        // Its own name in another case is no clash; another room's name is, whatever its case
        // and blanks.
        QVERIFY(server
                    .post(QStringLiteral("room/activate/update"),
                          {{"name", "ROOM 3A"}, {"room_id", QString::number(room3)}}, token)
                    .isSuccess());
        // " room 2 " trims to "room 2", which matches Room 2 without regard to case, so the update
        // gets 409.
        const HttpResult taken =
            server.post(QStringLiteral("room/activate/update"),
                        {{"name", " room 2 "}, {"room_id", QString::number(room3)}}, token);
        QCOMPARE(taken.status, 409);
        QCOMPARE(taken.message(), QStringLiteral("Another room of your facility is already named "
                                                 "\"room 2\". Choose another name."));
        const HttpResult blank =
            server.post(QStringLiteral("room/activate/update"),
                        {{"name", " "}, {"room_id", QString::number(room3)}}, token);
        // A blank-only name is refused with 400 before any name clash is looked for.
        QCOMPARE(blank.status, 400);
        QCOMPARE(blank.message(), QStringLiteral("The room's name or number is required."));
        // Both refusals left the name from the last accepted rename, "ROOM 3A".
        QCOMPARE(server.scalar("SELECT name FROM rooms WHERE id = :r", {{":r", room3}}).toString(),
                 QStringLiteral("ROOM 3A"));
    }

    void aMonthOfARoomHasOneCellPerDayWithItsNights() {
        // October 2025 starts on a Wednesday.
        const qint64 room = addRoom(garden, "Cal");
        // Nights in October traced: CAL01 covers Sep 29–Oct 1, so it shows only on day 1. CAL02 is
        // canceled and never shows. CAL03 covers nights 9–10 and CAL04 covers nights 10–11, so day
        // 10 lists both. CAL05 shows on day 19. CAL06 arrives on the 31st.
        const QDate oct(2025, 10, 1);
        QVERIFY(addBooking("CAL01", "checked-out", room, at(QDate(2025, 9, 29), 14),
                           at(oct.addDays(1), 10), 3));
        QVERIFY(addBooking("CAL02", "canceled", room, at(oct.addDays(4), 14),
                           at(oct.addDays(6), 10), 2));
        QVERIFY(addBooking("CAL03", "checked-out", room, at(oct.addDays(8), 14),
                           at(oct.addDays(10), 10), 2));
        QVERIFY(addBooking("CAL04", "pending", room, at(oct.addDays(9), 14),
                           at(oct.addDays(11), 10), 2));
        // An early-morning single night: arrived at 05:30 on the 20th, the night of the 19th.
        QVERIFY(addBooking("CAL05", "checked-out", room, at(oct.addDays(19), 5, 30),
                           at(oct.addDays(19), 10), 1));
        QVERIFY(addBooking("CAL06", "held", room, at(oct.addDays(30), 14),
                           at(QDate(2025, 11, 2), 10), 2));

        // A timestamp in the middle of the month still yields every day of that month, from the
        // 1st onward.
        const HttpResult r = calendar(room, "2025-10-17 08:12:00.000");
        QVERIFY2(r.isSuccess(), r.body.constData());
        const QJsonArray cells = r.data().toArray();
        // October has 31 days, so there are 31 cells, running from a Wednesday to a Friday.
        QCOMPARE(cells.size(), 31);
        const QJsonObject first = cells[0].toObject();
        QCOMPARE(first.value("dayOfWeek").toString(), QStringLiteral("Wednesday"));
        QCOMPARE(first.value("day").toInt(), 1);
        QCOMPARE(first.value("month").toInt(), 10);
        QCOMPARE(first.value("year").toInt(), 2025);
        QCOMPARE(first.value("type").toString(), QStringLiteral("past"));
        QCOMPARE(cells[30].toObject().value("dayOfWeek").toString(), QStringLiteral("Friday"));
        // Only days with bookings are collected. The whole-hash comparison therefore also proves
        // that every other day has an empty list.
        QHash<int, QStringList> byDay;
        for (const QJsonValue& v : cells) {
            const QJsonObject cell = v.toObject();
            const QStringList codes = field(cell.value("bookings").toArray(), "identity");
            if (!codes.isEmpty())
                byDay.insert(cell.value("day").toInt(), codes);
        }
        const QHash<int, QStringList> expected{
            {1, {"CAL01"}},  {9, {"CAL03"}},  {10, {"CAL03", "CAL04"}},
            {11, {"CAL04"}}, {19, {"CAL05"}}, {31, {"CAL06"}},
        };
        QCOMPARE(byDay, expected);
        // cells[9] is day 10. Its second booking is CAL04, so bookings on one day follow the order
        // CAL03, CAL04, and each carries its status and a tickets array.
        const QJsonObject ticket = cells[9].toObject().value("bookings").toArray()[1].toObject();
        QCOMPARE(ticket.value("status").toString(), QStringLiteral("pending"));
        QVERIFY(ticket.value("tickets").isArray());

        // November: the held stay's first night spilled over from October is its second.
        const HttpResult nov = calendar(room, "2025-11-30 23:59:59.999");
        // November gives 30 cells starting on a Saturday. CAL06's second night falls on day 1, and
        // it leaves on the morning of the 2nd, so day 2 is empty.
        QCOMPARE(nov.data().toArray().size(), 30);
        QCOMPARE(nov.data().toArray()[0].toObject().value("dayOfWeek").toString(),
                 QStringLiteral("Saturday"));
        QCOMPARE(field(nov.data().toArray()[0].toObject().value("bookings").toArray(), "identity"),
                 QStringList{"CAL06"});
        QVERIFY(nov.data().toArray()[1].toObject().value("bookings").toArray().isEmpty());
    }

    void theCurrentMonthMarksTheDaysBeforeToday() {
        const QDate d = today();
        const HttpResult r = calendar(room1, "Today");
        QVERIFY2(r.isSuccess(), r.body.constData());
        const QJsonArray cells = r.data().toArray();
        // "Today" yields the current month. Each day is typed past, today or future against
        // today's day number: for day 15, days 1–14 are past and 15 is today.
        QCOMPARE(cells.size(), d.daysInMonth());
        for (const QJsonValue& v : cells) {
            const int day = v.toObject().value("day").toInt();
            const QString type = v.toObject().value("type").toString();
            QCOMPARE(type, day < d.day()    ? QStringLiteral("past")
                           : day == d.day() ? QStringLiteral("today")
                                            : QStringLiteral("future"));
        }
    }

    void aCalendarIsRefused_data() {
        QTest::addColumn<QString>("as");
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("http");
        QTest::addColumn<QString>("message");
        QTest::newRow("unreadable date")
            << "owner"
            << "March" << 400
            << "The date \"March\" is not a date this server understands. Send Today or a date "
               "like 2025-03-07 00:00:00.000.";
        // The demo facility's token asking for the owner's room1 gets 404, as if the room did not
        // exist.
        QTest::newRow("another facility's room")
            << "demo"
            << "Today" << 404 << "No such record was found in your facility (room_id).";
    }
    void aCalendarIsRefused() {
        QFETCH(QString, as);
        QFETCH(QString, date);
        QFETCH(int, http);
        QFETCH(QString, message);
        // The "demo" row swaps in the demo token. Every other row uses the owner's token.
        const HttpResult r = calendar(room1, date, as == u"demo" ? demoToken : token);
        QCOMPARE(r.status, http);
        QCOMPARE(r.message(), message);
    }

    void theDemoFillsOneRoomOverThisMonthAndTheNext() {
        // K402 is picked by name among the demo facility's rooms, and it must exist.
        const qint64 room = server
                                .scalar("SELECT r.id FROM rooms r JOIN facilities f ON f.id = "
                                        "r.facility_id WHERE f.is_demo = 1 AND r.name = 'K402'")
                                .toLongLong();
        QVERIFY(room);
        // "next" is the first day of the following month. The current month is asked for through
        // today's date.
        const QDate next = QDate(today().year(), today().month(), 1).addMonths(1);
        for (const QDate& month : {today(), next}) {
            const HttpResult r = calendar(room, when(month), demoToken);
            QVERIFY2(r.isSuccess(), r.body.constData());
            int booked = 0;
            // A day counts once if it lists any booking. The check needs at least a third of the
            // month: a 30-day month needs 10 booked days.
            for (const QJsonValue& v : r.data().toArray())
                booked += v.toObject().value("bookings").toArray().isEmpty() ? 0 : 1;
            // Stays of one to four nights with a few free days between: most days are booked.
            QVERIFY2(booked * 3 >= month.daysInMonth(), qPrintable(QString::number(booked)));
        }
    }
};

// Runs the slots in declaration order under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(RatesRoomsTest)
#include "tst_ratesrooms.moc"
