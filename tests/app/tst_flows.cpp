// The screens' states against a real tesmor-server on loopback: splash check, sign-in,
// password reset and change, the calendar panel, the account page and sign-out.
#include "account/accountstate.h"
#include "appfixture.h"
#include "authentication/authenticationstate.h"
#include "authentication/changepasswordstate.h"
#include "authentication/resetpasswordstate.h"
#include "calendar/calendarareastate.h"
#include "start/splashstate.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QSignalSpy>

using testsupport::TestServer;

// Each test function gets a fresh app from init and loses it in cleanup, so app objects never
// carry over between tests. The server is started once for the class, so its data is shared by
// every test: for example, the owner's password, which changePasswordThenSignInWithIt has to set
// back.
class FlowsTest : public appfixture::ServerTest {
    Q_OBJECT

private Q_SLOTS:
    // Starting the server here rather than in init makes every test share its seeded data. A
    // failed start stops the whole run and reports the server's own error text.
    void initTestCase() { QVERIFY2(m_server.start(), qPrintable(m_server.errorText())); }

    // init runs before every test function and before each data row, so every row of a data-driven
    // test also gets its own app bound to the server's address.
    void init() { m_app = appfixture::makeApp(m_server.address(), m_dir, m_storeNumber, this); }
    // cleanup deletes the app after each test and nulls the pointer, so the next init never finds
    // a dangling one.
    void cleanup() {
        delete m_app;
        m_app = nullptr;
    }

    // With no stored employee record, the splash must not touch the network at all. Counting
    // pendingChanged emissions is how the test proves that no request was sent.
    void splashWithoutRecordGoesToSignInWithoutRequest() {
        SplashState splash;
        splash.setApp(m_app);
        // A small delay keeps the timer-driven path quick, well inside the two-second wait below.
        splash.setDelay(10);
        QSignalSpy navigation(m_app->navigator(), &Navigator::replaceAllRequested);
        QSignalSpy requests(m_app->network(), &Network::pendingChanged);
        splash.startTime();
        QVERIFY(navigation.wait(2000));
        QCOMPARE(navigation.at(0).at(0).toString(), "Authentication");
        QCOMPARE(requests.count(), 0);
    }

    // The stored record is made stale in one field so the test can prove that the splash
    // overwrites it with the server's fresh answer instead of keeping the local copy.
    void splashWithGoodRecordReplacesItAndOpensTheShell() {
        const QJsonObject signedIn = signIn(m_server.ownerPassword());
        QVERIFY(!signedIn.isEmpty());
        QJsonObject stale = signedIn;
        stale.insert("name", "Name From Last Week");
        m_app->store()->setLocalData("employee", stale);

        SplashState splash;
        splash.setApp(m_app);
        QSignalSpy navigation(m_app->navigator(), &Navigator::replaceAllRequested);
        // checkEmployee starts its request at once, so loading is already true before settled()
        // lets the reply arrive.
        splash.checkEmployee();
        QVERIFY(splash.loading());
        QVERIFY(settled());
        QVERIFY(!splash.loading());
        QCOMPARE(navigation.count(), 1);
        QCOMPARE(navigation.at(0).at(0).toString(), "Wrapper");
        // After the splash, the stored record, the in-memory employee data and the server's answer
        // must all agree on name and token.
        const QJsonObject stored = m_app->store()->getLocalData("employee");
        QCOMPARE(stored.value("name"), signedIn.value("name"));
        QCOMPARE(stored.value("token"), signedIn.value("token"));
        QCOMPARE(m_app->employeeData()->employee(), stored);
    }

