// The sheets that change a booking from the ticket view: the room change and the extension of a
// stay. What they send (against a raw stub, byte for byte) and what the real tesmor-server's
// answers do to the ticket in focus, the shared list, the notices and the open sheet.
#include "appfixture.h"
#include "authentication/authenticationstate.h"
#include "format/format.h"
#include "payment/paymentsplit.h"
#include "testmain.h"
#include "ticketfixture.h"
#include "tickets/change/extendstaystate.h"
#include "tickets/change/reassignroomstate.h"
#include "tickets/change/ticketchange.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

using testsupport::StubServer;
using testsupport::TestServer;

namespace {

using appfixture::envelope;
// day(n) is the text of the day n days from today, as the stay dates are sent.
const auto day = appfixture::dayText;

using appfixture::cashSplit;

} // namespace

// cleanup deletes m_app after each slot. Every slot builds its own app on a stub or on the real
// server, which is started once for the class.
class TicketChangesTest : public appfixture::ServerTest {
    Q_OBJECT

    QJsonObject book(const QJsonObject& rate, const QJsonObject& room, int first, int last) {
        // The guest's number and name are fixed. An empty object means the booking was refused, as
        // the isEmpty checks below rely on.
        return bookInCash(rate, room, first, last, "255713000111", "Baraka Mollel");
    }

    /// The rooms of `rate` free on the nights from `first` to `last` days from today.
    QJsonArray freeRooms(const QJsonObject& rate, int first, int last) {
        // The stay runs from first to last days from today. The rate's id is sent as text,
        // whatever its JSON type.
        return post("rooms/get/rate/start/end",
                    {{"stayStartDate", day(first)},
                     {"stayEndDate", day(last)},
                     {"rate_id", rate.value("id").toVariant().toString()}})
            .list();
    }

    /// The first day, from `from` days ahead on, from which `count` rooms of `rate` are free for
    /// `nights` nights (the demo's own stays are spread over the coming months); -1 when none.
    int freeWindow(const QJsonObject& rate, int nights, int count, int from = 60) {
        // Probes a week apart, starting at from and staying below from + 300. With from = 60 that
        // is 60, 67, … up to 354, 43 probes in all. The first day offering at least count rooms
        // wins.
        for (int first = from; first < from + 300; first += 7) {
            if (freeRooms(rate, first, first + nights).size() >= count)
                return first;
        }
        return -1;
    }

    /// The ticket in the shared list with the same "id", empty when none.
    QJsonObject listed(const QJsonValue& id) {
        // Ids are compared as JSON values, so the number 41 does not match the string "41".
        for (const QJsonValue& value : m_app->ticketsData()->tickets()) {
            if (value.toObject().value("id") == id)
                return value.toObject();
        }
        return {};
    }

    // The shared list and the stored list become just this one ticket, which is also put in focus.
    void focus(const QJsonObject& ticket) {
        const QJsonArray list{ticket};
        m_app->store()->setLocalData("tickets", QJsonObject{{"tickets", list}});
        m_app->ticketsData()->updateTicketsData(list);
        m_app->ticketData()->updateTicketData(ticket);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY2(m_server.start(), qPrintable(m_server.errorText())); }
    void cleanup() {
        delete m_app;
        m_app = nullptr;
    }

    // ---- the room change ----

    void roomEntriesAreTitleCased_data() {
        QTest::addColumn<QString>("availability");
        QTest::addColumn<QString>("shown");
        QTest::newRow("runs of blanks") << "available   now"
                                        << "Available Now";
        QTest::newRow("upper case") << "OCCUPIED until Mar 07"
                                    << "Occupied Until Mar 07";
        QTest::newRow("one word") << "booked"
                                  << "Booked";
        QTest::newRow("empty") << ""
                               << "";
    }
    void roomEntriesAreTitleCased() {
        QFETCH(QString, availability);
        QFETCH(QString, shown);
        // One room object becomes one entry: "Room: " plus its name as title, the reshaped
        // availability, and the id kept as it is.
        const QVariantList entries = ticketchange::roomEntries(
            QJsonArray{QJsonObject{{"id", 12}, {"name", "K401"}, {"availability", availability}}});
        QCOMPARE(entries.size(), 1);
        const QVariantMap entry = entries.first().toMap();
        QCOMPARE(entry.value("title").toString(), "Room: K401");
        QCOMPARE(entry.value("availability").toString(), shown);
        QCOMPARE(entry.value("id").toInt(), 12);
    }

