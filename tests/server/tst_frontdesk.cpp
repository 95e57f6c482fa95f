// The front desk's requests against the real server: the day's room counts, the rates with their
// free rooms, the list of bookings to come, the search by code, the three status actions with
// their rules, a booking's activities, and the refusal of another facility's ids. Counts and
// orders are checked on a second facility whose rooms and stays are arranged here by hand; the
// demo facility is checked for the working day it shows.

#include "facilitytime.h"
#include "serverfixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>
#include <QTimeZone>

using Form = QList<QPair<QString, QString>>;

namespace {
// One minute in milliseconds: the tolerance for server timestamps, and how long ago HM004 has
// ended.
constexpr qint64 kMinute = 60 * 1000;
constexpr qint64 kHour = 60 * kMinute;

using namespace facilitytime;
} // namespace

// Builds on the FacilityTest fixture, whose token and owner belong to the second facility and
// whose demoToken and demoOwner belong to the demo facility. Slots run in declaration order and
// share the second facility's rooms and bookings, so the first counting slot sees only its own
// rows, and later slots keep apart by using fresh rooms.
class FrontDeskTest : public FacilityTest {
    Q_OBJECT
    QString receptionistToken; // a receptionist of the demo facility
    // The receptionist's record from sign-in; its id and name are checked against the activity
    // log.
    QJsonObject receptionist;
    // Counts the rooms made by freshRoom; the newest room is named "X" followed by this value,
    // which tests read back to build expected messages.
    int roomSerial = 0;

    QString demoFacilityId() const {
        return QString::number(demoOwner.value("facility_id").toInteger());
    }

    /// The front desk's cases sell rooms at TZS 40000.00 a night.
    qint64 addRate(const QString& name) {
        // 4000000 cents come back as the text "40000.00" in the rates list checked below.
        return FacilityTest::addRate(name, 4000000, QStringLiteral("A room."));
    }
    /// A room of its own for one case, so that cases stay apart.
    qint64 freshRoom() {
        // Function-static, so the "Cases" rate is created on the first call and shared by every
        // later fresh room. That first call comes after homeAndRatesCountTheRoomsHeldTonight, so
        // that test sees only its own two rates.
        static qint64 rate = 0;
        if (!rate)
            rate = addRate(QStringLiteral("Cases"));
        // Pre-increment: the first room is X1 and the next X2, so roomSerial always names the
        // latest room.
        return addRoom(rate, QStringLiteral("X%1").arg(++roomSerial));
    }
    /// One night at TZS 40000.00, made at `createdAt`.
    qint64 addBooking(const QString& identity, const QString& status, qint64 room, qint64 start,
                      qint64 end, qint64 createdAt = 0) {
        // Every booking belongs to the second facility and the fixture's customer and charges
        // 4000000 cents; callers treat a returned id of 0 as a failed insert.
        return rows.addBooking({.facility = facility(),
                                .identity = identity,
                                .status = status,
                                .room = room,
                                .customer = customer,
                                .start = start,
                                .end = end,
                                .chargeCents = 4000000,
                                .createdAt = createdAt});
    }
    QString statusOf(qint64 booking) {
        // Reads the stored status straight from the database rather than through the API.
        return server
            .scalar(QStringLiteral("SELECT status FROM bookings WHERE id = :b"), {{":b", booking}})
            .toString();
    }
    int activitiesOf(qint64 booking) {
        // Used to show that a refusal writes no activity and a success writes exactly one.
        return server
            .scalar(QStringLiteral("SELECT COUNT(*) FROM booking_activities WHERE booking_id = :b"),
                    {{":b", booking}})
            .toInt();
    }
    // The action is appended to "booking/", as "checked", "checkout" or "cancel". The employee is
    // always the second facility's owner; the token is that owner's unless another is passed.
    HttpResult act(const QString& action, qint64 booking, const QString& as = QString()) {
        return server.post(QStringLiteral("booking/") + action,
                           {{"employee_id", QString::number(owner.value("id").toInteger())},
                            {"booking_id", QString::number(booking)}},
                           as.isEmpty() ? token : as);
    }
    // Sends the code exactly as typed; trimming and case are left to the server.
    HttpResult search(const QString& code) {
        return server.post(QStringLiteral("booking/search"),
                           {{"search", code},
                            {"facility_id", facilityId()},
                            {"employee_id", QString::number(owner.value("id").toInteger())}},
                           token);
    }

private Q_SLOTS:
    void initTestCase() {
        TESMOR_REQUIRE_TEST_ENGINE();
        // startFacilities returns an error text, empty on success, which becomes the failure
        // message.
        const QString failed = startFacilities();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        // The receptionist belongs to the demo facility and signs in with the shared test
        // password.
        receptionistToken =
            server.signIn(QString::fromLatin1(ServerProcess::kReceptionistPhone),
                          QString::fromLatin1(ServerProcess::kPassword), &receptionist);
        QVERIFY(!receptionistToken.isEmpty());
    }

