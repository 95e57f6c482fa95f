// The report of a day against the real server, on a small facility whose sums are worked out by
// hand below: which bookings count (made on the day, canceled ones left out), revenue with
// extension charges on the day they were added, the expenses of the expense book, every rate in
// the home page's order with its online and walk-in figures, the rate chart's ceiling, the seven
// days' counts with their labels across a month end, and who may ask.

#include "domain/reports.h"
#include "facilitytime.h"
#include "serverfixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QTimeZone>

using Form = QList<QPair<QString, QString>>;

namespace {

// Seeds a facility with three rates and a spread of bookings, payments and expenses around one
// fixed report day, then checks what reports/rates returns for that day and the days around it.
// initTestCase must run first, because every later slot reads the rows it writes and the ids kept
// in the members and in `booking`. Bookings and payments are written straight into the database,
// so their creation times can be set to the millisecond. Expenses, collections, extensions and new
// sales go through the HTTP endpoints, as the desk would send them. Amounts are seeded in cents,
// while the report answers in shillings, or in tens of shillings for the per-rate figures.
constexpr qint64 kDay = 24 * 60 * 60 * 1000;

using namespace facilitytime;
/// A day as the calendar picker sends it: midnight, local time.
QString picked(const QDate& day) {
    // Produces the text the date field carries, an ISO date followed by a midnight time with
    // milliseconds, e.g. yyyy-MM-dd 00:00:00.000. Several cases send the word Today in its place.
    return day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00.000");
}
/// Cash, mobile money and debt (no card), as the report's fixture pays.
QString payWith(const QString& cash, const QString& mobile = {}, const QString& debt = {}) {
    // The card amount, split's third argument, is always left empty here, so only cash, mobile
    // money and debt can be chosen.
    return facilitytime::split(cash, mobile, {}, debt);
}
QList<double> numbers(const QJsonArray& list) {
    QList<double> out;
    for (const QJsonValue& v : list)
        out << v.toDouble();
    return out;
}

// The report's day: a Monday whose seven days reach back into October.
const QDate kReportDay = QDate(2026, 11, 2);

} // namespace

// The cases act as the owner of "Mlimani Lodge", the second facility here.
class ReportsTest : public FacilityTest {
    Q_OBJECT
    qint64 garden = 0, ocean = 0, attic = 0;
    // Shared by addBooking and addPayment, and each call increments it. That keeps stay starts at
    // least ten days apart and gives every seeded payment a distinct identity.
    int serial = 0;
    // Database id of each booking made by addBooking, keyed by its code. Later cases find W3 and
    // X1 through it to attach payments or change their stays.
    QHash<QString, qint64> booking; // by code

