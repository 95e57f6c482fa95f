// The home page's states: the rules worked out without a server (forms by width, rate and
// booking-data texts, the five boxes of the typed search, how answers are kept), then the flows
// against a real tesmor-server (the three opening requests, refusals, the searches, "Refresh").
#include "appfixture.h"
#include "authentication/authenticationstate.h"
#include "calendar/calendarareastate.h"
#include "home/bookingdatastate.h"
#include "home/homestate.h"
#include "home/idcheckerstate.h"
#include "home/ratecardstate.h"
#include "home/ratesstripstate.h"
#include "testmain.h"
#include "tickets/ticketlistmodel.h"
#include "tickets/ticketsstate.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QSignalSpy>

using testsupport::TestServer;

namespace {

// Wraps a JSON value as a successful answer with no message, so the keep methods can be fed
// directly without a server.
NetworkResult dataResult(const QJsonValue& data) {
    return {NetworkResult::Kind::Data, data, {}};
}

// A refusal carries only the server's message and no data.
NetworkResult refused(const QString& message) {
    return {NetworkResult::Kind::Refused, {}, message};
}

// The room is a nested object because the chip and the lists read its "name" field.
QJsonObject ticket(int id, const QString& code, const QString& status, const QString& room) {
    return {
        {"id", id}, {"identity", code}, {"status", status}, {"room", QJsonObject{{"name", room}}}};
}

// Rates are numbered from 1 and named "rate N", so rateStrips can check that the first card is
// "rate 1".
QJsonArray rates(int count) {
    QJsonArray list;
    for (int i = 1; i <= count; ++i)
        list.append(QJsonObject{
            {"id", i}, {"name", QStringLiteral("rate %1").arg(i)}, {"price", "45000.00"}});
    return list;
}

} // namespace

// m_server, m_app, m_dir, m_storeNumber, signIn() and settled() are not declared in this class.
// They come from appfixture::ServerTest.
class HomeTest : public appfixture::ServerTest {
    Q_OBJECT

    /// A booking code of today's bookings (the calendar panel's request), empty when none.
    QString todaysCode() {
        // Runs the calendar's bookings request and waits with settled() before reading the answer.
        // It returns the first booking's "identity", which the search flows then look up.
        CalendarAreaState calendar;
        calendar.setApp(m_app);
        calendar.getBookings();
        settled();
        const QJsonArray bookings = calendar.bookings();
        return bookings.isEmpty() ? QString()
                                  : bookings.first().toObject().value("identity").toString();
    }

private Q_SLOTS:
    // The server is started once for the whole class. If it fails to start, every test stops with
    // the server's own error text.
    void initTestCase() { QVERIFY2(m_server.start(), qPrintable(m_server.errorText())); }

    // Each test gets a fresh app pointed at the server, and cleanup deletes it, so holder contents
    // never carry from one test to the next.
    void init() { m_app = appfixture::makeApp(m_server.address(), m_dir, m_storeNumber, this); }
    void cleanup() {
        delete m_app;
        m_app = nullptr;
    }

    // ---- Rules, no server -------------------------------------------------------------------

    void formByWindowWidth_data() {
        // The rows bracket the 500 px boundary: 499 stays "mobile" and 500 is already "desktop".
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("form");
        QTest::newRow("phone") << 480.0 << "mobile";
        QTest::newRow("one pixel short") << 499.0 << "mobile";
        QTest::newRow("exactly 500") << 500.0 << "desktop";
        QTest::newRow("tablet") << 900.0 << "desktop";
        QTest::newRow("desktop window") << 1575.0 << "desktop";
    }
    void formByWindowWidth() {
        QFETCH(double, width);
        QFETCH(QString, form);
        QCOMPARE(HomeState::formForWindowWidth(width), form);
    }

