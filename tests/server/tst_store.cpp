// The store on its own, on the test's engine: statements kept prepared per connection, lists of
// records at a fixed number of statements, searches over stays that are bounded yet complete,
// the no-double-booking rule held by the database, and writes run again after a serialization
// failure.

#include "config/serverconfig.h"
#include "domain/accounts.h"
#include "domain/bookingcodes.h"
#include "domain/clock.h"
#include "domain/frontdesk.h"
#include "domain/records.h"
#include "domain/reports.h"
#include "serverfixture.h"
#include "store/database.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Every instant in these tests is in milliseconds.
constexpr qint64 kHour = 3600 * 1000;
constexpr qint64 kDay = 24 * kHour;
const QString kZone = QStringLiteral("Africa/Dar_es_Salaam");

/// Thrown inside a write to roll an accepted change back, so that table cases stay apart.
struct Undo {};
} // namespace

// One database is opened for the whole run and never cleared between cases. Each case therefore
// makes its own facility, and serial keeps names, phones and identities distinct across all cases.
// Rows added through TestRows go through insert, so each one runs inside its own write.
class Store : public QObject {
    Q_OBJECT
    QTemporaryDir folder;
    std::unique_ptr<TestDatabase> testDatabase;
    // cleanupTestCase releases db before testDatabase, so the connection is closed before the test
    // database goes away.
    std::unique_ptr<Database> db;
    FacilityClock clock{kZone};
    // This one counter feeds every facility name, phone and booking identity.
    // statementsArePreparedOncePerConnection reads it back to know the name it has just written.
    int serial = 0;
    TestRows rows{[this](const QString& statement, const QVariantMap& values) {
        return insert(statement, values);
    }};

    // The engine is chosen by TestDatabase. On failure the error is logged and a null pointer is
    // returned. The snapshot and retry cases also call this to get a second, independent
    // connection.
    std::unique_ptr<Database> open() {
        QString error;
        auto opened =
            TestDatabase::usesPostgres()
                ? Database::openPostgres(testDatabase->postgres(), testDatabase->password(), &error)
                : Database::openSqlite(testDatabase->sqlitePath(), &error);
        if (!opened)
            qWarning() << error;
        return opened;
    }

    // Every key in the map is bound by its name. The statements end in RETURNING id, and that id
    // is the result of the write.
    qint64 insert(const QString& statement, const QVariantMap& values) {
        return db->write([&] {
            Sql q(*db, statement);
            for (auto it = values.begin(); it != values.end(); ++it)
                q.bind(it.key(), it.value());
            q.exec();
            return q.insertedId();
        });
    }
    // Incrementing serial first gives each facility a name no earlier case has used.
    qint64 addFacility() {
        return insert(
            QStringLiteral("INSERT INTO facilities (name, type, owners_phone, created_at) "
                           "VALUES (:n, 'Lodge', '255700000000', 0) RETURNING id"),
            {{":n", QStringLiteral("Facility %1").arg(++serial)}});
    }
    qint64 addRate(qint64 facility, const QString& name, qint64 cents) {
        return rows.addRate(facility, name, cents);
    }
    qint64 addPicture(qint64 facility, qint64 rate, const QString& file, int position) {
        return insert(QStringLiteral("INSERT INTO pictures (facility_id, rate_id, file_name, "
                                     "optimized_file_name, position) VALUES (:f, :r, :n, :o, :p) "
                                     "RETURNING id"),
                      {{":f", facility},
                       {":r", rate},
                       {":n", file},
                       {":o", QStringLiteral("small-") + file},
                       {":p", position}});
    }
    qint64 addRoom(qint64 facility, qint64 rate, const QString& name,
                   const QString& status = QStringLiteral("active")) {
        return rows.addRoom(facility, rate, name, status);
    }
    qint64 addCustomer(qint64 facility) {
        // The phone is 2557 followed by serial padded to eight digits, so every customer's phone
        // is different.
        return rows.addCustomer(facility,
                                QStringLiteral("2557%1").arg(++serial, 8, 10, QLatin1Char('0')),
                                QStringLiteral("Guest"));
    }
    /// One night at TZS 1.00 in the room, of the given rate.
    qint64 addBooking(qint64 facility, qint64 rate, qint64 room, qint64 customer, qint64 start,
                      qint64 end, const QString& status) {
        // The identity is B followed by serial, which keeps it unique. A charge of 100 cents is
        // TZS 1.00.
        return rows.addBooking({.facility = facility,
                                .identity = QStringLiteral("B%1").arg(++serial),
                                .status = status,
                                .room = room,
                                .customer = customer,
                                .start = start,
                                .end = end,
                                .chargeCents = 100,
                                .rate = rate});
    }
    qint64 addPayment(qint64 facility, qint64 booking, qint64 cents, qint64 at) {
        return insert(QStringLiteral("INSERT INTO payments (facility_id, booking_id, identity, "
                                     "type, channel, charge_cents, status, created_at) VALUES "
                                     "(:f, :b, :i, 'Room Charge', 'Cash', :c, 'Paid', :at) "
                                     "RETURNING id"),
                      {{":f", facility},
                       {":b", booking},
                       {":i", QStringLiteral("PAY-%1").arg(++serial)},
                       {":c", cents},
                       {":at", at}});
    }

private Q_SLOTS:
    void initTestCase() {
        // The TESMOR_REQUIRE_TEST_ENGINE check runs first, and then the database is built inside
        // the temporary folder.
        TESMOR_REQUIRE_TEST_ENGINE();
        testDatabase = std::make_unique<TestDatabase>(folder.path());
        QVERIFY2(testDatabase->isReady(), qPrintable(testDatabase->error()));
        db = open();
        QVERIFY(db);
    }
    void cleanupTestCase() {
        db.reset();
        testDatabase.reset();
    }