    /// A booking made at `created` (walk-in when `byDesk`, else online) in a room of its own, for
    /// a stay far from every other; `chargeCents` is what it is charged now.
    bool addBooking(const QString& code, qint64 rate, const QString& status, bool byDesk,
                    qint64 chargeCents, qint64 created) {
        // Each booking gets a room of its own, named after its code, so no two seeded stays can
        // compete for a room.
        const qint64 room = addRoom(rate, code);
        // Stays are one day long and ten days apart for each serial step, far in the future, so
        // they never overlap. For example, serial 1 starts at 2000000000000 + 864000000 ms. Which
        // day a booking counts on follows from `created`, as the expected figures show, not from
        // these stay dates.
        const qint64 start = 2000000000000LL + ++serial * 10 * kDay;
        // The serial is already spent when the room fails, and no booking row is written. The
        // caller's QVERIFY then stops the seeding.
        if (!room)
            return false;
        // A null employee marks an online booking and the owner's id marks a walk-in. The report's
        // online and offline split, and the null employee checked on W4, follow from this.
        const qint64 id = rows.addBooking({.facility = facility(),
                                           .identity = code,
                                           .status = status,
                                           .room = room,
                                           .customer = customer,
                                           .start = start,
                                           .end = start + kDay,
                                           .chargeCents = chargeCents,
                                           .employee = byDesk ? QVariant(ownerId()) : QVariant(),
                                           .createdAt = created,
                                           .rate = rate});
        // The id is stored before the success check, so a failed insert leaves 0 under the code.
        // The caller's QVERIFY stops the seeding in that case.
        booking.insert(code, id);
        return id != 0;
    }
    /// A payment record of `type` against a booking, made at `created`.
    bool addPayment(const QString& code, const QString& type, const QString& status, qint64 cents,
                    qint64 created) {
        // Writes the payment row directly so that created_at can be any instant, including the
        // next day. Pending rows get the Debt channel and all others get Cash. The identity is
        // PAY-R followed by the serial padded to seven digits, e.g. PAY-R0000012.
        return server.execSql(
            "INSERT INTO payments (facility_id, booking_id, employee_id, identity, type, channel, "
            "charge_cents, status, response, created_at) VALUES (:f, :b, :e, :i, :t, :c, :a, :s, "
            "'', :at)",
            {{":f", facility()},
             {":b", booking.value(code)},
             {":e", ownerId()},
             {":i", QStringLiteral("PAY-R%1").arg(++serial, 7, 10, QChar(u'0'))},
             {":t", type},
             {":c", status == u"Pending" ? QStringLiteral("Debt") : QStringLiteral("Cash")},
             {":a", cents},
             {":s", status},
             {":at", created}});
    }
    // Posts as the fixture's owner unless another token is given. Because an empty `as` means the
    // owner's token, the anonymous call in onlyTheFacilitysOwnStaffMayAsk goes through server.post
    // directly.
    HttpResult report(const QString& date, const QString& as = {}) {
        return server.post(QStringLiteral("reports/rates"),
                           {{"facility_id", facilityId()}, {"date", date}},
                           as.isEmpty() ? token : as);
    }
    // The body is logged on failure, so a failing comparison in a case also shows the server's
    // message.
    QJsonObject reportData(const QString& date) {
        const HttpResult r = report(date);
        if (!r.isSuccess())
            qWarning() << r.body;
        return r.data().toObject();
    }
    // Defaults to -1, so a report without revenues.totalRevenue cannot pass a comparison against
    // 0.
    static double revenue(const QJsonObject& report) {
        return report.value("revenues").toObject().value("totalRevenue").toDouble(-1);
    }
    // Records an expense through the expense book's own endpoint as the owner, with empty
    // description and reference. The amount is a shilling string such as 12500.50, and the date
    // comes from picked().
    HttpResult addExpense(const QString& item, const QString& amount, const QString& date) {
        return server.post(QStringLiteral("expense/create"),
                           {{"item", item},
                            {"amount", amount},
                            {"description", ""},
                            {"paymentReference", ""},
                            {"date", date},
                            {"facility_id", facilityId()},
                            {"employee_id", QString::number(ownerId())}},
                           token);
    }

private Q_SLOTS:
    void initTestCase() {
        TESMOR_REQUIRE_TEST_ENGINE();
        // The lambda creates the facility through the server's command line. It returns the
        // owner's phone with the password taken from the last SMS sent to that phone. If the
        // command fails, the password is returned empty.
        const QString failed = startFacilities([this] {
            const QString phone = QStringLiteral("255713000311");
            if (server.run({"create-facility", "--name", "Mlimani Lodge", "--type", "Lodge",
                            "--owner-name", "Furaha Minja", "--owner-phone", phone, "--owner-email",
                            "furaha@mlimani.co.tz"}) != 0)
                return std::pair<QString, QString>(phone, QString());
            const QString sms = server.lastSmsTo(phone);
            // The password is the text after "password is ", up to the next space.
            return std::pair<QString, QString>(
                phone, sms.section(QStringLiteral("password is "), 1).section(u' ', 0, 0));
        });
        QVERIFY2(failed.isEmpty(), qPrintable(failed));

        // Prices are in cents: 45 000, 120 000 and 30 000 shillings. Later cases read rates by
        // index, expecting Garden, Ocean View and Attic in this order.
        garden = addRate(QStringLiteral("Garden"), 4500000);
        ocean = addRate(QStringLiteral("Ocean View"), 12000000);
        attic = addRate(QStringLiteral("Attic"), 3000000);
        QVERIFY(garden && ocean && attic);

        const QDate day = kReportDay;
        // The day's sales: two walk-ins and two online bookings.
        QVERIFY(addBooking("W1", garden, "pending", true, 9000000, at(day, 9)));
        // W2 is online (byDesk false), one Garden night of 45 000, and held rather than pending.
        // Both statuses count.
        QVERIFY(addBooking("W2", garden, "held", false, 4500000, at(day, 10, 30)));
        // Sold at 210 000 (discounted), extended the next day by a night of 120 000: its charge
        // is now 330 000, of which the day counts 210 000.
        QVERIFY(addBooking("W3", ocean, "checked-in", true, 33000000, at(day, 12)));
        // Only W3 and E0 get payment rows. For the other bookings the expected sums come from
        // their charge and creation time alone.
        QVERIFY(addPayment("W3", "Room Charge", "Paid", 21000000, at(day, 12)));
        // The 120 000 extension is recorded the next day as 70 000 paid and 50 000 still owed.
        // Both parts count toward the next day's revenue.
        QVERIFY(addPayment("W3", "Stay Extension", "Paid", 7000000, at(day.addDays(1), 10)));
        QVERIFY(addPayment("W3", "Stay Extension", "Pending", 5000000, at(day.addDays(1), 10)));
        // W4 is made at the last millisecond of the day and still counts on it.
        QVERIFY(addBooking("W4", ocean, "checked-out", false, 12000000, at(day, 23, 59, 59, 999)));
        // Left out: canceled on the day; made at the next day's first instant.
        QVERIFY(addBooking("C1", garden, "canceled", true, 4500000, at(day, 13)));
        // N1 is made at 00:00 of the next day, the first instant that no longer belongs to the
        // report day.
        QVERIFY(addBooking("N1", garden, "pending", true, 4500000, at(day.addDays(1), 0)));
        // Made long before, extended on the day by a night of 45 000.
        QVERIFY(addBooking("E0", garden, "checked-in", true, 9000000, at(day.addDays(-13), 8)));
        // E0's booking falls outside the day, but its extension payment dated on the day adds 45
        // 000 to the day's revenue. It adds E0 neither to the list nor to Garden's figures.
        QVERIFY(addPayment("E0", "Stay Extension", "Paid", 4500000, at(day, 15)));
        // The days before: one walk-in on Tuesday 27, two online on Saturday 31 (and a canceled
        // one), one just before the seven days.
        QVERIFY(addBooking("T1", garden, "checked-out", true, 4500000, at(day.addDays(-6), 8)));
        QVERIFY(addBooking("S1", ocean, "checked-out", false, 12000000, at(day.addDays(-2), 9)));
        // S2 is held and counts. S3 on the next line is canceled and does not.
        QVERIFY(addBooking("S2", ocean, "held", false, 12000000, at(day.addDays(-2), 20)));
        QVERIFY(addBooking("S3", ocean, "canceled", false, 12000000, at(day.addDays(-2), 21)));
        // B1 is made at 23:59 on the day before the seven days begin, so the first column holds
        // only T1.
        QVERIFY(
            addBooking("B1", garden, "checked-out", true, 4500000, at(day.addDays(-7), 23, 59)));

        // The day's expenses: two kept, one deleted, one of the next day.
        QVERIFY(addExpense("Diesel for the generator", "60000", picked(day)).isSuccess());
        QVERIFY(addExpense("Vegetables from the market", "12500.50", picked(day)).isSuccess());
        // The duplicate is created and then deleted through expense/destroy, using the id from the
        // create answer. It must show in neither the count nor the sum.
        const HttpResult wrong = addExpense("Entered twice", "9000", picked(day));
        QVERIFY(wrong.isSuccess());
        QVERIFY(server
                    .get(QStringLiteral("expense/destroy/%1")
                             .arg(wrong.data().toObject().value("id").toInteger()),
                         token)
                    .isSuccess());
        // Firewood belongs to the next day and must stay out of the report day's total.
        QVERIFY(addExpense("Firewood", "20000", picked(day.addDays(1))).isSuccess());
    }

