// The rates mini-app's states against the real server: the rates with their rooms, the cards'
// texts (odd records included), the desktop selection and the reload after an update, the rate
// form's price check, the room form that activates a room, and the room calendar (placeholders,
// bars, a tapped day, month moves).
#include "appfixture.h"
#include "authentication/authenticationstate.h"
#include "mini/rates/desktopratestate.h"
#include "mini/rates/rateinfocardstate.h"
#include "mini/rates/ratesstate.h"
#include "mini/rates/roombookingcalendarstate.h"
#include "mini/rates/roompanelstate.h"
#include "mini/rates/updateratestate.h"
#include "mini/rates/updateroomstate.h"
#include "providers/notices.h"
#include "testmain.h"
#include "themes/themepalette.h"

#include <QJsonArray>
#include <QSignalSpy>

using testsupport::TestServer;

namespace {

// Builds a fixed local time for the calendar's clock, at noon unless an hour is given: at(2027, 9,
// 14) is 14 September 2027, 12:00. Tests use it so the month shown and the day marked as today do
// not follow the real date.
QDateTime at(int year, int month, int day, int hour = 12) {
    return QDateTime(QDate(year, month, day), QTime(hour, 0));
}

} // namespace

// The rates mini-app's states run against the server started once in initTestCase. Each slot
// builds its own states, loads rates through RatesState and picks records by name. After each
// request the slot calls settled() before it reads any results.
class RatesTest : public appfixture::ServerTest {
    Q_OBJECT

    /// The rates as the mini-app loads them.
    QJsonArray loadRates(RatesState& rates) {
        // The app must be set before getRates so the request goes out through m_app.
        rates.setApp(m_app);
        rates.getRates();
        // QVERIFY ends its enclosing function with a plain return when it fails. That cannot
        // compile in a function returning QJsonArray, so the check sits in a lambda called on the
        // spot. A failed check is recorded and ends only the lambda, and the list is still
        // returned.
        [&] {
            QVERIFY(settled());
        }();
        // Whatever the state holds once loading has settled, empty if nothing came back.
        return rates.rates();
    }

    // A linear search by exact, case-sensitive name that returns the first match.
    QJsonObject rateIn(const QJsonArray& rates, const QString& name) {
        for (const QJsonValue& rate : rates)
            if (rate.toObject().value("name").toString() == name)
                return rate.toObject();
        // No match gives an empty object. Callers pass it on unchecked, so a missing rate later
        // shows up as an empty room or list rather than failing here.
        return {};
    }

    // toArray() gives an empty array when "rooms" is missing or not a list, so the search then
    // finds nothing.
    QJsonObject roomNamed(const QJsonObject& rate, const QString& name) {
        for (const QJsonValue& room : rate.value("rooms").toArray())
            if (room.toObject().value("name").toString() == name)
                return room.toObject();
        // An empty object when no room has that name, and it becomes an empty map in the callers.
        return {};
    }

    /// A calendar of the demo's room K402 (it has stays this month and next), on `now`.
    std::unique_ptr<RoomBookingCalendarState> calendarOf(const QString& roomName,
                                                         const QDateTime& now) {
        // A fresh RatesState loads the rooms as the server has them at this moment. Renames made
        // by earlier slots are therefore seen.
        RatesState rates;
        const QJsonObject suite = rateIn(loadRates(rates), "Kilimanjaro Suite");
        auto calendar = std::make_unique<RoomBookingCalendarState>();
        calendar->setApp(m_app);
        // Callers pass a default-constructed, invalid QDateTime ({}) to keep the calendar's own
        // clock. A valid `now` is copied into the lambda, so the clock keeps returning it after
        // this function returns.
        if (now.isValid())
            calendar->setClock([now] { return now; });
        // An unknown room name hands the calendar an empty map.
        calendar->setRoom(roomNamed(suite, roomName).toVariantMap());
        // This requests the month's data. settled() lets the answer arrive before the caller reads
        // cells or titles.
        calendar->calendarDates();
        settled();
        // The calendar is a QObject and cannot be copied. Holding it through a pointer keeps its
        // address fixed for the QSignalSpy and connect calls the callers make on it.
        return calendar;
    }

private Q_SLOTS:
    // QtTest runs this once before every other slot. Every later slot needs the started server and
    // a signed-in app, and the server's own error text is shown if it fails to start.
    void initTestCase() {
        QVERIFY2(m_server.start(), qPrintable(m_server.errorText()));
        QVERIFY(startSignedIn());
    }

    // --- The list and the cards ---

