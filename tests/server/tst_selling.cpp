// Selling and changing stays against the real server: the free rooms of a rate, new bookings
// with their nights, cost, discount and payment split, the answer when the room is taken, the
// extension, rescheduling and move of a booking with their refusals, another facility's ids,
// and many desks selling one room at once through two server processes. Everything is arranged
// on a second facility whose rates, rooms and stays are made here; dates are relative to the
// facility's today.

#include "facilitytime.h"
#include "serverfixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTest>
#include <QTimeZone>

using Form = QList<QPair<QString, QString>>;

namespace {

using namespace facilitytime;
/// The same time as the server writes it in a ticket.
QString written(int day, int hour = 0, int minute = 0) {
    // Drives the desk's booking endpoints on a running server: free rooms of a rate,
    // booking/create, booking/extend, booking/reschedule and booking/change/room, with their
    // successes and refusals. initTestCase creates the Garden rate that most cases sell. Each case
    // then takes rooms of its own from freshRoom, so one case's bookings cannot block another's.
    // Bookings that set up a situation are written through the fixture's addBooking, while the
    // requests under test are forms built by createForm and changed field by field with `with`.
    // After each refusal the cases read rows directly to show that nothing was written or changed.
    // written gives the form in which tickets return stay times, for comparison.
    return QDateTime(today().addDays(day), QTime(hour, minute), facilityZone())
        .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

// Returns a copy of `form` with the first pair named `key` set to `value`, or with the pair
// appended when the key is absent. Later pairs with the same key are left untouched. The cases
// chain calls to change single fields of an otherwise complete form.
Form with(Form form, const QString& key, const QString& value) {
    for (auto& pair : form) {
        if (pair.first == key) {
            pair.second = value;
            return form;
        }
    }
    form.append({key, value});
    return form;
}

} // namespace

// Posts with the owner's token for the facility under test. The demo facility appears only as
// another facility, whose ids must be refused, and as the facility a receptionist sells for.
class SellingTest : public FacilityTest {
    Q_OBJECT
    qint64 garden = 0; // the rate most cases sell: TZS 45000.00 a night
    // Counts the rooms handed out by freshRoom, naming them G1, G2 and so on.
    // anotherFacilitysIdsAreRefused also uses it to give each of its bookings a distinct code.
    int roomSerial = 0;

    QString employeeId() const { return QString::number(ownerId()); }

    /// A room of the Garden rate of its own for one case.
    qint64 freshRoom() { return addRoom(garden, QStringLiteral("G%1").arg(++roomSerial)); }
    // Reads the room's name from the database so that expected messages can be built with it.
    QString roomName(qint64 room) {
        return server.scalar("SELECT name FROM rooms WHERE id = :r", {{":r", room}}).toString();
    }
    // Counts every booking of the room, whatever its status, so a refusal can be shown to have
    // written nothing.
    int bookingsOfRoom(qint64 room) {
        return server.scalar("SELECT COUNT(*) FROM bookings WHERE room_id = :r", {{":r", room}})
            .toInt();
    }
    // The booking's activity texts, in the order the endpoint returns them. Cases read .last() for
    // the latest change.
    QStringList activities(qint64 booking) {
        const HttpResult r =
            server.get(QStringLiteral("booking/activities/%1").arg(booking), token);
        return field(r.data().toArray(), "activity");
    }

    /// "booking/create" as the booking form sends it, for `nights` nights from `firstDay`.
    Form createForm(qint64 room, int firstDay, int nights, const QString& phone = "255711000001") {
        // bookingForm builds a complete Garden sale for the room and nights. Its facility and
        // employee are then set to this facility's id and the owner's id.
        return with(with(bookingForm(room, garden, firstDay, nights, phone), "facility_id",
                         QString::number(facility())),
                    "employee_id", employeeId());
    }
    HttpResult post(const QString& path, const Form& form) {
        return server.post(path, form, token);
    }
    // Asks for the rooms of `rate` that are free for the stay. Each room in the answer carries an
    // availability text.
    HttpResult rooms(const QString& start, const QString& end, qint64 rate) {
        return post(
            "rooms/get/rate/start/end",
            {{"stayStartDate", start}, {"stayEndDate", end}, {"rate_id", QString::number(rate)}});
    }

private Q_SLOTS:
    void initTestCase() {
        TESMOR_REQUIRE_TEST_ENGINE();
        const QString failed = startFacilities();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        garden = addRate(QStringLiteral("Garden"), 4500000);
        QVERIFY(garden);
    }

    void freeRoomsComeInNaturalOrderWithTheirAvailability() {
        const qint64 rate = addRate(QStringLiteral("Lake"), 6000000);
        const qint64 other = addRate(QStringLiteral("Other"), 6000000);
        // Rooms are created out of order, so Room 2 before Room 10 in the answer is natural order,
        // neither creation order nor plain text order.
        addRoom(rate, "Room 10");
        addRoom(rate, "Room 2");
        addRoom(rate, "Room 1");
        // Room 3 is inactive and so is never offered.
        addRoom(rate, "Room 3", "inactive");
        const qint64 four = addRoom(rate, "Room 4");
        const qint64 five = addRoom(rate, "Room 5");
        const qint64 six = addRoom(rate, "Room 6");
        const qint64 seven = addRoom(rate, "Room 7");
        const qint64 eight = addRoom(rate, "Room 8");
        // Room 0 belongs to another rate and is never offered for Lake.
        addRoom(other, "Room 0");
        // The stay asked for: the nights of day 3, 4 and 5.
        QVERIFY(addBooking("FR4", "pending", four, at(4, 14), at(5, 10)));        // night 4: taken
        QVERIFY(addBooking("FR5", "checked-in", five, at(-1, 14), at(2, 10)));    // in house
        QVERIFY(addBooking("FR6", "held", six, at(0, 14), at(1, 10)));            // arrives today
        QVERIFY(addBooking("FR7", "canceled", seven, at(3, 14), at(6, 10)));      // not live
        QVERIFY(addBooking("FR8", "checked-out", eight, at(-3, 14), at(-1, 10))); // left
        QVERIFY(addBooking("FR5B", "pending", five, at(2, 14), at(3, 10))); // night 2 only: free

        // The stay asked for runs from day 3 to day 6. FR4's night 4 falls inside it, while FR5B's
        // night 2 ends at 10:00 on day 3, before it.
        const HttpResult r = rooms(when(3), when(6), rate);
        QVERIFY2(r.isSuccess(), r.body.constData());
        const QJsonArray list = r.data().toArray();
        // Room 3 (inactive), Room 4 (taken on night 4) and Room 0 (another rate) are missing.
        QCOMPARE(field(list, "name"), (QStringList{"Room 1", "Room 2", "Room 5", "Room 6", "Room 7",
                                                   "Room 8", "Room 10"}));
        // Availability describes the room now, not for the asked stay. Room 5's guest is in house
        // until day 2 and Room 6 is booked from today until day 1, yet both are free for days 3 to
        // 6. Canceled and checked-out stays leave a room "available now".
        QCOMPARE(field(list, "availability"),
                 (QStringList{"available now", "available now", "occupied until " + shortDay(2),
                              "booked until " + shortDay(1), "available now", "available now",
                              "available now"}));
        const QJsonObject first = list.first().toObject();
        QCOMPARE(first.value("status").toString(), QStringLiteral("active"));
        QCOMPARE(first.value("rate_id").toInteger(), rate);
        QVERIFY(first.value("id").toInteger() > 0);

        // The night of day 2 is the pending FR5B's: room 5 is not free for it.
        const HttpResult night2 = rooms(when(2, 12), when(3, 12), rate);
        QVERIFY(!field(night2.data().toArray(), "name").contains("Room 5"));
        QVERIFY(field(night2.data().toArray(), "name").contains("Room 4"));
    }

