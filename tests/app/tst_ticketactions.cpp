// The ticket view's status actions end to end: what is sent, and how an answer reaches the
// ticket in focus, the shared list, another list's status dot and the notices. Against a raw
// stub for the exact requests and answers, and against the real tesmor-server on loopback.
#include "appfixture.h"
#include "authentication/authenticationstate.h"
#include "calendar/calendarareastate.h"
#include "testmain.h"
#include "ticketfixture.h"
#include "tickets/bookingstatusindicatorstate.h"
#include "tickets/ticketlistmodel.h"
#include "tickets/view/activitiesstate.h"
#include "tickets/view/ticketstate.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QSignalSpy>

using testsupport::StubServer;
using testsupport::TestServer;

namespace {

using appfixture::envelope;

// Returns a copy of ticket with every key of values inserted into it. An existing key is
// overwritten, so withValues(fixtureTicket(), {{"status", "held"}}) is the fixture with only its
// status changed. The caller's object is untouched because ticket is taken by value.
QJsonObject withValues(QJsonObject ticket, const QJsonObject& values) {
    for (auto it = values.begin(); it != values.end(); ++it)
        ticket.insert(it.key(), it.value());
    return ticket;
}

const QColor blue(0xFF2196F3);
const QColor green(0xFF43A047);

} // namespace

// cleanup deletes m_app after each slot, so every slot first builds a fresh app, either through
// useServer on a stub or through startSignedIn on the real server. m_server is started only once,
// for the whole class.
class TicketActionsTest : public appfixture::ServerTest {
    Q_OBJECT

    /// The stored list of three tickets with the fixture in the middle, as after a fetch.
    void storeList(const QJsonObject& inFocus) {
        // The ticket in focus sits at index 1, between ids 40 and 42. Tests can then check that an
        // answer replaces that entry in place and leaves both neighbours where they are.
        const QJsonArray list{withValues(fixtureTicket(), {{"id", 40}, {"identity", "AAAA1"}}),
                              inFocus,
                              withValues(fixtureTicket(), {{"id", 42}, {"identity", "AAAA3"}})};
        // The stored copy is seeded too, so a test can check that the stored list follows the
        // shared one after an action.
        m_app->store()->setLocalData("tickets", QJsonObject{{"tickets", list}});
        // The shared list is filled before the ticket in focus is set, so both hold the same
        // object when an action starts.
        m_app->ticketsData()->updateTicketsData(list);
        m_app->ticketData()->updateTicketData(inFocus);
    }

    /// Books `count` guests of its own for tonight, each in a room of the demo facility that is
    /// free tonight and that no guest is checked in to; the new tickets (fewer when the
    /// facility has no more such rooms or the server refuses).
    QJsonArray bookTonight(int count) {
        // Everything below is scoped to the signed-in employee's facility.
        const QString facility = EmployeeData::facilityIdText(employee());
        // A guest still in a room (a departing one, say) keeps it: the server would rightly
        // refuse a check-in there.
        QSet<QString> occupied;
        // Today's report of bookings gives the rooms that still have a checked-in guest.
        const QJsonArray today =
            post("reports/get/bookings", {{"facility_id", facility}, {"date", "Today"}}).list();
        for (const QJsonValue& value : today) {
            if (value.toObject().value("status").toString() == "checked-in")
                occupied.insert(value.toObject().value("room").toObject().value("name").toString());
        }
        // Each rate of the facility is asked in turn for its rooms free from tonight to tomorrow.
        const QJsonArray rates = get("rates/get/" + facility).list();
        QJsonArray booked;
        int guest = 0;
        for (const QJsonValue& rate : rates) {
            const QJsonArray free =
                post("rooms/get/rate/start/end",
                     {{"stayStartDate", appfixture::dayText(0)},
                      {"stayEndDate", appfixture::dayText(1)},
                      {"rate_id", rate.toObject().value("id").toVariant().toString()}})
                    .list();
            for (const QJsonValue& room : free) {
                // The count is checked before each booking, so at most count tickets are ever
                // booked.
                if (booked.size() == count)
                    return booked;
                if (occupied.contains(room.toObject().value("name").toString()))
                    continue;
                // The counter rises even when a booking then fails, so each attempt gets a
                // distinct guest. The number is padded to two digits: guest 3 adds "03" to the
                // digit string and gives "Guest Number 3".
                ++guest;
                const QJsonObject ticket =
                    bookInCash(rate.toObject(), room.toObject(), 0, 1,
                               QStringLiteral("2557140000%1").arg(guest, 2, 10, QLatin1Char('0')),
                               "Guest Number " + QString::number(guest));
                // An empty ticket means the booking failed. It is skipped, which is how fewer than
                // count tickets can come back.
                if (!ticket.isEmpty())
                    booked.append(ticket);
            }
            // The outer loop also stops once the last room of a rate filled the count.
            if (booked.size() == count)
                break;
        }
        return booked;
    }

private Q_SLOTS:
    // A failure to start aborts the whole class and reports the server's own error text.
    void initTestCase() { QVERIFY2(m_server.start(), qPrintable(m_server.errorText())); }
    // Resetting m_app to nullptr after the delete lets the next slot build its own app. A later
    // delete of the null pointer is a no-op.
    void cleanup() {
        delete m_app;
        m_app = nullptr;
    }