    void loadsRatesWithTheirRooms() {
        RatesState rates;
        rates.setApp(m_app);
        QSignalSpy loading(&rates, &RatesState::loadingChanged);
        rates.getRates();
        // loading turns true at once, before any answer from the server.
        QVERIFY(rates.loading());
        QVERIFY(settled());
        QVERIFY(!rates.loading());
        // Two changes: one to true when getRates is called, one back to false when the answer is
        // kept.
        QCOMPARE(loading.count(), 2);

        QStringList names;
        for (const QJsonValue& rate : rates.rates())
            names << rate.toObject().value("name").toString();
        // The order checked is the order of the list as loaded, not a sorted one.
        QCOMPARE(names, (QStringList{"Standard Single", "Deluxe Double", "Twin Family",
                                     "Kilimanjaro Suite"}));

        RateInfoCardState card;
        card.setRate(rateIn(rates.rates(), "Deluxe Double"));
        // The header joins the name and the price with " - Tsh " and groups the price's digits by
        // three, so a price of 75000 reads "75,000".
        QCOMPARE(card.headerText(), "Deluxe Double - Tsh 75,000");
        QCOMPARE(card.tabTitle(), "Deluxe Double");
        QCOMPARE(card.tabPrice(), "Tsh 75,000");
        const QVariantList rooms = card.rooms();
        // Every room of the rate becomes one entry, here D201 to D205 in the order loaded.
        QCOMPARE(rooms.size(), 5);
        QStringList titles;
        for (const QVariant& room : rooms)
            titles << room.toMap().value("title").toString();
        QCOMPARE(titles, (QStringList{"D201", "D202", "D203", "D204", "D205"}));
        // D205 is out of service in the demo: red dot, its status capitalised.
        const QVariantMap d205 = rooms.last().toMap();
        QCOMPARE(d205.value("active").toBool(), false);
        // statusText is the record's status with its first letter capitalised, and
        // availabilityText comes from its availability field.
        QCOMPARE(d205.value("statusText").toString(), "Inactive");
        QCOMPARE(d205.value("availabilityText").toString(), "Out of service");
        QCOMPARE(rooms.first().toMap().value("active").toBool(), true);
        QCOMPARE(rooms.first().toMap().value("statusText").toString(), "Active");
    }

    void aRefusedLoadKeepsTheList() {
        RatesState rates;
        const QJsonArray before = loadRates(rates);
        // keepRates is fed results by hand. A Refused or Failed result leaves the loaded list as
        // it was.
        rates.keepRates(NetworkResult{NetworkResult::Kind::Refused, QJsonValue(), "no"});
        rates.keepRates(NetworkResult{NetworkResult::Kind::Failed, QJsonValue(), "down"});
        QCOMPARE(rates.rates(), before);
        // Only a Data result replaces the list, even when its array is empty.
        rates.keepRates(NetworkResult{NetworkResult::Kind::Data, QJsonArray(), {}});
        QVERIFY(rates.rates().isEmpty()); // a facility without rates: nothing to show
    }

    void oddRateRecords_data() {
        // Each row gives a hand-made record and the header, tab price and room count the card
        // should show for it.
        QTest::addColumn<QJsonObject>("rate");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("tabPrice");
        QTest::addColumn<int>("rooms");
        // One well-formed room, used to show that rooms are counted whatever the price holds.
        const QJsonArray oneRoom{QJsonObject{
            {"id", 7}, {"name", "DELUXE 1"}, {"status", "Active"}, {"availability", "FREE NOW"}}};
        // A JSON number is formatted like a price string: 45000 becomes "45,000". With no "rooms"
        // key there are no entries.
        QTest::newRow("price as a number")
            << QJsonObject{{"name", "Lake"}, {"price", 45000}} << "Lake - Tsh 45,000"
            << "Tsh 45,000" << 0;
        // A price that is not a number is shown as written after "Tsh ", and the room list is
        // still read.
        QTest::newRow("price not a number")
            << QJsonObject{{"name", "Lake"}, {"price", "abc"}, {"rooms", oneRoom}}
            << "Lake - Tsh abc"
            << "Tsh abc" << 1;
        // Without a price the header is the name alone and the tab price is empty. A "rooms" value
        // that is not a list gives no entries.
        QTest::newRow("no price, rooms not a list")
            << QJsonObject{{"name", "Lake"}, {"rooms", "none"}} << "Lake"
            << "" << 0;
        // "45000.50" goes through number formatting, so the trailing zero is dropped: "45,000.5".
        QTest::newRow("decimals") << QJsonObject{{"name", "Lake"}, {"price", "45000.50"}}
                                  << "Lake - Tsh 45,000.5"
                                  << "Tsh 45,000.5" << 0;
    }
    void oddRateRecords() {
        QFETCH(QJsonObject, rate);
        QFETCH(QString, header);
        QFETCH(QString, tabPrice);
        QFETCH(int, rooms);
        RateInfoCardState card;
        // Each row gets a fresh card, so this is the first record it is given.
        card.setRate(rate);
        QCOMPARE(card.headerText(), header);
        QCOMPARE(card.tabPrice(), tabPrice);
        QCOMPARE(card.rooms().size(), rooms);
        // A card keeps the record it was first given.
        card.setRate(QJsonObject{{"name", "Other"}, {"price", "1"}});
        QCOMPARE(card.headerText(), header);
    }