    // The needed width scales with unit, so the same 1099 px window is "mobile" at unit 15 (it
    // needs 1560) and "desktop" at unit 10 (it needs 1040). The 1040 and 1039 rows pin down that
    // the boundary is inclusive.
    void tabletArrangement_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("unit");
        QTest::addColumn<QString>("arrangement");
        // The desktop arrangement needs 104 units: 1560 px at 900 px high, 1040 px at 600.
        QTest::newRow("900 wide, 900 high") << 900.0 << 15.0 << "mobile";
        QTest::newRow("1099 wide, 900 high") << 1099.0 << 15.0 << "mobile";
        QTest::newRow("1099 wide, 600 high") << 1099.0 << 10.0 << "desktop";
        QTest::newRow("1040 wide, 600 high") << 1040.0 << 10.0 << "desktop";
        QTest::newRow("1039 wide, 600 high") << 1039.0 << 10.0 << "mobile";
    }
    void tabletArrangement() {
        QFETCH(double, width);
        QFETCH(double, unit);
        QFETCH(QString, arrangement);
        QCOMPARE(HomeState::tabletArrangement(width, unit), arrangement);
    }

    // The rows show the text rules. Each word of the name is capitalised and a doubled space
    // collapses. The price gets a "Tsh" prefix and thousands separators, drops ".00" but keeps
    // ".5". Room counts may be numbers or text, and without "roomsData" the availability text is
    // empty.
    void rateCardTexts_data() {
        QTest::addColumn<QJsonObject>("rate");
        QTest::addColumn<QString>("availability");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("price");
        QTest::newRow("counts as numbers")
            << QJsonObject{{"name", "deluxe  suite"},
                           {"price", "45000.00"},
                           {"roomsData", QJsonObject{{"availableRooms", 3}, {"activeRooms", 5}}}}
            << "3/5"
            << "Deluxe Suite"
            << "Tsh 45,000";
        QTest::newRow("counts as texts, none free")
            << QJsonObject{{"name", "STANDARD"},
                           {"price", "1500000.5"},
                           {"roomsData",
                            QJsonObject{{"availableRooms", "0"}, {"activeRooms", "12"}}}}
            << "0/12"
            << "Standard"
            << "Tsh 1,500,000.5";
        QTest::newRow("no room counts, no price") << QJsonObject{{"name", "family"}} << ""
                                                  << "Family"
                                                  << "";
        QTest::newRow("empty record") << QJsonObject{} << ""
                                      << ""
                                      << "";
    }
    void rateCardTexts() {
        QFETCH(QJsonObject, rate);
        RateCardState state;
        state.setRate(rate);
        // QTEST compares against the current row's column by name, so these three columns need no
        // QFETCH.
        QTEST(state.availabilityText(), "availability");
        QTEST(state.nameText(), "name");
        QTEST(state.priceText(), "price");
    }

    // The rows show the strip's caps: desktop shows at most three cards and mobile at most two.
    // The mobile bar appears only once there are three or more rates, and its text always starts
    // with a space.
    void rateStrips_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("desktopCards");
        QTest::addColumn<int>("mobileCards");
        QTest::addColumn<QString>("moreRates");
        QTest::addColumn<bool>("barShown");
        QTest::addColumn<QString>("barText");
        QTest::newRow("none") << 0 << 0 << 0 << "0 Available" << false << " 0 rates available";
        QTest::newRow("two") << 2 << 2 << 2 << "2 Available" << false << " 2 rates available";
        QTest::newRow("three") << 3 << 3 << 2 << "3 Available" << true << " 3 rates available";
        QTest::newRow("five") << 5 << 3 << 2 << "5 Available" << true << " 5 rates available";
    }
    void rateStrips() {
        QFETCH(int, count);
        RatesStripState strip;
        strip.setRates(rates(count));
        QTEST(int(strip.desktopRates().size()), "desktopCards");
        QTEST(int(strip.mobileRates().size()), "mobileCards");
        QTEST(strip.moreRatesText(), "moreRates");
        QTEST(strip.mobileBarShown(), "barShown");
        QTEST(strip.mobileBarText(), "barText");
        // The cards are the first rates, in list order.
        if (count > 0)
            QCOMPARE(strip.desktopRates().first().toMap().value("name"), "rate 1");
    }

    // The booking-data state reads the app's shared ticket holder. One updateTicketsData call
    // emits firstTicketChanged once, and the chip shows the list's first ticket. The counts are
    // accepted as a number ("available") or as text ("booked").
    void bookingDataFollowsTheSharedList() {
        BookingDataState data;
        data.setApp(m_app);
        data.setForm("mobile");
        data.setHomeData({{"available", 4}, {"booked", "2"}});
        QCOMPARE(data.availableText(), "4 Available");
        QCOMPARE(data.bookedText(), "2 Booked");
        QVERIFY(!data.hasChip());

        QSignalSpy chip(&data, &BookingDataState::firstTicketChanged);
        m_app->ticketsData()->updateTicketsData(
            {ticket(7, "K7MPX", "pending", "Room 4"), ticket(8, "H4RT9", "held", "Room 9")});
        QCOMPARE(chip.count(), 1);
        QVERIFY(data.hasChip());
        QCOMPARE(data.chipRoom(), "Room 4");
        QCOMPARE(data.chipCode(), "K7MPX");

        // A new booking put at the front of the list moves the chip to it.
        m_app->store()->setLocalData("tickets", {{"tickets", m_app->ticketsData()->tickets()}});
        // Id 9 is not in the list, so it is put in front and becomes the chip.
        m_app->updateTickets(ticket(9, "W2Q8N", "pending", "Room 1"));
        QCOMPARE(data.chipCode(), "W2Q8N");

        // Opening the chip emits ticketRequested with the state's form and puts the chip's ticket
        // into the app's single-ticket holder.
        QSignalSpy opened(m_app->navigator(), &Navigator::ticketRequested);
        data.openFirstTicket();
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.at(0).at(0).toString(), "mobile");
        QCOMPARE(m_app->ticketData()->ticket().value("identity"), "W2Q8N");

        // An empty list leaves no first ticket, so the chip disappears.
        m_app->ticketsData()->updateTicketsData({});
        QVERIFY(!data.hasChip());
    }

    // Only a Data answer of the expected JSON type is kept: an array for rates, an object for the
    // home data. A refusal, a default NetworkResult or a value of the wrong type leaves the kept
    // value as it was, without a signal.
    void homeKeepsEachAnswerAndIgnoresRefusals() {
        HomeState home;
        home.setApp(m_app);
        QSignalSpy ratesChanged(&home, &HomeState::ratesChanged);
        home.keepRates(dataResult(rates(3)));
        QCOMPARE(home.rates().size(), 3);
        home.keepRates(refused("no"));
        home.keepRates(NetworkResult{});
        home.keepRates(dataResult(QJsonObject{{"name", "not a list"}}));
        QCOMPARE(home.rates().size(), 3);
        QCOMPARE(ratesChanged.count(), 1);

        QVERIFY(!home.hasHomeData());
        home.keepHomeData(refused("no"));
        QVERIFY(!home.hasHomeData());
        home.keepHomeData(dataResult(QJsonObject{{"available", 4}, {"booked", 2}}));
        QVERIFY(home.hasHomeData());
        home.keepHomeData(dataResult(QJsonArray{1, 2}));
        QCOMPARE(home.homeData().value("available"), 4);
    }

    // A miss neither navigates nor keeps an answer. A hit emits ticketRequested with the form
    // passed in, not a stored one, and fills the single-ticket holder.
    void scannedCodeHitOpensTheTicketMissOpensNothing() {
        HomeState home;
        home.setApp(m_app);
        QSignalSpy opened(m_app->navigator(), &Navigator::ticketRequested);
        home.keepSearchAnswer(refused("No booking was found with the code X"), "desktop");
        QCOMPARE(opened.count(), 0);
        QVERIFY(home.searchAnswer().isEmpty());

        home.keepSearchAnswer(dataResult(ticket(3, "K7MPX", "held", "Room 2")), "mobile");
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.at(0).at(0).toString(), "mobile");
        QCOMPARE(m_app->ticketData()->ticket().value("identity"), "K7MPX");
    }

    // The stored employee supplies the facility handed on with the rate. Widths 499 and 500 fall
    // on either side of the form boundary, and the last call also leaves home.form() at "desktop".
    void createBookingHandsRateFacilityAndForm() {
        m_app->store()->setLocalData(
            "employee", {{"id", 5}, {"facility", QJsonObject{{"id", 2}, {"name", "Lodge"}}}});
        HomeState home;
        home.setApp(m_app);
        QSignalSpy requested(&home, &HomeState::bookingFormRequested);
        const QVariantMap rate{{"id", 1}, {"name", "Deluxe"}, {"price", "45000.00"}};
        home.createBooking(rate, 499);
        home.createBooking(rate, 500);
        QCOMPARE(requested.count(), 2);
        // The signal carries the rate unchanged, then the facility object, then the form.
        QCOMPARE(requested.at(0).at(0).toMap(), rate);
        QCOMPARE(requested.at(0).at(1).toMap().value("name"), "Lodge");
        QCOMPARE(requested.at(0).at(2).toString(), "mobile");
        QCOMPARE(requested.at(1).at(2).toString(), "desktop");
        QCOMPARE(home.form(), "desktop");
    }

    // activeBox follows the text length but stops at the last of the five boxes. So "k7" puts the
    // cursor on box 2, box 1 holds "7" and box 2 is still empty.
    void codeBoxes() {
        IdCheckerState checker;
        QSignalSpy released(&checker, &IdCheckerState::focusReleaseRequested);
        QCOMPARE(checker.activeBox(), 0);
        checker.setText("k7");
        QCOMPARE(checker.activeBox(), 2);
        QCOMPARE(checker.character(1), "7");
        QCOMPARE(checker.character(2), "");
        checker.backspace();
        QCOMPARE(checker.text(), "k");
        QCOMPARE(checker.activeBox(), 1);
        // Without its services the state can only say that it was asked to search.
        QTest::ignoreMessage(QtWarningMsg, "IdCheckerState used without its app services");
        checker.setText("k7mpxQQ");
        QCOMPARE(checker.text(), "k7mpx");
        QCOMPARE(checker.activeBox(), 4);
        QCOMPARE(released.count(), 1);
        // Typing over a full field changes nothing and starts nothing.
        checker.setText("k7mpxA");
        QCOMPARE(released.count(), 1);
        // After the backspace four characters remain, and the cursor still sits on box 4, the
        // fifth box.
        checker.backspace();
        QCOMPARE(checker.activeBox(), 4);
        QTest::ignoreMessage(QtWarningMsg, "IdCheckerState used without its app services");
        // Because the text has just dropped to four characters, this full code counts as a new
        // search, giving a second release and a second warning.
        checker.setText("k7mpz");
        QCOMPARE(released.count(), 2);
    }

    // A miss keeps the typed characters so they can be corrected. A hit clears the boxes and opens
    // the ticket with the checker's form.
    void typedSearchHitEmptiesBoxesMissKeepsThem() {
        IdCheckerState checker;
        checker.setApp(m_app);
        checker.setForm("mobile");
        checker.setText("K7MP");
        QSignalSpy opened(m_app->navigator(), &Navigator::ticketRequested);
        checker.keepAnswer(refused("No booking was found with the code K7MP"));
        QCOMPARE(checker.text(), "K7MP");
        QCOMPARE(opened.count(), 0);
        checker.keepAnswer(dataResult(ticket(3, "K7MPX", "pending", "Room 2")));
        QCOMPARE(checker.text(), "");
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.at(0).at(0).toString(), "mobile");
        QCOMPARE(m_app->ticketData()->ticket().value("identity"), "K7MPX");
    }

    // The limit caps the rows shown. A change to a row beyond the cap emits nothing, and a change
    // inside it emits dataChanged once, starting at that row.
    void listModelLimit() {
        QJsonArray seven;
        for (int i = 1; i <= 7; ++i)
            seven.append(ticket(i, QStringLiteral("C%1").arg(i), "pending", "R"));
        TicketListModel model;
        model.setLimit(4);
        model.setTickets(seven);
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.data(model.index(3)).toMap().value("identity"), "C4");

        // A change past the limit redraws nothing; one inside redraws its row.
        QSignalSpy changed(&model, &TicketListModel::dataChanged);
        QJsonArray later = seven;
        later[5] = ticket(6, "C6", "checked-in", "R");
        model.setTickets(later);
        QCOMPARE(changed.count(), 0);
        later[1] = ticket(2, "C2", "checked-in", "R");
        model.setTickets(later);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);

        // A list shorter than the limit shows all of its rows, and a negative limit removes the
        // cap, so all seven show.
        model.setTickets(QJsonArray{seven.at(0), seven.at(1)});
        QCOMPARE(model.rowCount(), 2);
        model.setLimit(-1);
        model.setTickets(seven);
        QCOMPARE(model.rowCount(), 7);
    }

    // ---- Flows against the real server ------------------------------------------------------

    void homeSendsThreeRequestsTogetherAndLeavesTheLoaderOnce() {
        // home.start() sends all three requests before any answer arrives, which is why pending()
        // reads 3 straight away.
        QVERIFY(!signIn().isEmpty());
        HomeState home;
        home.setApp(m_app);
        QSignalSpy loading(&home, &ScreenState::loadingChanged);
        QSignalSpy alerts(m_app->network(), &Network::alertRequested);
        home.start();
        QVERIFY(home.loading());
        QCOMPARE(m_app->network()->pending(), 3);
        QVERIFY(settled());
        QVERIFY(!home.loading());
        // Set once when the requests went out, cleared once at the first answer.
        QCOMPARE(loading.count(), 2);

        QCOMPARE(alerts.count(), 0);
        QVERIFY(home.hasHomeData());
        QVERIFY(home.homeData().contains("available"));
        QVERIFY(home.homeData().contains("booked"));
        QVERIFY(!home.rates().isEmpty());
        for (const QJsonValue& rate : home.rates()) {
            const QJsonObject r = rate.toObject();
            QVERIFY(r.contains("name") && r.contains("price"));
            QVERIFY(r.value("roomsData").toObject().contains("availableRooms"));
        }
        // The fetched tickets go both into the shared holder and into the store, and the two
        // copies compare equal.
        const QJsonArray tickets = m_app->ticketsData()->tickets();
        QVERIFY(!tickets.isEmpty());
        QCOMPARE(m_app->store()->getLocalData("tickets").value("tickets").toArray(), tickets);
    }

    // Each refused request raises its own alert, three in all. The page keeps no home data or
    // rates, and the ticket holder and store keep the list seeded before start().
    void refusedRequestsKeepWhatThePageHad() {
        QJsonObject employee = signIn();
        QVERIFY(!employee.isEmpty());
        // Another facility's id: the server refuses all three requests.
        QJsonObject facility = employee.value("facility").toObject();
        facility.insert("id", 987654);
        employee.insert("facility", facility);
        m_app->store()->setLocalData("employee", employee);
        const QJsonArray before{ticket(1, "K7MPX", "pending", "Room 1")};
        m_app->ticketsData()->updateTicketsData(before);
        m_app->store()->setLocalData("tickets", {{"tickets", before}});

        HomeState home;
        home.setApp(m_app);
        QSignalSpy alerts(m_app->network(), &Network::alertRequested);
        home.start();
        QVERIFY(settled());
        QVERIFY(!home.loading());
        QCOMPARE(alerts.count(), 3);
        QVERIFY(!home.hasHomeData());
        QVERIFY(home.rates().isEmpty());
        QCOMPARE(m_app->ticketsData()->tickets(), before);
        QCOMPARE(m_app->store()->getLocalData("tickets").value("tickets").toArray(), before);
    }

    void typedSearchAgainstTheServer() {
        QVERIFY(!signIn().isEmpty());
        IdCheckerState checker;
        checker.setApp(m_app);
        QSignalSpy alerts(m_app->network(), &Network::alertRequested);
        QSignalSpy opened(m_app->navigator(), &Navigator::ticketRequested);

        // Four characters send nothing until "Check".
        checker.setText("ZZZZ");
        QCOMPARE(m_app->network()->pending(), 0);
        checker.getBooking();
        QVERIFY(checker.loading());
        QVERIFY(settled());
        QVERIFY(!checker.loading());
        // The third argument of alertRequested is the message text, which the second alert below
        // checks word for word.
        QCOMPARE(alerts.count(), 1);
        QCOMPARE(checker.text(), "ZZZZ");

        // The fifth character searches at once; a miss keeps the code.
        checker.setText("ZZZZZ");
        QCOMPARE(m_app->network()->pending(), 1);
        QVERIFY(settled());
        QCOMPARE(alerts.count(), 2);
        QCOMPARE(checker.text(), "ZZZZZ");
        QCOMPARE(opened.count(), 0);
        QCOMPARE(alerts.at(1).at(2).toString(), "No booking was found with the code ZZZZZ");

        // The code must fill every box so that setting it starts a search by itself. The field is
        // cleared first, because typing over a full field is ignored.
        const QString code = todaysCode();
        QCOMPARE(code.size(), IdCheckerState::boxCount);
        checker.setText("");
        // Typing the code in lower case still opens the ticket whose identity is the code exactly
        // as the calendar returned it.
        checker.setText(code.toLower());
        QVERIFY(settled());
        QCOMPARE(opened.count(), 1);
        QCOMPARE(checker.text(), "");
        QCOMPARE(m_app->ticketData()->ticket().value("identity").toString(), code);
    }

    void scannedCodeAgainstTheServer() {
        QVERIFY(!signIn().isEmpty());
        HomeState home;
        home.setApp(m_app);
        QSignalSpy alerts(m_app->network(), &Network::alertRequested);
        QSignalSpy opened(m_app->navigator(), &Navigator::ticketRequested);
        // Unlike the typed search, a scanned code does not set loading when the request goes out.
        // Width 1575 counts as desktop here, and 480 as mobile below.
        home.getBooking("NOSUCHCODE", 1575);
        QVERIFY(!home.loading());
        QVERIFY(settled());
        QCOMPARE(alerts.count(), 1);
        QCOMPARE(opened.count(), 0);
        const QString code = todaysCode();
        QVERIFY(!code.isEmpty());
        home.getBooking(code, 480);
        QVERIFY(settled());
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.at(0).at(0).toString(), "mobile");
        QCOMPARE(m_app->ticketData()->ticket().value("identity").toString(), code);
    }

    void refreshFetchesTheListAgain() {
        QVERIFY(!signIn().isEmpty());
        TicketsState page;
        page.setApp(m_app);
        // The date text is checked to start with a space.
        QVERIFY(page.dateText().startsWith(' '));
        QSignalSpy alerts(m_app->network(), &Network::alertRequested);
        const QJsonArray before{ticket(1, "K7MPX", "pending", "Room 1")};
        m_app->ticketsData()->updateTicketsData(before);
        // The holder is seeded with a made-up list, so the fetched list differing from it shows
        // that getTickets replaced the holder and wrote the same list to the store.
        page.getTickets();
        QVERIFY(page.loading());
        QVERIFY(settled());
        QVERIFY(!page.loading());
        QCOMPARE(alerts.count(), 0);
        QVERIFY(m_app->ticketsData()->tickets() != before);
        QCOMPARE(m_app->store()->getLocalData("tickets").value("tickets").toArray(),
                 m_app->ticketsData()->tickets());
    }
};

TESMOR_TEST_MAIN(HomeTest)

#include "tst_home.moc"