    // These rows are two ways a stored record can be refused: a token the server does not know, or
    // a valid token paired with an id that is not the caller's. An empty token column means the
    // real token is kept.
    void splashWithRefusedRecord_data() {
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("otherId");
        QTest::newRow("session no longer valid") << "not-a-session" << false;
        QTest::newRow("another employee's id") << "" << true;
    }
    void splashWithRefusedRecord() {
        QFETCH(QString, token);
        QFETCH(bool, otherId);
        QJsonObject record = signIn(m_server.ownerPassword());
        QVERIFY(!record.isEmpty());
        if (!token.isEmpty())
            record.insert("token", token);
        if (otherId)
            record.insert("id", 987654);
        m_app->store()->setLocalData("employee", record);
        // Clearing the in-memory employee first gives the final check its meaning: it proves the
        // splash did not load the refused record into memory.
        m_app->employeeData()->updateEmployeeData({});

        SplashState splash;
        splash.setApp(m_app);
        QSignalSpy navigation(m_app->navigator(), &Navigator::replaceAllRequested);
        QSignalSpy alerts(m_app->network(), &Network::alertRequested);
        splash.checkEmployee();
        QVERIFY(settled());
        // In the alert's arguments, index 1 is the title and index 2 the message. The message only
        // has to be non-empty, because its text comes from the server.
        QCOMPARE(alerts.count(), 1);
        QCOMPARE(alerts.at(0).at(1).toString(), "The Request Failed");
        QVERIFY(!alerts.at(0).at(2).toString().isEmpty());
        QCOMPARE(navigation.count(), 1);
        QCOMPARE(navigation.at(0).at(0).toString(), "Authentication");
        // A refused record stays in the store unchanged; only the navigation goes back to sign-in.
        QCOMPARE(m_app->store()->getLocalData("employee"), record);
        QCOMPARE(m_app->employeeData()->employee(), QJsonObject());
    }

    // An unreachable server is a different outcome from a refusal. The splash stays where it is,
    // offers a retry and shows the generic error title rather than the request-failed one.
    void splashThatCannotReachTheServerOffersTryAgain() {
        m_app->store()->setLocalData("employee", signIn(m_server.ownerPassword()));
        m_app->settings()->setServerAddress(QStringLiteral("http://127.0.0.1:9")); // discard port
        SplashState splash;
        splash.setApp(m_app);
        QSignalSpy navigation(m_app->navigator(), &Navigator::replaceAllRequested);
        QSignalSpy alerts(m_app->network(), &Network::alertRequested);
        splash.checkEmployee();
        QVERIFY(settled());
        QVERIFY(splash.canRetry());
        QCOMPARE(navigation.count(), 0);
        QCOMPARE(alerts.count(), 1);
        QCOMPARE(alerts.at(0).at(1).toString(), "An error occurred");

        // Restoring the real address and calling checkEmployee again is the retry path. canRetry
        // is cleared as soon as the new attempt starts, before it settles.
        m_app->settings()->setServerAddress(m_server.address());
        splash.checkEmployee();
        QVERIFY(!splash.canRetry());
        QVERIFY(settled());
        QCOMPARE(navigation.count(), 1);
        QCOMPARE(navigation.at(0).at(0).toString(), "Wrapper");
    }

    // Every row must be refused locally. The last row has ten digits and an empty password, so
    // both fields report errors at once.
    void signInFieldRules_data() {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("phoneRefused");
        QTest::addColumn<bool>("passwordRefused");
        QTest::newRow("prefilled country code only") << "255"
                                                     << "x" << true << false;
        QTest::newRow("plus sign") << "+255754100200"
                                   << "x" << true << false;
        QTest::newRow("grouped digits") << "255 754 100 200"
                                        << "x" << true << false;
        QTest::newRow("empty password") << "255754100200"
                                        << "" << false << true;
        QTest::newRow("both") << "2557541002"
                              << "" << true << true;
    }
    void signInFieldRules() {
        QFETCH(QString, phone);
        QFETCH(QString, password);
        QFETCH(bool, phoneRefused);
        QFETCH(bool, passwordRefused);
        AuthenticationState state;
        state.setApp(m_app);
        // The sign-in state prefills the country code, and that code on its own still fails the
        // phone rule.
        QCOMPARE(state.phoneNumber(), "255");
        state.setPhoneNumber(phone);
        state.setPassword(password);
        QSignalSpy requests(m_app->network(), &Network::pendingChanged);
        state.login();
        // Any refused field stops login before a request is queued, so loading never turns on
        // either.
        QCOMPARE(requests.count(), 0);
        QVERIFY(!state.loading());
        QCOMPARE(!state.phoneError().isEmpty(), phoneRefused);
        QCOMPARE(!state.passwordError().isEmpty(), passwordRefused);
        if (passwordRefused)
            QCOMPARE(state.passwordError(), "This field must not be empty");
    }