    void roomCasingAndPanelContent() {
        const QJsonObject upper{
            {"id", 7}, {"name", "DELUXE 1"}, {"status", "Active"}, {"availability", "FREE NOW"}};
        // roomEntry is static and works on a lone room record. The title and the availability keep
        // their first letter upper case and the rest lower: "DELUXE 1" becomes "Deluxe 1" and
        // "FREE NOW" becomes "Free now".
        const QVariantMap entry = RateInfoCardState::roomEntry(upper);
        QCOMPARE(entry.value("title").toString(), "Deluxe 1");
        QCOMPARE(entry.value("availabilityText").toString(), "Free now");
        QCOMPARE(entry.value("active").toBool(), false); // "Active" is not "active"

        RoomPanelState panel;
        panel.setRoom(upper.toVariantMap());
        // The panel title keeps the name exactly as stored, with no recasing.
        QCOMPARE(panel.title(), "Room: DELUXE 1");
        // The status "Active" does not match "active", so this room is offered for activation.
        QCOMPARE(panel.content(), "activate");
        RoomPanelState active;
        active.setRoom(QVariantMap{{"id", 8}, {"name", "K401"}, {"status", "active"}});
        // An active room with a name shows its calendar.
        QCOMPARE(active.content(), "calendar");
        RoomPanelState nameless;
        nameless.setRoom(QVariantMap{{"id", 9}, {"status", "active"}});
        // With no name the panel shows nothing, even though the status is active.
        QCOMPARE(nameless.content(), "none");
    }

    void textsFollowTheLanguage() {
        // Every object is built inside the lambda, so each call reads its texts under the language
        // in force at that moment.
        const auto shown = [] {
            RoomPanelState panel;
            panel.setRoom(QVariantMap{{"id", 8}, {"name", "K401"}, {"status", "active"}});
            RoomBookingCalendarState calendar;
            RateInfoCardState card;
            card.setRate(QVariantMap{{"id", 1}, {"name", "Garden"}, {"status", "active"}});
            return QStringList{
                panel.title(),
                calendar.weekdays().join(' '),
                RateInfoCardState::roomEntry(QJsonObject{{"status", "active"}})
                    .value("statusText")
                    .toString(),
                RateInfoCardState::roomEntry(QJsonObject{{"status", "inactive"}})
                    .value("statusText")
                    .toString(),
                card.serviceActionText(),
            };
        };
        // The first call runs before any translation is loaded and gives the English texts.
        // serviceActionText for an active rate is the action that takes it out of service.
        QCOMPARE(shown(), (QStringList{"Room: K401", "Sun Mon Tue Wed Thu Fri Sat", "Active",
                                       "Inactive", "Take Out of Service"}));
        // The Kiswahili translation is set up only after the English check, so the same lambda now
        // yields the translated texts.
        testtranslations::Language kiswahili("sw");
        QVERIFY(kiswahili.loaded());
        QCOMPARE(shown(), (QStringList{"Chumba: K401", "Jpi Jtt Jnn Jtn Alh Iju Jmo", "Kinatumika",
                                       "Hakitumiki", "Acha Kutumia"}));
    }

    // --- The desktop selection ---

