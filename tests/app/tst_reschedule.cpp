// The reschedule sheet's state: the stay it sends (quick night by the clock, or a picked range),
// the room it selects, and what the real tesmor-server's answers do: a conflict keeps the sheet
// and the ticket in focus, a success replaces the ticket and closes the sheet.
#include "appfixture.h"
#include "authentication/authenticationstate.h"
#include "format/format.h"
#include "payment/paymentsplit.h"
#include "testmain.h"
#include "ticketfixture.h"
#include "tickets/change/reschedulebookingstate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QUrlQuery>

using testsupport::StubServer;
using testsupport::TestServer;

namespace {

// Wraps the data in the envelope the stub returns, with a fixed message, so each test chooses only
// the status and the data.
QByteArray envelope(const QString& status, const QJsonValue& data) {
    return appfixture::envelope(status, "Answer.", data);
}

QJsonArray roomsNamed(const QStringList& names) {
    // Rooms get ids from 21 upward in list order, each marked available; the first room is
    // therefore 21, the room_id sent in rangeAndManualRoom.
    QJsonArray rooms;
    int id = 20;
    for (const QString& name : names)
        rooms.append(QJsonObject{{"id", ++id}, {"name", name}, {"availability", "available now"}});
    return rooms;
}

// field reads one field's value out of a sent form body; day(n) gives the stay date texts used
// with the real server for day offsets such as 50 and 62.
const auto day = appfixture::dayText;
const auto field = appfixture::formField;

QJsonObject standardTicket() {
    // The fixture ticket gets the Standard Single rate, id 1, at 45000.00; that id is the rate_id
    // sent with the room request.
    QJsonObject ticket = fixtureTicket();
    ticket.insert("rate",
                  QJsonObject{{"id", 1}, {"name", "Standard Single"}, {"price", "45000.00"}});
    ticket.insert("rate_id", 1);
    return ticket;
}

} // namespace

class RescheduleTest : public appfixture::ServerTest {
    Q_OBJECT

    QJsonObject suiteRate() { return rateNamed("Kilimanjaro Suite"); }

    // Every booking here is paid in cash by the same guest, so the bookings differ only in rate,
    // room and day offsets.
    QJsonObject book(const QJsonObject& rate, const QJsonObject& room, int first, int last) {
        return bookInCash(rate, room, first, last, "255713000222", "Rehema Kweka");
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY2(m_server.start(), qPrintable(m_server.errorText())); }
    // There is no per-slot init, so m_app is set up inside each test, and cleanup deletes whatever
    // the test made.
    void cleanup() {
        delete m_app;
        m_app = nullptr;
    }