    void theDayCountsItsOwnSalesAndTheExtensionsAddedOnIt() {
        // The day's share of W3 is its charge of 330 000 less the 120 000 of extensions dated the
        // next day.
        const QJsonObject r = reportData(picked(kReportDay));
        // 90 000 + 45 000 + 210 000 + 120 000, and the extension of E0: 45 000.
        QCOMPARE(revenue(r), 510000.0);
        const QJsonArray bookings = r.value("bookings").toArray();
        // Newest first: W4 at 23:59:59.999, W3 at 12:00, W2 at 10:30 and W1 at 09:00. C1, N1 and
        // E0 are absent.
        QCOMPARE(field(bookings, "identity"), (QStringList{"W4", "W3", "W2", "W1"}));
        // Full ticket records, as every list sends them.
        const QJsonObject w3 = bookings.at(1).toObject();
        // The list shows W3's whole current charge of 330 000, although the day's revenue counts
        // only 210 000 of it.
        QCOMPARE(w3.value("chargeAmount").toString(), QStringLiteral("330000.00"));
        QCOMPARE(w3.value("rate").toObject().value("name").toString(),
                 QStringLiteral("Ocean View"));
        // Three payment records: the room charge and the two extension records.
        QCOMPARE(w3.value("tickets").toArray().size(), 3);
        // W4 is online, so its employee is null.
        QVERIFY(bookings.at(0).toObject().value("employee").isNull());

        // The next day: N1's 45 000 and W3's extension of 120 000 (paid and owed alike).
        const QJsonObject next = reportData(picked(kReportDay.addDays(1)));
        QCOMPARE(revenue(next), 165000.0);
        // W3's extension adds to the next day's revenue but not to its list. Only N1 was made that
        // day.
        QCOMPARE(field(next.value("bookings").toArray(), "identity"), QStringList{"N1"});
    }