    void desktopSelectionAndItsTransition() {
        RatesState rates;
        const QJsonObject suite = rateIn(loadRates(rates), "Kilimanjaro Suite");
        DesktopRateState desktop;
        // A new desktop state has no room selected and lists no bookings.
        QVERIFY(!desktop.hasSelection());
        QVERIFY(desktop.bookings().isEmpty());

        // Bookings handed on are stored even while no room is selected.
        desktop.returnedBookings({QVariantMap{{"id", 1}}});
        QCOMPARE(desktop.bookings().size(), 1);
        const QVariantMap k401 = roomNamed(suite, "K401").toVariantMap();
        // Selecting takes the whole rate and the room as maps, and the desktop reports both back
        // through selectedRate and selectedRoom.
        desktop.selectRoom(suite.toVariantMap(), k401);
        // The old bookings are gone at once; the columns show the spinner for a moment.
        QVERIFY(desktop.hasSelection());
        QVERIFY(desktop.bookings().isEmpty());
        QVERIFY(desktop.transition());
        QCOMPARE(desktop.selectedRoom().value("name").toString(), "K401");
        QCOMPARE(desktop.selectedRate().value("name").toString(), "Kilimanjaro Suite");
        // QTRY_VERIFY spins the event loop until the check passes or the default timeout ends. The
        // transition therefore ends by itself while events run, with no further call from the
        // test.
        QTRY_VERIFY(!desktop.transition());

        // Another room: a new selection (the column makes a new panel for it).
        const int number = desktop.selectionNumber();
        desktop.selectRoom(suite.toVariantMap(), roomNamed(suite, "K402").toVariantMap());
        // Each selectRoom raises selectionNumber by one, even within the same rate.
        QCOMPARE(desktop.selectionNumber(), number + 1);
        QVERIFY(desktop.transition());
        QTRY_VERIFY(!desktop.transition());

        // A day's bookings leave the panel standing (no transition starts).
        QSignalSpy transition(&desktop, &DesktopRateState::transitionChanged);
        // Bookings handed on for a day only fill the list. The transition spy stays at zero, so
        // the panel does not restart its transition.
        desktop.returnedBookings({QVariantMap{{"id", 3}}, QVariantMap{{"id", 4}}});
        QCOMPARE(desktop.bookings().size(), 2);
        QVERIFY(!desktop.transition());
        QCOMPARE(transition.count(), 0);
    }

    // --- The rate form ---

    void priceCheck_data() {
        // The message column is what validatePriceField returns, where empty means the form lets
        // the price through. serverTakes says whether the server then accepts the update.
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("serverTakes");
        const QString dots = "This is not a correct price point check for . and spaces";
        const QString invalid = "Make sure the price entered is a valid price";
        QTest::newRow("whole number") << "45000"
                                      << "" << true;
        // The blank is kept in what is sent. The comparison with the server's stored price trims
        // it before converting.
        QTest::newRow("blanks around, sent as typed") << "46000 "
                                                      << "" << true;
        // The form lets a leading plus through; the server takes plain amounts only.
        QTest::newRow("plus sign") << "+47000"
                                   << "" << false;
        // The server's own form of a whole price, as the form is filled with it.
        QTest::newRow("zero cents") << "45000.00"
                                    << "" << true;
        // One or two zeros after the point both pass. Only nonzero cents or a bare point are
        // refused.
        QTest::newRow("one zero after the point") << "44000.0"
                                                  << "" << true;
        // Nonzero cents get the message about points and spaces, not the invalid-price one.
        QTest::newRow("cents") << "45000.50" << dots << false;
        QTest::newRow("point without cents") << "45000." << dots << false;
        QTest::newRow("point alone") << "." << dots << false;
        // A blank between digits counts as a spacing fault, not as letters.
        QTest::newRow("blank inside") << "45 000" << dots << false;
        // Text with no number in it at all gets the general invalid-price message.
        QTest::newRow("letters") << "abc" << invalid << false;
        // Blanks alone are not treated as empty: "   " gets the invalid message, while "" gets the
        // empty one. The emptiness test works on the text as typed.
        QTest::newRow("only blanks") << "   " << invalid << false;
        // Twenty nines exceed the largest 64-bit value, about 1.8e19, so the text is refused as
        // invalid even though it holds only digits.
        QTest::newRow("beyond 64 bits") << "99999999999999999999" << invalid << false;
        // A leading minus gets its own message instead of the invalid one.
        QTest::newRow("negative") << "-5"
                                  << "You can not have a negative price" << false;
        QTest::newRow("empty") << ""
                               << "This field must not be empty" << false;
        // Zero passes the form; the server refuses a price that is not above zero.
        QTest::newRow("zero") << "0"
                              << "" << false;
    }
    // The static check runs first. Then the same price goes through the whole form, filled from
    // the loaded Twin Family rate, to see what is sent and what comes back.
    void priceCheck() {
        QFETCH(QString, price);
        QFETCH(QString, message);
        QFETCH(bool, serverTakes);
        QCOMPARE(UpdateRateState::validatePriceField(price), message);

        RatesState rates;
        const QJsonObject twin = rateIn(loadRates(rates), "Twin Family");
        UpdateRateState form;
        form.setApp(m_app);
        form.setRate(twin.toVariantMap());
        // setRefresh gives the form the RatesState to reload after a successful update, which the
        // loadingChanged spy below counts.
        form.setRefresh(&rates);
        QCOMPARE(form.nameText(), "Twin Family");
        // The form starts from the server's price string exactly as loaded.
        QCOMPARE(form.priceText(), twin.value("price").toString());
        QSignalSpy closed(&form, &UpdateRateState::closeRequested);
        QSignalSpy reloaded(&rates, &RatesState::loadingChanged);
        QSignalSpy notices(m_app->notices(), &Notices::noticeShown);
        // The server's refusals surface as alerts from the network, not as notices.
        QSignalSpy alerts(m_app->network(), &Network::alertRequested);

        // The name stays the rate's own and the description is the prefilled one, so only the
        // price differs between rows.
        form.updateRate("Twin Family", price, form.descriptionText());
        QCOMPARE(form.priceError(), message);
        QVERIFY(form.nameError().isEmpty());
        // The form is loading exactly when the price passed its check and the request went out.
        QCOMPARE(form.loading(), message.isEmpty()); // a refused field sends nothing
        QVERIFY(settled());
        if (!message.isEmpty()) {
            // A refused field sends nothing: no request is pending, no values are kept and the
            // sheet stays open.
            QCOMPARE(m_app->network()->pending(), 0);
            QVERIFY(form.values().isEmpty());
            QCOMPARE(closed.count(), 0);
            return;
        }
        // values holds what was sent, so "46000 " keeps its trailing blank.
        QCOMPARE(form.values().value("price").toString(), price); // as typed
        QCOMPARE(closed.count(), serverTakes ? 1 : 0);
        // A server refusal raises one alert and leaves the sheet open.
        QCOMPARE(alerts.count(), serverTakes ? 0 : 1);
        if (!serverTakes) {
            // No reload follows a refused update.
            QCOMPARE(reloaded.count(), 0);
            return;
        }
        QCOMPARE(notices.count(), 1);
        QCOMPARE(notices.first().at(0).toString(), "The rate was updated successfully.");
        QCOMPARE(notices.first().at(1).toString(), "success");
        // The reload shows as two loading changes: on, then off.
        QCOMPARE(reloaded.count(), 2); // the page reloaded
        // The comparison is numeric because the server writes prices in its own form, so "46000 "
        // is compared as 46000 with a stored "46000.00".
        const double expected = price.trimmed().toDouble();
        QCOMPARE(rateIn(rates.rates(), "Twin Family").value("price").toVariant().toDouble(),
                 expected);
    }