    void quickNightByTheClock_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("checkOutDate");
        QTest::addColumn<QString>("sentEnd");
        // The quick night turns at 10:00. At 09:59 the stay ends at the current time on the same
        // day, 5/3; at 10:00 it ends at 10:00 the next day, 6/3. The start is the clock's time in
        // both rows.
        QTest::newRow("09:59 sells the night ending")
            << QDateTime(QDate(2024, 3, 5), QTime(9, 59)) << "5/3/2024"
            << "2024-03-05 09:59:00.000";
        QTest::newRow("10:00 sells tonight")
            << QDateTime(QDate(2024, 3, 5), QTime(10, 0)) << "6/3/2024"
            << "2024-03-06 10:00:00.000";
    }
    void quickNightByTheClock() {
        QFETCH(QDateTime, now);
        QFETCH(QString, checkOutDate);
        QFETCH(QString, sentEnd);
        StubServer stub;
        useServer(stub.address());
        m_app->store()->setLocalData("employee", fixtureEmployee());
        stub.answerHttp(200, "application/json", envelope("success", roomsNamed({"S102", "S103"})));
        RescheduleBookingState state;
        state.setApp(m_app);
        // A fixed clock makes the quick night depend on the row's time, not on when the test runs.
        state.setClock([now] { return now; });
        state.setTicket(standardTicket());
        state.start();
        // start requests the rooms at once, and the loading flag stays up until the answer
        // arrives.
        QVERIFY(state.roomsLoading());
        QVERIFY(settled());
        QVERIFY(!state.roomsLoading());
        QCOMPARE(state.checkInDateText(), "5/3/2024");
        QCOMPARE(state.checkInNote(), "At Check-in");
        QCOMPARE(state.checkOutDateText(), checkOutDate);
        QCOMPARE(state.checkOutTimeText(), "10:00AM");
        QCOMPARE(state.nights(), "1");
        QCOMPARE(state.nightsLabel(), "1 Night");
        // The stay box formats the price; the room box shows the rate's price as received and
        // the cost as plain decimal text.
        QCOMPARE(state.priceText(), "TZS 45,000");
        QCOMPARE(state.rateText(), "TZS 45000.00");
        QCOMPARE(state.costText(), "TZS 45000.0");
        // The room request carries the clock's time to the millisecond as the start, the computed
        // end, and the ticket's rate id.
        QCOMPARE(field(stub.lastBody(), "stayStartDate"), now.toString("yyyy-MM-dd HH:mm:ss.zzz"));
        QCOMPARE(field(stub.lastBody(), "stayEndDate"), sentEnd);
        QCOMPARE(field(stub.lastBody(), "rate_id"), "1");
        // With no room chosen by hand, the answer's first room is selected and the assignment text
        // says it was auto-assigned.
        QCOMPARE(state.selectedRoom().value("name").toString(), "S102");
        QCOMPARE(state.assignment(), "Auto-Assigned Room");
        QVERIFY(state.canContinue());
    }

    void rangeAndManualRoom() {
        StubServer stub;
        useServer(stub.address());
        m_app->store()->setLocalData("employee", fixtureEmployee());
        stub.answerHttp(200, "application/json", envelope("success", roomsNamed({"S102", "S103"})));
        RescheduleBookingState state;
        state.setApp(m_app);
        // At 15:00 on 4/3 the initial range covers one night, 4/3 to 5/3.
        state.setClock([] { return QDateTime(QDate(2024, 3, 4), QTime(15, 0)); });
        state.setTicket(standardTicket());
        state.start();
        QVERIFY(settled());
        QCOMPARE(state.rangeFirst().date(), QDate(2024, 3, 4));
        QCOMPARE(state.rangeLast().date(), QDate(2024, 3, 5));
        // Choosing the second room by hand switches the assignment text to its manual form.
        state.chooseRoom(state.rooms().at(1).toObject());
        QCOMPARE(state.selectedRoom().value("name").toString(), "S103");
        QCOMPARE(state.assignment(), "Manual Assigned Room");

        // New dates: the first room of the new list, the text still "Manual Assigned Room".
        stub.answerHttp(200, "application/json", envelope("success", roomsNamed({"S101", "S103"})));
        // The new range fetches rooms again, and the selection moves to the new list's first room.
        // The price is 3 nights × 45,000 = 135,000, and range dates are sent at midnight.
        state.pickRange(QDate(2024, 3, 5), QDate(2024, 3, 8));
        QVERIFY(settled());
        QCOMPARE(state.nights(), "3");
        QCOMPARE(state.nightsLabel(), "3 Nights");
        QCOMPARE(state.price(), "135000.0");
        QCOMPARE(state.priceText(), "TZS 135,000");
        QCOMPARE(state.costText(), "TZS 135000.0");
        QCOMPARE(state.checkInDateText(), "5/3/2024");
        QCOMPARE(state.checkOutDateText(), "8/3/2024");
        QCOMPARE(state.checkOutTimeText(), "10:00AM");
        QCOMPARE(state.rangeLast().date(), QDate(2024, 3, 8));
        QCOMPARE(field(stub.lastBody(), "stayStartDate"), "2024-03-05 00:00:00.000");
        QCOMPARE(field(stub.lastBody(), "stayEndDate"), "2024-03-08 00:00:00.000");
        QCOMPARE(state.selectedRoom().value("name").toString(), "S101");
        QCOMPARE(state.assignment(), "Manual Assigned Room");

        // The same day twice: 0 nights at 0; no free room: the banner's empty list, the room
        // chosen before still selected.
        stub.answerHttp(200, "application/json", envelope("success", QJsonArray()));
        // The same day twice gives 0 nights. An empty room list keeps the earlier selection, so
        // continuing stays possible.
        state.pickRange(QDate(2024, 3, 5), QDate(2024, 3, 5));
        QVERIFY(settled());
        QCOMPARE(state.nights(), "0");
        QCOMPARE(state.nightsLabel(), "0 Nights");
        QCOMPARE(state.priceText(), "TZS 0");
        QVERIFY(state.rooms().isEmpty());
        QCOMPARE(state.selectedRoom().value("name").toString(), "S101");
        QVERIFY(state.canContinue());

        // A dismissed calendar keeps the stay and fetches the rooms again.
        stub.answerHttp(200, "application/json", envelope("failed", QJsonValue::Null));
        // This is the fourth room request (start, two picks, this dismissal); the stay is
        // unchanged, and the failed answer leaves the nights as they were.
        state.rangeDismissed();
        QVERIFY(settled());
        QCOMPARE(stub.requestCount(), 4);
        QCOMPARE(state.nights(), "0");

        // What "Continue" sends.
        stub.answerHttp(200, "application/json", envelope("failed", QJsonValue::Null));
        QSignalSpy closes(&state, &RescheduleBookingState::closeRequested);
        // The sending flag is up while the request is pending.
        state.reschedule();
        QVERIFY(state.sending());
        QVERIFY(settled());
        QVERIFY(!state.sending());
        QVERIFY(stub.lastRequest().startsWith("POST /app/facility/api/v1/booking/reschedule "));
        // The body uses booking 41 and customer 5 from the fixture ticket, employee 7 from the
        // stored employee, room 21 (S101, first in the second list) and stay duration 0 for the
        // same-day range.
        QCOMPARE(stub.lastBody(),
                 QByteArray("booking_id=41&room_id=21&customer_id=5"
                            "&stayStartDate=2024-03-05+00%3A00%3A00.000"
                            "&stayEndDate=2024-03-05+00%3A00%3A00.000&stayDuration=0"
                            "&assignment=Manual+Assigned+Room&employee_id=7"));
        // A failed answer leaves the sheet open.
        QCOMPARE(closes.count(), 0);
    }

    void continueWaitsForARoom() {
        StubServer stub;
        useServer(stub.address());
        m_app->store()->setLocalData("employee", fixtureEmployee());
        stub.answerHttp(200, "application/json", envelope("success", QJsonArray()));
        RescheduleBookingState state;
        state.setApp(m_app);
        state.setTicket(standardTicket());
        state.start();
        QVERIFY(settled());
        // With no free room nothing is selected, so continue is off. reschedule then sends
        // nothing: no request is pending, and the stub saw only the room request.
        QVERIFY(!state.canContinue());
        state.reschedule();
        QCOMPARE(m_app->network()->pending(), 0);
        QCOMPARE(stub.requestCount(), 1);
    }

    void conflictThenSuccessOnTheRealServer() {
        QVERIFY(startSignedIn());
        const QJsonObject suite = suiteRate();
        QVERIFY(!suite.isEmpty());
        // Two suites are free for days 50 to 62. One is booked for days 50–52, and the other holds
        // the ticket that will be moved, booked for days 60–61.
        const QJsonArray free = post("rooms/get/rate/start/end",
                                     {{"stayStartDate", day(50)},
                                      {"stayEndDate", day(62)},
                                      {"rate_id", suite.value("id").toVariant().toString()}})
                                    .list();
        QCOMPARE(free.size(), 2);
        const QJsonObject inTheWay = book(suite, free.at(0).toObject(), 50, 52);
        const QJsonObject moving = book(suite, free.at(1).toObject(), 60, 61);
        QVERIFY(!inTheWay.isEmpty());
        QVERIFY(!moving.isEmpty());
        const QJsonArray list{inTheWay, moving};
        // The stored tickets, the tickets list and the focused ticket are set as the app would
        // hold them, so the effect of each answer on all three can be checked.
        m_app->store()->setLocalData("tickets", QJsonObject{{"tickets", list}});
        m_app->ticketsData()->updateTicketsData(list);
        m_app->ticketData()->updateTicketData(moving);

        RescheduleBookingState state;
        state.setApp(m_app);
        state.setTicket(moving);
        state.start();
        QVERIFY(settled());
        // On days 50–52 the first suite is taken, so only the moving ticket's own suite is listed.
        state.pickRange(QDate::currentDate().addDays(50), QDate::currentDate().addDays(52));
        QVERIFY(settled());
        // Only its own suite is free then; the other one is chosen by hand.
        QCOMPARE(state.rooms().size(), 1);
        // Choosing the taken suite by hand makes the server report a conflict.
        state.chooseRoom(free.at(0).toObject());

        QSignalSpy conflicts(&state, &RescheduleBookingState::conflictsFound);
        QSignalSpy closes(&state, &RescheduleBookingState::closeRequested);
        QSignalSpy notices(m_app->notices(), &Notices::noticeShown);
        QSignalSpy alerts(m_app->network(), &Network::alertRequested);
        state.reschedule();
        QVERIFY(settled());
        // A conflict arrives as an answer, not as a request failure, so no network alert is
        // raised; if one were, its text would appear in the message.
        QVERIFY2(alerts.isEmpty(), qPrintable(alerts.value(0).value(2).toString()));
        QCOMPARE(conflicts.count(), 1);
        // The conflicting bookings arrive as the signal's first argument, a variant list.
        const QJsonArray shown = QJsonArray::fromVariantList(conflicts.first().at(0).toList());
        QCOMPARE(shown.size(), 1); // the summary element is left out
        QCOMPARE(shown.first().toObject().value("id"), inTheWay.value("id"));
        QCOMPARE(closes.count(), 0);
        // On a conflict the focused ticket stays unchanged and the sheet stays open, and one
        // warning notice carries the server's message.
        QCOMPARE(m_app->ticketData()->ticket(), moving);
        QCOMPARE(notices.count(), 1);
        QCOMPARE(notices.first().at(0).toString(),
                 "The room and date specified already has a pre existing booking. Please change "
                 "room or specify new booking dates.");
        QCOMPARE(notices.first().at(1).toString(), "warning");

        // Its own suite on the new dates: rescheduled.
        notices.clear();
        // The only listed room is the moving ticket's own suite.
        state.chooseRoom(state.rooms().first().toObject());
        state.reschedule();
        QVERIFY(settled());
        QVERIFY2(alerts.isEmpty(), qPrintable(alerts.value(0).value(2).toString()));
        const QJsonObject moved = m_app->ticketData()->ticket();
        QCOMPARE(moved.value("id"), moving.value("id"));
        // The focused ticket is replaced with the server's: same id, starting on day 50, two
        // nights, manual assignment. It also replaces the moving ticket's entry, the second, in
        // the tickets list.
        QCOMPARE(format::parseDateTime(moved.value("stayStartDate").toString()).date(),
                 QDate::currentDate().addDays(50));
        QCOMPARE(moved.value("stayDuration").toString(), "2");
        QCOMPARE(moved.value("assignment").toString(), "Manual Assigned Room");
        QCOMPARE(m_app->ticketsData()->tickets().at(1).toObject(), moved);
        // Success closes the sheet once, and its notice is also of kind "warning".
        QCOMPARE(closes.count(), 1);
        QCOMPARE(notices.count(), 1);
        QCOMPARE(notices.first().at(0).toString(), "The booking has been rescheduled successfully");
        QCOMPARE(notices.first().at(1).toString(), "warning");
    }
};

TESMOR_TEST_MAIN(RescheduleTest)
#include "tst_reschedule.moc"