    // Each row gives the status before the action, the API path, the exact form body, the status
    // the stub answers with, the notice text and kind, and the first menu entry afterwards. The
    // field order differs between rows: check-in sends employee_id first and the others send
    // booking_id first. The byte-for-byte comparison pins that order.
    void actionSendsAndApplies_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("answered");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("firstEntry");
        QTest::newRow("check-in") << "held"
                                  << "booking/checked" << QByteArray("employee_id=7&booking_id=41")
                                  << "checked-in"
                                  << "The guest was successfully checked in"
                                  << "success"
                                  << "Check-Out";
        QTest::newRow("check-out")
            << "checked-in"
            << "booking/checkout" << QByteArray("booking_id=41&employee_id=7") << "checked-out"
            << "Guest was successfully checked out. Make sure everything "
               "is in order for this guest"
            << "success"
            << "Receipt";
        QTest::newRow("cancel") << "pending"
                                << "booking/cancel" << QByteArray("booking_id=41&employee_id=7")
                                << "canceled"
                                << "Booking was canceled"
                                << "warning"
                                << "Receipt";
    }
    void actionSendsAndApplies() {
        QFETCH(QString, status);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(QString, answered);
        QFETCH(QString, notice);
        QFETCH(QString, kind);
        QFETCH(QString, firstEntry);
        // The stub answers the single request with the fixture carrying the answered status,
        // wrapped in a success envelope.
        StubServer stub;
        useServer(stub.address());
        m_app->store()->setLocalData("employee", fixtureEmployee());
        storeList(withValues(fixtureTicket(), {{"status", status}}));
        const QJsonObject changed = withValues(fixtureTicket(), {{"status", answered}});
        stub.answerHttp(200, "application/json; charset=utf-8",
                        envelope("success", "Done.", changed));

        // Another list on screen, fed from the shared list as every list is.
        TicketListModel otherList;
        otherList.setTickets(m_app->ticketsData()->tickets());
        connect(m_app->ticketsData(), &TicketsData::ticketsChanged, &otherList,
                [&] { otherList.setTickets(m_app->ticketsData()->tickets()); });
        BookingStatusIndicatorState dot;
        // The dot reads row 1 of the other list. Before the action it must show the colour of the
        // starting status.
        dot.setTicket(otherList.data(otherList.index(1)).toJsonObject());
        QCOMPARE(dot.color(), BookingStatusIndicatorState::statusColor(status));

        TicketState state;
        state.setApp(m_app);
        QSignalSpy notices(m_app->notices(), &Notices::noticeShown);
        // The row's path picks which TicketState action is called.
        if (path == "booking/checked")
            state.checkIn();
        else if (path == "booking/checkout")
            state.checkOut();
        else
            state.cancelBooking();
        // One request is pending right after the call. The action sends synchronously and needs no
        // extra step first.
        QCOMPARE(m_app->network()->pending(), 1); // out at once, no busy state to wait for
        QVERIFY(settled());

        // The trailing space after the path stops a longer path with the same prefix from
        // matching. The request line is printed on failure.
        QVERIFY2(stub.lastRequest().startsWith("POST /app/facility/api/v1/" + path.toUtf8() + " "),
                 stub.lastRequest().constData());
        QCOMPARE(stub.lastBody(), body);
        QCOMPARE(m_app->ticketData()->ticket().value("status").toString(), answered);
        const QJsonArray list = m_app->ticketsData()->tickets();
        QCOMPARE(list.size(), 3);
        // The whole entry must equal the answer. The server's record replaces the listed ticket,
        // not just its status.
        QCOMPARE(list.at(1).toObject(), changed);
        // Index 0 is untouched, so the update did not reorder or rebuild the list from the answer
        // alone.
        QCOMPARE(list.at(0).toObject().value("identity").toString(), "AAAA1");
        // The dot is read again through otherList. The new colour proves the ticketsChanged path
        // carried the answer there.
        dot.setTicket(otherList.data(otherList.index(1)).toJsonObject());
        QCOMPARE(dot.color(), BookingStatusIndicatorState::statusColor(answered));
        // Exactly one notice is expected, with the row's text as argument 0 and its kind as
        // argument 1.
        QCOMPARE(notices.count(), 1);
        QCOMPARE(notices.first().at(0).toString(), notice);
        QCOMPARE(notices.first().at(1).toString(), kind);
        // The first menu entry is taken from the state after the answer, so it reflects the new
        // status.
        QCOMPARE(state.menuEntries().first().toMap().value("label").toString(), firstEntry);
        // The stored list follows the current one, so a restart shows the change too.
        QCOMPARE(m_app->store()
                     ->getLocalData("tickets")
                     .value("tickets")
                     .toArray()
                     .at(1)
                     .toObject()
                     .value("status")
                     .toString(),
                 answered);
    }

    // TicketState is destroyed while its request is still out. The answer must still update the
    // shared list and show its notice, so handling the answer cannot depend on the view that sent
    // the request.
    void answerReachesTheListsAfterTheViewClosed() {
        StubServer stub;
        useServer(stub.address());
        m_app->store()->setLocalData("employee", fixtureEmployee());
        storeList(fixtureTicket());
        stub.answerHttp(
            200, "application/json; charset=utf-8",
            envelope("success", "Done.", withValues(fixtureTicket(), {{"status", "checked-in"}})));
        QSignalSpy notices(m_app->notices(), &Notices::noticeShown);
        {
            TicketState state;
            state.setApp(m_app);
            state.checkIn();
        } // the desk closes the view before the answer arrives
        QVERIFY(settled());
        QCOMPARE(m_app->ticketsData()->tickets().at(1).toObject().value("status").toString(),
                 "checked-in");
        QCOMPARE(notices.count(), 1);
    }

    // Three answers must leave everything as it was: a failed status with a null record, success
    // with an empty object, and success with an array instead of an object.
    void refusedOrEmptyAnswerChangesNothing_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("refused") << envelope("failed", "The guest cannot check in yet.",
                                             QJsonValue::Null);
        QTest::newRow("success without a record") << envelope("success", "Done.", QJsonObject());
        QTest::newRow("success with a list") << envelope("success", "Done.", QJsonArray{1, 2});
    }
    void refusedOrEmptyAnswerChangesNothing() {
        QFETCH(QByteArray, answer);
        StubServer stub;
        useServer(stub.address());
        m_app->store()->setLocalData("employee", fixtureEmployee());
        const QJsonObject inFocus = fixtureTicket();
        storeList(inFocus);
        const QJsonArray before = m_app->ticketsData()->tickets();
        stub.answerHttp(200, "application/json; charset=utf-8", answer);
        TicketState state;
        state.setApp(m_app);
        QSignalSpy notices(m_app->notices(), &Notices::noticeShown);
        // Counting ticketChanged emissions shows that nothing was even re-set, which comparing the
        // ticket alone would not show.
        QSignalSpy holder(m_app->ticketData(), &TicketData::ticketChanged);
        state.checkIn();
        QVERIFY(settled());
        // One request only: neither answer leads to a retry.
        QCOMPARE(stub.requestCount(), 1);
        QCOMPARE(holder.count(), 0);
        QCOMPARE(m_app->ticketData()->ticket(), inFocus);
        QCOMPARE(m_app->ticketsData()->tickets(), before);
        QCOMPARE(notices.count(), 0);
    }

    // The ticket in focus, id 99, is not in the three-ticket list. The answer must be put at the
    // front, so the list grows to 4 with it at index 0.
    void ticketMissingFromTheListGoesToTheFront() {
        StubServer stub;
        useServer(stub.address());
        m_app->store()->setLocalData("employee", fixtureEmployee());
        storeList(fixtureTicket());
        const QJsonObject other = withValues(fixtureTicket(), {{"id", 99}, {"identity", "NEW99"}});
        // Only the ticket in focus is replaced. The shared list keeps its ids 40, 41 and 42.
        m_app->ticketData()->updateTicketData(other);
        stub.answerHttp(200, "application/json; charset=utf-8",
                        envelope("success", "Done.", withValues(other, {{"status", "canceled"}})));
        TicketState state;
        state.setApp(m_app);
        state.cancelBooking();
        QVERIFY(settled());
        const QJsonArray list = m_app->ticketsData()->tickets();
        QCOMPARE(list.size(), 4);
        QCOMPARE(list.first().toObject().value("identity").toString(), "NEW99");
        QCOMPARE(list.first().toObject().value("status").toString(), "canceled");
        // After a cancel, the status actions are no longer offered as open.
        QVERIFY(!state.statusActionsOpen());
    }

    void activitiesFromTheStub() {
        StubServer stub;
        useServer(stub.address());
        m_app->store()->setLocalData("employee", fixtureEmployee());
        // The second activity has a null employee. It is expected to come out under the fixed
        // system name checked below rather than an empty name.
        const QJsonArray activities{
            QJsonObject{{"activity", "Booking created"},
                        {"created_at", "2024-03-01T14:07:09.000"},
                        {"employee", QJsonObject{{"name", "Neema Mushi"}}}},
            QJsonObject{{"activity", "Reminder sent"},
                        {"created_at", "2024-03-02T08:00:00.000"},
                        {"employee", QJsonValue::Null}},
        };
        stub.answerHttp(200, "application/json; charset=utf-8",
                        envelope("success", "Activities.", activities));
        ActivitiesState state;
        state.setApp(m_app);
        state.getActivities(41);
        // loading is true as soon as the request is out and false once the answer is handled.
        QVERIFY(state.loading());
        QVERIFY(settled());
        QVERIFY(!state.loading());
        // The booking id is part of the path, and the method is GET, not POST as for the status
        // actions.
        QVERIFY(stub.lastRequest().startsWith("GET /app/facility/api/v1/booking/activities/41 "));
        QCOMPARE(state.activities().size(), 2);
        QCOMPARE(state.activities().at(0).toMap().value("activity").toString(), "Booking created");
        QCOMPARE(state.activities().at(1).toMap().value("employeeName").toString(),
                 "Tesmor System");

        // A failed answer ends loading and leaves an empty list rather than stale entries.
        stub.answerHttp(200, "application/json; charset=utf-8",
                        envelope("failed", "No such booking.", QJsonValue::Null));
        ActivitiesState refused;
        refused.setApp(m_app);
        refused.getActivities(41);
        QVERIFY(settled());
        QVERIFY(!refused.loading());
        QCOMPARE(refused.activities(), QVariantList());
    }

    // This runs against the real server, so ids and statuses come from its data. Only relations
    // between them are checked.
    void checkInOnTheRealServer() {
        QVERIFY(startSignedIn());
        const QJsonObject employee = this->employee();

        // The test's own guests, both waiting in rooms that are free tonight.
        const QJsonArray own = bookTonight(2);
        QCOMPARE(own.size(), 2);
        const QJsonObject waiting = own.at(0).toObject();
        const QJsonObject another = own.at(1).toObject();
        // Either waiting status is accepted. On failure the actual status is printed.
        QVERIFY2(waiting.value("status").toString() == "pending" ||
                     waiting.value("status").toString() == "held",
                 qPrintable(waiting.value("status").toString()));

        // Today's bookings of the facility, as the calendar panel fetches them: the test's own
        // among them.
        const QJsonArray bookings =
            post("reports/get/bookings",
                 {{"facility_id", EmployeeData::facilityIdText(employee)}, {"date", "Today"}})
                .list();
        // Both own bookings must appear in today's report, so the list seeded below contains the
        // ticket being checked in.
        int ownListed = 0;
        for (const QJsonValue& value : bookings) {
            const QJsonValue id = value.toObject().value("id");
            if (id == waiting.value("id") || id == another.value("id"))
                ++ownListed;
        }
        QCOMPARE(ownListed, 2);
        m_app->store()->setLocalData("tickets", QJsonObject{{"tickets", bookings}});
        m_app->ticketsData()->updateTicketsData(bookings);
        m_app->ticketData()->updateTicketData(waiting);

        // The calendar panel's list of the day, fetched on its own.
        CalendarAreaState calendar;
        calendar.setApp(m_app);
        calendar.start();
        QVERIFY(settled());

        TicketState state;
        state.setApp(m_app);
        // Network alerts carry the server's message as argument 2, which is printed when an alert
        // appears where none is expected.
        QSignalSpy alerts(m_app->network(), &Network::alertRequested);
        QSignalSpy notices(m_app->notices(), &Notices::noticeShown);
        state.checkIn();
        QVERIFY(settled());
        QVERIFY2(alerts.isEmpty(), qPrintable(alerts.value(0).value(2).toString()));
        const QJsonObject checkedIn = m_app->ticketData()->ticket();
        QCOMPARE(checkedIn.value("status").toString(), "checked-in");
        QCOMPARE(checkedIn.value("id"), waiting.value("id"));
        // While the guest is checked in, checkedOutTime holds the text "Active Stay" instead of a
        // time.
        QCOMPARE(checkedIn.value("checkedOutTime").toString(), "Active Stay");
        QCOMPARE(notices.count(), 1);
        QCOMPARE(state.menuEntries().first().toMap().value("label").toString(), "Check-Out");
        bool found = false;
        for (const QJsonValue& value : m_app->ticketsData()->tickets()) {
            if (value.toObject().value("id") == waiting.value("id")) {
                QCOMPARE(value.toObject().value("status").toString(), "checked-in");
                found = true;
            }
        }
        QVERIFY(found);
        // The calendar panel's list shows the change too, without fetching the day again.
        found = false;
        for (const QJsonValue& value : calendar.bookings()) {
            if (value.toObject().value("id") == waiting.value("id")) {
                QCOMPARE(value.toObject().value("status").toString(), "checked-in");
                found = true;
            }
        }
        QVERIFY(found);

        // A second check-in of the same booking is refused and changes nothing.
        notices.clear();
        state.checkIn();
        QVERIFY(settled());
        QCOMPARE(notices.count(), 0);
        QCOMPARE(m_app->ticketData()->ticket(), checkedIn);

        ActivitiesState activities;
        activities.setApp(m_app);
        // The booking's id goes through as a variant. At least one activity must be listed once
        // the booking has been checked in.
        activities.getActivities(checkedIn.value("id").toVariant());
        QVERIFY(settled());
        QVERIFY(!activities.activities().isEmpty());

        // Check-out, once confirmed: the server's checked-out ticket, its notice, and no menu of
        // status actions left.
        notices.clear();
        alerts.clear();
        state.checkOut();
        QVERIFY(settled());
        QVERIFY2(alerts.isEmpty(), qPrintable(alerts.value(0).value(2).toString()));
        const QJsonObject checkedOut = m_app->ticketData()->ticket();
        QCOMPARE(checkedOut.value("status").toString(), "checked-out");
        // After check-out, checkedOutTime is no longer the active-stay text.
        QVERIFY(checkedOut.value("checkedOutTime").toString() != "Active Stay");
        QCOMPARE(notices.count(), 1);
        QVERIFY(!state.statusActionsOpen());

        // Cancelling it now is refused by the server: the server's message, nothing changed.
        notices.clear();
        state.cancelBooking();
        QVERIFY(settled());
        // alerts was cleared before check-out and that step raised none, so the single alert is
        // the refused cancel.
        QCOMPARE(alerts.count(), 1);
        QCOMPARE(notices.count(), 0);
        QCOMPARE(m_app->ticketData()->ticket(), checkedOut);

        // The other guest waiting is cancelled: "canceled", the warning notice.
        m_app->ticketData()->updateTicketData(another);
        notices.clear();
        state.cancelBooking();
        QVERIFY(settled());
        QCOMPARE(alerts.count(), 1);
        QCOMPARE(m_app->ticketData()->ticket().value("status").toString(), "canceled");
        QCOMPARE(notices.count(), 1);
    }
};

TESMOR_TEST_MAIN(TicketActionsTest)

#include "tst_ticketactions.moc"
