// The facility record, the bookings of a day and the refusal of other facilities' ids.

#include "serverprocess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlQuery>
#include <QTest>
#include <QTimeZone>

using Form = QList<QPair<QString, QString>>;

class FacilityViews : public QObject {
    Q_OBJECT
    ServerProcess server;
    QString token;
    QJsonObject employee;
    QString otherToken; // owner of a second facility
    QJsonObject otherEmployee;

    QString facilityId() const {
        // The id is read as an integer and written back as decimal text for paths and forms; a
        // missing key gives "0".
        return QString::number(employee.value("facility_id").toInteger());
    }
    QDate today() const {
        // Gives the facility's calendar day, not the machine's: at 22:00 UTC it is already the
        // next day in Dar es Salaam (UTC+3), and "Today" on the server follows the facility.
        return QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone("Africa/Dar_es_Salaam")).date();
    }

    QString otherFacilityId() const {
        return QString::number(otherEmployee.value("facility_id").toInteger());
    }
    /// Milliseconds of a wall-clock time in Dar es Salaam.
    static qint64 darMs(int day, int hour, int minute = 0) {
        // The month is fixed, so the arranged stays sit in one known week; e.g. darMs(7, 0) is
        // 00:00 of day 7 locally, which is 21:00 UTC on day 6.
        return QDateTime(QDate(2025, 3, day), QTime(hour, minute),
                         QTimeZone("Africa/Dar_es_Salaam"))
            .toMSecsSinceEpoch();
    }
    /// The identities of a day's tickets of the second facility, in the order given.
    QStringList identitiesOfDay(const QString& date) {
        // Asks as the second facility's owner, whose only bookings are the seven arranged ones.
        const HttpResult r =
            server.post(QStringLiteral("reports/get/bookings"),
                        {{"facility_id", otherFacilityId()}, {"date", date}}, otherToken);
        // A refusal becomes a one-item list carrying the server's message, so a failing QCOMPARE
        // in the caller prints why instead of showing only a short list.
        if (!r.isSuccess())
            return {QStringLiteral("refused: ") + r.message()};
        QStringList identities;
        // Keeps the server's order, because the expected lists are compared in order.
        for (const QJsonValue& ticket : r.data().toArray())
            identities << ticket.toObject().value("identity").toString();
        return identities;
    }

    /// Seven stays around 7 March 2025 in four rooms of the second facility (times are wall
    /// time in Dar es Salaam). Which days each one covers is worked out by hand in the test.
    void arrangeStaysOfTheSecondFacility() {
        const QVariant facility = otherFacilityId().toLongLong();
        // The price is in cents and created_at is fixed at 0 for every arranged row, so only the
        // stays differ.
        QVERIFY(server.execSql(QStringLiteral("INSERT INTO rates (facility_id, name, price_cents, "
                                              "created_at) VALUES (:f, 'Standard', 4000000, 0)"),
                               {{":f", facility}}));
        // The rate just inserted has the highest id, so MAX(id) finds it for the rooms and
        // bookings below.
        const QVariant rate = server.scalar(QStringLiteral("SELECT MAX(id) FROM rates"));
        // Rooms A, C and D each carry two stays; in each pair the times do not overlap or one is
        // canceled, which is what aRoomNeverHoldsTwoOverlappingLiveBookings shows the store
        // requires.
        for (const char* room : {"A", "B", "C", "D"}) {
            QVERIFY(server.execSql(QStringLiteral("INSERT INTO rooms (facility_id, rate_id, name, "
                                                  "created_at) VALUES (:f, :r, :n, 0)"),
                                   {{":f", facility}, {":r", rate}, {":n", room}}));
        }
        // One customer owns every arranged stay; its id is read back with MAX(id) just below.
        QVERIFY(server.execSql(QStringLiteral("INSERT INTO customers (facility_id, phone, name, "
                                              "created_at) VALUES (:f, '255700111222', 'Asha', 0)"),
                               {{":f", facility}}));
        const QVariant customer = server.scalar(QStringLiteral("SELECT MAX(id) FROM customers"));
        struct Stay {
            const char* identity;
            const char* status;
            const char* room;
            qint64 start;
            qint64 end;
        };
        // A stay covers each local day from its start up to, but not including, the instant it
        // ends. So BAH001 covers days 5–7, BAH003 only day 6 because it ends at 00:00 of day 7,
        // BAH006 (no length at 00:00) day 7, BAH007 day 6, BAH002 and BAH004 days 7–8, and BAH005
        // day 8 alone.
        const Stay stays[] = {
            {"BAH001", "held", "A", darMs(5, 14), darMs(7, 10)},
            {"BAH002", "pending", "B", darMs(7, 12), darMs(8, 10)},
            {"BAH003", "checked-out", "C", darMs(6, 12), darMs(7, 0)}, // ends at midnight
            {"BAH004", "canceled", "A", darMs(7, 12), darMs(8, 10)},
            {"BAH005", "pending", "C", darMs(8, 0), darMs(9, 0)},
            {"BAH006", "checked-in", "D", darMs(7, 0), darMs(7, 0)}, // no length, at midnight
            {"BAH007", "held", "D", darMs(6, 23), darMs(6, 23)},     // no length, late evening
        };
        for (const Stay& stay : stays) {
            // The room id comes from a subquery on facility and room name, so the table above can
            // name rooms by letter; the identity is the failure message, which names the row that
            // did not insert.
            QVERIFY2(server.execSql(
                         QStringLiteral(
                             "INSERT INTO bookings (facility_id, identity, status, rate_id, "
                             "rate_snapshot, room_id, customer_id, stay_start, stay_end, "
                             "stay_duration, checkout_time, total_cost_cents, charge_cents, "
                             "created_at, updated_at) VALUES (:f, :identity, :status, :rate, '{}', "
                             "(SELECT id FROM rooms WHERE facility_id = :f AND name = :room), "
                             ":customer, :start, :end, 1, '10:00', 4000000, 4000000, 0, 0)"),
                         {{":f", facility},
                          {":identity", stay.identity},
                          {":status", stay.status},
                          {":rate", rate},
                          {":room", stay.room},
                          {":customer", customer},
                          {":start", stay.start},
                          {":end", stay.end}}),
                     stay.identity);
        }
    }