    // Each row gives the device form and the window width, and expects the exact dialog width when
    // 15 is passed as the third argument.
    void dialogWidthByForm_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<double>("window");
        QTest::addColumn<double>("width");
        QTest::newRow("phone") << "mobile" << 480.0 << 400.0;
        QTest::newRow("desktop") << "desktop" << 1575.0 << 450.0;
        // 900 / 3.5 would be 257 pixels: 26 units of 15 instead.
        QTest::newRow("tablet window") << "desktop" << 900.0 << 390.0;
    }
    void dialogWidthByForm() {
        QFETCH(QString, form);
        QFETCH(double, window);
        QFETCH(double, width);
        QCOMPARE(ReassignRoomState::widthFor(form, window, 15), width);
    }

    void reassignSendsTheTicketsOwnDates() {
        StubServer stub;
        useServer(stub.address());
        m_app->store()->setLocalData("employee", fixtureEmployee());
        QJsonObject ticket = fixtureTicket();
        // The start date keeps its space and microseconds, so the body shows it is sent verbatim
        // and only form-encoded.
        ticket.insert("stayStartDate", "2024-03-05 14:07:09.123456");
        // rateRaw is a JSON string, not an object. Its id and name are used for the rooms request
        // and the title.
        ticket.insert("rateRaw", R"({"id": 3, "name": "Deluxe   double"})");
        stub.answerHttp(
            200, "application/json; charset=utf-8",
            envelope(
                "success", "Rooms.",
                QJsonArray{
                    QJsonObject{{"id", 15}, {"name", "D202"}, {"availability", "available  now"}},
                    QJsonObject{
                        {"id", 16}, {"name", "D203"}, {"availability", "booked until Mar 07"}}}));
        ReassignRoomState state;
        state.setApp(m_app);
        state.setTicket(ticket);
        // The title keeps the rate name's three blanks, unlike the room availabilities, which are
        // reshaped.
        QCOMPARE(state.title(), "Available Rooms: Deluxe   double");
        state.getRooms();
        // While rooms are loading, both the specific and the general loading flag are up.
        QVERIFY(state.roomsLoading());
        QVERIFY(state.loading());
        QVERIFY(settled());
        QVERIFY(!state.loading());
        QVERIFY(
            stub.lastRequest().startsWith("POST /app/facility/api/v1/rooms/get/rate/start/end "));
        // The end date is not in the ticket set up here, so it comes from the fixture, reformatted
        // with a T and milliseconds. Spaces become '+' and colons %3A, as in form encoding.
        QCOMPARE(stub.lastBody(), QByteArray("stayStartDate=2024-03-05+14%3A07%3A09.123456"
                                             "&stayEndDate=2024-03-07T00%3A00%3A00.000&rate_id=3"));
        QCOMPARE(state.rooms().size(), 2);
        QCOMPARE(state.rooms().at(1).toMap().value("availability").toString(),
                 "Booked Until Mar 07");

        // One tap sends at once, with the chosen room.
        stub.answerHttp(200, "application/json; charset=utf-8",
                        envelope("failed", "Room D203 is booked from Mar 06.", QJsonValue::Null));
        // changeRoom takes an index into rooms(), so 1 is D203 with id 16, as the body below
        // shows.
        state.changeRoom(1);
        QVERIFY(state.changing());
        QCOMPARE(m_app->network()->pending(), 1);
        state.changeRoom(0); // a second tap while the first is out sends nothing
        QCOMPARE(m_app->network()->pending(), 1);
        QVERIFY(settled());
        // Two requests in all: the rooms fetch and the first change. The second tap added none.
        QCOMPARE(stub.requestCount(), 2);
        QVERIFY(stub.lastRequest().startsWith("POST /app/facility/api/v1/booking/change/room "));
        QCOMPARE(stub.lastBody(), QByteArray("booking_id=41&room_id=16&employee_id=7"));
        // A refused change still ends the changing state, so another tap can be made.
        QVERIFY(!state.changing());
    }

    void reassignOnTheRealServer() {
        QVERIFY(startSignedIn());
        const QJsonObject suite = rateNamed("Kilimanjaro Suite");
        QVERIFY(!suite.isEmpty());
        const int first = freeWindow(suite, 2, 2);
        // freeWindow returns -1 when nothing is found, and any window it finds starts at least 60
        // days ahead.
        QVERIFY2(first > 0, "both suites are free for two nights some day ahead");
        const QJsonArray free = freeRooms(suite, first, first + 2);
        // The booking takes the first free suite and leaves the second free for the move.
        const QJsonObject booking = book(suite, free.at(0).toObject(), first, first + 2);
        QVERIFY(!booking.isEmpty());
        focus(booking);

        ReassignRoomState state;
        state.setApp(m_app);
        state.setTicket(m_app->ticketData()->ticket());
        QCOMPARE(state.title(), "Available Rooms: Kilimanjaro Suite");
        state.getRooms();
        QVERIFY(settled());
        // Its own room holds it: only the other suite is offered, free now.
        QCOMPARE(state.rooms().size(), 1);
        const QVariantMap other = state.rooms().first().toMap();
        QCOMPARE(other.value("title").toString(),
                 "Room: " + free.at(1).toObject().value("name").toString());
        QCOMPARE(other.value("availability").toString(), "Available Now");

        QSignalSpy closes(&state, &ReassignRoomState::closeRequested);
        QSignalSpy notices(m_app->notices(), &Notices::noticeShown);
        QSignalSpy alerts(m_app->network(), &Network::alertRequested);
        state.changeRoom(0);
        QVERIFY(settled());
        QVERIFY2(alerts.isEmpty(), qPrintable(alerts.value(0).value(2).toString()));
        // After the move, the ticket in focus is the server's record: same id and start date, new
        // room. The shared list holds the same object.
        const QJsonObject moved = m_app->ticketData()->ticket();
        QCOMPARE(moved.value("id"), booking.value("id"));
        QCOMPARE(moved.value("room").toObject().value("name").toString(),
                 other.value("name").toString());
        QCOMPARE(moved.value("stayStartDate"), booking.value("stayStartDate"));
        QCOMPARE(listed(booking.value("id")), moved);
        // A successful change closes the sheet once and shows one success notice.
        QCOMPARE(closes.count(), 1);
        QCOMPARE(notices.count(), 1);
        QCOMPARE(notices.first().at(0).toString(), "Room was successfully changed");
        QCOMPARE(notices.first().at(1).toString(), "success");

        // The same tap again asks for the room it is in now: refused, the dialog stays open
        // with its list and nothing else changes.
        closes.clear();
        notices.clear();
        state.changeRoom(0);
        QVERIFY(settled());
        // Argument 0 of the alert is the envelope's status.
        QCOMPARE(alerts.count(), 1);
        QCOMPARE(alerts.first().at(0).toString(), "failed");
        QCOMPARE(closes.count(), 0);
        QCOMPARE(notices.count(), 0);
        QCOMPARE(m_app->ticketData()->ticket(), moved);
        // The room list is kept as it was, so the same choice is still on screen.
        QCOMPARE(state.rooms().size(), 1);
        QVERIFY(!state.loading());
    }

    void reassignWithNoFreeRoomShowsNone() {
        QVERIFY(startSignedIn());
        const QJsonObject suite = rateNamed("Kilimanjaro Suite");
        // The search starts 120 days ahead, away from the windows the other tests use. Both suite
        // rooms must be free for one night.
        const int first = freeWindow(suite, 1, 2, 120);
        QVERIFY(first > 0);
        const QJsonArray free = freeRooms(suite, first, first + 1);
        QCOMPARE(free.size(), 2);
        // The other room is taken first. Once the second booking holds its own room, no suite is
        // left to offer, and the list must be empty rather than loading forever.
        book(suite, free.at(1).toObject(), first, first + 1);
        const QJsonObject booking = book(suite, free.at(0).toObject(), first, first + 1);
        QVERIFY(!booking.isEmpty());
        ReassignRoomState state;
        state.setApp(m_app);
        state.setTicket(booking);
        state.getRooms();
        QVERIFY(settled());
        QCOMPARE(state.rooms(), QVariantList());
        QVERIFY(!state.loading());
    }

    // ---- the extension of a stay ----

    void extendDaysTotalAndSplit() {
        StubServer stub;
        useServer(stub.address());
        m_app->store()->setLocalData("employee", fixtureEmployee());
        QJsonObject ticket = fixtureTicket();
        ticket.insert("status", "checked-in");
        ticket.insert("rate",
                      QJsonObject{{"id", 1}, {"name", "Standard Single"}, {"price", "45000.00"}});
        ExtendStayState state;
        state.setApp(m_app);
        state.setTicket(ticket);
        // Opened: one day at the rate's price, whatever the booking was charged.
        QCOMPARE(state.days(), 1);
        QCOMPARE(state.total(), 45000.0);
        QCOMPARE(state.priceText(), "45,000");
        QCOMPARE(state.rateName(), "Standard Single");

        // Minus at one day changes nothing, the split included.
        state.setPaymentSplit(cashSplit("45000.0"));
        // The spy starts after the split is set, so it counts only what minus does.
        QSignalSpy splitChanges(&state, &ExtendStayState::paymentSplitChanged);
        state.minus();
        QCOMPARE(state.days(), 1);
        QCOMPARE(state.total(), 45000.0);
        QVERIFY(!state.paymentSplit().isEmpty());
        QCOMPARE(splitChanges.count(), 0);

        // Plus empties the split: "Continue" warns and sends nothing.
        state.plus();
        state.plus();
        QCOMPARE(state.days(), 3);
        QCOMPARE(state.total(), 135000.0);
        QCOMPARE(state.totalText(), "135,000");
        QVERIFY(state.paymentSplit().isEmpty());
        QSignalSpy notices(m_app->notices(), &Notices::noticeShown);
        // With no split chosen, extendTheStay only warns: no request is pending and the stub saw
        // nothing.
        state.extendTheStay();
        QCOMPARE(m_app->network()->pending(), 0);
        QCOMPARE(stub.requestCount(), 0);
        QCOMPARE(notices.count(), 1);
        QCOMPARE(notices.first().at(0).toString(), "One or more payment options must be selected");
        QCOMPARE(notices.first().at(1).toString(), "warning");

        // Minus above one day empties a split too.
        state.setPaymentSplit(cashSplit("135000.0"));
        // Minus from 3 to 2 also drops the split. The following plus returns to 3 days, still
        // without a split until one is set again.
        state.minus();
        QCOMPARE(state.days(), 2);
        QVERIFY(state.paymentSplit().isEmpty());
        state.plus();

        // Three days, split chosen: "days" goes as 3.0 and the split in its own order.
        state.setPaymentSplit(cashSplit("135000.0"));
        stub.answerHttp(200, "application/json; charset=utf-8",
                        envelope("failed", "Room S101 is booked from Mar 09.", QJsonValue::Null));
        notices.clear();
        QSignalSpy closes(&state, &ExtendStayState::closeRequested);
        state.extendTheStay();
        QVERIFY(state.sending());
        QVERIFY(settled());
        QVERIFY(stub.lastRequest().startsWith("POST /app/facility/api/v1/booking/extend "));
        // The split goes as compact JSON with its keys in the order cash, mobile, card, debt. It
        // is percent-encoded with spaces turned to '+' to match the form body.
        const QByteArray split =
            R"({"cash":{"amount":"135000.0","mode":"Full Amount","selection":true},)"
            R"("mobile":{"amount":"0","mode":"Partial Payment","selection":false},)"
            R"("card":{"amount":"0","mode":"Partial Payment","selection":false},)"
            R"("debt":{"amount":"0","mode":"Partial Payment","selection":false}})";
        // days is sent as "3.0", a decimal, even though it counts whole days.
        QCOMPARE(stub.lastBody(), "employee_id=7&booking_id=41&days=3.0&paymentType=" +
                                      split.toPercentEncoding().replace("%20", "+"));
        // Refused: everything stays for another try.
        QVERIFY(!state.sending());
        QCOMPARE(state.days(), 3);
        QVERIFY(!state.paymentSplit().isEmpty());
        QCOMPARE(closes.count(), 0);
        QCOMPARE(notices.count(), 0);
    }

    void extendOnTheRealServer() {
        QVERIFY(startSignedIn());
        // A guest checked in to a suite for tonight; the suite is free tomorrow night.
        const QJsonObject suite = rateNamed("Kilimanjaro Suite");
        const QJsonArray free = freeRooms(suite, 0, 2);
        QVERIFY2(!free.isEmpty(), "a suite is free tonight and tomorrow night");
        const QJsonObject booked = book(suite, free.at(0).toObject(), 0, 1);
        QVERIFY(!booked.isEmpty());
        // The guest is checked in directly through the API, not through TicketState, before the
        // sheet is opened on that ticket.
        const QJsonObject staying =
            post("booking/checked",
                 {{"employee_id", EmployeeData::idText(m_app->store()->getLocalData("employee"))},
                  {"booking_id", booked.value("id").toVariant().toString()}})
                .object();
        QCOMPARE(staying.value("status").toString(), "checked-in");
        focus(staying);
        ExtendStayState state;
        state.setApp(m_app);
        state.setTicket(m_app->ticketData()->ticket());
        // One day at the suite rate is expected to total 150000, which the cash split then covers
        // in full.
        QCOMPARE(state.total(), 150000.0);
        state.setPaymentSplit(cashSplit("150000.0"));
        QSignalSpy closes(&state, &ExtendStayState::closeRequested);
        QSignalSpy notices(m_app->notices(), &Notices::noticeShown);
        QSignalSpy alerts(m_app->network(), &Network::alertRequested);
        // The notice comes before the sheet closes.
        QStringList order;
        // Both handlers append to one list, which records the order in which the two signals
        // fired.
        connect(&state, &ExtendStayState::closeRequested, this, [&] { order << "close"; });
        connect(m_app->notices(), &Notices::noticeShown, this, [&] { order << "notice"; });
        state.extendTheStay();
        QVERIFY(settled());
        QVERIFY2(alerts.isEmpty(), qPrintable(alerts.value(0).value(2).toString()));
        const QJsonObject extended = m_app->ticketData()->ticket();
        QCOMPARE(extended.value("id"), staying.value("id"));
        // stayDuration is a string and must grow by one. The end date, compared as a date only,
        // moves one day later.
        QCOMPARE(extended.value("stayDuration").toString(),
                 QString::number(staying.value("stayDuration").toString().toInt() + 1));
        QCOMPARE(format::parseDateTime(extended.value("stayEndDate").toString()).date(),
                 format::parseDateTime(staying.value("stayEndDate").toString()).date().addDays(1));
        QCOMPARE(listed(staying.value("id")), extended);
        QCOMPARE(order, QStringList({"notice", "close"}));
        QCOMPARE(notices.first().at(0).toString(),
                 "Stay was successfully extended, collect the difference in payment it will be "
                 "applied to the cash automatically");
        QCOMPARE(notices.first().at(1).toString(), "success");
        QCOMPARE(closes.count(), 1);

        // A booking that is not checked in: refused, the sheet keeps its values.
        const int first = freeWindow(suite, 1, 1, 180);
        QVERIFY(first > 0);
        const QJsonArray later = freeRooms(suite, first, first + 1);
        const QJsonObject waiting = book(suite, later.at(0).toObject(), first, first + 1);
        QVERIFY(!waiting.isEmpty());
        focus(waiting);
        ExtendStayState refused;
        refused.setApp(m_app);
        refused.setTicket(waiting);
        refused.setPaymentSplit(cashSplit("90000.0"));
        notices.clear();
        refused.extendTheStay();
        QVERIFY(settled());
        // The first extension raised no alert, so this single alert is the refusal.
        QCOMPARE(alerts.count(), 1);
        QCOMPARE(notices.count(), 0);
        // The ticket in focus is still the waiting booking, and the refused sheet keeps its split
        // for another try.
        QCOMPARE(m_app->ticketData()->ticket(), waiting);
        QVERIFY(!refused.sending());
        QVERIFY(!refused.paymentSplit().isEmpty());
    }
};

TESMOR_TEST_MAIN(TicketChangesTest)
#include "tst_ticketchanges.moc"