    void theExpensesAreThoseOfTheExpenseBook() {
        // 72 500.50 over two expenses: the deleted entry and the next day's firewood are left out.
        const QJsonObject expenses = reportData(picked(kReportDay)).value("expenses").toObject();
        QCOMPARE(expenses.value("expensesValue").toDouble(), 72500.50);
        QCOMPARE(expenses.value("expensesCount").toInt(), 2);
        // The report's expenses array must equal, record for record, what expense/expenses returns
        // for the same employee and day.
        const HttpResult book = server.post(
            QStringLiteral("expense/expenses"),
            {{"employee_id", QString::number(ownerId())}, {"date", picked(kReportDay)}}, token);
        QVERIFY(book.isSuccess());
        QCOMPARE(expenses.value("expenses").toArray(), book.data().toArray());
        // Newest first: Vegetables was recorded after Diesel.
        QCOMPARE(field(book.data().toArray(), "item"),
                 (QStringList{"Vegetables from the market", "Diesel for the generator"}));
    }

    void figuresTooLargeToAddUpAreRefusedNotWrapped() {
        // Amounts recorded before every amount was bounded: 93 expenses of
        // 999,999,999,999,999.99 once made the day's expenses negative.
        const QDate day = today().addDays(-40);
        // 93 × 99 999 999 999 999 999 cents is about 9.3 × 10^18, above the largest qint64 of
        // about 9.22 × 10^18, so the day's sum cannot be held. With 92 rows the sum would still
        // fit.
        for (int i = 0; i < 93; ++i)
            QVERIFY(server.execSql(
                QStringLiteral("INSERT INTO expenses (facility_id, employee_id, item, "
                               "amount_cents, description, payment_reference, spent_at, "
                               "created_at) VALUES (:f, :e, 'Old', 99999999999999999, '', '', "
                               ":at, :at)"),
                {{":f", facility()},
                 {":e", ownerId()},
                 {":at", QDateTime(day, QTime(12, 0), facilityZone()).toMSecsSinceEpoch()}}));
        const HttpResult r = report(picked(day));
        // The answer is a 409 that asks the desk to check the day's amounts, not a report with a
        // wrong total.
        QCOMPARE(r.status, 409);
        QCOMPARE(r.message(), QStringLiteral("The figures of this day are too large to add up. "
                                             "Check the amounts recorded on it."));
    }