private Q_SLOTS:
    // The order matters. The server is prepared and the second facility created before start; then
    // both owners sign in; only then can the stays be arranged, since they need the second owner's
    // facility_id.
    void initTestCase() {
        TESMOR_REQUIRE_TEST_ENGINE();
        QVERIFY2(server.prepare(), server.log().constData());
        QByteArray out;
        // out collects what creation printed; the returned first password is needed for the second
        // owner's sign-in below.
        const QString password = server.createSecondFacility(&out);
        QVERIFY(!password.isEmpty());
        // The gateway is the local spool, not a phone: the first password is shown once on the
        // terminal, the same one the message carries.
        QCOMPARE(out.count(password.toUtf8()), 1);
        QVERIFY2(server.start(), server.log().constData());
        // Checks by name that the facility row exists in the database with its location text.
        QCOMPARE(server.scalar("SELECT location FROM facilities WHERE name = 'Bahari Guest House'")
                     .toString(),
                 QStringLiteral("Pangani, Tanga"));
        token = server.signIn(QString::fromLatin1(ServerProcess::kOwnerPhone),
                              QString::fromLatin1(ServerProcess::kPassword), &employee);
        QVERIFY(!token.isEmpty());
        otherToken = server.signIn(QStringLiteral("255713000111"), password, &otherEmployee);
        QVERIFY(!otherToken.isEmpty());
        // Must come after the second sign-in, because it reads otherEmployee.
        arrangeStaysOfTheSecondFacility();
    }

    // The owner's facility record must carry every key listed, and its first picture must be
    // fetchable.
    void facilityRecordHasItsKeys() {
        const HttpResult r = server.get(QStringLiteral("account/facility/") + facilityId(), token);
        QVERIFY(r.isSuccess());
        const QJsonObject f = r.data().toObject();
        for (const char* key : {"id", "name", "type", "status", "defaultCheckoutTime",
                                "onlineAvailability", "images", "ownersPhoneNumber"})
            QVERIFY2(f.contains(QLatin1String(key)), key);
        QCOMPARE(f.value("name").toString(), QStringLiteral("Kilima View Lodge"));
        const QJsonArray images = f.value("images").toArray();
        QVERIFY(!images.isEmpty());
        const QString picture = images.first().toObject().value("optimizedImage").toString();
        // The picture is fetched by plain URL without a token, so a 200 means it is served
        // publicly.
        QCOMPARE(server.getUrl(server.base() + "/public/images/" + picture).status, 200);
    }

    // Rows vary the day and how it is written. For example, offset -7 in form 2 sends that day's
    // "00:00:00.000Z", which is 03:00 of the same day in the facility's UTC+3.
    void bookingsOfADayAreFullTickets_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("form"); // 0 Today, 1 local text, 2 UTC text
        QTest::newRow("Today") << 0 << 0;
        QTest::newRow("today as local text") << 0 << 1;
        QTest::newRow("in three days as local text with microseconds") << 3 << 1;
        QTest::newRow("a week ago as UTC text") << -7 << 2;
        QTest::newRow("tomorrow as UTC text") << 1 << 2;
    }
    void bookingsOfADayAreFullTickets() {
        QFETCH(int, offset);
        QFETCH(int, form);
        const QDate day = today().addDays(offset);
        QString date = QStringLiteral("Today");
        // In form 1 a nonzero offset adds a time of day with microseconds, and offset 0 sends
        // midnight; either way only the day should matter.
        if (form == 1)
            date = day.toString(QStringLiteral("yyyy-MM-dd")) +
                   (offset ? " 09:15:00.123456" : " 00:00:00.000");
        else if (form == 2)
            date = day.toString(QStringLiteral("yyyy-MM-dd")) + " 00:00:00.000Z";
        const HttpResult r = server.post(QStringLiteral("reports/get/bookings"),
                                         {{"facility_id", facilityId()}, {"date", date}}, token);
        QVERIFY2(r.isSuccess(), r.body.constData());
        const QJsonArray list = r.data().toArray();
        QVERIFY(!list.isEmpty()); // the demo has stays on every day of these rows
        for (const QJsonValue& value : list) {
            const QJsonObject t = value.toObject();
            for (const char* key :
                 {"id",           "identity",     "status",       "stayStartDate",  "stayEndDate",
                  "stayDuration", "chargeAmount", "totalCost",    "rate",           "rate_id",
                  "rateRaw",      "room",         "customerName", "phoneNumber",    "customer_id",
                  "from",         "to",           "checkinTime",  "checkedOutTime", "checkoutTime",
                  "created_at",   "employee",     "tickets"})
                QVERIFY2(t.contains(QLatin1String(key)), key);
            // Money and duration come back as JSON strings, not numbers.
            QVERIFY(t.value("chargeAmount").isString());
            QVERIFY(t.value("stayDuration").isString());
            QVERIFY(QDateTime::fromString(t.value("stayStartDate").toString(), Qt::ISODateWithMs)
                        .isValid());
            const QJsonObject rate = t.value("rate").toObject();
            QVERIFY(rate.value("price").isString());
            QVERIFY(!rate.value("images").toArray().isEmpty());
            QVERIFY(rate.value("images").toArray().first().toObject().contains("optimizedImage"));
            // rateRaw is the rate as JSON text; once parsed, its id must equal the nested rate's
            // id.
            QCOMPARE(QJsonDocument::fromJson(t.value("rateRaw").toString().toUtf8())
                         .object()
                         .value("id"),
                     rate.value("id"));
            QVERIFY(t.value("room").toObject().contains("name"));
            // employee is null when no employee is linked, otherwise an object with a name.
            QVERIFY(t.value("employee").isNull() ||
                    t.value("employee").toObject().contains("name"));
            // Every payment ticket inside a booking must carry all of these keys; an empty tickets
            // array passes.
            for (const QJsonValue& p : t.value("tickets").toArray()) {
                for (const char* key : {"id", "identity", "type", "charge", "status", "response",
                                        "channel", "created_at"})
                    QVERIFY2(p.toObject().contains(QLatin1String(key)), key);
            }
        }
    }

    void bookingsOfADayAreTheStaysThatCoverIt_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QStringList>("identities"); // by start of stay, then by id
        QTest::newRow("the day a stay starts")
            << "2025-03-05 00:00:00.000" << QStringList{"BAH001"};
        QTest::newRow("a stay ending at midnight counts on the day before only")
            << "2025-03-06 00:00:00.000" << QStringList{"BAH001", "BAH003", "BAH007"};
        // The canceled BAH004 is listed. BAH006 sorts before BAH002 because it starts at 00:00,
        // and BAH002 precedes BAH004 by id because both start at 12:00.
        QTest::newRow("every status; a stay without length on its own day")
            << "2025-03-07 00:00:00.000" << QStringList{"BAH001", "BAH006", "BAH002", "BAH004"};
        QTest::newRow("the same day picked and sent in UTC")
            << "2025-03-07 00:00:00.000Z" << QStringList{"BAH001", "BAH006", "BAH002", "BAH004"};
        // 21:30 UTC on day 6 is 00:30 on day 7 in the facility, so the day-7 list comes back.
        QTest::newRow("an instant in UTC counts as the facility's day of it")
            << "2025-03-06 21:30:00.000Z" << QStringList{"BAH001", "BAH006", "BAH002", "BAH004"};
        // Sent at 13:45, after BAH002 and BAH004 ended at 10:00, yet both are listed: only the day
        // counts. BAH005 starts at 00:00 of day 8 and is included.
        QTest::newRow("a stay starting at midnight counts from that day")
            << "2025-03-08 13:45:00.000" << QStringList{"BAH002", "BAH004", "BAH005"};
        // BAH005 ends exactly at 00:00 of day 9, so day 9 is empty.
        QTest::newRow("nothing after the last stay ends")
            << "2025-03-09 00:00:00.000" << QStringList{};
    }
    void bookingsOfADayAreTheStaysThatCoverIt() {
        QFETCH(QString, date);
        QFETCH(QStringList, identities);
        QCOMPARE(identitiesOfDay(date), identities);
    }

    // These counts run over all bookings in the database, not over one facility.
    void demoDataHasOpenDebtsAndEveryStatus() {
        const QStringList statuses{"pending", "held", "checked-in", "checked-out", "canceled"};
        for (const QString& status : statuses) {
            QVERIFY2(
                server.scalar("SELECT COUNT(*) FROM bookings WHERE status = :s", {{":s", status}})
                        .toInt() > 0,
                qPrintable(status));
        }
        QVERIFY(server.scalar("SELECT COUNT(*) FROM payments WHERE status = 'Pending'").toInt() >
                0);
        // Expenses on each of the last 14 days of the facility (UTC+3).
        QSet<QDate> days;
        QSqlQuery q(server.database());
        QVERIFY(q.exec(QStringLiteral("SELECT spent_at FROM expenses")));
        // Each spent_at is bucketed by its date at a fixed UTC+3 offset; 14 distinct dates are
        // required, not 14 rows.
        while (q.next())
            days << QDateTime::fromMSecsSinceEpoch(q.value(0).toLongLong(), QTimeZone(3 * 3600))
                        .date();
        QCOMPARE(days.size(), 14);
    }

    // Each row must be refused with 400: words, an impossible calendar day, and a date without a
    // time.
    void refusesBadDates_data() {
        QTest::addColumn<QString>("date");
        QTest::newRow("words") << "tomorrow";
        QTest::newRow("no such day") << "2025-02-30 00:00:00.000";
        QTest::newRow("day only") << "2025-03-07";
    }
    void refusesBadDates() {
        QFETCH(QString, date);
        const HttpResult r = server.post(QStringLiteral("reports/get/bookings"),
                                         {{"facility_id", facilityId()}, {"date", date}}, token);
        QVERIFY(r.isFailed());
        QCOMPARE(r.status, 400);
    }

    void anotherFacilitysIdsAreRefused_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Form>("form"); // empty: GET
        QTest::newRow("facility record") << QStringLiteral("account/facility/%OTHER%") << Form{};
        QTest::newRow("bookings of a day") << QStringLiteral("reports/get/bookings")
                                           << Form{{"facility_id", "%OTHER%"}, {"date", "Today"}};
        QTest::newRow("wrong employee_id")
            << QStringLiteral("reports/get/bookings")
            << Form{{"facility_id", "%MINE%"}, {"date", "Today"}, {"employee_id", "%OTHEREMP%"}};
        QTest::newRow("another facility's booking")
            << QStringLiteral("reports/get/bookings")
            << Form{{"facility_id", "%MINE%"}, {"date", "Today"}, {"booking_id", "1"}};
        QTest::newRow("a facility id that is not a number")
            << QStringLiteral("account/facility/abc") << Form{};
        QTest::newRow("a facility id with a sign")
            << QStringLiteral("account/facility/+%OTHER%") << Form{};
    }
    void anotherFacilitysIdsAreRefused() {
        QFETCH(QString, path);
        QFETCH(Form, form);
        // Signed in to the second facility, asking about the demo facility and its records.
        auto fill = [&](QString text) {
            // Placeholders are filled at run time because the ids exist only after sign-in:
            // %OTHER% becomes the demo facility, %MINE% the asker's own facility, and %OTHEREMP%
            // the demo owner's employee id.
            return text.replace("%OTHER%", facilityId())
                .replace("%MINE%", QString::number(otherEmployee.value("facility_id").toInteger()))
                .replace("%OTHEREMP%", QString::number(employee.value("id").toInteger()));
        };
        for (auto& pair : form)
            pair.second = fill(pair.second);
        // An empty form means a GET on the filled path; otherwise the form is POSTed to the path
        // as written.
        const HttpResult r = form.isEmpty() ? server.get(fill(path), otherToken)
                                            : server.post(path, form, otherToken);
        QVERIFY(r.isFailed());
        // Any of 400, 403 or 404 passes; the rows differ in which one applies.
        QVERIFY(r.status == 400 || r.status == 403 || r.status == 404);
        QVERIFY(r.data().isNull());
    }

    void aRoomNeverHoldsTwoOverlappingLiveBookings() {
        // Copies a live booking onto the same room and stay: the store must refuse it, whoever
        // writes. A canceled copy is allowed.
        const QString copy = QStringLiteral(
            "INSERT INTO bookings (facility_id, identity, status, rate_id, rate_snapshot, room_id, "
            "customer_id, stay_start, stay_end, stay_duration, checkout_time, total_cost_cents, "
            "charge_cents, created_at, updated_at) SELECT facility_id, :identity, :status, "
            "rate_id, "
            "rate_snapshot, room_id, customer_id, stay_start + 3600000, stay_end, stay_duration, "
            "checkout_time, total_cost_cents, charge_cents, created_at, updated_at FROM bookings "
            "WHERE "
            "status = 'pending' ORDER BY id LIMIT 1");
        // The held copy starts an hour after the pending original, in the same room, and ends with
        // it; it overlaps a live booking, so the insert fails.
        QVERIFY(!server.execSql(copy, {{":identity", "OVERLAP1"}, {":status", "held"}}));
        // The canceled copy is accepted, so canceled rows do not count toward the overlap.
        QVERIFY(server.execSql(copy, {{":identity", "OVERLAP2"}, {":status", "canceled"}}));
        // Making the canceled copy live again is refused too, so the rule holds on update as well
        // as on insert.
        QVERIFY(!server.execSql(
            QStringLiteral("UPDATE bookings SET status = 'pending' WHERE identity = 'OVERLAP2'")));
    }

    // The second facility's only stays lie in the fixed week arranged in initTestCase, so Today's
    // list is empty but must still be an array.
    void aFacilityWithoutStaysTodayHasAnEmptyList() {
        const HttpResult r =
            server.post(QStringLiteral("reports/get/bookings"),
                        {{"facility_id", otherFacilityId()}, {"date", "Today"}}, otherToken);
        QVERIFY(r.isSuccess());
        QVERIFY(r.data().isArray());
        QCOMPARE(r.data().toArray().size(), 0);
    }
};

// Runs the slots under a QCoreApplication without a GUI.
QTEST_GUILESS_MAIN(FacilityViews)
#include "tst_facilityviews.moc"
