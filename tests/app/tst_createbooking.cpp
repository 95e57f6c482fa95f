// The booking form's state against the real server: the quick night at the hour boundary, a
// range of days, the free rooms (the last answer to arrive decides), the discount, the payment
// split, the phone rule, a conflict and a booking made.
#include "appfixture.h"
#include "authentication/authenticationstate.h"
#include "booking/createbookingstate.h"
#include "home/homestate.h"
#include "payment/paymentsplit.h"
#include "providers/navigator.h"
#include "providers/notices.h"
#include "providers/ticketdata.h"
#include "providers/ticketsdata.h"
#include "testmain.h"
#include "tickets/view/ticketstate.h"

#include <QJsonArray>
#include <QSignalSpy>

using testsupport::TestServer;

namespace {

// Builds a local-time QDateTime. The hour and minute default to midnight, which the range tests
// use for whole-day stays.
QDateTime at(int year, int month, int day, int hour = 0, int minute = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

/// Cash pays `total` in full, as the payment sheet hands it back.
QVariantMap cashSplit(double total) {
    // Only the cash entry of payment::startValue() is overwritten. The amount is a string with one
    // decimal, so 45000 becomes "45000.0", the same form priceText uses for a cost.
    QVariantMap split = payment::startValue();
    split.insert("cash", QVariantMap{{"amount", QString::number(total, 'f', 1)},
                                     {"mode", "Full Amount"},
                                     {"selection", true}});
    return split;
}

} // namespace

// Every test opens its own form, but all of them share one server started in initTestCase.
// Bookings made by one test stay on that server for the tests after it, and the conflict test
// depends on this by booking a room first and then retrying it.
class CreateBookingTest : public appfixture::ServerTest {
    Q_OBJECT

    QVariantMap m_rate; ///< "Standard Single", 45000 a night, rooms S101 to S103
    // Filled in initTestCase from the signed-in employee's facility. Its defaultCheckoutTime is
    // what the quick night's check-out time text is compared against.
    QVariantMap m_facility;

    /// A form for the standard rate, its clock fixed at `now`, opened and settled.
    std::unique_ptr<CreateBookingState> openForm(const QDateTime& now,
                                                 const QString& form = "desktop") {
        // start() comes after every input it reads has been set. The clock lambda captures now by
        // value, so each reading the form takes returns the same instant. The result of settled()
        // is not checked here, so tests that need rooms check rooms() themselves.
        auto state = std::make_unique<CreateBookingState>();
        state->setApp(m_app);
        state->setClock([now] { return now; });
        state->setRate(m_rate);
        state->setFacility(m_facility);
        state->setForm(form);
        state->start();
        settled();
        return state;
    }

    /// Books the state's current stay and room for a guest, cash in full; the answer's kind.
    void book(CreateBookingState& state, const QString& phone = "255700000001") {
        // The split pays exactly state.cost(), so a discount or a multi-night stay set before the
        // call is covered in full. A failed QVERIFY in this void helper only returns from book,
        // and the calling test goes on to its next check.
        state.addToPaymentOptions(cashSplit(state.cost()));
        state.sendBooking(phone, "Asha Mrema", "Arusha", "Moshi", "Late arrival");
        QVERIFY(settled());
    }

private Q_SLOTS:
    void initTestCase() {
        // A failure here stops the whole class, since Qt Test runs no test function after
        // initTestCase fails.
        QVERIFY2(m_server.start(), qPrintable(m_server.errorText()));
        QVERIFY(startSignedIn());
        const QJsonObject employee = this->employee();
        m_facility = employee.value("facility").toObject().toVariantMap();
        HomeState home;
        home.setApp(m_app);
        home.getRates();
        QVERIFY(settled());
        // Scans every rate and keeps the last one named "Standard Single". If none matches, m_rate
        // stays empty and the check below stops the run.
        for (const QJsonValue& rate : home.rates())
            if (rate.toObject().value("name").toString() == "Standard Single")
                m_rate = rate.toObject().toVariantMap();
        QVERIFY(!m_rate.isEmpty());
        // Every cost figure below is a multiple of this price: three nights give 135000 and two
        // give 90000.
        QCOMPARE(m_rate.value("price").toDouble(), 45000.0);
    }