    // The form is filled with the server's price ("45000.00") and sends it unchanged; the sheet
    // is closed before the answer arrives, which still brings the notice and the reload.
    void prefilledUpdateLandsAfterTheSheetClosed() {
        RatesState rates;
        const QJsonObject twin = rateIn(loadRates(rates), "Twin Family");
        // The form lives in a unique_ptr so it can be destroyed while its request is still out.
        auto form = std::make_unique<UpdateRateState>();
        form->setApp(m_app);
        form->setRate(twin.toVariantMap());
        form->setRefresh(&rates);
        // The prefilled price carries a point, and the form must let it through unchanged.
        QVERIFY(form->priceText().contains('.')); // as the server writes it
        QSignalSpy reloaded(&rates, &RatesState::loadingChanged);
        QSignalSpy notices(m_app->notices(), &Notices::noticeShown);
        form->updateRate(form->nameText(), form->priceText(), "Two beds, one sofa.");
        QVERIFY(form->priceError().isEmpty());
        // Exactly one request is out when the form is destroyed.
        QCOMPARE(m_app->network()->pending(), 1);
        // After the form is gone, settled() still delivers the answer. The checks below show the
        // notice and the reload still happen.
        form.reset(); // the sheet closes before the answer
        QVERIFY(settled());
        QCOMPARE(notices.count(), 1);
        QCOMPARE(notices.first().at(0).toString(), "The rate was updated successfully.");
        QCOMPARE(reloaded.count(), 2);
        // The reloaded list carries the new description, proving the update reached the server.
        QCOMPARE(rateIn(rates.rates(), "Twin Family").value("description").toString(),
                 "Two beds, one sofa.");
    }

    void emptyNameAndDescriptionAreRefused() {
        RatesState rates;
        const QJsonObject twin = rateIn(loadRates(rates), "Twin Family");
        UpdateRateState form;
        form.setApp(m_app);
        form.setRate(twin.toVariantMap());
        // Both empty fields are reported in one call, and the valid price raises no error.
        form.updateRate("", "45000", "");
        QCOMPARE(form.nameError(), "This field must not be empty");
        QCOMPARE(form.descriptionError(), "This field must not be empty");
        QVERIFY(form.priceError().isEmpty());
        // With any field refused, nothing is sent and the form never starts loading.
        QVERIFY(!form.loading());
        QCOMPARE(m_app->network()->pending(), 0);
    }