    // Runs first (slots run in order): the rooms and stays below are all the second facility
    // has at this point.
    void homeAndRatesCountTheRoomsHeldTonight() {
        // The counts here are exact only because no other rooms or bookings exist yet in the
        // second facility.
        const qint64 standard = addRate(QStringLiteral("Standard"));
        const qint64 family = addRate(QStringLiteral("Family"));
        const qint64 a = addRoom(standard, "A"), b = addRoom(standard, "B"),
                     c = addRoom(standard, "C"), g = addRoom(standard, "G");
        const qint64 d = addRoom(family, "D"), e = addRoom(family, "E", "inactive");
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // Tonight HM001 holds A, HM002 holds B and HM003 holds G. C is free because HM004 ended a
        // minute ago, HM005 is canceled and HM006 left days ago. D is free because HM007 starts at
        // midnight. HM008 is on E, which is inactive and counted nowhere.
        QVERIFY(addBooking("HM001", "checked-in", a, at(-1, 14), at(1, 10))); // in house
        QVERIFY(addBooking("HM002", "held", b, at(0, 14), at(1, 10)));        // arrives today
        QVERIFY(addBooking("HM003", "pending", g, at(0, 0), at(2, 10)));
        QVERIFY(addBooking("HM004", "pending", c, at(-2, 14), now - kMinute)); // no-show, over
        QVERIFY(addBooking("HM005", "canceled", c, at(0, 14), at(1, 10)));
        QVERIFY(addBooking("HM006", "checked-out", c, at(-3, 14), at(-2, 10)));
        QVERIFY(addBooking("HM007", "pending", d, at(1, 0), at(2, 10)));  // from midnight on
        QVERIFY(addBooking("HM008", "pending", e, at(0, 14), at(1, 10))); // room out of service

        // Active rooms: A, B, C, G (Standard) and D (Family); held tonight: A, B and G.
        const HttpResult home = server.get(QStringLiteral("home/") + facilityId(), token);
        QVERIFY2(home.isSuccess(), home.body.constData());
        // Of five active rooms three are held, so available = 5 − 3 = 2 and booked = 3.
        QCOMPARE(home.data().toObject(), (QJsonObject{{"available", 2}, {"booked", 3}}));

        const HttpResult rates = server.get(QStringLiteral("rates/get/") + facilityId(), token);
        QVERIFY2(rates.isSuccess(), rates.body.constData());
        const QJsonArray list = rates.data().toArray();
        QCOMPARE(list.size(), 2);
        const QJsonObject first = list[0].toObject();
        // Rates come back in creation order, so Standard is first.
        QCOMPARE(first.value("id").toInteger(), standard);
        QCOMPARE(first.value("name").toString(), QStringLiteral("Standard"));
        QCOMPARE(first.value("price").toString(), QStringLiteral("40000.00"));
        QCOMPARE(first.value("description").toString(), QStringLiteral("A room."));
        QVERIFY(first.value("images").isArray());
        // Standard has A, B, C and G active (4), and only C is free tonight (1).
        QCOMPARE(first.value("roomsData").toObject(),
                 (QJsonObject{{"availableRooms", 1}, {"activeRooms", 4}}));
        // Family counts only D, since E is inactive, and D is free tonight.
        QCOMPARE(list[1].toObject().value("roomsData").toObject(),
                 (QJsonObject{{"availableRooms", 1}, {"activeRooms", 1}}));
        Q_UNUSED(e);
    }