    // The two rows are one minute apart. At 09:59 the quick night ends on the same calendar day,
    // and at 10:00 it ends on the next day at the same clock time. The check-in date is 5/6/2027
    // in both rows, shown as day/month/year without zero padding, while the sent end date keeps
    // seconds and milliseconds.
    void quickNightAtTheHourBoundary_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("outText");
        QTest::addColumn<QString>("endSent");
        QTest::newRow("09:59") << at(2027, 6, 5, 9, 59) << "5/6/2027"
                               << "2027-06-05 09:59:00.000";
        QTest::newRow("10:00") << at(2027, 6, 5, 10, 0) << "6/6/2027"
                               << "2027-06-06 10:00:00.000";
    }
    void quickNightAtTheHourBoundary() {
        QFETCH(QDateTime, now);
        QFETCH(QString, outText);
        QFETCH(QString, endSent);
        // The spy is attached before the form opens, so any alert raised by the first rooms
        // request is counted.
        QSignalSpy alerts(m_app->network(), &Network::alertRequested);
        auto state = openForm(now);
        QCOMPARE(state->checkInDateText(), "5/6/2027");
        QCOMPARE(state->checkInTimeText(), "At Check-in");
        QCOMPARE(state->checkOutDateText(), outText);
        QCOMPARE(state->checkOutTimeText(),
                 m_facility.value("defaultCheckoutTime").toString() + " AM");
        QCOMPARE(state->stayEndDate(), endSent);
        QCOMPARE(state->nightsText(), "1");
        QCOMPARE(state->stayNightsLabel(), "1 Night");
        // For one night the room label says "Day" while the stay label says "Night". At zero
        // nights both read "0 Nights", as sameDayIsNoNight shows.
        QCOMPARE(state->roomNightsLabel(), "1 Day");
        QCOMPARE(state->priceText(), m_rate.value("price").toString()); // as received
        // The server takes both stays and offers the rate's free rooms, the first selected.
        QCOMPARE(alerts.count(), 0);
        QVERIFY(!state->rooms().isEmpty());
        // The first offered room is selected on its own and reported as auto-assigned.
        // toChangeRoom later switches this to the manual wording.
        QCOMPARE(state->selectedRoom(), state->rooms().first().toObject());
        QCOMPARE(state->assignment(), "Auto-Assigned Room");
        QCOMPARE(state->cost(), 45000.0);
        QVERIFY(!state->roomsLoading());
    }

    // The clock is noon on 20 February 2027, so the picker is asked to open on that noon through
    // the next noon. The stay is then set to 5–8 March at midnight.
    void rangeOfThreeNights() {
        auto state = openForm(at(2027, 2, 20, 12));
        // A split is added before the new range, so the check below can see calculateStayRange
        // drop it.
        state->addToPaymentOptions(cashSplit(45000));
        QSignalSpy requested(state.get(), &CreateBookingState::datesSelectorRequested);
        state->showDatesSelector();
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.first().at(0).toDateTime(), at(2027, 2, 20, 12));
        QCOMPARE(requested.first().at(1).toDateTime(), at(2027, 2, 21, 12));

        // 5 to 8 March is three nights, and 3 × 45000 = 135000. It is shown as "135000.0" in
        // priceText and as "135,000", with a thousands separator, in priceAmountText.
        state->calculateStayRange(at(2027, 3, 5), at(2027, 3, 8));
        QVERIFY(state->paymentOptions().isEmpty()); // a new stay drops the split
        QVERIFY(settled());
        QCOMPARE(state->nightsText(), "3");
        QCOMPARE(state->priceText(), "135000.0");
        QCOMPARE(state->priceAmountText(), "135,000");
        QCOMPARE(state->cost(), 135000.0);
        QCOMPARE(state->stayStartDate(), "2027-03-05 00:00:00.000");
        QCOMPARE(state->stayEndDate(), "2027-03-08 00:00:00.000");
        QCOMPARE(state->checkOutDateText(), "8/3/2027");
        QCOMPARE(state->stayNightsLabel(), "3 Nights");
        QVERIFY(!state->rooms().isEmpty());
        // The picker opens next time on the range picked.
        QCOMPARE(state->rangeFirst(), at(2027, 3, 5));
        QCOMPARE(state->rangeLast(), at(2027, 3, 8));

        // A dismissed picker changes nothing.
        state->calculateStayRange({}, {});
        QCOMPARE(state->nightsText(), "3");