    void aDuplicateNameKeepsTheSheetOpen() {
        RatesState rates;
        const QJsonObject twin = rateIn(loadRates(rates), "Twin Family");
        UpdateRateState form;
        form.setApp(m_app);
        form.setRate(twin.toVariantMap());
        form.setRefresh(&rates);
        QSignalSpy closed(&form, &UpdateRateState::closeRequested);
        QSignalSpy alerts(m_app->network(), &Network::alertRequested);
        // "deluxe double" differs from an existing rate's name only in case, and the server
        // refuses it.
        form.updateRate("deluxe double", "90000", "Two beds.");
        QVERIFY(settled());
        // The refusal shows as one alert, and the sheet stays open with the form no longer
        // loading.
        QCOMPARE(alerts.count(), 1);
        QCOMPARE(closed.count(), 0);
        QVERIFY(!form.loading());
        QCOMPARE(form.values().value("name").toString(), "deluxe double"); // kept for a retry
    }

    // --- The room form ---

    void roomFormActivatesARoom() {
        RatesState rates;
        const QJsonObject single = rateIn(loadRates(rates), "Standard Single");
        const QJsonObject s104 = roomNamed(single, "S104");
        // In the demo S104 starts inactive.
        QCOMPARE(s104.value("status").toString(), "inactive");

        UpdateRoomState form;
        form.setApp(m_app);
        form.setRoom(s104.toVariantMap());
        form.setRefresh(&rates);
        QCOMPARE(form.nameText(), "S104");

        // An empty name is refused by the form itself, before any request.
        form.updateRoomName("");
        QCOMPARE(form.nameError(), "This field must not be empty");
        QCOMPARE(m_app->network()->pending(), 0);

        QSignalSpy notices(m_app->notices(), &Notices::noticeShown);
        QSignalSpy reloaded(&rates, &RatesState::loadingChanged);
        // The unchanged name is sent, and the answer makes the room active.
        form.updateRoomName("S104");
        QVERIFY(form.nameError().isEmpty());
        QVERIFY(settled());
        // form.room() is replaced by the record the server returns, so its status reads active.
        QCOMPARE(form.room().value("status").toString(), "active");
        QCOMPARE(notices.count(), 1);
        QCOMPARE(notices.first().at(0).toString(), "The room information was successful updated");
        // The rates page reloads once, which shows as two loading changes.
        QCOMPARE(reloaded.count(), 2);
        QCOMPARE(
            roomNamed(rateIn(rates.rates(), "Standard Single"), "S104").value("status").toString(),
            "active");

        // The form now works on the server's record: a second update renames the same room.
        form.updateRoomName("S105");
        QVERIFY(settled());
        // The same id under a new name shows the form sent the returned record, not the original
        // S104.
        QCOMPARE(form.room().value("name").toString(), "S105");
        QCOMPARE(form.room().value("id"), s104.value("id"));
        // The server keeps the rename, and QtTest runs slots in declaration order, so later slots
        // see S105 instead of S104.
        QVERIFY(roomNamed(rateIn(rates.rates(), "Standard Single"), "S104").isEmpty());
    }

    void aRefusedRoomUpdateChangesNothing() {
        RatesState rates;
        const QJsonObject single = rateIn(loadRates(rates), "Standard Single");
        UpdateRoomState form;
        form.setApp(m_app);
        form.setRoom(roomNamed(single, "S101").toVariantMap());
        form.setRefresh(&rates);
        QSignalSpy reloaded(&rates, &RatesState::loadingChanged);
        QSignalSpy alerts(m_app->network(), &Network::alertRequested);
        // "s102" is another room's name in lower case, and the server refuses it.
        form.updateRoomName("s102"); // another room's name, in another case
        QVERIFY(settled());
        QCOMPARE(alerts.count(), 1);
        QCOMPARE(reloaded.count(), 0);
        // Without reload or change, the form still holds the room under its original name.
        QCOMPARE(form.room().value("name").toString(), "S101");
    }

    // --- The room calendar ---

    void placeholdersBeforeTheFirstDay_data() {
        // leadingPlaceholders counts the blank cells before day 1 in a week that starts on Sunday.
        QTest::addColumn<QString>("dayOfWeek");
        QTest::addColumn<int>("count");
        // Sunday needs none and Saturday needs six, so counts run from 0 to 6.
        QTest::newRow("Sunday") << "Sunday" << 0;
        QTest::newRow("Wednesday") << "Wednesday" << 3;
        QTest::newRow("Saturday") << "Saturday" << 6;
        // A day name it does not know, here one in another language, gives 0 placeholders.
        QTest::newRow("unknown") << "Mittwoch" << 0;
    }
    void placeholdersBeforeTheFirstDay() {
        QFETCH(QString, dayOfWeek);
        QFETCH(int, count);
        QCOMPARE(RoomBookingCalendarState::leadingPlaceholders(dayOfWeek), count);
    }