    void theListHoldsStaysNotEndedBeforeTheDay_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QStringList>("expected");
        // Stays arranged by `theListHoldsStaysNotEndedBeforeTheDay` (days from today):
        //   UP01 pending   [+1 09:00, +2 10:00)  created 5
        //   UP02 held      [+1 15:00, +2 10:00)  created 2   same day as UP01, made earlier
        //   UP03 checked-in [-2 14:00,  0 10:00) created 9   leaves today
        //   UP04 checked-out [-3 14:00, -1 10:00)            over yesterday
        //   UP05 canceled  [ 0 14:00, +1 10:00)              never listed
        //   UP06 pending   [-1 14:00,  0 00:00)               ended at midnight
        //   UP07 pending   [+30 14:00, +31 10:00) created 1
        //   UP08 pending   [+400 14:00, +401 10:00)           more than a year ahead
        //   UP10 held      [+800 14:00, +802 10:00)  created 3 two years ahead
        //   UP09 pending   [ 0 00:00,  0 00:00)  created 7   no length, on the day
        // and the HM stays of the room counts (created at 0, in the order of their names).
        // By check-in day, then by creation (then by id): a stay that ended before the day and a
        // canceled one are left out; every other one is listed, however far ahead.
        const QString todayText = today().toString("yyyy-MM-dd");
        // Today's list, sent with the current facility time. By check-in day: HM004 and UP03 start
        // on day −2 (created 0 before 9); HM001 on day −1; on day 0, HM002, HM003 and HM008
        // (created 0, then by id) come before UP09 (7). Then HM007, UP02 and UP01 on day +1
        // (created 0, 2, 5), then the far stays. UP06 ended at today's midnight and drops out.
        QTest::newRow("today, local time of now")
            << todayText + QDateTime::currentDateTimeUtc()
                               .toTimeZone(facilityZone())
                               .time()
                               .toString(" HH:mm:ss.zzz")
            << QStringList{"HM004", "UP03", "HM001", "HM002", "HM003", "HM008", "UP09",
                           "HM007", "UP02", "UP01",  "UP07",  "UP08",  "UP10"};
        // For tomorrow, the stays that end today also drop: HM004, UP03 and UP09. HM001, HM002,
        // HM003 and HM008 end tomorrow at 10:00, so they stay, still sorted by their earlier
        // check-in day.
        QTest::newRow("tomorrow, picked in UTC")
            << today().addDays(1).toString("yyyy-MM-dd") + " 00:00:00.000Z"
            << QStringList{"HM001", "HM002", "HM003", "HM008", "HM007",
                           "UP02",  "UP01",  "UP07",  "UP08",  "UP10"};
    }
    void theListHoldsStaysNotEndedBeforeTheDay() {
        QFETCH(QString, date);
        QFETCH(QStringList, expected);
        // The slot runs once per data row; the UP stays are added only on the first run, so the
        // second row does not see them twice.
        static bool arranged = false;
        if (!arranged) {
            arranged = true;
            // Stays sharing one of these three rooms never overlap unless one of them is canceled.
            const qint64 r1 = freshRoom(), r2 = freshRoom(), r3 = freshRoom();
            QVERIFY(addBooking("UP01", "pending", r1, at(1, 9), at(2, 10), 5));
            QVERIFY(addBooking("UP02", "held", r2, at(1, 15), at(2, 10), 2));
            QVERIFY(addBooking("UP03", "checked-in", r1, at(-2, 14), at(0, 10), 9));
            QVERIFY(addBooking("UP04", "checked-out", r2, at(-3, 14), at(-1, 10), 1));
            QVERIFY(addBooking("UP05", "canceled", r3, at(0, 14), at(1, 10), 1));
            QVERIFY(addBooking("UP06", "pending", r3, at(-1, 14), at(0, 0), 1));
            QVERIFY(addBooking("UP07", "pending", r3, at(30, 14), at(31, 10), 1));
            QVERIFY(addBooking("UP08", "pending", r3, at(400, 14), at(401, 10), 1));
            QVERIFY(addBooking("UP09", "pending", r2, at(0, 0), at(0, 0), 7));
            QVERIFY(addBooking("UP10", "held", r1, at(800, 14), at(802, 10), 3));
        }
        // HM004 ended a minute ago: listed today (it has not ended before the day) unless the
        // test runs in the first minute of the day.
        if (QDateTime::currentDateTimeUtc().toTimeZone(facilityZone()).time() < QTime(0, 2))
            QSKIP("too close to midnight for the arranged stays");
        const HttpResult r = server.post(QStringLiteral("booking/all"),
                                         {{"date", date}, {"facility_id", facilityId()}}, token);
        QVERIFY2(r.isSuccess(), r.body.constData());
        // The identities are compared in the server's order.
        QCOMPARE(field(r.data().toArray(), "identity"), expected);
    }

    // Each row makes one booking in a fresh room and runs one action as the owner. An empty after
    // means a 409 refusal with exactly the given message, where %1 is the booking code, %2 the
    // room name and %3 the occupant's code.
    void statusActionsFollowTheRules_data() {
        QTest::addColumn<QString>("action");    // checked, checkout, cancel
        QTest::addColumn<QString>("status");    // of the booking before
        QTest::addColumn<int>("startDay");      // first day of the stay, from today
        QTest::addColumn<bool>("roomOccupied"); // another guest is checked in to the room
        QTest::addColumn<QString>("after");     // status after; empty: refused
        QTest::addColumn<QString>("refusal");   // the whole message, with %1 for the code
        QTest::newRow("check in a pending booking") << "checked"
                                                    << "pending" << 0 << false << "checked-in"
                                                    << "";
        QTest::newRow("check in a held booking") << "checked"
                                                 << "held" << -1 << false << "checked-in"
                                                 << "";
        QTest::newRow("check in twice") << "checked"
                                        << "checked-in" << 0 << false << ""
                                        << "The guest of booking %1 is checked in already.";
        QTest::newRow("check in after check-out")
            << "checked"
            << "checked-out" << 0 << false << ""
            << "Booking %1 is checked out; a guest cannot check in on it again.";
        QTest::newRow("check in a canceled booking")
            << "checked"
            << "canceled" << 0 << false << ""
            << "Booking %1 was canceled; a canceled booking cannot be checked in.";
        // The message names tomorrow in US English as "MMM d, yyyy"; it is built the same way
        // here, so the row matches on any day.
        QTest::newRow("check in before the first day")
            << "checked"
            << "pending" << 1 << false << ""
            << "Booking %1 starts on " +
                   QLocale(QLocale::English, QLocale::UnitedStates)
                       .toString(today().addDays(1), QStringLiteral("MMM d, yyyy")) +
                   "; the guest can check in from that day.";
        // startDay −4 gives a stay that ended at 10:00 two days ago, the end the message names.
        QTest::newRow("check in a stay that has ended")
            << "checked"
            << "pending" << -4 << false << ""
            << "Booking %1 ended on " +
                   QLocale(QLocale::English, QLocale::UnitedStates)
                       .toString(today().addDays(-2), QStringLiteral("MMM d, yyyy")) +
                   " at 10:00; a stay that has ended cannot be checked in.";
        // A checked-in occupant's stay ended at 00:00 today, and this booking starts at that
        // moment, so its own times allow check-in and only the occupant blocks it.
        QTest::newRow("check in while another guest is in the room")
            << "checked"
            << "held" << 0 << true << ""
            << "Room %2 still has a guest checked in (booking %3). Check that guest out first.";
        // startDay −1: a guest who arrived yesterday checks out normally.
        QTest::newRow("check out a checked-in guest")
            << "checkout"
            << "checked-in" << -1 << false << "checked-out"
            << "";
        QTest::newRow("check out before check-in")
            << "checkout"
            << "pending" << 0 << false << ""
            << "The guest of booking %1 has not checked in; only a checked-in guest can check "
               "out.";
        QTest::newRow("check out a held booking")
            << "checkout"
            << "held" << 0 << false << ""
            << "The guest of booking %1 has not checked in; only a checked-in guest can check "
               "out.";
        QTest::newRow("check out twice") << "checkout"
                                         << "checked-out" << -2 << false << ""
                                         << "The guest of booking %1 has checked out already.";
        QTest::newRow("check out a canceled booking")
            << "checkout"
            << "canceled" << 0 << false << ""
            << "Booking %1 was canceled; there is no guest to check out.";
        // Cancelling two days ahead of the stay is allowed.
        QTest::newRow("cancel a pending booking") << "cancel"
                                                  << "pending" << 2 << false << "canceled"
                                                  << "";
        QTest::newRow("cancel a held booking") << "cancel"
                                               << "held" << 0 << false << "canceled"
                                               << "";
        QTest::newRow("cancel while the guest is in")
            << "cancel"
            << "checked-in" << 0 << false << ""
            << "Booking %1 cannot be canceled: the guest is checked in. Check the guest out "
               "instead.";
        QTest::newRow("cancel after check-out")
            << "cancel"
            << "checked-out" << -1 << false << ""
            << "Booking %1 is checked out and can no longer be canceled.";
        QTest::newRow("cancel twice") << "cancel"
                                      << "canceled" << 0 << false << ""
                                      << "Booking %1 was canceled already.";
    }
    void statusActionsFollowTheRules() {
        QFETCH(QString, action);
        QFETCH(QString, status);
        QFETCH(int, startDay);
        QFETCH(bool, roomOccupied);
        QFETCH(QString, after);
        QFETCH(QString, refusal);
        static int serial = 0;
        // Codes ST001, ST002 and so on, zero-padded to three digits from a function-static
        // counter, so each row gets its own code.
        const QString code = QStringLiteral("ST%1").arg(++serial, 3, 10, QLatin1Char('0'));
        const qint64 room = freshRoom();
        // freshRoom has just incremented roomSerial, so this rebuilds the new room's name for %2.
        const QString roomName = QStringLiteral("X%1").arg(roomSerial);
        QString occupant;
        if (roomOccupied) {
            // A guest who should have left this morning is still in the room.
            occupant = code + QStringLiteral("OLD");
            // The occupant's code is the booking code plus "OLD", so %3 names it.
            QVERIFY(addBooking(occupant, "checked-in", room, at(-3, 14), at(startDay, 0)));
        }
        // Without an occupant the stay starts at 14:00 on startDay; with one it starts at 00:00,
        // exactly when the occupant's stay ends, so the two do not overlap. It always ends at
        // 10:00 two days after its first day.
        const qint64 booking = addBooking(code, status, room, at(startDay, roomOccupied ? 0 : 14),
                                          at(startDay + 2, 10), 1);
        QVERIFY(booking);
        const int activitiesBefore = activitiesOf(booking);
        // Read before the action, to show that a refused action leaves the row untouched.
        const QString updatedBefore =
            server.scalar("SELECT updated_at FROM bookings WHERE id = :b", {{":b", booking}})
                .toString();

        // Taken before the request, so the server's check-in or check-out time can be compared
        // within a minute.
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        const HttpResult r = act(action, booking);
        if (after.isEmpty()) {
            QVERIFY2(r.isFailed(), r.body.constData());
            // A refusal under the rules is 409, apart from the 400, 403 and 404 returned for bad
            // or foreign ids.
            QCOMPARE(r.status, 409);
            // In rows without an occupant, %3 is replaced by an empty string; their messages do
            // not contain it.
            QCOMPARE(r.message(), QString(refusal)
                                      .replace("%1", code)
                                      .replace("%2", roomName)
                                      .replace("%3", occupant));
            QVERIFY(r.data().isNull());
            // Nothing changed.
            QCOMPARE(statusOf(booking), status);
            QCOMPARE(activitiesOf(booking), activitiesBefore);
            QCOMPARE(
                server.scalar("SELECT updated_at FROM bookings WHERE id = :b", {{":b", booking}})
                    .toString(),
                updatedBefore);
            return;
        }
        QVERIFY2(r.isSuccess(), r.body.constData());
        QCOMPARE(statusOf(booking), after);
        const QJsonObject ticket = r.data().toObject();
        QCOMPARE(ticket.value("id").toInteger(), booking);
        QCOMPARE(ticket.value("status").toString(), after);
        // The whole ticket, as the search gives it.
        QCOMPARE(ticket, search(code).data().toObject());
        // The facility's wall time of a date-time text the server sent, as an instant.
        auto instant = [](const QJsonValue& v) {
            // The server's text carries no zone, so it is read as the facility's wall time. An
            // unparsable value becomes 0, far from now, and the check below then fails.
            QDateTime local = QDateTime::fromString(v.toString(), Qt::ISODateWithMs);
            local.setTimeZone(facilityZone());
            return local.isValid() ? local.toMSecsSinceEpoch() : 0;
        };
        if (after == "checked-in") {
            // A guest still in shows "Active Stay" in place of a check-out time.
            QCOMPARE(ticket.value("checkedOutTime").toString(), QStringLiteral("Active Stay"));
            QVERIFY(std::abs(instant(ticket.value("checkinTime")) - before) < kMinute);
        } else if (after == "checked-out") {
            QVERIFY(std::abs(instant(ticket.value("checkedOutTime")) - before) < kMinute);
        } else {
            // After a cancel, the check-out field reads "waiting".
            QCOMPARE(ticket.value("checkedOutTime").toString(), QStringLiteral("waiting"));
        }
        // One activity more, under the employee who acted.
        QCOMPARE(activitiesOf(booking), activitiesBefore + 1);
        // The newest activity row is the one just written, and it must name the owner who acted.
        QCOMPARE(server
                     .scalar("SELECT employee_id FROM booking_activities WHERE booking_id = :b "
                             "ORDER BY id DESC LIMIT 1",
                             {{":b", booking}})
                     .toLongLong(),
                 owner.value("id").toInteger());
    }

    void aCheckedInGuestCanBeCheckedOutThenAnotherCheckedIn() {
        // The room is free again once the earlier guest has left.
        const qint64 room = freshRoom();
        // The first stay ends later today, halfway between now and midnight.
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // at(1, 0) is the coming midnight.
        const qint64 midnight = at(1, 0);
        // With under four minutes left, both stays and all requests would crowd into the last
        // minutes of the day, so the test skips.
        if (midnight - now < 4 * kMinute)
            QSKIP("too close to midnight for the arranged stays");
        // For example, at 20:00 half is 22:00: SEQ01 runs from today's 00:00 to 22:00 and SEQ02
        // from 22:00 to 10:00 tomorrow, so they touch without overlapping.
        const qint64 half = now + (midnight - now) / 2;
        const qint64 early = addBooking("SEQ01", "pending", room, at(0, 0), half);
        const qint64 late = addBooking("SEQ02", "pending", room, half, at(1, 10));
        QVERIFY(act("checked", early).isSuccess());
        // While SEQ01's guest is checked in, the room refuses SEQ02 even though their times do not
        // overlap.
        QVERIFY(act("checked", late).isFailed());
        QVERIFY(act("checkout", early).isSuccess());
        // Once SEQ01 checks out, the same room takes SEQ02.
        QVERIFY(act("checked", late).isSuccess());
        QCOMPARE(statusOf(early), QStringLiteral("checked-out"));
        QCOMPARE(statusOf(late), QStringLiteral("checked-in"));
    }

    void theDemoShowsAWorkingDay() {
        // Codes: five characters without look-alikes, each used once.
        QSqlQuery q(server.database());
        QVERIFY(q.exec(QStringLiteral("SELECT identity FROM bookings WHERE facility_id = %1")
                           .arg(demoFacilityId())));
        QSet<QString> codes;
        int count = 0;
        // Five characters from the digits 2–9 and the capital letters other than I, L and O.
        static const QRegularExpression form(QStringLiteral("^[2-9A-HJKMNP-Z]{5}$"));
        while (q.next()) {
            ++count;
            QVERIFY2(form.match(q.value(0).toString()).hasMatch(),
                     qPrintable(q.value(0).toString()));
            codes << q.value(0).toString();
        }
        QVERIFY(count > 20);
        // Equal sizes mean no code repeats.
        QCOMPARE(codes.size(), count);
        // Every demo booking must have at least one activity.
        QCOMPARE(
            server
                .scalar("SELECT COUNT(*) FROM bookings b WHERE NOT EXISTS (SELECT 1 FROM "
                        "booking_activities a WHERE a.booking_id = b.id) AND b.facility_id = :f",
                        {{":f", demoOwner.value("facility_id").toInteger()}})
                .toInt(),
            0);

        const HttpResult r =
            server.post(QStringLiteral("booking/all"),
                        {{"date", "Today"}, {"facility_id", demoFacilityId()}}, demoToken);
        QVERIFY2(r.isSuccess(), r.body.constData());
        // Tallies of what today's list shows; the demo must offer at least a few of each.
        int arrivals = 0, inHouse = 0, departures = 0, upcoming = 0, heldOnline = 0, debts = 0,
            discounted = 0;
        auto day = [](const QJsonObject& t, const char* key) {
            return QDateTime::fromString(t.value(QLatin1String(key)).toString(), Qt::ISODateWithMs)
                .date();
        };
        for (const QJsonValue& value : r.data().toArray()) {
            const QJsonObject t = value.toObject();
            const QString status = t.value("status").toString();
            QVERIFY(status != u"canceled");
            const QDate start = day(t, "stayStartDate"), end = day(t, "stayEndDate");
            // Arrivals are pending stays that start today.
            if (status == u"pending" && start == today())
                ++arrivals;
            if (status == u"checked-in") {
                QCOMPARE(t.value("checkedOutTime").toString(), QStringLiteral("Active Stay"));
                // A checked-in guest whose stay ends today counts as a departure, otherwise as in
                // house; the conditional picks which counter to increment.
                ++(end == today() ? departures : inHouse);
            }
            if (start > today())
                ++upcoming;
            // A held booking with no employee was made online.
            if (status == u"held" && t.value("employee").isNull())
                ++heldOnline;
            // Adding a bool to an int counts 1 for each pending payment ticket.
            for (const QJsonValue& p : t.value("tickets").toArray())
                debts += p.toObject().value("status").toString() == u"Pending";
            // Compared as numbers parsed from the money strings.
            if (t.value("totalCost").toString().toDouble() >
                t.value("chargeAmount").toString().toDouble())
                ++discounted;
        }
        QVERIFY(arrivals >= 2);
        QVERIFY(inHouse >= 3);
        QVERIFY(departures >= 1);
        QVERIFY(upcoming >= 5);
        QVERIFY(heldOnline >= 2);
        QVERIFY(debts >= 2);
        QVERIFY(discounted >= 1);
        // The home page's counts of the same day.
        const HttpResult home = server.get(QStringLiteral("home/") + demoFacilityId(), demoToken);
        QVERIFY(home.isSuccess());
        const QJsonObject counts = home.data().toObject();
        // Booked must cover at least the arrivals and in-house guests counted above.
        QVERIFY(counts.value("booked").toInt() >= arrivals + inHouse);
        QCOMPARE(counts.value("available").toInt() + counts.value("booked").toInt(), 12);
    }

    // Takes the newest pending demo booking that starts after today's midnight, then cancels it as
    // the receptionist with the receptionist's own employee_id and token.
    void aReceptionistMayHandleBookings() {
        // A demo booking that awaits its guest today.
        const qint64 booking =
            server
                .scalar("SELECT id FROM bookings WHERE facility_id = :f AND status = 'pending' "
                        "AND stay_start > :from ORDER BY id DESC LIMIT 1",
                        {{":f", demoOwner.value("facility_id").toInteger()}, {":from", at(0, 0)}})
                .toLongLong();
        QVERIFY(booking);
        const HttpResult r =
            server.post(QStringLiteral("booking/cancel"),
                        {{"booking_id", QString::number(booking)},
                         {"employee_id", QString::number(receptionist.value("id").toInteger())}},
                        receptionistToken);
        QVERIFY2(r.isSuccess(), r.body.constData());
        const HttpResult activities =
            server.get(QStringLiteral("booking/activities/%1").arg(booking), receptionistToken);
        const QJsonArray list = activities.data().toArray();
        QVERIFY(!list.isEmpty());
        // The newest activity comes last in the oldest-first list and must carry the
        // receptionist's name.
        QCOMPARE(list.last().toObject().value("employee").toObject().value("name").toString(),
                 receptionist.value("name").toString());
    }

    // found is the identity as stored. A match ignores case and surrounding blanks but needs the
    // full code, a '%' is taken literally, and codes of another facility are not found.
    void theSearchIgnoresCase_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("found"); // empty: a miss
        QTest::newRow("as written") << "Q7HKM"
                                    << "Q7HKM";
        QTest::newRow("lower case") << "q7hkm"
                                    << "Q7HKM";
        QTest::newRow("mixed case") << "q7HkM"
                                    << "Q7HKM";
        QTest::newRow("blanks around a scanned code") << " Q7HKM\n"
                                                      << "Q7HKM";
        // Stored in lower case and found when typed in upper case; the answer keeps the stored
        // case.
        QTest::newRow("an older code in lower case, typed in upper case") << "MX4AB"
                                                                          << "mx4ab";
        QTest::newRow("four characters") << "Q7HK"
                                         << "";
        QTest::newRow("six characters") << "Q7HKMM"
                                        << "";
        QTest::newRow("a wildcard") << "Q7HK%"
                                    << "";
        QTest::newRow("another facility's code") << "DEMO?"
                                                 << "";
    }
    void theSearchIgnoresCase() {
        QFETCH(QString, typed);
        QFETCH(QString, found);
        typed.replace("\\n", "\n");
        // Both searched bookings are added on the first row only, since the slot runs once per
        // row.
        static bool arranged = false;
        if (!arranged) {
            arranged = true;
            QVERIFY(addBooking("Q7HKM", "pending", freshRoom(), at(3, 14), at(4, 10)));
            QVERIFY(addBooking("mx4ab", "held", freshRoom(), at(3, 14), at(4, 10)));
        }
        // Replaced by a real code of the demo facility, which the second owner must not find.
        if (typed == "DEMO?")
            typed = server
                        .scalar("SELECT identity FROM bookings WHERE facility_id = :f LIMIT 1",
                                {{":f", demoOwner.value("facility_id").toInteger()}})
                        .toString();
        const HttpResult r = search(typed);
        if (found.isEmpty()) {
            QVERIFY(r.isFailed());
            // The miss message repeats the code as it was typed.
            QCOMPARE(r.message(), QStringLiteral("No booking was found with the code ") + typed);
            QVERIFY(r.data().isNull());
        } else {
            QVERIFY2(r.isSuccess(), r.body.constData());
            QCOMPARE(r.data().toObject().value("identity").toString(), found);
            // A hit is a full ticket, including its payment tickets.
            QVERIFY(r.data().toObject().contains("tickets"));
        }
    }

    void anEmptySearchAsksForACode_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("nothing typed") << "";
        QTest::newRow("blanks") << "   ";
    }
    // Empty or blank input gets a prompt instead of the miss message.
    void anEmptySearchAsksForACode() {
        QFETCH(QString, typed);
        const HttpResult r = search(typed);
        QVERIFY(r.isFailed());
        QCOMPARE(r.message(), QStringLiteral("Type or scan a booking code."));
    }

    void activitiesComeOldestFirst() {
        // Five days out, in a fresh room, so no other case touches it.
        const qint64 booking = addBooking("AC001", "pending", freshRoom(), at(5, 14), at(6, 10));
        QVERIFY(booking);
        struct Row {
            const char* text;
            qint64 at;
            bool byEmployee;
        };
        // Written out of order; the system's own record has no employee.
        const Row rows[] = {{"Second", 2000, true}, {"Third", 3000, false}, {"First", 1000, true}};
        for (const Row& row : rows) {
            // created_at of 1000, 2000 and 3000 ms fixes the order whatever the insert order; the
            // "Third" row binds a null QVariant, so its employee_id is NULL.
            QVERIFY(server.execSql(
                "INSERT INTO booking_activities (booking_id, employee_id, activity, created_at) "
                "VALUES (:b, :e, :a, :at)",
                {{":b", booking},
                 {":e", row.byEmployee ? QVariant(owner.value("id").toInteger()) : QVariant()},
                 {":a", row.text},
                 {":at", row.at}}));
        }
        const HttpResult r =
            server.get(QStringLiteral("booking/activities/%1").arg(booking), token);
        QVERIFY2(r.isSuccess(), r.body.constData());
        const QJsonArray list = r.data().toArray();
        // Sorted by created_at ascending, not by insertion.
        QCOMPARE(list.size(), 3);
        QCOMPARE(list[0].toObject().value("activity").toString(), QStringLiteral("First"));
        QCOMPARE(list[1].toObject().value("activity").toString(), QStringLiteral("Second"));
        QCOMPARE(list[2].toObject().value("activity").toString(), QStringLiteral("Third"));
        // Entries made by an employee come with that employee's name joined in.
        QCOMPARE(list[0].toObject().value("employee").toObject().value("name").toString(),
                 QStringLiteral("Mwajuma Said"));
        // An entry without an employee gives null, not an empty object.
        QVERIFY(list[2].toObject().value("employee").isNull());
        // 1970-01-01 03:00:01 in Dar es Salaam.
        QCOMPARE(list[0].toObject().value("created_at").toString(),
                 QStringLiteral("1970-01-01T03:00:01.000"));
    }

    // Each row asks, as the second facility's owner, about something it may not touch. A foreign
    // facility gets 403; a foreign booking gets 404, the same as a booking that does not exist; a
    // malformed, missing or blank field gets 400.
    void anotherFacilitysIdsAreRefused_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Form>("form"); // empty: GET
        QTest::addColumn<int>("httpStatus");
        // %DEMO% is the demo facility, %B% one of its bookings; the asker is Bahari's owner.
        QTest::newRow("home") << "home/%DEMO%" << Form{} << 403;
        QTest::newRow("rates") << "rates/get/%DEMO%" << Form{} << 403;
        QTest::newRow("home, not an id") << "home/1x" << Form{} << 400;
        QTest::newRow("list") << "booking/all" << Form{{"date", "Today"}, {"facility_id", "%DEMO%"}}
                              << 403;
        QTest::newRow("search") << "booking/search"
                                << Form{{"search", "%CODE%"}, {"facility_id", "%DEMO%"}} << 403;
        QTest::newRow("check in") << "booking/checked" << Form{{"booking_id", "%B%"}} << 404;
        QTest::newRow("check out") << "booking/checkout" << Form{{"booking_id", "%B%"}} << 404;
        QTest::newRow("cancel") << "booking/cancel" << Form{{"booking_id", "%B%"}} << 404;
        QTest::newRow("activities") << "booking/activities/%B%" << Form{} << 404;
        // A minus sign in front of the id makes it not an id.
        QTest::newRow("activities, not an id") << "booking/activities/-%B%" << Form{} << 400;
        QTest::newRow("no booking at all")
            << "booking/checked" << Form{{"booking_id", "999999"}} << 404;
        // The asker's own booking, but acted on in the demo owner's name, gets 403.
        QTest::newRow("in another employee's name")
            << "booking/cancel" << Form{{"booking_id", "%MINE%"}, {"employee_id", "%DEMOEMP%"}}
            << 403;
        QTest::newRow("missing booking")
            << "booking/cancel" << Form{{"employee_id", "%EMP%"}} << 400;
        QTest::newRow("missing code")
            << "booking/search" << Form{{"facility_id", "%MINEF%"}} << 400;
        // A blank id is a missing one, not an id of nobody's.
        QTest::newRow("empty booking") << "booking/cancel" << Form{{"booking_id", ""}} << 400;
        QTest::newRow("blank booking") << "booking/checked" << Form{{"booking_id", "  "}} << 400;
        QTest::newRow("blank facility")
            << "booking/all" << Form{{"date", "Today"}, {"facility_id", " "}} << 400;
        // Even on the asker's own booking, an empty room id is still 400 for the missing field.
        QTest::newRow("empty room")
            << "booking/change/room" << Form{{"booking_id", "%MINE%"}, {"room_id", ""}} << 400;
    }
    void anotherFacilitysIdsAreRefused() {
        QFETCH(QString, path);
        QFETCH(Form, form);
        QFETCH(int, httpStatus);
        // The lowest-id pending demo booking, which must still be pending after every row.
        const qint64 demoBooking =
            server
                .scalar("SELECT id FROM bookings WHERE facility_id = :f AND status = 'pending' "
                        "ORDER BY id LIMIT 1",
                        {{":f", demoOwner.value("facility_id").toInteger()}})
                .toLongLong();
        // Each row adds its own booking in a fresh room, coded "OF" plus the row tag cut to 20
        // characters, which keeps the codes of these rows apart.
        const qint64 mine = addBooking(QStringLiteral("OF%1").arg(QTest::currentDataTag()).left(20),
                                       "pending", freshRoom(), at(0, 14), at(1, 10));
        // Also fills %MINEF% with the asker's facility, %MINE% with the asker's booking, %DEMOEMP%
        // with the demo owner's id, %EMP% with the asker's id and %CODE% with the demo booking's
        // code.
        auto fill = [&](QString text) {
            return text.replace("%DEMO%", demoFacilityId())
                .replace("%B%", QString::number(demoBooking))
                .replace("%MINEF%", facilityId())
                .replace("%MINE%", QString::number(mine))
                .replace("%DEMOEMP%", QString::number(demoOwner.value("id").toInteger()))
                .replace("%EMP%", QString::number(owner.value("id").toInteger()))
                .replace("%CODE%", server
                                       .scalar("SELECT identity FROM bookings WHERE id = :b",
                                               {{":b", demoBooking}})
                                       .toString());
        };
        for (auto& pair : form)
            pair.second = fill(pair.second);
        // Read before the request, to show the request writes no activity on the demo booking.
        const int demoActivities = activitiesOf(demoBooking);
        const HttpResult r =
            form.isEmpty() ? server.get(fill(path), token) : server.post(path, form, token);
        QVERIFY(r.isFailed());
        QCOMPARE(r.status, httpStatus);
        // Rows tagged "empty…" or "blank…" must get the missing-field message, so a blank value is
        // treated as absent.
        if (QByteArray(QTest::currentDataTag()).startsWith("empty") ||
            QByteArray(QTest::currentDataTag()).startsWith("blank"))
            QVERIFY2(r.message().startsWith(QLatin1String("The request is missing \"")),
                     qPrintable(r.message()));
        QVERIFY(r.data().isNull());
        // Neither booking's status may change.
        QCOMPARE(statusOf(demoBooking), QStringLiteral("pending"));
        QCOMPARE(statusOf(mine), QStringLiteral("pending"));
        QCOMPARE(activitiesOf(demoBooking), demoActivities);
    }

    void twoCheckInsIntoOneRoomAtOnceLetOneGuestIn() {
        // Two receptions, each with its own server process on the same database, check two guests
        // into one room at the same moment; the room gets one guest, the other desk is told.
        ServerProcess second;
        // The second process is prepared on the first one's database, so both servers see and
        // write the same rows.
        QVERIFY2(second.prepare(QString(), &server), second.log().constData());
        QVERIFY2(second.start(), second.log().constData());
        QNetworkAccessManager network;
        // Raw posts that do not wait for a reply, so both requests are in flight at once; the same
        // owner token works on either server.
        auto post = [&](ServerProcess& via, qint64 booking) {
            QNetworkRequest request{QUrl(via.api(QStringLiteral("booking/checked")))};
            request.setHeader(QNetworkRequest::ContentTypeHeader,
                              "application/x-www-form-urlencoded");
            request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
            return network.post(request, encodeForm({{"booking_id", QString::number(booking)}}));
        };
        // The first stay ends in an hour and the second begins then, whatever the time of day:
        // both may be checked in now, and only the room stands between them.
        const qint64 hour = 3600 * 1000;
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // Six rounds, each on a new room, give the race several chances to let both guests in.
        for (int round = 0; round < 6; ++round) {
            const qint64 room = freshRoom();
            // The first stay runs from now − 9 h to now + 1 h and the other from now + 1 h to now
            // + 25 h; both include today and do not overlap.
            const qint64 first = addBooking(QStringLiteral("RACE%1A").arg(round), "pending", room,
                                            now - 9 * hour, now + hour);
            const qint64 other = addBooking(QStringLiteral("RACE%1B").arg(round), "held", room,
                                            now + hour, now + 25 * hour);
            QNetworkReply* a = post(server, first);
            QNetworkReply* b = post(second, other);
            // Both replies are awaited for up to 30 s before either is read.
            QVERIFY(QTest::qWaitFor([&] { return a->isFinished() && b->isFinished(); }, 30000));
            const QJsonObject answerA = QJsonDocument::fromJson(a->readAll()).object();
            const QJsonObject answerB = QJsonDocument::fromJson(b->readAll()).object();
            a->deleteLater();
            b->deleteLater();
            // Exactly one of the two answers may report success.
            const int succeeded = int(answerA.value("status").toString() == u"success") +
                                  int(answerB.value("status").toString() == u"success");
            QCOMPARE(succeeded, 1);
            const QJsonObject refused =
                answerA.value("status").toString() == u"success" ? answerB : answerA;
            // The other is refused with the occupied-room message that names this round's room.
            QVERIFY2(refused.value("message").toString().startsWith(
                         QStringLiteral("Room X%1 still has a guest checked in").arg(roomSerial)),
                     qPrintable(refused.value("message").toString()));
            // Whatever the order, the database holds a single checked-in booking for the room.
            QCOMPARE(server
                         .scalar("SELECT COUNT(*) FROM bookings WHERE room_id = :r AND status = "
                                 "'checked-in'",
                                 {{":r", room}})
                         .toInt(),
                     1);
        }
        // Stops the second server before the slot returns.
        second.stop();
    }
};

// Runs the slots under a QCoreApplication without a GUI.
QTEST_GUILESS_MAIN(FrontDeskTest)
#include "tst_frontdesk.moc"