        // The body is an ordered list of key/value pairs, so both the names and their order are
        // checked. The index lookups below depend on that order.
        const FormBody body = state->bookingBody(employee());
        QStringList keys;
        for (const auto& [key, value] : body)
            keys << key;
        QCOMPARE(keys,
                 (QStringList{"phoneNumber", "customerName", "from", "to", "otherInformation",
                              "paymentType", "stayStartDate", "stayEndDate", "room_id",
                              "assignment", "stayDuration", "rate_id", "facility_id", "employee_id",
                              "discount", "cost", "discountPrice", "originalPrice"}));
        // Index 10 is stayDuration, 14 is discount, 15 and 16 are cost and discountPrice, which
        // are equal when there is no discount, and 17 is originalPrice. originalPrice reads "0.0"
        // because the undiscounted cost is only kept while a discount applies.
        QCOMPARE(body.at(10).second, "3");
        QCOMPARE(body.at(14).second, "false");
        QCOMPARE(body.at(15).second, "135000.0");
        QCOMPARE(body.at(16).second, "135000.0");
        QCOMPARE(body.at(17).second, "0.0");
    }

    void sameDayIsNoNight() {
        auto state = openForm(at(2027, 2, 20, 12));
        // The room list is captured before the change, to show that the refused request leaves it
        // untouched.
        const QJsonArray before = state->rooms();
        state->calculateStayRange(at(2027, 4, 5), at(2027, 4, 5));
        QVERIFY(settled()); // the server refuses a stay of no night: its dialog
        QCOMPARE(state->nightsText(), "0");
        QCOMPARE(state->priceText(), "0.0");
        QCOMPARE(state->cost(), 0.0);
        QCOMPARE(state->stayNightsLabel(), "0 Nights");
        QCOMPARE(state->roomNightsLabel(), "0 Nights");
        QCOMPARE(state->rooms(), before); // a refused request keeps the rooms
    }

    // Only exactly twelve ASCII digits pass. One digit too few or too many, a space, a leading
    // plus, or twelve copies of an Arabic-Indic digit all give the same error text.
    void phoneNumbers_data() {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<bool>("valid");
        QTest::newRow("twelve digits") << "255754100200" << true;
        QTest::newRow("eleven digits") << "25575410020" << false;
        QTest::newRow("thirteen digits") << "2557541002001" << false;
        QTest::newRow("a blank") << "255 75410020" << false;
        QTest::newRow("a plus") << "+25575410020" << false;
        QTest::newRow("Arabic-Indic digits") << QString(12, QChar(0x0663)) << false;
    }
    void phoneNumbers() {
        QFETCH(QString, phone);
        QFETCH(bool, valid);
        // validatePhoneNumber is static and returns an empty string for a good number, otherwise
        // the error message, so emptiness alone is the verdict.
        QCOMPARE(CreateBookingState::validatePhoneNumber(phone).isEmpty(), valid);
        if (!valid)
            QCOMPARE(CreateBookingState::validatePhoneNumber(phone),
                     "Something is not right with this phone number!");
    }

    // An eleven-digit number stops sendBooking before any request goes out, even with a split
    // present, and the message is set in phoneError.
    void invalidPhoneSendsNothing() {
        auto state = openForm(at(2027, 2, 20, 12));
        state->addToPaymentOptions(cashSplit(45000));
        state->sendBooking("25575410020", "", "", "", "");
        QCOMPARE(m_app->network()->pending(), 0);
        QCOMPARE(state->phoneError(), "Something is not right with this phone number!");
    }

    // One form goes through refused and accepted discounts in turn, and each step starts from the
    // cost and split the previous step left.
    void discount() {
        auto state = openForm(at(2027, 2, 20, 12));
        QSignalSpy notices(m_app->notices(), &Notices::noticeShown);
        state->addToPaymentOptions(cashSplit(45000));

        // Above the cost by one shilling: refused, nothing changes.
        QVERIFY(!state->makeTheDiscount("45001"));
        // This refusal is shown as a notice at the "error" level, not through discountError.
        QCOMPARE(notices.count(), 1);
        QCOMPARE(notices.last().at(0).toString(),
                 "Discounted amount can not be higher than the original costs.");
        QCOMPARE(notices.last().at(1).toString(), "error");
        QCOMPARE(state->cost(), 45000.0);
        QVERIFY(!state->discount());
        QVERIFY(!state->paymentOptions().isEmpty());

        // Empty and not a number: messages under the field.
        QVERIFY(!state->makeTheDiscount(""));
        QCOMPARE(state->discountError(),
                 "Something is not right with this field, I think it should not be empty!");
        QVERIFY(!state->makeTheDiscount("abc"));
        QCOMPARE(state->discountError(), "Enter a valid amount");
        QVERIFY(!state->makeTheDiscount("-10"));
        QCOMPARE(state->discountError(), "Enter a valid amount");
        // Parts of a cent: refused as the payment split refuses them, the cost is kept.
        QVERIFY(!state->makeTheDiscount("40000.333"));
        QCOMPARE(state->discountError(), "Enter a valid amount");
        QVERIFY(!state->discount());
        QCOMPARE(state->cost(), 45000.0);
        // Whole cents are a price.
        QVERIFY(state->makeTheDiscount("40000.50"));
        QCOMPARE(state->cost(), 40000.5);
        // Removing the discount brings back 45000. A fresh cash split is then added so the next
        // step can show an accepted discount dropping it.
        state->removeDiscount();
        state->addToPaymentOptions(cashSplit(45000));

        // Equal to the cost: taken, and the split is dropped.
        QVERIFY(state->makeTheDiscount("45000"));
        QCOMPARE(state->discountError(), "");
        QVERIFY(state->discount());
        QCOMPARE(state->cost(), 45000.0);
        QCOMPARE(state->undiscountedCost(), 45000.0);
        QVERIFY(state->paymentOptions().isEmpty());
        // The phone number is valid, so the missing split is what stops this send: a warning
        // notice is shown and no request is pending.
        state->sendBooking("255700000002", "", "", "", "");
        QCOMPARE(notices.last().at(0).toString(),
                 "A payment type must be selected. You can have multiple payments");
        QCOMPARE(notices.last().at(1).toString(), "warning");
        QCOMPARE(m_app->network()->pending(), 0);

        // Lower, then removed.
        QVERIFY(state->makeTheDiscount("40000"));
        QCOMPARE(state->cost(), 40000.0);
        QCOMPARE(state->undiscountedCost(), 45000.0);
        state->removeDiscount();
        QVERIFY(!state->discount());
        QCOMPARE(state->cost(), 45000.0);
        // After removal undiscountedCost reads 0.0, which is the value sent as originalPrice when
        // no discount applies.
        QCOMPARE(state->undiscountedCost(), 0.0);
    }

    void discountedBookingIsSentAsDiscounted() {
        auto state = openForm(at(2027, 2, 20, 12));
        // Two nights in May cost 90000. With the 80000.50 discount the body sends discount "true",
        // cost 80000.5 and originalPrice 90000.0, and the ticket the server returns charges
        // 80000.5.
        state->calculateStayRange(at(2027, 5, 1), at(2027, 5, 3));
        QVERIFY(settled());
        QVERIFY(state->makeTheDiscount("80000.50"));
        const FormBody body = state->bookingBody(employee());
        QCOMPARE(body.at(14).second, "true");
        QCOMPARE(body.at(15).second, "80000.5");
        QCOMPARE(body.at(17).second, "90000.0");
        QSignalSpy closed(state.get(), &CreateBookingState::closeRequested);
        book(*state, "255700000003");
        QCOMPARE(closed.count(), 1);
        QCOMPARE(m_app->ticketData()->ticket().value("chargeAmount").toVariant().toDouble(),
                 80000.5);
    }

    void roomsAnswersArriveInTurn() {
        auto state = openForm(at(2027, 2, 20, 12));
        // Takes the second offered room, so the rate needs at least two free rooms on that night.
        const QVariantMap second = state->rooms().at(1).toObject().toVariantMap();
        state->toChangeRoom(second);
        QCOMPARE(state->assignment(), "Manual Assigned Room");
        QCOMPARE(state->selectedRoom().value("id"), QJsonValue::fromVariant(second.value("id")));

        QSignalSpy loading(state.get(), &CreateBookingState::roomsLoadingChanged);
        // Two range requests go out back to back without waiting, so both are pending at once.
        // Only the second range, 10–12 July, is two nights, which is why the final cost is 90000.
        state->calculateStayRange(at(2027, 7, 1), at(2027, 7, 4));
        state->calculateStayRange(at(2027, 7, 10), at(2027, 7, 12));
        QCOMPARE(m_app->network()->pending(), 2);
        QVERIFY(state->roomsLoading());
        QVERIFY(settled());
        // Set once while either was out, cleared once both had ended.
        QCOMPARE(loading.count(), 2);
        QVERIFY(!state->roomsLoading());
        // A new list selects its first room and leaves the assignment text alone.
        QCOMPARE(state->selectedRoom(), state->rooms().first().toObject());
        QCOMPARE(state->assignment(), "Manual Assigned Room");
        QCOMPARE(state->cost(), 90000.0);
    }

    // The same room is booked for 5–6 and then 6–7 August, and a third form then tries 5–7 August
    // in that room. The server answers with the bookings in the way, and the form keeps only
    // those.
    void conflictShowsTheBookingsInTheWay() {
        auto first = openForm(at(2027, 2, 20, 12));
        const QVariantMap room = first->rooms().first().toObject().toVariantMap();
        // Each pass sets a one-night range, waits for its rooms, forces the chosen room and books
        // it. The second night starts on the day the first one ends.
        for (const auto& [from, to] : {std::pair{at(2027, 8, 5), at(2027, 8, 6)},
                                       std::pair{at(2027, 8, 6), at(2027, 8, 7)}}) {
            first->calculateStayRange(from, to);
            QVERIFY(settled());
            first->toChangeRoom(room);
            book(*first, "255700000004");
        }
        // Clears the ticket in focus, so the isEmpty check later shows the conflict did not set
        // one.
        m_app->ticketData()->updateTicketData({});
        const QJsonArray listBefore = m_app->ticketsData()->tickets();

        auto state = openForm(at(2027, 2, 20, 12));
        state->calculateStayRange(at(2027, 8, 5), at(2027, 8, 7));
        QVERIFY(settled());
        state->toChangeRoom(room); // the room is no longer offered, chosen as before
        QSignalSpy conflicts(state.get(), &CreateBookingState::conflictsFound);
        QSignalSpy closed(state.get(), &CreateBookingState::closeRequested);
        QSignalSpy notices(m_app->notices(), &Notices::noticeShown);
        QSignalSpy opened(m_app->navigator(), &Navigator::ticketRequested);
        book(*state, "255700000005");
        QCOMPARE(conflicts.count(), 1);
        const QVariantList shown = conflicts.first().first().toList();
        QCOMPARE(shown.size(), 2); // three elements answered, the summary dropped
        for (const QVariant& ticket : shown)
            QCOMPARE(ticket.toMap().value("room_id").toString(), room.value("id").toString());
        QCOMPARE(notices.count(), 1);
        QCOMPARE(notices.first().at(0).toString(),
                 "The room and date specified already has a pre existing booking. Please change "
                 "room or specify new booking dates.");
        QCOMPARE(notices.first().at(1).toString(), "warning");
        // A conflict neither closes the sheet nor opens a ticket.
        QCOMPARE(closed.count(), 0);
        QCOMPARE(opened.count(), 0);
        QVERIFY(m_app->ticketData()->ticket().isEmpty());
        QCOMPARE(m_app->ticketsData()->tickets(), listBefore);
        // Everything entered stays: the split, the stay, the room.
        QVERIFY(!state->paymentOptions().isEmpty());
        QCOMPARE(state->nightsText(), "2");
        QCOMPARE(state->assignment(), "Manual Assigned Room");
    }

    void bookingMadeOpensItsTicket_data() {
        QTest::addColumn<QString>("form");
        QTest::newRow("desktop") << "desktop";
        QTest::newRow("mobile") << "mobile";
    }
    void bookingMadeOpensItsTicket() {
        QFETCH(QString, form);
        // The desktop row books on 1 September and the mobile row on 11 September, so the first
        // row's booking never overlaps the second row's night.
        auto state = openForm(at(2027, 9, form == "desktop" ? 1 : 11, 15), form);
        QCOMPARE(state->nightsText(), "1");
        QSignalSpy closed(state.get(), &CreateBookingState::closeRequested);
        QSignalSpy opened(m_app->navigator(), &Navigator::ticketRequested);
        QSignalSpy notices(m_app->notices(), &Notices::noticeShown);
        // The list as the home page fetched it.
        HomeState home;
        home.setApp(m_app);
        home.getTickets();
        QVERIFY(settled());
        const int listSize = int(m_app->ticketsData()->tickets().size());
        QVERIFY(listSize > 0);
        book(*state, "255700000006");
        QCOMPARE(closed.count(), 1);
        const QJsonObject ticket = m_app->ticketData()->ticket();
        QCOMPARE(ticket.value("status").toString(), "pending");
        QCOMPARE(ticket.value("room_id").toVariant().toString(),
                 state->selectedRoom().value("id").toVariant().toString());
        // The new booking goes to the front of the list and becomes the ticket in focus.
        QCOMPARE(m_app->ticketsData()->tickets().size(), listSize + 1);
        QCOMPARE(m_app->ticketsData()->tickets().first().toObject(), ticket);
        QCOMPARE(opened.count(), 1);
        // ticketRequested carries the form name that was given to openForm.
        QCOMPARE(opened.first().first().toString(), form);
        QCOMPARE(notices.count(), 1);
        QCOMPARE(notices.first().at(0).toString(),
                 "Booking " + ticket.value("identity").toString().toUpper() + " was created");
        QCOMPARE(notices.first().at(1).toString(), "success");
    }

    // The sheet closed while "booking/create" is under way: the booking the server made still
    // becomes the ticket in focus, goes first in the list and is announced; then an action on
    // another ticket keeps it listed.
    void bookingLandsAfterTheSheetClosed() {
        // The list is fetched first, and the last pending ticket in it is kept to be acted on at
        // the end.
        HomeState home;
        home.setApp(m_app);
        home.getTickets();
        QVERIFY(settled());
        const QJsonArray listBefore = m_app->ticketsData()->tickets();
        QJsonObject other;
        for (const QJsonValue& value : listBefore)
            if (value.toObject().value("status").toString() == "pending")
                other = value.toObject();
        QVERIFY2(!other.isEmpty(), "the demo lists a pending booking");

        auto state = openForm(at(2027, 11, 3, 15));
        QSignalSpy opened(m_app->navigator(), &Navigator::ticketRequested);
        QSignalSpy notices(m_app->notices(), &Notices::noticeShown);
        state->addToPaymentOptions(cashSplit(state->cost()));
        state->sendBooking("255700000008", "Neema Kileo", "", "", "");
        QCOMPARE(m_app->network()->pending(), 1);
        // The form is destroyed while the create request is still pending. The ticket data, the
        // list and the notice still update, but ticketRequested is never emitted.
        state.reset(); // the sheet closes before the answer
        QVERIFY(settled());

        const QJsonObject made = m_app->ticketData()->ticket();
        QCOMPARE(made.value("phoneNumber").toString(), "255700000008");
        QCOMPARE(m_app->ticketsData()->tickets().size(), listBefore.size() + 1);
        QCOMPARE(m_app->ticketsData()->tickets().first().toObject(), made);
        QCOMPARE(notices.count(), 1);
        QCOMPARE(notices.first().at(0).toString(),
                 "Booking " + made.value("identity").toString().toUpper() + " was created");
        QCOMPARE(opened.count(), 0);

        // Another ticket acted on: the new booking is still listed.
        m_app->ticketData()->updateTicketData(other);
        TicketState ticketView;
        ticketView.setApp(m_app);
        ticketView.cancelBooking();
        QVERIFY(settled());
        QCOMPARE(m_app->ticketData()->ticket().value("status").toString(), "canceled");
        const QJsonArray after = m_app->ticketsData()->tickets();
        QCOMPARE(after.size(), listBefore.size() + 1);
        QCOMPARE(after.first().toObject().value("id"), made.value("id"));
    }

    // 100 in cash is paid against a 45000 night. One alert reading "failed" comes from the
    // network, the sheet stays open, bookingLoading goes back to false, and the split is left
    // exactly as entered.
    void refusedBookingKeepsEverything() {
        auto state = openForm(at(2027, 10, 1, 15));
        QSignalSpy alerts(m_app->network(), &Network::alertRequested);
        QSignalSpy closed(state.get(), &CreateBookingState::closeRequested);
        // A split that does not add up: the server refuses it.
        QVariantMap split = cashSplit(100);
        state->addToPaymentOptions(split);
        state->sendBooking("255700000007", "", "", "", "");
        QVERIFY(settled());
        QCOMPARE(alerts.count(), 1);
        QCOMPARE(alerts.first().first().toString(), "failed");
        QCOMPARE(closed.count(), 0);
        QVERIFY(!state->bookingLoading());
        QCOMPARE(state->paymentOptions(), split);
    }
};

TESMOR_TEST_MAIN(CreateBookingTest)
#include "tst_createbooking.moc"