    void aMonthStartingOnAWednesday() {
        // September 2027 starts on a Wednesday.
        auto calendar = calendarOf("K401", at(2027, 9, 14));
        QCOMPARE(calendar->monthTitle(), "September 2027");
        // The shown month is the clock's month, so there is no "this month" button to offer.
        QVERIFY(!calendar->showThisMonth());
        const QVariantList cells = calendar->cellList();
        // Three placeholders for a Wednesday start plus September's 30 days gives 33 cells.
        QCOMPARE(cells.size(), 3 + 30);
        for (int i = 0; i < 3; ++i) {
            const QVariantMap placeholder = cells.at(i).toMap();
            QCOMPARE(placeholder.value("framed").toBool(), false);
            QCOMPARE(placeholder.value("dayText").toString(), "");
            QVERIFY(placeholder.value("bookings").toList().isEmpty());
        }
        // Day d sits at index 2 + d: day 1 at 3, day 30 at 32, the last cell, and the clock's day
        // 14 at 16.
        QCOMPARE(cells.at(3).toMap().value("dayText").toString(), "1");
        QCOMPARE(cells.last().toMap().value("dayText").toString(), "30");
        // Only the clock's own day is marked as today.
        QCOMPARE(cells.at(3 + 13).toMap().value("today").toBool(), true);
        // Day 13, one cell earlier, is not today.
        QCOMPARE(cells.at(3 + 12).toMap().value("today").toBool(), false);

        // A tap on a placeholder marks it and hands on an empty list.
        QSignalSpy returned(calendar.get(), &RoomBookingCalendarState::bookingsReturned);
        // Index 1 is a placeholder. Selecting it still marks it and emits bookingsReturned once.
        calendar->selectCell(1);
        QCOMPARE(calendar->selectedIndex(), 1);
        QCOMPARE(returned.count(), 1);
        // The list handed on is empty because a placeholder has no bookings.
        QVERIFY(returned.first().at(0).toList().isEmpty());
    }

    void barsByStatus_data() {
        // barColor maps a booking status to a palette role name.
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("colour");
        QTest::newRow("checked-in") << "checked-in"
                                    << "primary";
        QTest::newRow("checked-out") << "checked-out"
                                     << "markGrey";
        QTest::newRow("canceled") << "canceled"
                                  << "markRed";
        QTest::newRow("held") << "held"
                              << "markOrange";
        QTest::newRow("pending") << "pending"
                                 << "markGreen";
        // An unknown status falls back to the same grey as checked-out.
        QTest::newRow("unknown") << "waiting"
                                 << "markGrey";
    }
    void barsByStatus() {
        QFETCH(QString, status);
        QFETCH(QString, colour);
        QCOMPARE(RoomBookingCalendarState::barColor(status), colour);
        // The role is the palette's, with the colour the bars have always had.
        static const QHash<QString, QColor> drawn{{"primary", QColor(0x2196F3)},
                                                  {"markGrey", QColor(0x7E7E7E)},
                                                  {"markRed", QColor(0xE53935)},
                                                  {"markOrange", QColor(0xFB8C00)},
                                                  {"markGreen", QColor(0x43A047)}};
        // Each role is checked in both the light and the dark theme. Both must give the same fixed
        // colour the table lists.
        for (const bool dark : {false, true})
            QCOMPARE(ThemePalette::colour(QLatin1StringView(colour.toLatin1()), dark),
                     drawn.value(colour));
    }

    void aTappedDayHandsOnItsBookings() {
        // The demo keeps K402 booked from the first of this month to the end of the next.
        auto calendar = calendarOf("K402", {});
        const QVariantList cells = calendar->cellList();
        QVERIFY(!cells.isEmpty());
        // The loop takes the first cell with at least one booking and stops once it has one.
        int booked = -1;
        for (int i = 0; i < cells.size() && booked < 0; ++i)
            if (!cells.at(i).toMap().value("bookings").toList().isEmpty())
                booked = i;
        QVERIFY2(booked >= 0, "the demo room has bookings this month");
        const QVariantMap cell = cells.at(booked).toMap();
        const QVariantList bookings = cell.value("bookings").toList();
        // There is one bar per booking, and the first bar's colour comes from the first booking's
        // status.
        QCOMPARE(cell.value("bars").toStringList().size(), bookings.size());
        QCOMPARE(cell.value("bars").toStringList().first(),
                 RoomBookingCalendarState::barColor(
                     bookings.first().toMap().value("status").toString()));

        // Desktop: the page's bookings column gets them.
        DesktopRateState desktop;
        // On desktop the calendar hands a tapped day's bookings to the page's column through this
        // connection.
        QObject::connect(calendar.get(), &RoomBookingCalendarState::bookingsReturned, &desktop,
                         &DesktopRateState::returnedBookings);
        calendar->selectCell(booked);
        // The column gets the same list the cell holds.
        QCOMPARE(desktop.bookings().toVariantList(), bookings);
        // Mobile: the calendar lists them itself.
        QCOMPARE(calendar->selectedBookingList(), bookings);
        // Each booking handed on is checked not to carry the canceled status.
        for (const QVariant& ticket : bookings)
            QVERIFY(ticket.toMap().value("status").toString() != "canceled");
    }