    void signInWithWrongPasswordStaysSignedOut() {
        AuthenticationState state;
        state.setApp(m_app);
        state.setPhoneNumber(QString::fromLatin1(testsupport::ownerPhone));
        state.setPassword("certainly wrong");
        QSignalSpy alerts(m_app->network(), &Network::alertRequested);
        QSignalSpy navigation(m_app->navigator(), &Navigator::replaceAllRequested);
        state.login();
        QVERIFY(state.loading());
        // The second login call comes while the first request is still pending. pending() staying
        // at 1 proves that the second call was dropped.
        state.login(); // a second press while the first is out sends nothing more
        QCOMPARE(m_app->network()->pending(), 1);
        QVERIFY(settled());
        QVERIFY(!state.loading());
        QCOMPARE(alerts.count(), 1);
        // For a wrong password, the alert's first argument is the status "failed". Nothing is
        // stored, and the typed fields are kept so the user can correct them.
        QCOMPARE(alerts.at(0).at(0).toString(), "failed");
        QCOMPARE(navigation.count(), 0);
        QCOMPARE(m_app->store()->getLocalData("employee"), QJsonObject());
        QCOMPARE(state.phoneNumber(), QString::fromLatin1(testsupport::ownerPhone));
        QCOMPARE(state.password(), "certainly wrong");
    }

    // The stored record must equal the sign-in answer exactly, field for field, not a subset or a
    // merged copy.
    void signInStoresExactlyTheAnswer() {
        AuthenticationState state;
        state.setApp(m_app);
        state.setPhoneNumber(QString::fromLatin1(testsupport::ownerPhone));
        state.setPassword(m_server.ownerPassword());
        QSignalSpy navigation(m_app->navigator(), &Navigator::replaceAllRequested);
        QSignalSpy signedIn(&state, &AuthenticationState::signedIn);
        state.login();
        QVERIFY(settled());
        QCOMPARE(signedIn.count(), 1);
        // answer() exposes the raw sign-in reply, which must carry a token and echo the phone
        // number that was typed.
        const QJsonObject answer = state.answer();
        QVERIFY(!answer.value("token").toString().isEmpty());
        QCOMPARE(answer.value("phoneNumber").toString(),
                 QString::fromLatin1(testsupport::ownerPhone));
        QCOMPARE(m_app->store()->getLocalData("employee"), answer);
        QCOMPARE(m_app->employeeData()->employee(), answer);
        QCOMPARE(navigation.count(), 1);
        QCOMPARE(navigation.at(0).at(0).toString(), "Wrapper");
    }

    // First the prefilled country code alone is refused, with no request sent. Then a well-formed
    // number that belongs to no account still gets the server's ordinary success reply.
    void resetPassword() {
        ResetPasswordState state;
        state.setApp(m_app);
        QCOMPARE(state.phoneNumber(), "255");
        QSignalSpy requests(m_app->network(), &Network::pendingChanged);
        state.resetPassword();
        QCOMPARE(requests.count(), 0);
        QVERIFY(!state.phoneError().isEmpty());

        // A number nobody has: the server answers as for a real one and sends nothing.
        state.setPhoneNumber("255700000001");
        QSignalSpy notices(m_app->notices(), &Notices::noticeShown);
        QSignalSpy closing(&state, &ResetPasswordState::closeRequested);
        state.resetPassword();
        QVERIFY(settled());
        QVERIFY(state.phoneError().isEmpty());
        // The notice shows the server's own message with the "success" kind, and the dialog asks
        // to close exactly once.
        const QString message = state.answer().value("message").toString();
        QVERIFY(!message.isEmpty());
        QCOMPARE(notices.count(), 1);
        QCOMPARE(notices.at(0).at(0).toString(), message);
        QCOMPARE(notices.at(0).at(1).toString(), "success");
        QCOMPARE(closing.count(), 1);
    }