    void everyRateInTheHomePagesOrderWithItsOnlineAndWalkInFigures() {
        const QJsonObject r = reportData(picked(kReportDay));
        const QJsonArray rates = r.value("rates").toArray();
        // rates/get is the home page's list, and the report's rates must follow its order.
        const HttpResult home = server.get(QStringLiteral("rates/get/%1").arg(facility()), token);
        QVERIFY(home.isSuccess());
        QCOMPARE(field(rates, "name"), field(home.data().toArray(), "name"));
        QCOMPARE(field(rates, "name"), (QStringList{"Garden", "Ocean View", "Attic"}));
        struct Expected {
            const char* price;
            double value;
            int count;
            double online; // tens of shillings
            double walkIn;
        };
        // bookingValue counts each booking's share of the day. Ocean View's 330 000 is W4's 120
        // 000 plus W3's 210 000, not W3's full charge. E0's extension is not part of Garden's 135
        // 000.
        const Expected expected[] = {
            {"45000.00", 135000, 2, 4500, 9000},    // W2 online 45 000; W1 walk-in 90 000
            {"120000.00", 330000, 2, 12000, 21000}, // W4 online 120 000; W3 walk-in 210 000
            {"30000.00", 0, 0, 0, 0},               // no bookings, listed all the same
        };
        // Relies on exactly three rates, in the order checked just above.
        for (int i = 0; i < 3; ++i) {
            const QJsonObject rate = rates.at(i).toObject();
            QCOMPARE(rate.value("price").toString(), QLatin1String(expected[i].price));
            QCOMPARE(rate.value("bookingValue").toDouble(), expected[i].value);
            QCOMPARE(rate.value("bookingsCount").toInt(), expected[i].count);
            const QJsonObject data = rate.value("bookingData").toObject();
            QCOMPARE(data.value("online").toDouble(), expected[i].online);
            QCOMPARE(data.value("offline").toDouble(), expected[i].walkIn);
        }
        // The largest figure, 21 000, rounded up to the next labelled value.
        QCOMPARE(r.value("highestBookingValueRate").toDouble(), 30000.0);
    }

    void theSevenDaysEndOnTheDayAcrossTheMonthEnd() {
        // The window is the report day and the six days before it, oldest first.
        const QJsonObject daily = reportData(picked(kReportDay)).value("bookingsDaily").toObject();
        QStringList labels;
        for (const QJsonValue& v : daily.value("labels").toArray())
            labels << v.toString();
        // Labels are a short weekday and the day of the month, so the month end shows as 31
        // followed by 1.
        QCOMPARE(labels,
                 (QStringList{"Tue 27", "Wed 28", "Thu 29", "Fri 30", "Sat 31", "Sun 1", "Mon 2"}));
        // Tuesday holds T1, Saturday holds S1 and S2 (S3 is canceled), and Monday holds W1 to W4.
        // B1 falls on the day before the window and N1 on the day after.
        QCOMPARE(numbers(daily.value("bookings").toArray()), (QList<double>{1, 0, 0, 0, 2, 0, 4}));
        // The Saturday sales were both online. On Monday, W2 and W4 were online and W1 and W3 were
        // walk-ins.
        QCOMPARE(numbers(daily.value("online").toArray()), (QList<double>{0, 0, 0, 0, 2, 0, 2}));
        QCOMPARE(numbers(daily.value("offline").toArray()), (QList<double>{1, 0, 0, 0, 0, 0, 2}));
        // The largest daily count is 4 and the expected ceiling is 5.
        // aDayWithoutSalesIsAnEmptyReport expects 1 when every count is 0.
        QCOMPARE(daily.value("highestBookingsDaily").toDouble(), 5.0);
    }

    void aDayWithoutSalesIsAnEmptyReport() {
        // A day on which nothing was recorded for this facility.
        const QJsonObject r = reportData(picked(QDate(2026, 3, 10)));
        QCOMPARE(revenue(r), 0.0);
        QCOMPARE(r.value("bookings").toArray(), QJsonArray());
        QCOMPARE(r.value("expenses").toObject().value("expensesCount").toInt(), 0);
        // All three rates are still listed.
        QCOMPARE(r.value("rates").toArray().size(), 3);
        // With nothing sold, the ceiling is the lowest label, the same value chartCeiling(0) gives
        // in the table at the end.
        QCOMPARE(r.value("highestBookingValueRate").toDouble(), 10000.0);
        QCOMPARE(numbers(r.value("bookingsDaily").toObject().value("bookings").toArray()),
                 QList<double>(7, 0));
        QCOMPARE(r.value("bookingsDaily").toObject().value("highestBookingsDaily").toDouble(), 1.0);
    }

    void aChargeCollectedLaterStaysOnItsOwnDay() {
        // W3's extension debt of 50 000 (made the day after kReportDay), collected now in two
        // parts.
        const qint64 debt = server
                                .scalar("SELECT id FROM payments WHERE booking_id = :b AND "
                                        "status = 'Pending'",
                                        {{":b", booking.value("W3")}})
                                .toLongLong();
        // Today's revenue is read before the collection, so the later comparison holds whatever
        // else today already has.
        const QJsonObject todayBefore = reportData(QStringLiteral("Today"));
        // 30 000 cash and 20 000 mobile money settle the 50 000 debt.
        const HttpResult paid = server.post(QStringLiteral("tickets/mark/paid"),
                                            {{"employee_id", QString::number(ownerId())},
                                             {"ticket_id", QString::number(debt)},
                                             {"paymentType", payWith("30000", "20000")}},
                                            token);
        QVERIFY2(paid.isSuccess(), paid.body.constData());
        // Collecting does not move the charge. The next day still counts the whole 120 000
        // extension, today gains nothing, and the report day keeps its 510 000.
        QCOMPARE(revenue(reportData(picked(kReportDay.addDays(1)))), 165000.0);
        QCOMPARE(revenue(reportData(QStringLiteral("Today"))), revenue(todayBefore));
        QCOMPARE(revenue(reportData(picked(kReportDay))), 510000.0);
    }