    // Each row is a range that gives no night at all, with the exact message the server answers it
    // with.
    void roomsAskedForNoNightAreRefused_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message");
        QTest::newRow("the same day twice")
            << when(5) << when(5) << "A stay must last at least one night";
        QTest::newRow("a date the server cannot read")
            << "tomorrow" << when(5)
            << "The dates of the stay could not be read. Send them like 2025-03-07 14:00:00.000.";
        QTest::newRow("check-out first")
            << when(6) << when(5) << "The check-out comes before the check-in.";
    }
    void roomsAskedForNoNightAreRefused() {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, message);
        // Asked for the Garden rate. Each refusal is a 400 carrying the row's message.
        const HttpResult r = rooms(start, end, garden);
        QVERIFY(r.isFailed());
        QCOMPARE(r.status, 400);
        QCOMPARE(r.message(), message);
    }

    // Rows give the check-in and check-out as sent and the stayDuration field. Each row then
    // expects either the nights and stay times the ticket should show, or 0 with the refusal
    // message.
    void nightsOfANewBooking_data() {
        QTest::addColumn<QString>("checkIn");
        QTest::addColumn<QString>("checkOut");
        QTest::addColumn<QString>("stayDuration");
        QTest::addColumn<int>("nights"); // 0: refused with `message`
        QTest::addColumn<QString>("stayStart");
        QTest::addColumn<QString>("stayEnd");
        QTest::addColumn<QString>("message");
        const QString none = QStringLiteral("A stay must last at least one night");
        // The same arrival and departure time before 10:00 sells the night that is ending. The
        // stay runs from the arrival time to 10:00 the same day.
        QTest::newRow("quick night at 09:59: last night")
            << when(0, 9, 59) << when(0, 9, 59) << "1" << 1 << written(0, 9, 59) << written(0, 10)
            << "";
        // From 10:00 on, the night sold is tonight, ending at 10:00 tomorrow.
        QTest::newRow("quick night at 10:00: tonight")
            << when(0, 10) << when(1, 10) << "1" << 1 << written(0, 10) << written(1, 10) << "";
        // At 10:00 exactly, identical check-in and check-out are no longer last night, so there is
        // no night to sell.
        QTest::newRow("at 10:00 with check-out at check-in")
            << when(0, 10) << when(0, 10) << "1" << 0 << ""
            << "" << none;
        // Dates sent at midnight come back as 10:00 on the same days.
        QTest::newRow("range of three nights")
            << when(5) << when(8) << "3" << 3 << written(5, 10) << written(8, 10) << "";
        QTest::newRow("range of no night") << when(5) << when(5) << "0" << 0 << ""
                                           << "" << none;
        // The nights are counted from the dates. A stayDuration that disagrees is refused, with
        // both days and the value sent quoted.
        QTest::newRow("stayDuration that disagrees")
            << when(5) << when(8) << "2" << 0 << ""
            << ""
            << QStringLiteral("The stay from %1 to %2 lasts 3 nights, not \"2\" (stayDuration).")
                   .arg(shortDay(5), shortDay(8));
        // stayDuration 0 is refused as no night, even though the dates span three nights.
        QTest::newRow("stayDuration of no night for three") << when(5) << when(8) << "0" << 0 << ""
                                                            << "" << none;
    }
    void nightsOfANewBooking() {
        QFETCH(QString, checkIn);
        QFETCH(QString, checkOut);
        QFETCH(QString, stayDuration);
        QFETCH(int, nights);
        QFETCH(QString, stayStart);
        QFETCH(QString, stayEnd);
        QFETCH(QString, message);
        const qint64 room = freshRoom();
        // Refused rows still send one night's price, so the cost is always right and the refusal
        // can only come from the nights.
        const int priced = std::max(nights, 1);
        // For example, 3 nights give "135000.0".
        const QString cost = QString::number(45000 * priced) + ".0";
        Form form = createForm(room, 0, priced);
        form = with(form, "stayStartDate", checkIn);
        form = with(form, "stayEndDate", checkOut);
        form = with(form, "stayDuration", stayDuration);
        const HttpResult r = post("booking/create", form);
        if (nights == 0) {
            QVERIFY(r.isFailed());
            QCOMPARE(r.status, 400);
            QCOMPARE(r.message(), message);
            // A refusal writes nothing to the room.
            QCOMPARE(bookingsOfRoom(room), 0);
            return;
        }
        QVERIFY2(r.isSuccess(), r.body.constData());
        const QJsonObject ticket = r.data().toObject();
        QCOMPARE(ticket.value("stayDuration").toString(), QString::number(nights));
        QCOMPARE(ticket.value("stayStartDate").toString(), stayStart);
        QCOMPARE(ticket.value("stayEndDate").toString(), stayEnd);
        // totalCost is 45 000 per night, e.g. 135000.00 for three.
        QCOMPARE(ticket.value("totalCost").toString(), QString::number(45000 * nights) + ".00");
    }

    void anEarlyMorningNightAndTonightShareARoom() {
        // The guest who arrived at 09:30 had last night; tonight is free for the next guest,
        // while last night is not.
        const qint64 room = freshRoom();
        // The first guest arrives at 09:30 with check-out equal to check-in, so the booking is for
        // the night that ends at 10:00 today.
        Form early = createForm(room, 0, 1);
        early = with(early, "stayStartDate", when(0, 9, 30));
        early = with(early, "stayEndDate", when(0, 9, 30));
        const HttpResult first = post("booking/create", early);
        QVERIFY2(first.isSuccess() && first.data().isObject(), first.body.constData());
        // Another phone means another guest. This stay, from 10:30 today to 10:30 tomorrow, begins
        // after the first one ends at 10:00 and shares the room.
        Form tonight = createForm(room, 0, 1, "255711000002");
        tonight = with(tonight, "stayStartDate", when(0, 10, 30));
        tonight = with(tonight, "stayEndDate", when(1, 10, 30));
        const HttpResult second = post("booking/create", tonight);
        QVERIFY2(second.isSuccess() && second.data().isObject(), second.body.constData());
        // Last night's booking collides with the 09:30 guest. The 409 lists that booking and then
        // one summary entry, hence the size of 2.
        const HttpResult lastNight =
            post("booking/create", createForm(room, -1, 1, "255711000003"));
        QCOMPARE(lastNight.status, 409);
        QCOMPARE(field(lastNight.data().toArray(), "identity").first(),
                 first.data().toObject().value("identity").toString());
        QCOMPARE(lastNight.data().toArray().size(), 2);
    }

    void aNewBookingIsRecordedWithItsPayments() {
        const qint64 room = freshRoom();
        // Three nights from day 5 at 45 000 make 135 000. The split is 100 000 cash, 20 000 mobile
        // money and 15 000 debt, which adds up exactly to the charge.
        Form form = createForm(room, 5, 3);
        form = with(form, "otherInformation", "Late arrival");
        form = with(form, "assignment", "Manual Assigned Room");
        form = with(form, "paymentType", split("100000", "20000.0", "", "15000.00"));
        const HttpResult r = post("booking/create", form);
        QVERIFY2(r.isSuccess(), r.body.constData());
        QCOMPARE(r.status, 200);
        const QJsonObject t = r.data().toObject();
        // The booking code is five characters drawn from the digits 2 to 9 and the capital letters
        // other than I, L and O.
        QVERIFY2(QRegularExpression("^[2-9A-HJKMNP-Z]{5}$")
                     .match(t.value("identity").toString())
                     .hasMatch(),
                 qPrintable(t.value("identity").toString()));
        // A new booking is pending and has no check-in or check-out time yet. checkoutTime reads
        // 10:00.
        QCOMPARE(t.value("status").toString(), QStringLiteral("pending"));
        QCOMPARE(t.value("checkinTime").toString(), QStringLiteral("waiting"));
        QCOMPARE(t.value("checkedOutTime").toString(), QStringLiteral("waiting"));
        QCOMPARE(t.value("checkoutTime").toString(), QStringLiteral("10:00"));
        // The guest and trip fields come from the defaults of createForm, with otherInformation
        // and assignment overridden above.
        QCOMPARE(t.value("customerName").toString(), QStringLiteral("Neema Mushi"));
        QCOMPARE(t.value("phoneNumber").toString(), QStringLiteral("255711000001"));
        QCOMPARE(t.value("from").toString(), QStringLiteral("Arusha"));
        QCOMPARE(t.value("to").toString(), QStringLiteral("None"));
        QCOMPARE(t.value("otherInformation").toString(), QStringLiteral("Late arrival"));
        QCOMPARE(t.value("assignment").toString(), QStringLiteral("Manual Assigned Room"));
        // chargeAmount and totalCost agree because no discount was given.
        QCOMPARE(t.value("chargeAmount").toString(), QStringLiteral("135000.00"));
        QCOMPARE(t.value("totalCost").toString(), QStringLiteral("135000.00"));
        QCOMPARE(t.value("stayDuration").toString(), QStringLiteral("3"));
        QCOMPARE(t.value("room").toObject().value("name").toString(), roomName(room));
        QCOMPARE(t.value("room_id").toInteger(), room);
        QCOMPARE(t.value("rate_id").toInteger(), garden);
        QCOMPARE(t.value("rate").toObject().value("price").toString(), QStringLiteral("45000.00"));
        // rateRaw carries the rate as JSON text inside the ticket, and is parsed here to read its
        // name.
        QCOMPARE(QJsonDocument::fromJson(t.value("rateRaw").toString().toUtf8())
                     .object()
                     .value("name")
                     .toString(),
                 QStringLiteral("Garden"));
        // The seller is the owner, named in employee and matching employee_id.
        QCOMPARE(t.value("employee").toObject().value("name").toString(),
                 QStringLiteral("Mwajuma Said"));
        QCOMPARE(t.value("employee_id").toInteger(), owner.value("id").toInteger());
        QCOMPARE(t.value("facility_id").toInteger(), facility());

        // There is one Room Charge record per chosen method, in the order Cash, Mobile Money,
        // Debt. Only the debt is Pending.
        const QJsonArray payments = t.value("tickets").toArray();
        QCOMPARE(field(payments, "channel"), (QStringList{"Cash", "Mobile Money", "Debt"}));
        QCOMPARE(field(payments, "charge"), (QStringList{"100000.00", "20000.00", "15000.00"}));
        QCOMPARE(field(payments, "status"), (QStringList{"Paid", "Paid", "Pending"}));
        QCOMPARE(field(payments, "type"),
                 (QStringList{"Room Charge", "Room Charge", "Room Charge"}));
        QSet<QString> codes;
        for (const QJsonValue& v : payments) {
            const QJsonObject p = v.toObject();
            // Payment codes are PAY- followed by eight characters from the same alphabet as
            // booking codes. The set below checks that the three are distinct.
            QVERIFY2(QRegularExpression("^PAY-[2-9A-HJKMNP-Z]{8}$")
                         .match(p.value("identity").toString())
                         .hasMatch(),
                     qPrintable(p.value("identity").toString()));
            codes.insert(p.value("identity").toString());
            // Each record carries a non-empty response, the booking's id and a creation time.
            QVERIFY(!p.value("response").toString().isEmpty());
            QCOMPARE(p.value("booking_id").toInteger(), t.value("id").toInteger());
            QVERIFY(!p.value("created_at").toString().isEmpty());
        }
        QCOMPARE(codes.size(), 3);
        // Two log entries: the sale with its nights, days and price, then the payment split with
        // the debt marked pending.
        const QStringList done = activities(t.value("id").toInteger());
        QCOMPARE(done.size(), 2);
        QCOMPARE(done[0], QStringLiteral("Booking %1 made for room %2: 3 nights from %3 to %4, "
                                         "TZS 135000.00.")
                              .arg(t.value("identity").toString(), roomName(room), shortDay(5),
                                   shortDay(8)));
        QCOMPARE(done[1], QStringLiteral("Payment: Cash TZS 100000.00, Mobile Money TZS "
                                         "20000.00, Debt TZS 15000.00 (pending)."));

        // The guest is found by phone: a new name replaces the old one, no name keeps it.
        const qint64 guest = t.value("customer_id").toInteger();
        // Same phone with a new name: the same customer id comes back, now with the new name.
        const HttpResult again =
            post("booking/create", with(createForm(freshRoom(), 5, 1), "customerName", "Neema M."));
        QVERIFY2(again.isSuccess(), again.body.constData());
        QCOMPARE(again.data().toObject().value("customer_id").toInteger(), guest);
        QCOMPARE(again.data().toObject().value("customerName").toString(),
                 QStringLiteral("Neema M."));
        // A name of only a space leaves the stored name as it was.
        const HttpResult nameless =
            post("booking/create", with(createForm(freshRoom(), 5, 1), "customerName", " "));
        QCOMPARE(nameless.data().toObject().value("customerName").toString(),
                 QStringLiteral("Neema M."));
        // A new phone with an empty name creates another customer, whose name is shown as None.
        const HttpResult stranger =
            post("booking/create",
                 with(createForm(freshRoom(), 5, 1, "255711000999"), "customerName", ""));
        QCOMPARE(stranger.data().toObject().value("customerName").toString(),
                 QStringLiteral("None"));
        QVERIFY(stranger.data().toObject().value("customer_id").toInteger() != guest);
    }

    // Each row sends a discount flag, a cost and a split. charge is the expected chargeAmount and
    // paid the charges of the payment records. An empty charge means the row is refused with
    // `message`.
    void costDiscountAndSplit_data() {
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("paymentType");
        QTest::addColumn<QString>("charge");   // empty: refused
        QTest::addColumn<QStringList>("paid"); // charges of the payment records
        QTest::addColumn<QString>("message");
        // One Garden night costs 45 000, and a cost equal to it needs no discount.
        QTest::newRow("the full price")
            << "false"
            << "45000.0" << split("45000.0") << "45000.00" << QStringList{"45000.00"} << "";
        // Without the discount flag the cost must equal the price exactly.
        QTest::newRow("less without a discount")
            << "false"
            << "40000.0" << split("40000.0") << "" << QStringList{}
            << "The cost TZS 40000.00 is not the price of the stay, TZS 45000.00 (1 night at TZS "
               "45000.00). Apply a discount to charge less.";
        // With a discount the cost may be lower. The split of 30 000 cash and 10 000 mobile money
        // must then add up to the discounted 40 000.
        QTest::newRow("a discount") << "true"
                                    << "40000.0" << split("30000", "10000") << "40000.00"
                                    << QStringList{"30000.00", "10000.00"} << "";
        // A discount to the full price is accepted. Since the charge equals the price, no discount
        // activity is logged.
        QTest::newRow("a discount to the full price")
            << "true"
            << "45000.0" << split("45000.0") << "45000.00" << QStringList{"45000.00"} << "";
        // One cent above the price is refused even with a discount.
        QTest::newRow("a discount above the price")
            << "true"
            << "45000.01" << split("45000.01") << "" << QStringList{}
            << "Discounted amount can not be higher than the original costs: TZS 45000.01 is "
               "more than TZS 45000.00.";
        // Amounts are compared in whole cents, so 0.10 + 0.20 equals 0.30 exactly, where plain
        // doubles would give 0.30000000000000004.
        QTest::newRow("0.1 and 0.2 pay 0.3")
            << "true"
            << "0.3" << split("0.1", "0.2") << "0.30" << QStringList{"0.10", "0.20"} << "";
        // A free night, cost 0 with no method chosen, is accepted and leaves no payment record.
        QTest::newRow("a free night, nothing chosen")
            << "true"
            << "0.0" << split({}) << "0.00" << QStringList{} << "";
        // The parts must add up to the amount to pay exactly. 40 000 against 45 000 is refused
        // with both sums quoted.
        QTest::newRow("a split short of the cost")
            << "false"
            << "45000.0" << split("40000.0") << "" << QStringList{}
            << "The payment methods add up to TZS 40000.00, but the amount to pay is TZS "
               "45000.00. The amounts must add up to it exactly.";
        // The parts add up to 45 000, but a negative part is refused and named by its method.
        QTest::newRow("a negative amount")
            << "false"
            << "45000.0" << split("50000", "-5000") << "" << QStringList{}
            << "Enter a valid amount for mobile money: \"-5000\" is not an amount of money of "
               "zero or more with at most two decimals.";
        // A cost that is not a number is quoted as sent.
        QTest::newRow("a cost that is no number")
            << "true"
            << "abc" << split("45000.0") << "" << QStringList{}
            << "The cost \"abc\" is not an amount of money of zero or more with at most two "
               "decimals.";
        QTest::newRow("a negative cost") << "true"
                                         << "-1" << split({}) << "" << QStringList{}
                                         << "The cost \"-1\" is not an amount of money of zero "
                                            "or more with at most two decimals.";
        // Amounts are exact: whole cents, or more decimals that are zeros (or a double's binary
        // rounding of a cent), and a refusal quotes what was sent.
        QTest::newRow("decimals that are zeros")
            << "false"
            << "45000.000000" << split("45000.0000") << "45000.00" << QStringList{"45000.00"} << "";
        // Six nines after the point is not a whole number of cents, even though it would round to
        // 45 000.00.
        QTest::newRow("a cost near a whole amount")
            << "true"
            << "44999.999999" << split("44999.999999") << "" << QStringList{}
            << "The cost \"44999.999999\" is not an amount of money of zero or more with at most "
               "two decimals.";
        // The split may be JSON with numeric amounts. 45000.001 has a fraction of a cent and is
        // refused, quoted as sent.
        QTest::newRow("a JSON number with a part of a cent")
            << "false"
            << "45000.0" << QStringLiteral(R"({"cash":{"amount":45000.001,"selection":true}})")
            << "" << QStringList{}
            << "Enter a valid amount for cash: \"45000.001\" is not an amount of money of zero or "
               "more with at most two decimals.";
        // 40000.5 as a JSON number is read as 40000.50.
        QTest::newRow("a JSON number of whole cents")
            << "true"
            << "40000.5" << QStringLiteral(R"({"cash":{"amount":40000.5,"selection":true}})")
            << "40000.50" << QStringList{"40000.50"} << "";
        // One amount may be at most 1 000 000 000.00 shillings (100 000 000 000 cents), and a cent
        // more is refused.
        QTest::newRow("a cost above one thousand million shillings")
            << "true"
            << "1000000000.01" << split("1000000000.01") << "" << QStringList{}
            << "The cost TZS 1000000000.01 is more than TZS 1000000000.00, the most the server "
               "takes for one amount.";
        // The parts add up to 45 000 (1 000 045 000 cash less 1 000 000 000 of debt), yet the cash
        // part alone is above the limit and the refusal names it.
        QTest::newRow("a part of the split above one thousand million shillings")
            << "false"
            << "45000.0" << split("1000045000", "", "", "-1000000000") << "" << QStringList{}
            << "Enter a valid amount for cash: TZS 1000045000.00 is more than TZS 1000000000.00, "
               "the most the server takes for one amount.";
    }
    void costDiscountAndSplit() {
        QFETCH(QString, discount);
        QFETCH(QString, cost);
        QFETCH(QString, paymentType);
        QFETCH(QString, charge);
        QFETCH(QStringList, paid);
        QFETCH(QString, message);
        const qint64 room = freshRoom();
        // Each row sells one night on day 10 in a fresh room.
        Form form = createForm(room, 10, 1);
        form = with(form, "discount", discount);
        form = with(form, "cost", cost);
        // discountPrice always equals the cost. originalPrice is the full 45 000 when the discount
        // flag is set and 0.0 otherwise.
        form = with(form, "discountPrice", cost);
        form = with(form, "originalPrice", discount == u"true" ? "45000.0" : "0.0");
        form = with(form, "paymentType", paymentType);
        const HttpResult r = post("booking/create", form);
        if (charge.isEmpty()) {
            QVERIFY(r.isFailed());
            QCOMPARE(r.status, 400);
            QCOMPARE(r.message(), message);
            QCOMPARE(bookingsOfRoom(room), 0);
            return;
        }
        QVERIFY2(r.isSuccess(), r.body.constData());
        const QJsonObject t = r.data().toObject();
        QCOMPARE(t.value("chargeAmount").toString(), charge);
        // totalCost stays at the stay's price, and only chargeAmount follows the discount.
        QCOMPARE(t.value("totalCost").toString(), QStringLiteral("45000.00"));
        QCOMPARE(field(t.value("tickets").toArray(), "charge"), paid);
        // The discount activity is expected only when the charge differs from 45 000, so a
        // discount to the full price logs none.
        const bool discounted = charge != u"45000.00";
        QCOMPARE(
            activities(t.value("id").toInteger())
                .contains(
                    QStringLiteral("Discount given: TZS %1 instead of TZS 45000.00.").arg(charge)),
            discounted);
    }

    void aPriceTooLargeForTheStayIsRefused() {
        // 504,009,400,921,026.01 a night for 366 nights wrapped around to a few shillings.
        const qint64 palace = addRate(QStringLiteral("Palace"), 50400940092102601LL);
        // The refusal quotes the nights and the nightly price and compares their product with the
        // one-amount limit, so a cost of 3.50 cannot pass as a discount on it.
        const qint64 room = addRoom(palace, QStringLiteral("P1"));
        Form form = createForm(room, 2, 366);
        form = with(form, "rate_id", QString::number(palace));
        form = with(form, "discount", "true");
        form = with(form, "cost", "3.50");
        form = with(form, "paymentType", split("3.50"));
        const HttpResult r = post("booking/create", form);
        QCOMPARE(r.status, 400);
        QCOMPARE(r.message(), QStringLiteral("The price of 366 nights at TZS 504009400921026.01 is "
                                             "more than TZS 1000000000.00, the most the server "
                                             "takes for one amount."));
        // Nothing was written for the room.
        QCOMPARE(bookingsOfRoom(room), 0);

        // At the largest price a night, one night sells and a second is too much.
        const qint64 top = addRate(QStringLiteral("Top"), 100000000000LL);
        const qint64 topRoom = addRoom(top, QStringLiteral("T1"));
        Form one = createForm(topRoom, 2, 1);
        one = with(one, "rate_id", QString::number(top));
        one = with(one, "cost", "1000000000.0");
        // Each part of the split is under the limit, and together they make the one-night price.
        one = with(one, "paymentType", split("600000000", "400000000"));
        const HttpResult sold = post("booking/create", one);
        QVERIFY2(sold.isSuccess(), sold.body.constData());
        const qint64 id = sold.data().toObject().value("id").toInteger();
        // Rescheduling to two nights doubles the price past the limit and is refused the same way,
        // quoting 2 nights.
        const HttpResult longer = post("booking/reschedule", {{"booking_id", QString::number(id)},
                                                              {"room_id", QString::number(topRoom)},
                                                              {"stayStartDate", when(2)},
                                                              {"stayEndDate", when(4)},
                                                              {"stayDuration", "2"},
                                                              {"employee_id", employeeId()}});
        QCOMPARE(longer.status, 400);
        QCOMPARE(longer.message(), QStringLiteral("The price of 2 nights at TZS 1000000000.00 is "
                                                  "more than TZS 1000000000.00, the most the "
                                                  "server takes for one amount."));
    }

    void staysThatEndedBeforeTodayAreRefused_data() {
        QTest::addColumn<QString>("checkIn");
        QTest::addColumn<QString>("checkOut");
        QTest::addColumn<int>("nights");
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("a stay of 2019") << "2019-12-14 00:00:00.000"
                                        << "2019-12-16 00:00:00.000" << 2;
        QTest::newRow("two nights ending yesterday") << when(-3) << when(-1) << 2;
    }
    // A stay long past and one that ended yesterday are refused alike, both for a new booking and
    // for a reschedule of an existing one.
    void staysThatEndedBeforeTodayAreRefused() {
        QFETCH(QString, checkIn);
        QFETCH(QString, checkOut);
        QFETCH(int, nights);
        const qint64 room = freshRoom();
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        // Formats the date part of a sent time the way the message writes it, as MMM d, yyyy in
        // English.
        const auto day = [&english](const QString& text) {
            return english.toString(QDate::fromString(text.left(10), Qt::ISODate),
                                    QStringLiteral("MMM d, yyyy"));
        };
        const QString message = QStringLiteral("The stay from %1 to %2 ended before today (%3). A "
                                               "new stay or a reschedule must end today or later.")
                                    .arg(day(checkIn), day(checkOut),
                                         english.toString(today(), QStringLiteral("MMM d, yyyy")));
        // The nights sent match the range, so stayDuration agrees and only the past end can be the
        // reason for refusal.
        Form form = createForm(room, 0, nights);
        form = with(form, "stayStartDate", checkIn);
        form = with(form, "stayEndDate", checkOut);
        const HttpResult created = post("booking/create", form);
        QCOMPARE(created.status, 400);
        QCOMPARE(created.message(), message);
        QCOMPARE(bookingsOfRoom(room), 0);

        // A valid one-night booking on day 3, which is then rescheduled into the past range.
        const HttpResult made = post("booking/create", createForm(room, 3, 1));
        QVERIFY2(made.isSuccess(), made.body.constData());
        const qint64 id = made.data().toObject().value("id").toInteger();
        const HttpResult moved =
            post("booking/reschedule", {{"booking_id", QString::number(id)},
                                        {"room_id", QString::number(room)},
                                        {"stayStartDate", checkIn},
                                        {"stayEndDate", checkOut},
                                        {"stayDuration", QString::number(nights)},
                                        {"employee_id", employeeId()}});
        QCOMPARE(moved.status, 400);
        QCOMPARE(moved.message(), message);
        // The refused reschedule left the booking's single night as it was.
        QCOMPARE(
            server.scalar("SELECT stay_duration FROM bookings WHERE id = :b", {{":b", id}}).toInt(),
            1);
    }

    // The limits are 100 characters for the guest's name and the two places, and 1000 for the
    // notes.
    void textsLongerThanTheirUseAreRefused_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("limit");
        QTest::newRow("guest's name") << "customerName" << 100;
        QTest::newRow("coming from") << "from" << 100;
        QTest::newRow("going to") << "to" << 100;
        QTest::newRow("notes") << "otherInformation" << 1000;
    }
    void textsLongerThanTheirUseAreRefused() {
        QFETCH(QString, key);
        QFETCH(int, limit);
        const qint64 room = freshRoom();
        // Characters, not bytes: a letter outside the basic plane counts once.
        const QString longest = QString(limit - 1, u'a') + QStringLiteral("\U0001F600");
        // Sold on day 40, at exactly the limit.
        const HttpResult fits = post("booking/create", with(createForm(room, 40, 1), key, longest));
        QVERIFY2(fits.isSuccess(), fits.body.constData());
        const HttpResult tooLong =
            post("booking/create",
                 with(createForm(room, 42, 1, "255711000009"), key, longest + QStringLiteral("b")));
        QCOMPARE(tooLong.status, 400);
        QCOMPARE(tooLong.message(), QStringLiteral("The text of %1 is too long: at most %2 "
                                                   "characters, this one has %3.")
                                        .arg(key)
                                        .arg(limit)
                                        .arg(limit + 1));
        // Only the first booking was written.
        QCOMPARE(bookingsOfRoom(room), 1);
    }

    void aTakenRoomIsAnsweredWithTheBookingsInTheWay() {
        const qint64 room = freshRoom();
        // INWAY1 holds nights 3 and 4, INWAY2 night 5, and the canceled INWAY3 night 6.
        const qint64 first = addBooking("INWAY1", "pending", room, at(3, 14), at(5, 10), 2);
        const qint64 second = addBooking("INWAY2", "held", room, at(5, 14), at(6, 10));
        QVERIFY(addBooking("INWAY3", "canceled", room, at(6, 14), at(7, 10)));
        QVERIFY(first && second);
        const HttpResult r = post("booking/create", createForm(room, 4, 3)); // nights 4, 5, 6
        QCOMPARE(r.status, 409);
        QVERIFY(r.isSuccess()); // the list is what the desk shows
        const QJsonArray list = r.data().toArray();
        // INWAY1 then INWAY2, followed by one summary entry. The canceled INWAY3 is not listed.
        QCOMPARE(list.size(), 3);
        QCOMPARE(list[0].toObject().value("identity").toString(), QStringLiteral("INWAY1"));
        QCOMPARE(list[1].toObject().value("identity").toString(), QStringLiteral("INWAY2"));
        for (int i = 0; i < 2; ++i) {
            const QJsonObject t = list[i].toObject();
            // Each booking in the way is a full ticket with the fields the desk needs to show it.
            for (const char* key : {"id", "status", "stayStartDate", "stayEndDate", "rate", "room",
                                    "tickets", "customerName", "chargeAmount"})
                QVERIFY2(t.contains(QLatin1String(key)), key);
        }
        // The summary gives the number of conflicts, the room's id and name, and the nights asked
        // for.
        const QJsonObject summary = list[2].toObject();
        QCOMPARE(summary.value("conflicts").toInt(), 2);
        QCOMPARE(summary.value("room_id").toInteger(), room);
        QCOMPARE(summary.value("room").toString(), roomName(room));
        QCOMPARE(summary.value("nights").toInt(), 3);
        // Only the three seeded bookings exist, so the refusal added nothing.
        QCOMPARE(bookingsOfRoom(room), 3);

        // The night after INWAY2 (day 6) is free: the canceled booking is not in the way.
        const HttpResult free = post("booking/create", createForm(room, 6, 1));
        QVERIFY2(free.isSuccess() && free.data().isObject(), free.body.constData());
    }

    void extendingAStay() {
        const qint64 room = freshRoom();
        // EXT1 is in house from yesterday until 10:00 on day 1, two nights charged 80 000.
        const qint64 stay =
            addBooking("EXT1", "checked-in", room, at(-1, 14), at(1, 10), 2, 8000000);
        // EXTNEXT takes night 3, leaving room for exactly two more nights after EXT1's.
        QVERIFY(addBooking("EXTNEXT", "pending", room, at(3, 14), at(4, 10)));
        // Every call goes to booking/extend as the owner, with the days and split given as
        // strings.
        auto extend = [&](const QString& days, const QString& paymentType, qint64 booking) {
            return post("booking/extend", {{"employee_id", employeeId()},
                                           {"booking_id", QString::number(booking)},
                                           {"days", days},
                                           {"paymentType", paymentType}});
        };
        // "2.0" is accepted as the whole number 2. The 2 × 45 000 = 90 000 is split as 50 000 cash
        // and 40 000 debt.
        const HttpResult r = extend("2.0", split("50000", "", "", "40000.0"), stay);
        QVERIFY2(r.isSuccess(), r.body.constData());
        const QJsonObject t = r.data().toObject();
        // Four nights now, ending at 10:00 on day 3.
        QCOMPARE(t.value("stayDuration").toString(), QStringLiteral("4"));
        QCOMPARE(t.value("stayEndDate").toString(), written(3, 10));
        // The charge grows by the extension: 80 000 + 90 000 = 170 000.
        QCOMPARE(t.value("chargeAmount").toString(), QStringLiteral("170000.00")); // 80000 + 90000
        QCOMPARE(t.value("totalCost").toString(), QStringLiteral("170000.00"));
        QCOMPARE(t.value("status").toString(), QStringLiteral("checked-in"));
        const QJsonArray payments = t.value("tickets").toArray();
        // EXT1 has no other payment records, so the two extension records are all of them.
        QCOMPARE(field(payments, "type"), (QStringList{"Stay Extension", "Stay Extension"}));
        QCOMPARE(field(payments, "charge"), (QStringList{"50000.00", "40000.00"}));
        QCOMPARE(field(payments, "status"), (QStringList{"Paid", "Pending"}));
        QCOMPARE(activities(stay).last(),
                 QStringLiteral("Stay extended by 2 days to %1, TZS 90000.00. Payment: Cash TZS "
                                "50000.00, Debt TZS 40000.00 (pending).")
                     .arg(shortDay(3)));

        // The next night is EXTNEXT's.
        const HttpResult blocked = extend("1", split("45000.0"), stay);
        QCOMPARE(blocked.status, 409);
        QCOMPARE(blocked.message(),
                 QStringLiteral("Room %1 is booked from %2 by booking EXTNEXT; the stay cannot be "
                                "extended by 1 day.")
                     .arg(roomName(room), shortDay(3)));

        struct Case {
            const char* days;
            QString split;
            int status;
            QString message;
        };
        // EXT2 is pending and far ahead, so it has never been checked in.
        const qint64 waiting = addBooking("EXT2", "pending", freshRoom(), at(5, 14), at(6, 10));
        // Days must be a whole number of 1 or more. A split below 1 × 45 000 is refused even with
        // valid days.
        const QList<Case> refused{
            {"0", split({}), 400,
             "The number of days must be a whole number of 1 or more, not \"0\"."},
            {"1.5", split("67500.0"), 400,
             "The number of days must be a whole number of 1 or more, not \"1.5\"."},
            {"-1", split({}), 400,
             "The number of days must be a whole number of 1 or more, not \"-1\"."},
            {"1", split("40000.0"), 400,
             "The payment methods add up to TZS 40000.00, but the amount to pay is TZS 45000.00. "
             "The amounts must add up to it exactly."},
        };
        for (const Case& c : refused) {
            const HttpResult no = extend(c.days, c.split, stay);
            QCOMPARE(no.status, c.status);
            QCOMPARE(no.message(), c.message);
        }
        // Only a checked-in stay can be extended, and EXT2 is pending.
        const HttpResult notIn = extend("1", split("45000.0"), waiting);
        QCOMPARE(notIn.status, 409);
        QCOMPARE(notIn.message(), QStringLiteral("Booking EXT2 is pending; only the stay of a "
                                                 "checked-in guest can be extended."));
        // Nothing of the refusals was written.
        QCOMPARE(server.scalar("SELECT stay_duration FROM bookings WHERE id = :b", {{":b", stay}})
                     .toInt(),
                 4);
        // Across EXT1 and EXT2 there are only the two records of the successful extension.
        QCOMPARE(server
                     .scalar("SELECT COUNT(*) FROM payments WHERE booking_id IN (:a, :b)",
                             {{":a", stay}, {":b", waiting}})
                     .toInt(),
                 2);
    }

    void reschedulingABooking() {
        const qint64 roomA = freshRoom();
        const qint64 roomB = freshRoom();
        // Two nights at a discount: 80000 instead of 90000, 30000 of it left as debt.
        Form form = createForm(roomA, 10, 2);
        form = with(form, "discount", "true");
        form = with(form, "cost", "80000.0");
        form = with(form, "originalPrice", "90000.0");
        form = with(form, "paymentType", split("50000", "", "", "30000"));
        const HttpResult made = post("booking/create", form);
        QVERIFY2(made.isSuccess(), made.body.constData());
        const QJsonObject ticket = made.data().toObject();
        const qint64 id = ticket.value("id").toInteger();
        // Reschedules the discounted booking with its own customer id. stayDuration defaults to
        // the nights, and a different string tests the mismatch.
        auto reschedule = [&](qint64 room, int firstDay, int nights, const QString& duration = {}) {
            return post("booking/reschedule",
                        {{"booking_id", QString::number(id)},
                         {"room_id", QString::number(room)},
                         {"customer_id", QString::number(ticket.value("customer_id").toInteger())},
                         {"stayStartDate", when(firstDay)},
                         {"stayEndDate", when(firstDay + nights)},
                         {"stayDuration", duration.isEmpty() ? QString::number(nights) : duration},
                         {"assignment", "Manual Assigned Room"},
                         {"employee_id", employeeId()}});
        };
        // Three nights from day 20, in room B.
        const HttpResult moved = reschedule(roomB, 20, 3);
        QVERIFY2(moved.isSuccess(), moved.body.constData());
        const QJsonObject t = moved.data().toObject();
        QCOMPARE(t.value("room_id").toInteger(), roomB);
        QCOMPARE(t.value("stayDuration").toString(), QStringLiteral("3"));
        QCOMPARE(t.value("stayStartDate").toString(), written(20, 10));
        QCOMPARE(t.value("stayEndDate").toString(), written(23, 10));
        // The discount is not kept: 3 × 45 000 = 135 000.
        QCOMPARE(t.value("chargeAmount").toString(), QStringLiteral("135000.00"));
        QCOMPARE(t.value("totalCost").toString(), QStringLiteral("135000.00"));
        QCOMPARE(t.value("assignment").toString(), QStringLiteral("Manual Assigned Room"));
        // The booking keeps its code through the reschedule.
        QCOMPARE(t.value("identity").toString(), ticket.value("identity").toString());
        // 80000 was booked (50000 paid, 30000 owed): the other 55000 is to be collected.
        const QJsonArray payments = t.value("tickets").toArray();
        QCOMPARE(field(payments, "charge"), (QStringList{"50000.00", "30000.00", "55000.00"}));
        QCOMPARE(field(payments, "status"), (QStringList{"Paid", "Pending", "Pending"}));
        QCOMPARE(payments[2].toObject().value("type").toString(),
                 QStringLiteral("Reschedule Difference"));
        // The last log entry names the new room, the nights and days, that the discount was
        // dropped, and the sum still to collect.
        const QString activity = activities(id).last();
        QVERIFY2(activity.contains("The earlier discount does not carry over."),
                 qPrintable(activity));
        QVERIFY2(activity.contains("TZS 55000.00 more is to be collected."), qPrintable(activity));
        QVERIFY2(
            activity.startsWith(QStringLiteral("Rescheduled to room %1: 3 nights from %2 to %3")
                                    .arg(roomName(roomB), shortDay(20), shortDay(23))),
            qPrintable(activity));

        // Fewer nights on its own nights: 50000 was paid for a charge of 45000, so neither debt
        // is owed any more and 5000 is due back to the guest (see aChangedStayOwesWhatIsLeft).
        const HttpResult shorter = reschedule(roomB, 21, 1);
        QVERIFY2(shorter.isSuccess(), shorter.body.constData());
        QCOMPARE(shorter.data().toObject().value("chargeAmount").toString(),
                 QStringLiteral("45000.00"));
        // The original 30 000 debt and the 55 000 difference are canceled, and a Refund Due record
        // is added after them.
        QCOMPARE(field(shorter.data().toObject().value("tickets").toArray(), "status"),
                 (QStringList{"Paid", "Canceled", "Canceled", "Refund Due"}));

        // Refusals leave the booking as it is.
        const qint64 lakeRoom = addRoom(addRate(QStringLiteral("Hill"), 4500000), "H1");
        const HttpResult otherRate = reschedule(lakeRoom, 21, 1);
        QCOMPARE(otherRate.status, 409);
        QCOMPARE(otherRate.message(), QStringLiteral("Room H1 is not a room of the rate Garden; "
                                                     "choose one of its rooms."));
        // Two nights sent with stayDuration "3" are refused.
        const HttpResult wrongNights = reschedule(roomA, 21, 2, "3");
        QCOMPARE(wrongNights.status, 400);
        const qint64 roomC = freshRoom();
        // RESCHED1 takes night 30 in room C, and nights 29 to 31 collide with it. The 409 lists it
        // followed by the summary.
        QVERIFY(addBooking("RESCHED1", "pending", roomC, at(30, 14), at(31, 10)));
        const HttpResult taken = reschedule(roomC, 29, 3);
        QCOMPARE(taken.status, 409);
        QCOMPARE(field(taken.data().toArray(), "identity").first(), QStringLiteral("RESCHED1"));
        QCOMPARE(taken.data().toArray().size(), 2);
        // None of the refusals moved the booking out of room B.
        QCOMPARE(
            server.scalar("SELECT room_id FROM bookings WHERE id = :b", {{":b", id}}).toLongLong(),
            roomB);

        // RESCHED2 is in house, and a checked-in booking cannot be rescheduled.
        const qint64 inHouse =
            addBooking("RESCHED2", "checked-in", freshRoom(), at(-1, 14), at(1, 10), 2);
        const HttpResult checkedIn =
            post("booking/reschedule", {{"booking_id", QString::number(inHouse)},
                                        {"room_id", QString::number(roomA)},
                                        {"stayStartDate", when(40)},
                                        {"stayEndDate", when(41)},
                                        {"stayDuration", "1"}});
        QCOMPARE(checkedIn.status, 409);
        QCOMPARE(checkedIn.message(), QStringLiteral("Booking RESCHED2 is checked-in; only a "
                                                     "pending or held booking can be "
                                                     "rescheduled."));
        // A customer id other than the booking's own is refused with 400.
        const HttpResult stranger =
            post("booking/reschedule", {{"booking_id", QString::number(id)},
                                        {"room_id", QString::number(roomA)},
                                        {"customer_id", QString::number(customer)},
                                        {"stayStartDate", when(40)},
                                        {"stayEndDate", when(41)},
                                        {"stayDuration", "1"}});
        QCOMPARE(stranger.status, 400);
    }

    void aChangedStayOwesWhatIsLeft() {
        // After each reschedule the open debts are what the guest still owes: the charge less
        // what was paid. A debt no longer owed is canceled and kept; a payment above the charge
        // is due back to the guest.
        const qint64 room = freshRoom();
        const HttpResult made = post("booking/create", createForm(room, 50, 1)); // 45000 cash
        QVERIFY2(made.isSuccess(), made.body.constData());
        const qint64 id = made.data().toObject().value("id").toInteger();
        // Keeps day 50 and the room as they are and changes only the nights. Returns the ticket
        // from the answer.
        auto reschedule = [&](int nights) {
            const HttpResult r =
                post("booking/reschedule", {{"booking_id", QString::number(id)},
                                            {"room_id", QString::number(room)},
                                            {"stayStartDate", when(50)},
                                            {"stayEndDate", when(50 + nights)},
                                            {"stayDuration", QString::number(nights)},
                                            {"employee_id", employeeId()}});
            return r.data().toObject();
        };
        auto records = [](const QJsonObject& ticket, const char* key) {
            return field(ticket.value("tickets").toArray(), key);
        };

        // Five nights make 225 000. 45 000 is paid, so one Pending difference of 180 000 is added.
        const QJsonObject five = reschedule(5);
        QCOMPARE(five.value("chargeAmount").toString(), QStringLiteral("225000.00"));
        QCOMPARE(records(five, "status"), (QStringList{"Paid", "Pending"}));
        QCOMPARE(records(five, "charge"), (QStringList{"45000.00", "180000.00"}));
        const QString difference =
            five.value("tickets").toArray()[1].toObject().value("identity").toString();
        const qint64 differenceId =
            five.value("tickets").toArray()[1].toObject().value("id").toInteger();

        // Back to one night: the 180000 is no longer owed.
        const QJsonObject one = reschedule(1);
        QCOMPARE(one.value("chargeAmount").toString(), QStringLiteral("45000.00"));
        QCOMPARE(records(one, "status"), (QStringList{"Paid", "Canceled"}));
        QCOMPARE(records(one, "charge"), (QStringList{"45000.00", "180000.00"}));
        // The canceled debt keeps its code and amount. It is marked canceled, not deleted.
        QCOMPARE(records(one, "identity")[1], difference);
        QCOMPARE(activities(id).last(),
                 QStringLiteral("Debt %1 of TZS 180000.00 canceled: no longer owed after "
                                "rescheduling.")
                     .arg(difference));
        // Paying the canceled difference gets a 409 that quotes its code.
        const HttpResult collected =
            post("tickets/mark/paid", {{"employee_id", employeeId()},
                                       {"ticket_id", QString::number(differenceId)},
                                       {"paymentType", split("180000")}});
        QCOMPARE(collected.status, 409);
        QCOMPARE(collected.message(), QStringLiteral("The charge %1 is canceled, not pending: "
                                                     "there is nothing to collect. Refresh the "
                                                     "list to see it.")
                                          .arg(difference));

        // Three nights: 90000 more; then two: 45000 of that 90000 is still owed, as a new debt.
        const QJsonObject three = reschedule(3);
        // Three nights make 135 000, of which 45 000 is paid. A new 90 000 difference is added,
        // and the canceled one is not revived.
        QCOMPARE(records(three, "status"), (QStringList{"Paid", "Canceled", "Pending"}));
        QCOMPARE(records(three, "charge"), (QStringList{"45000.00", "180000.00", "90000.00"}));
        // At two nights the charge is 90 000 with 45 000 paid. The 90 000 difference is canceled
        // and a new 45 000 debt takes its place.
        const QJsonObject two = reschedule(2);
        QCOMPARE(records(two, "status"), (QStringList{"Paid", "Canceled", "Canceled", "Pending"}));
        QCOMPARE(records(two, "charge"),
                 (QStringList{"45000.00", "180000.00", "90000.00", "45000.00"}));
        QCOMPARE(records(two, "type")[3], QStringLiteral("Reschedule Difference"));

        // Paid 90000 for two nights, then one night: 45000 is due back to the guest.
        const qint64 paidRoom = freshRoom();
        // Two nights, with 90 000 recorded as Paid.
        const HttpResult paid = post("booking/create", createForm(paidRoom, 60, 2));
        QVERIFY2(paid.isSuccess(), paid.body.constData());
        const qint64 paidId = paid.data().toObject().value("id").toInteger();
        const HttpResult shorter =
            post("booking/reschedule", {{"booking_id", QString::number(paidId)},
                                        {"room_id", QString::number(paidRoom)},
                                        {"stayStartDate", when(60)},
                                        {"stayEndDate", when(61)},
                                        {"stayDuration", "1"},
                                        {"employee_id", employeeId()}});
        QVERIFY2(shorter.isSuccess(), shorter.body.constData());
        const QJsonObject refund = shorter.data().toObject();
        // One night costs 45 000, so the other 45 000 paid becomes a Refund record in status
        // Refund Due.
        QCOMPARE(records(refund, "status"), (QStringList{"Paid", "Refund Due"}));
        QCOMPARE(records(refund, "charge"), (QStringList{"90000.00", "45000.00"}));
        QCOMPARE(records(refund, "type")[1], QStringLiteral("Refund"));
        // The log entry quotes the excess, the charge and the refund's PAY- code.
        QVERIFY2(activities(paidId).last().startsWith(
                     QStringLiteral("TZS 45000.00 paid above the charge of TZS 45000.00 is owed "
                                    "back to the guest (PAY-")),
                 qPrintable(activities(paidId).last()));
        // Back to two nights: nothing is owed either way any more.
        const HttpResult again =
            post("booking/reschedule", {{"booking_id", QString::number(paidId)},
                                        {"room_id", QString::number(paidRoom)},
                                        {"stayStartDate", when(60)},
                                        {"stayEndDate", when(62)},
                                        {"stayDuration", "2"},
                                        {"employee_id", employeeId()}});
        // At two nights the charge again equals what was paid, so the refund is canceled.
        QCOMPARE(records(again.data().toObject(), "status"), (QStringList{"Paid", "Canceled"}));
    }

    void aRoomOfferedForABookingsStayIsARoomItMayMoveTo() {
        // Early this morning a guest arrived for the night that is ending and stays one night
        // more (an early-morning quick night, extended). The room chooser asks with the
        // booking's own dates; a room whose guest of last night leaves at 10:00 is not free for
        // it, while a room free the whole time is, and the move accepts exactly those.
        const qint64 own = freshRoom(), occupied = freshRoom(), empty = freshRoom();
        // LASTNIGHT's guest occupies that room until 10:00 today.
        QVERIFY(addBooking("LASTNIGHT", "checked-in", occupied, at(-1, 14), at(0, 10)));
        // EARLY1 arrived at 04:30 today for the night ending tomorrow at 10:00, two nights charged
        // 90 000.
        const qint64 early =
            addBooking("EARLY1", "checked-in", own, at(0, 4, 30), at(1, 10), 2, 9000000);
        QVERIFY(early);
        // The stay dates are taken from the ticket that booking/search returns, in the form the
        // room chooser sends them.
        const QJsonObject ticket =
            post("booking/search",
                 {{"search", "EARLY1"}, {"facility_id", QString::number(facility())}})
                .data()
                .toObject();
        const HttpResult offered = rooms(ticket.value("stayStartDate").toString(),
                                         ticket.value("stayEndDate").toString(), garden);
        QVERIFY2(offered.isSuccess(), offered.body.constData());
        const QStringList ids = field(offered.data().toArray(), "id");
        // EARLY1's stay begins at 04:30, while LASTNIGHT holds that room until 10:00.
        QVERIFY2(!ids.contains(QString::number(occupied)), offered.body.constData());
        QVERIFY(ids.contains(QString::number(empty)));
        // The booking's own room is not offered as a room to move to.
        QVERIFY(!ids.contains(QString::number(own)));

        auto move = [&](qint64 room) {
            return post("booking/change/room", {{"booking_id", QString::number(early)},
                                                {"room_id", QString::number(room)},
                                                {"employee_id", employeeId()}});
        };
        // The move finds the same overlap and names LASTNIGHT by its first day.
        const HttpResult refused = move(occupied);
        QCOMPARE(refused.status, 409);
        QCOMPARE(refused.message(),
                 QStringLiteral("Room %1 is booked from %2 by booking LASTNIGHT; "
                                "choose another room.")
                     .arg(roomName(occupied), shortDay(-1)));
        const HttpResult moved = move(empty);
        QVERIFY2(moved.isSuccess(), moved.body.constData());

        // For tonight alone (a range picked from today), the room whose guest leaves at 10:00
        // is offered, and a new booking takes it.
        const HttpResult tonight = rooms(when(0), when(1), garden);
        QVERIFY(field(tonight.data().toArray(), "id").contains(QString::number(occupied)));
        const HttpResult sold = post("booking/create", createForm(occupied, 0, 1, "255711000007"));
        QVERIFY2(sold.isSuccess(), sold.body.constData());
    }

    void movingABookingToAnotherRoom() {
        const qint64 roomA = freshRoom(), roomB = freshRoom(), roomC = freshRoom();
        // MOVE1 is in house in room A from yesterday until 10:00 on day 2, three nights.
        const qint64 booking = addBooking("MOVE1", "checked-in", roomA, at(-1, 14), at(2, 10), 3);
        // Room B's only booking is checked out, so the room is free.
        QVERIFY(addBooking("MOVEOLD", "checked-out", roomB, at(-3, 14), at(-1, 10)));
        // MOVEIN holds room C for night 1, inside MOVE1's stay.
        QVERIFY(addBooking("MOVEIN", "held", roomC, at(1, 14), at(2, 10)));
        auto move = [&](qint64 b, qint64 room) {
            return post("booking/change/room", {{"booking_id", QString::number(b)},
                                                {"room_id", QString::number(room)},
                                                {"employee_id", employeeId()}});
        };
        const HttpResult blocked = move(booking, roomC);
        QCOMPARE(blocked.status, 409);
        QCOMPARE(blocked.message(), QStringLiteral("Room %1 is booked from %2 by booking MOVEIN; "
                                                   "choose another room.")
                                        .arg(roomName(roomC), shortDay(1)));
        const HttpResult moved = move(booking, roomB);
        QVERIFY2(moved.isSuccess(), moved.body.constData());
        const QJsonObject t = moved.data().toObject();
        QCOMPARE(t.value("room").toObject().value("name").toString(), roomName(roomB));
        // A move marks the assignment as manual and keeps the status and dates.
        QCOMPARE(t.value("assignment").toString(), QStringLiteral("Manual Assigned Room"));
        QCOMPARE(t.value("status").toString(), QStringLiteral("checked-in"));
        QCOMPARE(t.value("stayEndDate").toString(), written(2, 10));
        QCOMPARE(
            activities(booking).last(),
            QStringLiteral("Moved from room %1 to room %2.").arg(roomName(roomA), roomName(roomB)));
        // Room A is free again for those nights.
        QVERIFY(post("booking/create", createForm(roomA, 0, 2)).data().isObject());

        // Moving to the room the booking is already in gets 409.
        const HttpResult same = move(booking, roomB);
        QCOMPARE(same.status, 409);
        QCOMPARE(same.message(),
                 QStringLiteral("Booking MOVE1 is in room %1 already.").arg(roomName(roomB)));
        // A checked-out booking cannot change rooms.
        const qint64 left = addBooking("MOVE2", "checked-out", freshRoom(), at(-5, 14), at(-4, 10));
        QCOMPARE(move(left, roomC).message(), QStringLiteral("Booking MOVE2 is checked-out; only a "
                                                             "pending, held or checked-in booking "
                                                             "can change rooms."));
        // An inactive room is refused as out of service.
        const qint64 closed = addRoom(garden, "Closed", "inactive");
        QCOMPARE(move(booking, closed).message(), QStringLiteral("Room Closed is out of service."));
        // A room of another rate is refused with 409 as well.
        const qint64 hill = addRoom(addRate(QStringLiteral("Hill 2"), 100), "HH");
        QCOMPARE(move(booking, hill).status, 409);
        // After every refusal, MOVE1 is still in room B.
        QCOMPARE(server.scalar("SELECT room_id FROM bookings WHERE id = :b", {{":b", booking}})
                     .toLongLong(),
                 roomB);
    }

    // Each row sends a form with placeholders that fill() replaces. The %D… placeholders take the
    // demo facility's rate, room, checked-in booking, facility and owner; %BOOK% and %ROOM% take a
    // booking and a fresh room of this facility.
    void anotherFacilitysIdsAreRefused_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Form>("form");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QString>("message");
        // Records of another facility are answered as not found, naming the field that carried the
        // id.
        const QString notOurs = QStringLiteral("No such record was found in your facility (%1).");
        QTest::newRow("rooms of its rate")
            << "rooms/get/rate/start/end"
            << Form{{"stayStartDate", when(1)}, {"stayEndDate", when(2)}, {"rate_id", "%DRATE%"}}
            << 404 << notOurs.arg("rate_id");
        QTest::newRow("create in its room")
            << "booking/create" << Form{{"room_id", "%DROOM%"}} << 404 << notOurs.arg("room_id");
        QTest::newRow("create with its rate")
            << "booking/create" << Form{{"rate_id", "%DRATE%"}} << 404 << notOurs.arg("rate_id");
        // A foreign facility_id or employee_id is answered with 403, not 404.
        QTest::newRow("create for it") << "booking/create" << Form{{"facility_id", "%DFAC%"}} << 403
                                       << "You can only work with the records of your own "
                                          "facility.";
        QTest::newRow("create in another's name")
            << "booking/create" << Form{{"employee_id", "%DEMP%"}} << 403
            << "Requests can only be made in your own name.";
        QTest::newRow("extend its booking")
            << "booking/extend"
            << Form{{"booking_id", "%DBOOK%"}, {"days", "1"}, {"paymentType", "{}"}} << 404
            << notOurs.arg("booking_id");
        QTest::newRow("reschedule its booking") << "booking/reschedule"
                                                << Form{{"booking_id", "%DBOOK%"},
                                                        {"room_id", "%ROOM%"},
                                                        {"stayStartDate", when(1)},
                                                        {"stayEndDate", when(2)},
                                                        {"stayDuration", "1"}}
                                                << 404 << notOurs.arg("booking_id");
        QTest::newRow("reschedule into its room") << "booking/reschedule"
                                                  << Form{{"booking_id", "%BOOK%"},
                                                          {"room_id", "%DROOM%"},
                                                          {"stayStartDate", when(1)},
                                                          {"stayEndDate", when(2)},
                                                          {"stayDuration", "1"}}
                                                  << 404 << notOurs.arg("room_id");
        QTest::newRow("move its booking")
            << "booking/change/room" << Form{{"booking_id", "%DBOOK%"}, {"room_id", "%ROOM%"}}
            << 404 << notOurs.arg("booking_id");
        QTest::newRow("move into its room")
            << "booking/change/room" << Form{{"booking_id", "%BOOK%"}, {"room_id", "%DROOM%"}}
            << 404 << notOurs.arg("room_id");
        // An empty paymentType is reported as missing.
        QTest::newRow("create without a split") << "booking/create" << Form{{"paymentType", ""}}
                                                << 400 << "The request is missing \"paymentType\".";
        // This form has no days field at all.
        QTest::newRow("extend without days")
            << "booking/extend" << Form{{"booking_id", "%BOOK%"}, {"paymentType", "{}"}} << 400
            << "The request is missing \"days\".";
    }
    void anotherFacilitysIdsAreRefused() {
        QFETCH(QString, path);
        QFETCH(Form, form);
        QFETCH(int, httpStatus);
        QFETCH(QString, message);
        const qint64 demoFacility = demoOwner.value("facility_id").toInteger();
        const QVariantMap demo{{":f", demoFacility}};
        // The foreign ids sent are the demo facility's lowest rate, room and checked-in booking
        // ids.
        const QString demoRate =
            server.scalar("SELECT MIN(id) FROM rates WHERE facility_id = :f", demo).toString();
        const QString demoRoom =
            server.scalar("SELECT MIN(id) FROM rooms WHERE facility_id = :f", demo).toString();
        const QString demoBooking =
            server
                .scalar("SELECT MIN(id) FROM bookings WHERE facility_id = :f AND status = "
                        "'checked-in'",
                        demo)
                .toString();
        const qint64 room = freshRoom();
        // The code OF plus the current room serial is distinct for each row.
        const qint64 mine = addBooking(QStringLiteral("OF%1").arg(roomSerial), "pending", room,
                                       at(50, 14), at(51, 10));
        // Each call also creates a fresh room for %ROOM%, whether the text contains it or not.
        auto fill = [&](QString text) {
            return text.replace("%DRATE%", demoRate)
                .replace("%DROOM%", demoRoom)
                .replace("%DBOOK%", demoBooking)
                .replace("%DFAC%", QString::number(demoFacility))
                .replace("%DEMP%", QString::number(demoOwner.value("id").toInteger()))
                .replace("%BOOK%", QString::number(mine))
                .replace("%ROOM%", QString::number(freshRoom()));
        };
        // booking/create starts from a complete sale on day 60, so only the row's field can be
        // wrong. The other endpoints get only the row's fields.
        Form sent = path == u"booking/create" ? createForm(freshRoom(), 60, 1) : Form{};
        for (const auto& pair : form)
            sent = with(sent, pair.first, fill(pair.second));
        // The demo facility's booking count, and the chosen booking's status, room and end, are
        // read first so they can be shown unchanged afterwards.
        const int before =
            server.scalar("SELECT COUNT(*) FROM bookings WHERE facility_id = :f", demo).toInt();
        const QString demoState =
            server
                .scalar("SELECT status || room_id || stay_end FROM bookings WHERE id = :b",
                        {{":b", demoBooking}})
                .toString();
        const HttpResult r = post(path, sent);
        QVERIFY(r.isFailed());
        QCOMPARE(r.status, httpStatus);
        QCOMPARE(r.message(), message);
        QCOMPARE(
            server.scalar("SELECT COUNT(*) FROM bookings WHERE facility_id = :f", demo).toInt(),
            before);
        QCOMPARE(server
                     .scalar("SELECT status || room_id || stay_end FROM bookings WHERE id = :b",
                             {{":b", demoBooking}})
                     .toString(),
                 demoState);
        // This facility's own booking is still in its room.
        QCOMPARE(server.scalar("SELECT room_id FROM bookings WHERE id = :b", {{":b", mine}})
                     .toLongLong(),
                 room);
    }

    void aReceptionistSellsAStayOfTheDemoFacility() {
        QJsonObject record;
        // Signs in as the demo facility's receptionist. The returned record gives the facility and
        // employee ids.
        const QString receptionist =
            server.signIn(QString::fromLatin1(ServerProcess::kReceptionistPhone),
                          QString::fromLatin1(ServerProcess::kPassword), &record);
        const qint64 demoFacility = record.value("facility_id").toInteger();
        const qint64 rate =
            server
                .scalar("SELECT MIN(id) FROM rates WHERE facility_id = :f", {{":f", demoFacility}})
                .toLongLong();
        const qint64 price =
            server.scalar("SELECT price_cents FROM rates WHERE id = :r", {{":r", rate}})
                .toLongLong();
        // Far ahead, where the demo has no bookings.
        const HttpResult free = server.post("rooms/get/rate/start/end",
                                            {{"stayStartDate", when(200)},
                                             {"stayEndDate", when(201)},
                                             {"rate_id", QString::number(rate)}},
                                            receptionist);
        QVERIFY2(free.isSuccess() && !free.data().toArray().isEmpty(), free.body.constData());
        // Whole shillings of the price, since integer division drops any cents. It is sent as the
        // undiscounted cost and as a single cash part.
        const QString cost = QString::number(price / 100) + ".0";
        const HttpResult made = server.post(
            "booking/create",
            {{"phoneNumber", "255766000123"},
             {"customerName", "Juma"},
             {"paymentType", split(cost)},
             {"stayStartDate", when(200)},
             {"stayEndDate", when(201)},
             {"room_id",
              QString::number(free.data().toArray().first().toObject().value("id").toInteger())},
             {"stayDuration", "1"},
             {"rate_id", QString::number(rate)},
             {"facility_id", QString::number(demoFacility)},
             {"employee_id", QString::number(record.value("id").toInteger())},
             {"discount", "false"},
             {"cost", cost}},
            receptionist);
        QVERIFY2(made.isSuccess() && made.data().isObject(), made.body.constData());
        // The ticket names the receptionist as the seller.
        QCOMPARE(made.data().toObject().value("employee").toObject().value("name").toString(),
                 record.value("name").toString());
    }

    void manyDesksSellingOneRoomAtOnceSellItOnce() {
        // Eight desks, half through a second server process on the same database, sell the same
        // room for overlapping nights at the same moment: one booking is made, the other seven
        // are answered with that booking in the way.
        ServerProcess second;
        // The second process is prepared from the first (&server) and started. Its log is shown if
        // either step fails.
        QVERIFY2(second.prepare(QString(), &server), second.log().constData());
        QVERIFY2(second.start(), second.log().constData());
        QNetworkAccessManager network;
        // Three rounds, each on a fresh room.
        for (int round = 0; round < 3; ++round) {
            const qint64 room = freshRoom();
            QList<QNetworkReply*> replies;
            for (int desk = 0; desk < 8; ++desk) {
                // Odd desks post through the second process and even desks through the first.
                ServerProcess& via = desk % 2 ? second : server;
                QNetworkRequest request{QUrl(via.api(QStringLiteral("booking/create")))};
                request.setHeader(QNetworkRequest::ContentTypeHeader,
                                  "application/x-www-form-urlencoded");
                request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
                // Stays of two or three nights from day 70 or 71: all share the night of 71.
                const Form form =
                    createForm(room, 70 + desk % 2, 2 + desk % 3,
                               QStringLiteral("2557110002%1").arg(desk, 2, 10, QChar('0')));
                // All eight posts are sent before any answer is read, so they reach the servers
                // together.
                replies << network.post(request, encodeForm(form));
            }
            // Waits up to 60 seconds for every reply to finish, processing events meanwhile.
            QVERIFY(QTest::qWaitFor(
                [&] {
                    return std::all_of(replies.begin(), replies.end(),
                                       [](QNetworkReply* r) { return r->isFinished(); });
                },
                60000));
            QString winner;
            QList<QJsonArray> conflicts;
            for (QNetworkReply* reply : replies) {
                const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
                reply->deleteLater();
                // A conflict is also answered with status "success". Its data is an array instead
                // of a ticket object.
                QCOMPARE(answer.value("status").toString(), QStringLiteral("success"));
                if (answer.value("data").isObject()) {
                    // Only one reply may carry a ticket.
                    QVERIFY2(winner.isEmpty(), "two bookings were made");
                    winner = answer.value("data").toObject().value("identity").toString();
                } else {
                    conflicts << answer.value("data").toArray();
                }
            }
            QVERIFY(!winner.isEmpty());
            QCOMPARE(conflicts.size(), 7);
            for (const QJsonArray& list : conflicts) {
                // Each conflict lists the winner followed by its summary entry.
                QCOMPARE(list.size(), 2);
                QCOMPARE(list.first().toObject().value("identity").toString(), winner);
            }
            // Exactly one live booking is in the room.
            QCOMPARE(server
                         .scalar("SELECT COUNT(*) FROM bookings WHERE room_id = :r AND status IN "
                                 "('pending', 'held', 'checked-in')",
                                 {{":r", room}})
                         .toInt(),
                     1);
            // There is one payment record, the winner's, so the losing requests wrote no payments.
            QCOMPARE(server
                         .scalar("SELECT COUNT(*) FROM payments p JOIN bookings b ON b.id = "
                                 "p.booking_id WHERE b.room_id = :r",
                                 {{":r", room}})
                         .toInt(),
                     1);
        }
        // Stops the second process once all rounds are done.
        second.stop();
    }
};

QTEST_GUILESS_MAIN(SellingTest)
#include "tst_selling.moc"