    // Three runs of the same text must add exactly one prepared statement. Nothing increments
    // serial between addFacility and the check, so serial is still this facility's number.
    void statementsArePreparedOncePerConnection() {
        const qint64 facility = addFacility();
        const qint64 before = db->preparedCount();
        for (int i = 0; i < 3; ++i) {
            Sql q(*db, QStringLiteral("SELECT name FROM facilities WHERE id = :id"));
            q.bind(QStringLiteral(":id"), facility).exec();
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toString(), QStringLiteral("Facility %1").arg(serial));
        }
        QCOMPARE(db->preparedCount() - before, 1);
    }

    void aStatementInUseIsNotSharedAndKeepsNoOldValues() {
        const qint64 first = addFacility();
        const qint64 rate = addRate(first, QStringLiteral("Single"), 100);
        for (const char* name : {"A1", "A2", "A3"})
            addRoom(first, rate, QString::fromLatin1(name));
        const qint64 second = addFacility();
        addRoom(second, addRate(second, QStringLiteral("Double"), 200), QStringLiteral("B1"));

        // The same text asked again while its rows are still being read gets its own query.
        const QString text =
            QStringLiteral("SELECT name FROM rooms WHERE facility_id = :f ORDER BY name");
        // While outer is still being read, a cached statement cannot be handed out again, so inner
        // must run on its own query. Otherwise outer would lose its place and not yield A1, A2 and
        // A3.
        Sql outer(*db, text);
        outer.bind(QStringLiteral(":f"), first).exec();
        QStringList names;
        while (outer.next()) {
            names << outer.value(0).toString();
            Sql inner(*db, text);
            inner.bind(QStringLiteral(":f"), second).exec();
            QVERIFY(inner.next());
            QCOMPARE(inner.value(0).toString(), QStringLiteral("B1"));
            QVERIFY(!inner.next());
        }
        QCOMPARE(names, (QStringList{"A1", "A2", "A3"}));

        // A value bound by the last caller is gone for the next one, as with a fresh statement.
        const QString echo = QStringLiteral("SELECT CAST(:v AS BIGINT)");
        {
            Sql q(*db, echo);
            q.bind(QStringLiteral(":v"), 42).exec();
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toLongLong(), 42);
        }
        // No value is bound here, so the parameter must read as NULL rather than the 42 left by
        // the previous use.
        Sql again(*db, echo);
        again.exec();
        QVERIFY(again.next());
        QVERIFY(again.value(0).isNull());
    }

    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it comes back exact only if it
    // is never passed through a double. A null QString is stored as empty text, and only an
    // invalid QVariant is stored as NULL.
    void valuesComeBackAsTheyWereBound_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("bound");
        QTest::addColumn<bool>("isNull");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole number past 2^53")
            << "whole" << QVariant(qint64(9007199254740993)) << false << "9007199254740993";
        QTest::newRow("negative") << "whole" << QVariant(-42) << false << "-42";
        QTest::newRow("text beyond ASCII") << "words" << QVariant(QStringLiteral("Zawadi — ñ 🌍"))
                                           << false << QStringLiteral("Zawadi — ñ 🌍");
        QTest::newRow("empty text") << "words" << QVariant(QStringLiteral("")) << false << "";
        QTest::newRow("a null QString is no text, not NULL")
            << "words" << QVariant(QString()) << false << "";
        QTest::newRow("NULL") << "words" << QVariant() << true << "";
        QTest::newRow("fraction") << "share" << QVariant(2.5) << false << "2.5";
    }
    void valuesComeBackAsTheyWereBound() {
        QFETCH(QString, column);
        QFETCH(QVariant, bound);
        QFETCH(bool, isNull);
        QFETCH(QString, text);
        // This runs once per row, so the table is created only if it does not already exist.
        // serial gives each row its own id.
        db->execScript(QStringLiteral("CREATE TABLE IF NOT EXISTS kinds (id BIGINT, whole "
                                      "BIGINT, words TEXT, share DOUBLE PRECISION)"));
        ++serial;
        Sql(*db, QStringLiteral("INSERT INTO kinds (id, %1) VALUES (:id, :v)").arg(column))
            .bind(QStringLiteral(":id"), serial)
            .bind(QStringLiteral(":v"), bound)
            .exec();
        Sql q(*db, QStringLiteral("SELECT whole, words, share FROM kinds WHERE id = :id"));
        q.bind(QStringLiteral(":id"), serial).exec();
        QVERIFY(q.next());
        // By name, in any case, and by position.
        const QVariant byName = q.value(column.toUpper().toLatin1().constData());
        const int position = QStringList{"whole", "words", "share"}.indexOf(column);
        for (const QVariant& value : {byName, q.value(position)}) {
            QCOMPARE(value.isNull(), isNull);
            QCOMPARE(value.toString(), text);
        }
        QVERIFY(!q.next());
    }

    // 30 bookings are spread over 3 rooms and 10 days, each lasting 23 hours. Booking i has i % 3
    // + 1 payments of 1000 × (i + 1) + p cents. Its first payment is therefore 10 × (i + 1)
    // shillings: for i = 29 that is 30000 cents, shown as 300.00.
    void aListCostsAFixedNumberOfStatements() {
        const qint64 f = addFacility();
        const qint64 single = addRate(f, QStringLiteral("Single"), 4500000);
        const qint64 suite = addRate(f, QStringLiteral("Suite"), 15000000);
        addPicture(f, single, QStringLiteral("s-2.jpg"), 1);
        addPicture(f, single, QStringLiteral("s-1.jpg"), 0);
        addPicture(f, suite, QStringLiteral("k-1.jpg"), 0);
        const QList<qint64> rooms{addRoom(f, single, QStringLiteral("S1")),
                                  addRoom(f, single, QStringLiteral("S2")),
                                  addRoom(f, suite, QStringLiteral("K1"))};
        const qint64 guest = addCustomer(f);
        const qint64 base = clock.startOfDayMs(QDate(2024, 1, 1));
        QList<qint64> ids;
        for (int i = 0; i < 30; ++i) {
            const qint64 room = rooms[i % 3];
            const qint64 start = base + (i / 3) * kDay;
            const qint64 id = addBooking(f, room == rooms[2] ? suite : single, room, guest, start,
                                         start + kDay - kHour, QStringLiteral("checked-out"));
            for (int p = 0; p <= i % 3; ++p)
                addPayment(f, id, 1000 * (i + 1) + p, start + p);
            // Prepending leaves ids newest first, so its k-th entry is booking 29 − k.
            ids.prepend(id); // asked for newest first
        }

        // The cost is the number of statements the database object executes while the given work
        // runs.
        auto cost = [&](auto&& build) {
            const qint64 before = db->executedCount();
            build();
            return db->executedCount() - before;
        };
        QJsonArray one, all;
        const qint64 costOfOne = cost([&] { one = records::tickets(*db, clock, f, {ids.last()}); });
        const qint64 costOfAll = cost([&] { all = records::tickets(*db, clock, f, ids); });
        // One ticket and thirty must cost the same number of statements, at most 6, so the count
        // does not grow with the length of the list.
        QCOMPARE(costOfAll, costOfOne);
        QVERIFY2(costOfAll <= 6, qPrintable(QString::number(costOfAll)));

        QCOMPARE(all.size(), 30);
        for (int k = 0; k < 30; ++k) {
            const QJsonObject t = all[k].toObject();
            const int i = 29 - k; // the order asked for
            QCOMPARE(t.value("id").toInteger(), ids[k]);
            const QJsonArray payments = t.value("tickets").toArray();
            QCOMPARE(payments.size(), i % 3 + 1);
            QCOMPARE(payments.first().toObject().value("charge").toString(),
                     QStringLiteral("%1.00").arg(10 * (i + 1)));
            const QJsonObject rate = t.value("rate").toObject();
            QCOMPARE(rate.value("name").toString(),
                     i % 3 == 2 ? QStringLiteral("Suite") : QStringLiteral("Single"));
            // The Single rate has two pictures and the Suite one.
            QCOMPARE(rate.value("images").toArray().size(), i % 3 == 2 ? 1 : 2);
            QCOMPARE(t.value("room").toObject().value("name").toString(),
                     QStringList({"S1", "S2", "K1"})[i % 3]);
        }
        // Pictures by position, then id.
        QCOMPARE(all.last()
                     .toObject()
                     .value("rate")
                     .toObject()
                     .value("images")
                     .toArray()
                     .first()
                     .toObject()
                     .value("image")
                     .toString(),
                 QStringLiteral("s-1.jpg"));
        // The text that list answers send is written without QJsonObject: it must be valid
        // JSON, written exactly as QJsonDocument writes the same list (keys sorted, same forms).
        const QByteArray text = records::ticketsJson(*db, clock, f, ids);
        // The parse must succeed, and re-serializing it compactly must give the same bytes back,
        // key order included.
        QJsonParseError error;
        const QJsonDocument parsed = QJsonDocument::fromJson(text, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(parsed.toJson(QJsonDocument::Compact), text);
        // Another facility's booking is not answered.
        const qint64 other = addFacility();
        // The ids belong to facility f, so another facility gets an empty list, and as text
        // exactly [].
        QCOMPARE(records::tickets(*db, clock, other, ids).size(), 0);
        QCOMPARE(records::ticketsJson(*db, clock, other, ids), QByteArrayLiteral("[]"));

        // As with tickets, asking for two rates must execute no more statements than asking for
        // one.
        const qint64 ratesOfOne = cost([&] { records::rates(*db, clock, f, {suite}, true); });
        const qint64 ratesOfAll = cost([&] {
            records::rates(*db, clock, f, {single, suite}, true);
        });
        QCOMPARE(ratesOfAll, ratesOfOne);
    }

    // D1 has a checked-in stay around now and is Occupied. D2 has a pending stay that started an
    // hour ago and is Booked for today. D3 has a checked-in stay that ended an hour ago, a
    // canceled stay over now and a held stay starting in an hour, and it is still expected to be
    // Available. D4 is inactive.
    void roomsSayWhatHoldsThemNow() {
        const qint64 f = addFacility();
        const qint64 rate = addRate(f, QStringLiteral("Double"), 7500000);
        const qint64 occupied = addRoom(f, rate, QStringLiteral("D1"));
        const qint64 booked = addRoom(f, rate, QStringLiteral("D2"));
        const qint64 free = addRoom(f, rate, QStringLiteral("D3"));
        addRoom(f, rate, QStringLiteral("D4"), QStringLiteral("inactive"));
        const qint64 guest = addCustomer(f);
        const qint64 now = clock.nowMs();
        addBooking(f, rate, occupied, guest, now - kDay, now + kDay, QStringLiteral("checked-in"));
        addBooking(f, rate, booked, guest, now - kHour, now + 40 * kDay, QStringLiteral("pending"));
        addBooking(f, rate, free, guest, now - 2 * kDay, now - kHour, QStringLiteral("checked-in"));
        addBooking(f, rate, free, guest, now - kHour, now + kDay, QStringLiteral("canceled"));
        addBooking(f, rate, free, guest, now + kHour, now + kDay, QStringLiteral("held"));

        const QJsonArray rooms = records::rate(*db, clock, f, rate, true).value("rooms").toArray();
        QStringList seen;
        for (const QJsonValue& room : rooms)
            seen << room.toObject().value("name").toString() + u'=' +
                        room.toObject().value("availability").toString();
        QCOMPARE(seen, (QStringList{"D1=Occupied", "D2=Booked for today", "D3=Available",
                                    "D4=Out of service"}));
    }

    // A stay is found when its half-open span meets the day [from, to). A stay without length
    // counts at the day's start but not at the next day's start. The forty-night stay, which
    // starts twenty days before, must still be found, while the stay a year earlier must not.
    void bookingsOfADayAreBoundedYetComplete() {
        const qint64 f = addFacility();
        const qint64 rate = addRate(f, QStringLiteral("Single"), 100);
        const qint64 guest = addCustomer(f);
        const QDate day(2025, 3, 7);
        const qint64 from = clock.startOfDayMs(day);
        const qint64 to = clock.startOfDayMs(day.addDays(1));
        struct Case {
            const char* name;
            qint64 start, end;
            bool expected;
        };
        const Case cases[] = {
            {"forty nights around the day", from - 20 * kDay, from + 20 * kDay, true},
            {"ends as the day starts", from - 2 * kDay, from, false},
            {"ends a moment into the day", from - 2 * kDay, from + 1, true},
            {"starts at the day's last minute", to - 60000, to + kDay, true},
            {"starts as the next day starts", to, to + kDay, false},
            {"no length at the day's start", from, from, true},
            {"no length at the next day's start", to, to, false},
            {"a year before", from - 365 * kDay, from - 364 * kDay, false},
        };
        QHash<qint64, QString> names;
        for (const Case& c : cases) {
            // Each case gets its own room, and names maps each booking id back to its case so that
            // the order can be compared by name.
            const qint64 room = addRoom(f, rate, QString::fromLatin1(c.name));
            names.insert(
                addBooking(f, rate, room, guest, c.start, c.end, QStringLiteral("checked-out")),
                QString::fromLatin1(c.name));
        }
        Actor actor;
        actor.facilityId = f;
        Reports reports(*db, clock);
        // The hour in the asked text is 08:00, yet the whole day of 7 March is searched.
        const auto answer = reports.bookingsOfDay(actor, QStringLiteral("2025-03-07 08:00:00.000"));
        QVERIFY(std::holds_alternative<JsonText>(answer));
        QStringList found;
        for (const QJsonValue& t : QJsonDocument::fromJson(std::get<JsonText>(answer).text).array())
            found << names.value(t.toObject().value("id").toInteger());
        // By start of stay.
        QCOMPARE(found,
                 (QStringList{"forty nights around the day", "ends a moment into the day",
                              "no length at the day's start", "starts at the day's last minute"}));
    }

    // A stay with length conflicts when the half-open spans intersect. A stay without length at t
    // conflicts with [s, e) when s ≤ t < e, so 10 is refused, 20 is not, and 40 on 40 is refused.
    // Pending, held and checked-in count as live; canceled and checked-out do not.
    void aRoomNeverHoldsTwoOverlappingLiveBookings_data() {
        QTest::addColumn<qint64>("start"); // hours after the fixture's base
        QTest::addColumn<qint64>("end");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("sameRoom");
        QTest::addColumn<bool>("refused");
        // The room holds a live stay [10, 20) and a live stay without length at 40.
        QTest::newRow("inside") << 12LL << 18LL << "pending" << true << true;
        QTest::newRow("around") << 5LL << 25LL << "held" << true << true;
        QTest::newRow("last hour") << 19LL << 30LL << "checked-in" << true << true;
        QTest::newRow("ends where it starts") << 0LL << 10LL << "pending" << true << false;
        QTest::newRow("starts where it ends") << 20LL << 30LL << "pending" << true << false;
        QTest::newRow("canceled over it") << 12LL << 18LL << "canceled" << true << false;
        QTest::newRow("checked out over it") << 12LL << 18LL << "checked-out" << true << false;
        QTest::newRow("another room") << 12LL << 18LL << "pending" << false << false;
        QTest::newRow("no length inside") << 15LL << 15LL << "pending" << true << true;
        QTest::newRow("no length at its start") << 10LL << 10LL << "pending" << true << true;
        QTest::newRow("no length at its end") << 20LL << 20LL << "pending" << true << false;
        QTest::newRow("no length on no length") << 40LL << 40LL << "pending" << true << true;
        QTest::newRow("over a stay without length") << 35LL << 45LL << "held" << true << true;
        QTest::newRow("ends at a stay without length") << 30LL << 40LL << "held" << true << false;
        QTest::newRow("starts at a stay without length") << 40LL << 50LL << "held" << true << true;
    }
    void aRoomNeverHoldsTwoOverlappingLiveBookings() {
        QFETCH(qint64, start);
        QFETCH(qint64, end);
        QFETCH(QString, status);
        QFETCH(bool, sameRoom);
        QFETCH(bool, refused);
        const qint64 f = addFacility();
        const qint64 rate = addRate(f, QStringLiteral("Single"), 100);
        const qint64 room = addRoom(f, rate, QStringLiteral("R1"));
        const qint64 otherRoom = addRoom(f, rate, QStringLiteral("R2"));
        const qint64 guest = addCustomer(f);
        const qint64 base = clock.startOfDayMs(QDate(2025, 6, 1));
        addBooking(f, rate, room, guest, base + 10 * kHour, base + 20 * kHour,
                   QStringLiteral("checked-in"));
        addBooking(f, rate, room, guest, base + 40 * kHour, base + 40 * kHour,
                   QStringLiteral("pending"));

        // Work that is accepted is undone by throwing Undo out of the write, so each row leaves
        // the room as it found it. The result is true only for a conflict. Any other StoreError is
        // logged and counted as not refused, and other exceptions propagate.
        auto attempt = [&](auto&& work) {
            try {
                db->write([&] {
                    work();
                    throw Undo{};
                });
            } catch (const Undo&) {
                return false;
            } catch (const StoreError& e) {
                if (!e.isConflict())
                    qWarning() << e.what();
                return e.isConflict();
            }
            return false;
        };
        const qint64 target = sameRoom ? room : otherRoom;
        QCOMPARE(attempt([&] {
                     addBooking(f, rate, target, guest, base + start * kHour, base + end * kHour,
                                status);
                 }),
                 refused);
        // The same stay made live later by a change is refused the same way.
        if (status == u"pending") {
            // The insert is canceled, and so not live, and the update then makes it pending within
            // the same write. That update must meet the same rule as the insert.
            QCOMPARE(attempt([&] {
                         const qint64 id =
                             addBooking(f, rate, target, guest, base + start * kHour,
                                        base + end * kHour, QStringLiteral("canceled"));
                         Sql(*db, QStringLiteral("UPDATE bookings SET status = 'pending' WHERE "
                                                 "id = :id"))
                             .bind(QStringLiteral(":id"), id)
                             .exec();
                     }),
                     refused);
        }
    }

    // Three configs point at a password file. With the right password and owner-only rights, the
    // database opens. With a wrong password, the error says the database cannot be opened and does
    // not repeat the password. With the file readable by others, opening is refused with a message
    // about every user.
    void thePasswordComesFromItsFile() {
        if (!TestDatabase::usesPostgres() || testDatabase->password().isEmpty())
            QSKIP("only for a PostgreSQL cluster that asks for a password");
        // The test database's own lines name a file with the right password.
        QTemporaryDir dir;
        auto configWith = [&](const QString& password, QFile::Permissions permissions) {
            QFile secret(dir.filePath(QStringLiteral("pg.password")));
            secret.remove();
            // If either file cannot be written, an empty optional is returned, and the caller's
            // QVERIFY(config) fails.
            if (!secret.open(QIODevice::WriteOnly))
                return std::optional<ServerConfig>();
            secret.write(password.toUtf8() + "\n");
            secret.close();
            // The rights are set after the file is written and closed, so a mode without write
            // access cannot block the write.
            secret.setPermissions(permissions);
            QFile ini(dir.filePath(QStringLiteral("server.ini")));
            if (!ini.open(QIODevice::WriteOnly))
                return std::optional<ServerConfig>();
            QString lines = testDatabase->iniLines();
            // A line naming the password file is added only when the test database's own lines do
            // not already name one.
            if (!lines.contains(QLatin1String("database_password_file")))
                lines += QStringLiteral("database_password_file = pg.password\n");
            ini.write("[server]\n" + lines.toUtf8());
            ini.close();
            QString error;
            return ServerConfig::load(ini.fileName(), &error);
        };
        const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
        QString error;
        {
            const auto config = configWith(testDatabase->password(), ownerOnly);
            QVERIFY(config);
            QVERIFY2(Database::open(*config, &error), qPrintable(error));
        }
        {
            const QString wrong = QStringLiteral("not-the-password-7781");
            const auto config = configWith(wrong, ownerOnly);
            QVERIFY(config);
            QVERIFY(!Database::open(*config, &error));
            QVERIFY2(error.contains(QLatin1String("cannot be opened")), qPrintable(error));
            QVERIFY(!error.contains(wrong));
        }
        {
            const auto config = configWith(testDatabase->password(), ownerOnly | QFile::ReadOther);
            QVERIFY(config);
            QVERIFY(!Database::open(*config, &error));
            QVERIFY2(error.contains(QLatin1String("every user")), qPrintable(error));
        }
    }

    void theFrontDesksListsCostTheSameForOneOrMany() {
        const qint64 f = addFacility();
        const qint64 rate = addRate(f, QStringLiteral("Single"), 4500000);
        const qint64 guest = addCustomer(f);
        QList<qint64> rooms;
        for (int i = 0; i < 30; ++i)
            rooms << addRoom(f, rate, QStringLiteral("R%1").arg(i));
        // The history runs from day −365 up to day −2. The last of these stays ends at 10:00
        // yesterday, so none of them falls on today.
        const QDate today = clock.today();
        // A year of history on the first room, which the list must not read.
        for (int day = -365; day < -1; ++day)
            addBooking(f, rate, rooms[0], guest, clock.msAt(today.addDays(day), QTime(14, 0)),
                       clock.msAt(today.addDays(day + 1), QTime(10, 0)), "checked-out");
        FrontDesk desk(*db, clock);
        Actor actor;
        actor.facilityId = f;
        auto cost = [&](auto&& request) {
            const qint64 before = db->executedCount();
            request();
            return db->executedCount() - before;
        };
        // Stay i starts i % 3 days from today at 14:00 and lasts two nights. Rooms 0, 3, …, 27,
        // which are ten rooms, therefore start today.
        auto stayOn = [&](int i) {
            addBooking(f, rate, rooms[i], guest, clock.msAt(today.addDays(i % 3), QTime(14, 0)),
                       clock.msAt(today.addDays(i % 3 + 2), QTime(10, 0)), "pending");
        };
        stayOn(0);
        const auto listOf = [](const Outcome<JsonText>& answer) {
            return QJsonDocument::fromJson(std::get<JsonText>(answer).text).array();
        };
        QJsonArray list;
        const qint64 listOfOne = cost([&] { list = listOf(desk.upcoming(actor, "Today")); });
        QCOMPARE(list.size(), 1);
        const qint64 homeOfOne = cost([&] { desk.home(actor); });
        const qint64 ratesOfOne = cost([&] { desk.rates(actor); });
        for (int i = 1; i < 30; ++i)
            stayOn(i);
        const qint64 listOfAll = cost([&] { list = listOf(desk.upcoming(actor, "Today")); });
        QCOMPARE(list.size(), 30);
        // The list, home and rates must each execute the same number of statements for 30 stays as
        // for one.
        QCOMPARE(listOfAll, listOfOne);
        QCOMPARE(cost([&] { desk.home(actor); }), homeOfOne);
        QCOMPARE(cost([&] { desk.rates(actor); }), ratesOfOne);
        // Today's ten arrivals (rooms 0, 3, …, 27) hold tonight; the rest start later.
        QCOMPARE(desk.home(actor), (QJsonObject{{"available", 20}, {"booked", 10}}));
    }

    // abcde, an old code of facility f, makes ABCDE taken in f, so case is ignored within a
    // facility. FGHJK, taken in another facility with the same case, is refused too. mnpqr in the
    // other facility, in another case, leaves MNPQR free for f. For the other facility, f's abcde
    // does not block ABCDE.
    void aNewBookingCodeIsNotInUse() {
        const qint64 f = addFacility();
        const qint64 other = addFacility();
        const qint64 rate = addRate(f, QStringLiteral("Single"), 100);
        const qint64 room = addRoom(f, rate, QStringLiteral("S1"));
        const qint64 guest = addCustomer(f);
        auto withCode = [&](qint64 facility, const QString& code) {
            // The booking is canceled and has no length, so it never blocks the room for a live
            // stay.
            const qint64 id = addBooking(facility, rate, room, guest, 0, 0, "canceled");
            db->write([&] {
                Sql(*db, QStringLiteral("UPDATE bookings SET identity = :i WHERE id = :id"))
                    .bind(QStringLiteral(":i"), code)
                    .bind(QStringLiteral(":id"), id)
                    .exec();
            });
        };
        withCode(f, QStringLiteral("abcde"));     // an older code of this facility
        withCode(other, QStringLiteral("FGHJK")); // taken anywhere as written
        withCode(other, QStringLiteral("mnpqr")); // another facility's, other case: free here
        // Each call of the drawing hands out the next code from its own copy of the list.
        auto drawing = [](QStringList codes) {
            return [codes]() mutable {
                return codes.takeFirst();
            };
        };
        QCOMPARE(bookingcodes::newCode(*db, f, drawing({"ABCDE", "FGHJK", "MNPQR"})),
                 QStringLiteral("MNPQR"));
        QCOMPARE(bookingcodes::newCode(*db, other, drawing({"ABCDE"})), QStringLiteral("ABCDE"));
        // Always taken: it gives up instead of looping forever.
        QVERIFY_THROWS_EXCEPTION(
            StoreError, bookingcodes::newCode(*db, f, [] { return QStringLiteral("ABCDE"); }));
        // Random codes, each written before the next is made, never repeat.
        QSet<QString> made;
        for (int i = 0; i < 200; ++i) {
            const QString code = bookingcodes::newCode(*db, f);
            // Each code is written before the next is drawn, so a repeat would mean the check
            // against stored codes had failed.
            QVERIFY(bookingcodes::isWellFormed(code));
            QVERIFY(!made.contains(code));
            made << code;
            withCode(f, code);
        }
    }

    void theSignedInRecordIsWrittenAsTheObjectWouldBe() {
        const qint64 f = addFacility();
        // The quotes in a file name and the non-ASCII name below test the escaping in the
        // hand-written JSON against QJsonDocument's.
        for (const auto& [file, position] : {std::pair{"front.jpg", 2}, {"garden \"old\".jpg", 1}})
            insert(QStringLiteral("INSERT INTO pictures (facility_id, rate_id, file_name, "
                                  "optimized_file_name, position) VALUES (:f, NULL, :n, :o, :p) "
                                  "RETURNING id"),
                   {{":f", f},
                    {":n", QString::fromUtf8(file)},
                    {":o", QStringLiteral("small-%1").arg(QString::fromUtf8(file))},
                    {":p", position}});
        const qint64 e = insert(
            QStringLiteral("INSERT INTO employees (facility_id, name, phone, email, level, status, "
                           "password_hash, created_at) VALUES (:f, :n, :p, :m, 'Manager', "
                           "'active', 'x', 0) RETURNING id"),
            {{":f", f},
             {":n", QStringLiteral("Neema Ñandú")},
             {":p", QStringLiteral("255700001234")},
             {":m", QStringLiteral("neema@example.com")}});
        const QByteArray text = records::employeeJson(*db, e, QStringLiteral("1-token"));
        QCOMPARE(text, QJsonDocument(records::employee(*db, e, QStringLiteral("1-token")))
                           .toJson(QJsonDocument::Compact));
        QVERIFY(text.contains("front.jpg"));
        // An id with no employee gives an empty byte array, not an empty object.
        QCOMPARE(records::employeeJson(*db, e + 1000, QString()), QByteArray());
    }

    void aReadSeesOneSnapshotAndStartsNoWrite() {
        const qint64 f = addFacility();
        auto count = [&] {
            Sql q(*db, QStringLiteral("SELECT COUNT(*) FROM rates WHERE facility_id = :f"));
            q.bind(QStringLiteral(":f"), f).exec();
            q.next();
            return q.value(0).toInt();
        };
        auto other = open();
        QVERIFY(other);
        // While this read is open, the other connection commits a new rate, and the read then
        // counts again.
        const auto [before, after] = db->read([&] {
            const int first = count();
            other->write([&] {
                Sql(*other, QStringLiteral("INSERT INTO rates (facility_id, name, price_cents, "
                                           "created_at) VALUES (:f, 'Late', 100, 0)"))
                    .bind(QStringLiteral(":f"), f)
                    .exec();
            });
            return std::pair{first, count()};
        });
        QCOMPARE(before, 0);
        // SQLite reads inside one transaction; PostgreSQL runs each statement on its own.
        QCOMPARE(after, TestDatabase::usesPostgres() ? 1 : 0);
        QCOMPARE(count(), 1);

        // A write may not start inside a read, and trying it throws std::logic_error.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, db->read([&] { db->write([] {}); }));
        // Nothing is left open: a write works again, and a read inside it joins it.
        const int inside = db->write([&] { return db->read([&] { return count(); }); });
        QCOMPARE(inside, 1);
    }

    void aWriteRefusedForSerializationRunsAgain() {
        if (!TestDatabase::usesPostgres())
            QSKIP("SQLite takes its write lock at BEGIN IMMEDIATE: writers never interleave");
        auto other = open();
        QVERIFY(other);
        const QString phone = QStringLiteral("255700009999");
        auto countAndAdd = [&](Database& on) {
            Sql q(on, QStringLiteral("SELECT COUNT(*) FROM password_resets WHERE phone = :p"));
            q.bind(QStringLiteral(":p"), phone).exec();
            q.next();
            const int seen = q.value(0).toInt();
            Sql(on, QStringLiteral("INSERT INTO password_resets (phone, requested_at) VALUES (:p, "
                                   ":n)"))
                .bind(QStringLiteral(":p"), phone)
                .bind(QStringLiteral(":n"), seen)
                .exec();
            return seen;
        };
        int runs = 0;
        // On the first run, countAndAdd sees 0 and inserts 0. The other connection then sees 0,
        // inserts 0 and commits first, so this write's commit fails for serialization. The write
        // is run again: it sees 1 and inserts 1.
        const int seen = db->write([&] {
            ++runs;
            const int count = countAndAdd(*db);
            // Meanwhile another process reads and writes the same rows and commits first.
            if (runs == 1)
                other->write([&] { countAndAdd(*other); });
            return count;
        });
        QCOMPARE(runs, 2);
        QCOMPARE(seen, 1); // the second run saw the other process's row
        Sql q(*db, QStringLiteral("SELECT requested_at FROM password_resets WHERE phone = :p ORDER "
                                  "BY requested_at"));
        q.bind(QStringLiteral(":p"), phone).exec();
        QList<qint64> counts;
        while (q.next())
            counts << q.value(0).toLongLong();
        // Only 0 and 1 remain. The row from the failed first run is not kept, so a retried write
        // leaves no trace of its failed attempt.
        QCOMPARE(counts, (QList<qint64>{0, 1}));
    }
};

QTEST_GUILESS_MAIN(Store)
#include "tst_store.moc"