    void aStayExtendedAtTheDeskCountsOnTheDayOfTheExtension() {
        // Sold yesterday for one night, checked in, extended today by two nights of 45 000 with
        // part of it owed; sold today at the desk: one night of Attic.
        const QDate yesterday = today().addDays(-1);
        // X1 is made yesterday at 18:00 with one night's charge. Its stay is then rewritten to run
        // from 14:00 yesterday until 10:00 today, so the guest is in house now and the extension
        // begins today.
        QVERIFY(addBooking("X1", garden, "checked-in", true, 4500000, at(yesterday, 18)));
        QVERIFY(server.execSql(
            "UPDATE bookings SET stay_start = :s, stay_end = :e WHERE id = :b",
            {{":s", at(yesterday, 14)}, {":e", at(today(), 10)}, {":b", booking.value("X1")}}));
        // Both revenues are read before any change, so the comparisons below measure only what
        // this case adds.
        const double yesterdayBefore = revenue(reportData(picked(yesterday)));
        const double todayBefore = revenue(reportData(QStringLiteral("Today")));
        // Two nights at 45 000 make 90 000, split as 60 000 cash and 30 000 debt. The owed part
        // counts in today's revenue just as the paid part does.
        const HttpResult extended =
            server.post(QStringLiteral("booking/extend"),
                        {{"employee_id", QString::number(ownerId())},
                         {"booking_id", QString::number(booking.value("X1"))},
                         {"days", "2"},
                         {"paymentType", payWith("60000", "", "30000")}},
                        token);
        QVERIFY2(extended.isSuccess(), extended.body.constData());
        // A new Attic room for one night three days ahead, midnight to midnight in the facility's
        // zone. Its sale is dated today even though the stay is later.
        const qint64 room = addRoom(attic, QStringLiteral("A1"));
        const QString start = QDateTime(today().addDays(3), QTime(0, 0), facilityZone())
                                  .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        const QString end = QDateTime(today().addDays(4), QTime(0, 0), facilityZone())
                                .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        // Sold at the desk by the owner, at Attic's full price of 30 000 with no discount.
        const HttpResult sold = server.post(QStringLiteral("booking/create"),
                                            {{"phoneNumber", "255700333445"},
                                             {"customerName", "Juma"},
                                             {"from", ""},
                                             {"to", ""},
                                             {"otherInformation", ""},
                                             {"paymentType", payWith("30000.0")},
                                             {"stayStartDate", start},
                                             {"stayEndDate", end},
                                             {"room_id", QString::number(room)},
                                             {"assignment", "Auto-Assigned Room"},
                                             {"stayDuration", "1"},
                                             {"rate_id", QString::number(attic)},
                                             {"facility_id", facilityId()},
                                             {"employee_id", QString::number(ownerId())},
                                             {"discount", "false"},
                                             {"cost", "30000.0"},
                                             {"discountPrice", "30000.0"},
                                             {"originalPrice", "0.0"}},
                                            token);
        QVERIFY2(sold.isSuccess(), sold.body.constData());

        const QJsonObject now = reportData(QStringLiteral("Today"));
        // 90 000 for X1's extension plus 30 000 for the new Attic sale.
        QCOMPARE(revenue(now), todayBefore + 90000 + 30000);
        QVERIFY(field(now.value("bookings").toArray(), "identity")
                    .contains(sold.data().toObject().value("identity").toString()));
        // X1 was made yesterday, so its extension raises today's revenue without putting X1 in
        // today's list.
        QVERIFY(!field(now.value("bookings").toArray(), "identity").contains("X1"));
        // Index 2 is Attic, by the rates' fixed order. 3000.0 is the 30 000 walk-in sale in tens
        // of shillings.
        const QJsonObject atticToday = now.value("rates").toArray().at(2).toObject();
        QCOMPARE(atticToday.value("bookingsCount").toInt(), 1);
        QCOMPARE(atticToday.value("bookingData").toObject().value("offline").toDouble(), 3000.0);
        // Yesterday keeps the night it sold, not the nights added today.
        QCOMPARE(revenue(reportData(picked(yesterday))), yesterdayBefore);
        // "Today" is the facility's current day.
        QCOMPARE(reportData(picked(today())), now);
    }