    // The desktop page lists the marked day's bookings beside the calendar: after a month
    // change neither a cell of the new month is marked nor the old day's bookings listed.
    void monthChangeEmptiesTheBookingsColumn() {
        // With the calendar's own clock, the booked cell lies in the real current month.
        auto calendar = calendarOf("K402", {});
        int booked = -1;
        const QVariantList cells = calendar->cellList();
        for (int i = 0; i < cells.size() && booked < 0; ++i)
            if (!cells.at(i).toMap().value("bookings").toList().isEmpty())
                booked = i;
        QVERIFY2(booked >= 0, "the demo room has bookings this month");
        DesktopRateState desktop;
        QObject::connect(calendar.get(), &RoomBookingCalendarState::bookingsReturned, &desktop,
                         &DesktopRateState::returnedBookings);
        // The change is tried forward first, then backward.
        for (const bool forward : {true, false}) {
            // Marking the booked day fills the desktop column first, so it can be seen to empty.
            calendar->selectCell(booked);
            QVERIFY(!desktop.bookings().isEmpty());
            if (forward)
                calendar->nextMonth();
            else
                calendar->previousMonth();
            // The column empties and the mark is cleared as soon as the month changes, before the
            // new month's data arrives.
            QVERIFY(desktop.bookings().isEmpty());
            QCOMPARE(calendar->selectedIndex(), -1);
            QVERIFY(settled());
            // The mark is still cleared once the new month has loaded.
            QCOMPARE(calendar->selectedIndex(), -1);
            QVERIFY(calendar->selectedBookingList().isEmpty());
            if (forward) {
                // Going back to the current month makes `booked` point at a booked day again for
                // the backward pass.
                calendar->thisMonth();
                QVERIFY(settled());
            }
        }
    }

    void monthMoves() {
        // The clock is set on the 31st so the next month has to clamp the day.
        auto calendar = calendarOf("K402", at(2027, 1, 31));
        QCOMPARE(calendar->monthTitle(), "January 2027");
        // Five placeholders before a Friday plus 31 days gives 36 cells.
        QCOMPARE(calendar->cellList().size(), 5 + 31); // January 2027 starts on a Friday
        // A day is marked so the month change can be seen to clear it.
        calendar->selectCell(10);

        // From the 31st, "Next" shows February (the day clamps to the month's last).
        calendar->nextMonth();
        // The calendar is loading until the new month's data arrives.
        QVERIFY(calendar->loading());
        QVERIFY(settled());
        // 31 February does not exist, so the day clamps to 28, since 2027 is not a leap year. The
        // time drops to the start of the day.
        QCOMPARE(calendar->referenceDate(), QDate(2027, 2, 28).startOfDay());
        QCOMPARE(calendar->monthTitle(), "February 2027");
        // Away from the clock's month, the way back to this month is offered.
        QVERIFY(calendar->showThisMonth());
        // One placeholder before a Monday plus 28 days gives 29 cells.
        QCOMPARE(calendar->cellList().size(), 1 + 28); // starts on a Monday
        // No cell of the new month is marked (see monthChangeEmptiesTheBookingsColumn).
        QCOMPARE(calendar->selectedIndex(), -1);
        QVERIFY(calendar->selectedBookings().isEmpty());

        calendar->previousMonth();
        QVERIFY(settled());
        calendar->previousMonth();
        QVERIFY(settled());
        // Two steps back go 28 February to 28 January to 28 December. The day stays at 28 once
        // clamped and does not return to 31.
        QCOMPARE(calendar->referenceDate(), QDate(2026, 12, 28).startOfDay());
        QCOMPARE(calendar->monthTitle(), "December 2026");

        calendar->thisMonth();
        QVERIFY(settled());
        // thisMonth restores the clock's time exactly, noon on the 31st, not the start of the day.
        QCOMPARE(calendar->referenceDate(), at(2027, 1, 31));
        QCOMPARE(calendar->monthTitle(), "January 2027");
        QVERIFY(!calendar->showThisMonth());
    }
};

TESMOR_TEST_MAIN(RatesTest)
#include "tst_rates.moc"
