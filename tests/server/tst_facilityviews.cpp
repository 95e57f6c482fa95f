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
        return QString::number(employee.value("facility_id").toInteger());
    }
    QDate today() const {
        return QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone("Africa/Dar_es_Salaam")).date();
    }

    /// The ids of bookings whose stay overlaps `day`, straight from the database.
    QSet<qint64> expectedIds(const QDate& day) {
        const QTimeZone zone("Africa/Dar_es_Salaam");
        const qint64 from = day.startOfDay(zone).toMSecsSinceEpoch();
        const qint64 to = day.addDays(1).startOfDay(zone).toMSecsSinceEpoch();
        QSqlQuery q(server.database());
        q.prepare(QStringLiteral(
            "SELECT id FROM bookings WHERE facility_id = :f AND stay_start < :to AND "
            "(stay_end > :from OR stay_start >= :from)"));
        q.bindValue(":f", facilityId().toLongLong());
        q.bindValue(":from", from);
        q.bindValue(":to", to);
        q.exec();
        QSet<qint64> ids;
        while (q.next())
            ids << q.value(0).toLongLong();
        return ids;
    }

private Q_SLOTS:
    void initTestCase() {
        TESMOR_REQUIRE_TEST_ENGINE();
        QVERIFY2(server.prepare(), server.log().constData());
        QByteArray out;
        QCOMPARE(server.run({"create-facility", "--name", "Bahari Guest House", "--type",
                             "Guest House", "--owner-name", "Mwajuma Said", "--owner-phone",
                             "255713000111", "--owner-email", "mwajuma@bahari.co.tz"},
                            &out),
                 0);
        QVERIFY(!out.contains("password is")); // delivered by SMS, never printed
        const QString sms = server.lastSmsTo(QStringLiteral("255713000111"));
        const QString password = sms.section(QStringLiteral("password is "), 1).section(u' ', 0, 0);
        QVERIFY(!password.isEmpty());
        QVERIFY2(server.start(), server.log().constData());
        token = server.signIn(QString::fromLatin1(ServerProcess::kOwnerPhone),
                              QString::fromLatin1(ServerProcess::kPassword), &employee);
        QVERIFY(!token.isEmpty());
        otherToken = server.signIn(QStringLiteral("255713000111"), password, &otherEmployee);
        QVERIFY(!otherToken.isEmpty());
    }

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
        QCOMPARE(server.getUrl(server.base() + "/public/images/" + picture).status, 200);
    }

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
        if (form == 1)
            date = day.toString(QStringLiteral("yyyy-MM-dd")) +
                   (offset ? " 09:15:00.123456" : " 00:00:00.000");
        else if (form == 2)
            date = day.toString(QStringLiteral("yyyy-MM-dd")) + " 00:00:00.000Z";
        const HttpResult r = server.post(QStringLiteral("reports/get/bookings"),
                                         {{"facility_id", facilityId()}, {"date", date}}, token);
        QVERIFY2(r.isSuccess(), r.body.constData());
        const QJsonArray list = r.data().toArray();
        QSet<qint64> ids;
        for (const QJsonValue& value : list) {
            const QJsonObject t = value.toObject();
            ids << t.value("id").toInteger();
            for (const char* key :
                 {"id",           "identity",     "status",       "stayStartDate",  "stayEndDate",
                  "stayDuration", "chargeAmount", "totalCost",    "rate",           "rate_id",
                  "rateRaw",      "room",         "customerName", "phoneNumber",    "customer_id",
                  "from",         "to",           "checkinTime",  "checkedOutTime", "checkoutTime",
                  "created_at",   "employee",     "tickets"})
                QVERIFY2(t.contains(QLatin1String(key)), key);
            QVERIFY(t.value("chargeAmount").isString());
            QVERIFY(t.value("stayDuration").isString());
            QVERIFY(QDateTime::fromString(t.value("stayStartDate").toString(), Qt::ISODateWithMs)
                        .isValid());
            const QJsonObject rate = t.value("rate").toObject();
            QVERIFY(rate.value("price").isString());
            QVERIFY(!rate.value("images").toArray().isEmpty());
            QVERIFY(rate.value("images").toArray().first().toObject().contains("optimizedImage"));
            QCOMPARE(QJsonDocument::fromJson(t.value("rateRaw").toString().toUtf8())
                         .object()
                         .value("id"),
                     rate.value("id"));
            QVERIFY(t.value("room").toObject().contains("name"));
            QVERIFY(t.value("employee").isNull() ||
                    t.value("employee").toObject().contains("name"));
            for (const QJsonValue& p : t.value("tickets").toArray()) {
                for (const char* key : {"id", "identity", "type", "charge", "status", "response",
                                        "channel", "created_at"})
                    QVERIFY2(p.toObject().contains(QLatin1String(key)), key);
            }
        }
        QCOMPARE(ids, expectedIds(day));
    }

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
        while (q.next())
            days << QDateTime::fromMSecsSinceEpoch(q.value(0).toLongLong(), QTimeZone(3 * 3600))
                        .date();
        QCOMPARE(days.size(), 14);
    }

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
    }
    void anotherFacilitysIdsAreRefused() {
        QFETCH(QString, path);
        QFETCH(Form, form);
        // Signed in to the second facility, asking about the demo facility and its records.
        auto fill = [&](QString text) {
            return text.replace("%OTHER%", facilityId())
                .replace("%MINE%", QString::number(otherEmployee.value("facility_id").toInteger()))
                .replace("%OTHEREMP%", QString::number(employee.value("id").toInteger()));
        };
        for (auto& pair : form)
            pair.second = fill(pair.second);
        const HttpResult r = form.isEmpty() ? server.get(fill(path), otherToken)
                                            : server.post(path, form, otherToken);
        QVERIFY(r.isFailed());
        QVERIFY(r.status == 403 || r.status == 404);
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
        QVERIFY(!server.execSql(copy, {{":identity", "OVERLAP1"}, {":status", "held"}}));
        QVERIFY(server.execSql(copy, {{":identity", "OVERLAP2"}, {":status", "canceled"}}));
        QVERIFY(!server.execSql(
            QStringLiteral("UPDATE bookings SET status = 'pending' WHERE identity = 'OVERLAP2'")));
    }

    void aNewFacilityStartsEmpty() {
        const HttpResult r = server.post(
            QStringLiteral("reports/get/bookings"),
            {{"facility_id", QString::number(otherEmployee.value("facility_id").toInteger())},
             {"date", "Today"}},
            otherToken);
        QVERIFY(r.isSuccess());
        QVERIFY(r.data().isArray());
        QCOMPARE(r.data().toArray().size(), 0);
    }
};

QTEST_GUILESS_MAIN(FacilityViews)
#include "tst_facilityviews.moc"