    void onlyTheFacilitysOwnStaffMayAsk() {
        // A token of the demo facility's staff asking about this facility gets 403.
        const HttpResult other = report(QStringLiteral("Today"), demoToken);
        QCOMPARE(other.status, 403);
        QVERIFY(other.isFailed());
        // With no token at all the answer is 401.
        const HttpResult anonymous = server.post(
            QStringLiteral("reports/rates"), {{"facility_id", facilityId()}, {"date", "Today"}});
        QCOMPARE(anonymous.status, 401);
        // A date that does not exist in the calendar gets 400, and the message quotes the date as
        // it was sent.
        const HttpResult badDay = report(QStringLiteral("2026-02-30 00:00:00.000"));
        QCOMPARE(badDay.status, 400);
        QVERIFY(badDay.message().contains("2026-02-30"));
        // A form without the date field gets 400, naming the field.
        const HttpResult noDay =
            server.post(QStringLiteral("reports/rates"), {{"facility_id", facilityId()}}, token);
        QCOMPARE(noDay.status, 400);
        QCOMPARE(noDay.message(), QStringLiteral("The request is missing \"date\"."));
    }

    void theDemoFacilityHasAReportForEachOfTheLastTwoWeeks() {
        int losses = 0;
        // Fifteen days, today and the fourteen before it. Each must hold at least one booking, and
        // at least one day must show expenses above revenue.
        for (int back = 0; back <= 14; ++back) {
            const HttpResult r = server.post(
                QStringLiteral("reports/rates"),
                {{"facility_id", QString::number(demoOwner.value("facility_id").toInteger())},
                 {"date", picked(today().addDays(-back))}},
                demoToken);
            QVERIFY2(r.isSuccess(), r.body.constData());
            const QJsonObject d = r.data().toObject();
            const QJsonArray bookings = d.value("bookings").toArray();
            // On failure the message gives how many days back the empty day is.
            QVERIFY2(!bookings.isEmpty(), qPrintable(QString::number(back)));
            if (revenue(d) < d.value("expenses").toObject().value("expensesValue").toDouble())
                ++losses;
        }
        QVERIFY(losses >= 1);
    }

    // The rows expect ceilings that are multiples of 10 000 up to 100 000 and of 50 000 above it,
    // never below 10 000. A figure exactly on a label keeps that label, and one above it by any
    // amount, even 0.001, takes the next.
    void theRateChartsCeilingIsTheNextLabelledValue_data() {
        QTest::addColumn<double>("largest");
        QTest::addColumn<double>("ceiling");
        QTest::newRow("nothing sold") << 0.0 << 10000.0;
        QTest::newRow("a little") << 4500.0 << 10000.0;
        QTest::newRow("on the first label") << 10000.0 << 10000.0;
        QTest::newRow("a cent above it") << 10000.001 << 20000.0;
        QTest::newRow("between labels") << 35000.0 << 40000.0;
        QTest::newRow("up to 1m") << 90000.5 << 100000.0;
        QTest::newRow("1m") << 100000.0 << 100000.0;
        QTest::newRow("past 1m, steps of 500k") << 100000.1 << 150000.0;
        QTest::newRow("9.5m") << 949999.0 << 950000.0;
        QTest::newRow("to 10m") << 950001.0 << 1000000.0;
        QTest::newRow("to 15m") << 1000001.0 << 1500000.0;
        QTest::newRow("to 20m") << 1500001.0 << 2000000.0;
        QTest::newRow("beyond the table") << 2000001.0 << 2500000.0;
    }
    void theRateChartsCeilingIsTheNextLabelledValue() {
        QFETCH(double, largest);
        QFETCH(double, ceiling);
        // Calls the report's ceiling function directly, without going through the server.
        QCOMPARE(Reports::chartCeiling(largest), ceiling);
    }
};

QTEST_GUILESS_MAIN(ReportsTest)
#include "tst_reports.moc"