    // The confirmation check is case-sensitive. In the last row, the empty confirmError column
    // means the matching confirmation gets no error, while the empty current password is still
    // refused.
    void changePasswordFieldRules_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("confirmError");
        QTest::newRow("confirmation differs in case") << "a"
                                                      << "Secret-1"
                                                      << "secret-1"
                                                      << "Password miss match!";
        QTest::newRow("empty confirmation") << "a"
                                            << "Secret-1"
                                            << ""
                                            << "This field must not be empty";
        QTest::newRow("empty current") << ""
                                       << "Secret-1"
                                       << "Secret-1"
                                       << "";
    }
    void changePasswordFieldRules() {
        QFETCH(QString, current);
        QFETCH(QString, next);
        QFETCH(QString, confirm);
        QFETCH(QString, confirmError);
        ChangePasswordState state;
        state.setApp(m_app);
        state.setCurrentPassword(current);
        state.setNewPassword(next);
        state.setConfirmPassword(confirm);
        QSignalSpy requests(m_app->network(), &Network::pendingChanged);
        state.changePassword();
        QCOMPARE(requests.count(), 0);
        QCOMPARE(state.confirmPasswordError(), confirmError);
        // The current-password error is present exactly when the current field is empty.
        QCOMPARE(state.currentPasswordError().isEmpty(), !current.isEmpty());
    }

    // A wrong current password settles with no close and no notice. The right one closes the
    // dialog, shows a notice and merges the answer into the stored record. The test then signs in
    // with the new password and sets the old one back, so later tests can still sign in.
    void changePasswordThenSignInWithIt() {
        const QJsonObject employee = signIn(m_server.ownerPassword());
        QVERIFY(!employee.isEmpty());
        // A blank and an ampersand must reach the server inside one form field.
        const QString next = QStringLiteral("new pass&word=1+");

        ChangePasswordState state;
        state.setApp(m_app);
        state.setEmployee(employee);
        state.setCurrentPassword("not the current one");
        state.setNewPassword(next);
        state.setConfirmPassword(next);
        QSignalSpy closing(&state, &ChangePasswordState::closeRequested);
        QSignalSpy notices(m_app->notices(), &Notices::noticeShown);
        state.changePassword();
        QVERIFY(settled());
        QCOMPARE(closing.count(), 0);
        QCOMPARE(notices.count(), 0);

        state.setCurrentPassword(m_server.ownerPassword());
        state.changePassword();
        QVERIFY(settled());
        QCOMPARE(closing.count(), 1);
        QCOMPARE(notices.count(), 1);
        QCOMPARE(notices.at(0).at(0).toString(), ChangePasswordState::successText());
        const QJsonObject stored = m_app->store()->getLocalData("employee");
        const QJsonObject answer = state.answer();
        QVERIFY(!answer.isEmpty());
        // Every key in the answer must appear in the store with the same value. The store may hold
        // more keys, such as the token, which is checked separately.
        for (auto it = answer.begin(); it != answer.end(); ++it)
            QCOMPARE(stored.value(it.key()), it.value());
        QVERIFY(!stored.value("token").toString().isEmpty());
        QCOMPARE(m_app->employeeData()->employee(), stored);

        // Clearing local data before signing in again means the stored employee read by the
        // restore step below comes from this fresh sign-in.
        m_app->store()->removeLocalData();
        QVERIFY(!signIn(next).isEmpty());
        // Back to the configured password for the other tests.
        ChangePasswordState back;
        back.setApp(m_app);
        back.setEmployee(m_app->store()->getLocalData("employee"));
        back.setCurrentPassword(next);
        back.setNewPassword(m_server.ownerPassword());
        back.setConfirmPassword(m_server.ownerPassword());
        QSignalSpy backClosing(&back, &ChangePasswordState::closeRequested);
        back.changePassword();
        QVERIFY(settled());
        QCOMPARE(backClosing.count(), 1);
    }

    // The panel first asks for the literal "Today", with a label built from the current date. For
    // each tapped day it then sends a UTC-midnight timestamp.
    void calendarPanelAsksForTodayThenTheTappedDay() {
        QVERIFY(!signIn(m_server.ownerPassword()).isEmpty());
        CalendarAreaState calendar;
        calendar.setApp(m_app);
        QVERIFY(calendar.loading() == false);
        calendar.start();
        QCOMPARE(calendar.dateSent(), "Today");
        const QDate today = QDate::currentDate();
        // The label for today starts with a blank, while a tapped day's label has none. Neither
        // pads the day or the month.
        QCOMPARE(calendar.dateLabel(),
                 QStringLiteral(" %1/%2/%3").arg(today.day()).arg(today.month()).arg(today.year()));
        QVERIFY(calendar.loading());
        // The alert spy is created after start while the first request is still pending, so an
        // alert from that reply would still be counted.
        QSignalSpy alerts(m_app->network(), &Network::alertRequested);
        QVERIFY(settled());
        QVERIFY(!calendar.loading());
        QCOMPARE(alerts.count(), 0);

        calendar.selectDay(QDate(2025, 3, 7));
        QCOMPARE(calendar.dateSent(), "2025-03-07 00:00:00.000Z");
        QCOMPARE(calendar.dateLabel(), "7/3/2025");
        QVERIFY(settled());
        QCOMPARE(alerts.count(), 0);
        QVERIFY(!calendar.loading());

        // The demo facility opened long after this day: nobody stayed.
        calendar.selectDay(QDate(2001, 1, 1));
        // A day on which nobody stayed gives an empty bookings list and a count text of zero
        // bookings.
        QCOMPARE(calendar.dateSent(), "2001-01-01 00:00:00.000Z");
        QCOMPARE(calendar.dateLabel(), "1/1/2001");
        QVERIFY(settled());
        QCOMPARE(calendar.bookings(), QJsonArray());
        QCOMPARE(calendar.countText(), "0 Bookings");
    }

    // The demo facility as the server seeds it: one picture, active, online, out at 10:00.
    void accountLoadsTheFacility() {
        // The account page reads the facility the server seeds for the owner. The first image is
        // an absolute URL made from the server address plus a relative path, and an absent second
        // image comes back as an empty string.
        QVERIFY(!signIn(m_server.ownerPassword()).isEmpty());
        AccountState account;
        account.setApp(m_app);
        account.getData();
        QVERIFY(account.loading());
        QVERIFY(settled());
        QVERIFY(!account.loading());
        QCOMPARE(account.name(), "Amani Mushi");
        QCOMPARE(account.phoneNumber(), "255754100200");
        QCOMPARE(account.email(), "amani.mushi@kilimaview.co.tz");
        QCOMPARE(account.facilityName(), "Kilima View Lodge");
        QCOMPARE(account.facilityType(), "Lodge");
        QCOMPARE(account.facilityStatus(), "Active");
        QCOMPARE(account.onlineAvailability(), "Online");
        QCOMPARE(account.checkoutTime(), "10:00");
        QCOMPARE(account.imageCount(), 1);
        QCOMPARE(account.firstImage(), m_server.address() + "/public/images/demo-lodge-small.jpg");
        QCOMPARE(account.secondImage(), "");
    }

    // Pointing the stored record at a facility id the server does not match gives one alert and an
    // empty facility. Every derived field then falls back to empty or zero.
    void accountOfAnotherFacilityShowsAnEmptyCard() {
        QJsonObject employee = signIn(m_server.ownerPassword());
        employee.insert("facility_id", 424242);
        m_app->store()->setLocalData("employee", employee);
        AccountState account;
        account.setApp(m_app);
        QSignalSpy alerts(m_app->network(), &Network::alertRequested);
        account.getData();
        QVERIFY(settled());
        QCOMPARE(alerts.count(), 1);
        QCOMPARE(account.facility(), QJsonObject());
        QCOMPARE(account.facilityName(), "");
        QCOMPARE(account.imageCount(), 0);
    }

    // Sign-out is local only: no request is sent, and the employee record is removed from both
    // store and memory. Other stored data such as tickets survives, and navigation goes to the
    // splash.
    void signOutKeepsTheTicketsAndLeadsToSignIn() {
        const QJsonObject employee = signIn(m_server.ownerPassword());
        m_app->employeeData()->updateEmployeeData(employee);
        const QJsonObject tickets{{"tickets", QJsonArray{QJsonObject{{"id", 1}}}}};
        m_app->store()->setLocalData("tickets", tickets);

        AccountState account;
        account.setApp(m_app);
        QSignalSpy navigation(m_app->navigator(), &Navigator::replaceAllRequested);
        QSignalSpy requests(m_app->network(), &Network::pendingChanged);
        account.logout();
        QCOMPARE(requests.count(), 0);
        QCOMPARE(m_app->store()->getLocalData("employee"), QJsonObject());
        QCOMPARE(m_app->store()->getLocalData("tickets"), tickets);
        QCOMPARE(m_app->employeeData()->employee(), QJsonObject());
        QCOMPARE(navigation.at(0).at(0).toString(), "SplashScreen");

        // Run straight after sign-out, the splash finds no record and goes to sign-in, still with
        // no request. The navigation count is read without waiting, so this path navigates
        // synchronously.
        SplashState splash;
        splash.setApp(m_app);
        splash.checkEmployee();
        QCOMPARE(navigation.count(), 2);
        QCOMPARE(navigation.at(1).at(0).toString(), "Authentication");
        QCOMPARE(requests.count(), 0);
    }
};

TESMOR_TEST_MAIN(FlowsTest)
#include "tst_flows.moc"
