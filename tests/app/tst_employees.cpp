// The employees mini-app against the real tesmor-server: the list, the cards' menus and dots,
// the owner guard (nothing asked, nothing sent), block, unblock, reset and delete with their
// notices, a refused block that changes nothing, and the add form's checks.
#include "appfixture.h"
#include "authentication/authenticationstate.h"
#include "mini/employees/addemployeeformstate.h"
#include "mini/employees/employeesstate.h"
#include "testmain.h"

#include <QJsonArray>
#include <QSignalSpy>

using testsupport::TestServer;

namespace {

// Cards are looked up by these phone strings through card(). The first is the target of block,
// unblock and reset, and its number is reused in the add form so that the server refuses it. The
// second is the employee the receptionist tries to block in refusedBlockChangesNothing.
const QString baraka = "255754100212"; // Receptionist, active
const QString zawadi = "255754100213"; // Receptionist, blocked

} // namespace

// Most slots share m_app, the owner's session opened in initTestCase, so changes on the server
// carry from one slot, and one data row, to the next. The blockThenUnblock rows run in order so
// that the employee ends active again, and the added employee is deleted before its slot ends.
class EmployeesTest : public appfixture::ServerTest {
    Q_OBJECT

    using ServerTest::settled;
    // The using declaration keeps the base class's settled() without arguments visible. Declaring
    // this overload alone would hide it. This overload waits on a session other than m_app, such
    // as the receptionist's.
    bool settled(AppContext* app) { return appfixture::settled(app); }

    // The helper builds a fresh AppContext on the test server and logs in with the given phone. It
    // waits for the answer before returning, and it returns the context whether or not the login
    // worked. Callers check that the "employee" entry was stored.
    AppContext* signIn(const QString& phone) {
        AppContext* app = appfixture::makeApp(m_server.address(), m_dir, m_storeNumber, this);
        // The login object is local, so the wait below must finish while it still exists.
        // Otherwise the answer would arrive with nothing to handle it.
        AuthenticationState login;
        login.setApp(app);
        login.setPhoneNumber(phone);
        login.setPassword(m_server.ownerPassword()); // the demo staff share the owner's password
        login.login();
        settled(app);
        return app;
    }

    // The state is returned on the heap so that QSignalSpy can watch state.get() after the helper
    // returns. It comes back with its list already loaded.
    std::unique_ptr<EmployeesState> openEmployees(AppContext* app) {
        auto state = std::make_unique<EmployeesState>();
        state->setApp(app);
        state->getData();
        settled(app);
        return state;
    }

    // This is a linear search of the shown cards, and the first card whose phoneNumber matches
    // wins. With no match it returns an empty map, which addedEmployeeCanBeDeleted uses to show
    // that a deleted employee is gone.
    static QVariantMap card(const EmployeesState& state, const QString& phone) {
        for (const QVariant& entry : state.employeeCards())
            if (entry.toMap().value("phoneNumber").toString() == phone)
                return entry.toMap();
        return {};
    }

private Q_SLOTS:
    void initTestCase() {
        // If the server does not start, the whole class stops here and reports the server's error
        // text.
        QVERIFY2(m_server.start(), qPrintable(m_server.errorText()));
        m_app = signIn(QString::fromLatin1(testsupport::ownerPhone));
        // A non-empty "employee" entry in the store is the proof that the owner's login succeeded.
        QVERIFY(!m_app->store()->getLocalData("employee").isEmpty());
    }

    void listLoadsOwnerFirst() {
        EmployeesState state;
        state.setApp(m_app);
        state.getData();
        // loading is already true before any answer has come, so getData() sets it synchronously.
        QVERIFY(state.loading());
        QVERIFY(settled());
        QVERIFY(!state.loading());
        QCOMPARE(state.facilityMap().value("ownersPhoneNumber").toString(),
                 QString::fromLatin1(testsupport::ownerPhone));
        // Only a lower bound on the count is checked. The owner's card must come first.
        QVERIFY(state.count() >= 4);
        const QVariantMap owner = state.employeeCards().first().toMap();
        QCOMPARE(owner.value("phoneNumber").toString(),
                 QString::fromLatin1(testsupport::ownerPhone));
        const QVariantMap blocked = card(state, zawadi);
        QCOMPARE(blocked.value("levelText").toString(), "Receptionist");
        QCOMPARE(blocked.value("statusText").toString(), "Inactive");
        QCOMPARE(blocked.value("activeDot").toBool(), false);
    }

    // The menu and the dot test the status differently. The first entry is "Block Employee" with
    // tone "caution" only for exactly "active". The dot is off only for exactly "inactive". For
    // example, "suspended" gives the "Unblock Employee" entry and a green dot, and so does
    // "Active" with a capital letter.
    void menuAndDotTestDifferentWords_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("tone");
        QTest::addColumn<bool>("greenDot");
        QTest::newRow("active") << "active"
                                << "Block Employee"
                                << "caution" << true;
        QTest::newRow("inactive") << "inactive"
                                  << "Unblock Employee"
                                  << "safe" << false;
        QTest::newRow("another word") << "suspended"
                                      << "Unblock Employee"
                                      << "safe" << true;
        QTest::newRow("Active capitalised") << "Active"
                                            << "Unblock Employee"
                                            << "safe" << true;
    }
    // menuEntries is static and works on a raw JSON object, so no server is needed. It gives three
    // entries in every row, and only the first one depends on the status.
    void menuAndDotTestDifferentWords() {
        QFETCH(QString, status);
        QFETCH(QString, first);
        QFETCH(QString, tone);
        QFETCH(bool, greenDot);
        const QVariantList menu = EmployeesState::menuEntries(QJsonObject{{"status", status}});
        QCOMPARE(menu.size(), 3);
        QCOMPARE(menu.at(0).toMap().value("label").toString(), first);
        QCOMPARE(menu.at(0).toMap().value("tone").toString(), tone);
        QCOMPARE(menu.at(1).toMap().value("label").toString(), "Reset Password");
        QCOMPARE(menu.at(2).toMap().value("label").toString(), "Delete Employee");
        QCOMPARE(menu.at(2).toMap().value("tone").toString(), "danger");
        EmployeesState state;
        // A NetworkResult of kind Data carrying a one-element array is handed straight to
        // keepEmployees, without the network. The card still capitalises the lowercase level
        // "manager".
        state.keepEmployees(
            {NetworkResult::Kind::Data,
             QJsonArray{QJsonObject{{"name", "a b"}, {"status", status}, {"level", "manager"}}},
             {}});
        const QVariantMap shown = state.employeeCards().first().toMap();
        QCOMPARE(shown.value("activeDot").toBool(), greenDot);
        QCOMPARE(shown.value("levelText").toString(), "Manager");
    }

    // Each row expects the employee's name in capitals inside a sentence fixed by the action word.
    // textsFollowTheLanguage shows that a mixed-case name passed in comes out upper-cased.
    void confirmationTexts_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("text");
        QTest::newRow("block") << "block"
                               << "Your about to block Employee: BARAKA MOLLEL this action will "
                                  "block the employee from access Tesmor Manager. Are you sure of "
                                  "this action?";
        QTest::newRow("unblock")
            << "unblock"
            << "Your about to unblock Employee: BARAKA MOLLEL this action will "
               "give the employee access to Tesmor Manager. Are you sure of "
               "this action?";
        QTest::newRow("reset") << "reset"
                               << "Your about to reset password for Employee: BARAKA MOLLEL this "
                                  "action will change the employee access credentials to Tesmor "
                                  "Manager. Are you sure of this action?";
        QTest::newRow("destroy")
            << "destroy"
            << "Your about to destroy Employee: BARAKA MOLLEL this action will "
               "delete the employee and associated data. Are you sure of this "
               "action?";
    }
    // chooseAction only emits confirmationRequested(text, action, id) and sends nothing. Requests
    // go out through runAction, which the other slots call with the same action and id.
    void confirmationTexts() {
        QFETCH(QString, action);
        QFETCH(QString, text);
        auto state = openEmployees(m_app);
        QSignalSpy asked(state.get(), &EmployeesState::confirmationRequested);
        const QVariantMap entry = card(*state, baraka);
        state->chooseAction(entry, action);
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.first().at(0).toString(), text);
        QCOMPARE(asked.first().at(1).toString(), action);
        QCOMPARE(asked.first().at(2), entry.value("id"));
        QCOMPARE(m_app->network()->pending(), 0); // nothing is sent before the confirmation
    }

    // The card's and the form's words follow the catalogue; what is sent stays the server's word.
    void textsFollowTheLanguage() {
        // The lambda builds every string again on each call, the form included. That way the same
        // code is read once in English and once after the language is switched.
        const auto shown = [] {
            AddEmployeeFormState form;
            return QStringList{EmployeesState::levelText("manager"),
                               EmployeesState::levelText("Receptionist"),
                               EmployeesState::levelText("cleaner"),
                               EmployeesState::statusText("inactive"),
                               EmployeesState::menuEntries(QJsonObject{{"status", "active"}})
                                   .first()
                                   .toMap()
                                   .value("label")
                                   .toString(),
                               EmployeesState::confirmationText("destroy", "Baraka Mollel"),
                               form.positionNames().join('|'),
                               form.positions().join('|')};
        };
        // In English, positionNames() and positions() hold the same words, and the placeholder
        // "Select Position" comes first in both.
        QCOMPARE(shown(),
                 (QStringList{"Manager", "Receptionist", "Cleaner", "Inactive", "Block Employee",
                              "Your about to destroy Employee: BARAKA MOLLEL this action will "
                              "delete the employee and associated data. Are you sure of this "
                              "action?",
                              "Select Position|Manager|Receptionist",
                              "Select Position|Manager|Receptionist"}));
        // With the Kiswahili catalogue loaded, "cleaner" is still only capitalised, so a level the
        // catalogue lacks falls back to its capitalised word. positionNames() is translated, while
        // positions() stays in English.
        testtranslations::Language kiswahili("sw");
        QVERIFY(kiswahili.loaded());
        QCOMPARE(
            shown(),
            (QStringList{"Meneja", "Mpokezi", "Cleaner", "Amezuiwa", "Mzuie Mfanyakazi",
                         "Unakaribia kumfuta mfanyakazi: BARAKA MOLLEL. Hatua hii itamfuta "
                         "pamoja na taarifa zake. Una uhakika?",
                         "Chagua Cheo|Meneja|Mpokezi", "Select Position|Manager|Receptionist"}));
    }

    // Each of the four actions must be stopped by the owner guard.
    void ownerGuardSendsNothing_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("block") << "block";
        QTest::newRow("unblock") << "unblock";
        QTest::newRow("reset") << "reset";
        QTest::newRow("destroy") << "destroy";
    }
    // The check passes only if chooseAction makes no confirmation request, no pending request and
    // exactly one notice. The notice's second argument is its tone, "error" here.
    void ownerGuardSendsNothing() {
        QFETCH(QString, action);
        auto state = openEmployees(m_app);
        QSignalSpy asked(state.get(), &EmployeesState::confirmationRequested);
        QSignalSpy notices(m_app->notices(), &Notices::noticeShown);
        // Any entry that carries the owner's phone is guarded, whatever else it says.
        QVariantMap owner = card(*state, QString::fromLatin1(testsupport::ownerPhone));
        // The id is replaced, and the action is refused all the same, which shows that the guard
        // does not look at the id.
        owner.insert("id", 999);
        state->chooseAction(owner, action);
        QCOMPARE(asked.count(), 0);
        QCOMPARE(m_app->network()->pending(), 0);
        QCOMPARE(notices.count(), 1);
        QCOMPARE(notices.first().at(0).toString(),
                 "You can not DELETE, BLOCK or Reset the owner information!! This action is "
                 "logged");
        QCOMPARE(notices.first().at(1).toString(), "error");
    }

    // The rows run in this order on the shared session. Block leaves the employee "inactive", and
    // unblock sets "active" again, so the server ends as it began.
    void blockThenUnblock_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("notice");
        QTest::newRow("block") << "block"
                               << "inactive"
                               << "Employee block was success";
        QTest::newRow("unblock") << "unblock"
                                 << "active"
                                 << "Employee unblock was success";
    }
    // runAction sends at once, without a confirmation step. After the answer the list is reloaded
    // exactly once, so the card read afterwards shows the new status. One notice follows, with
    // tone "success".
    void blockThenUnblock() {
        QFETCH(QString, action);
        QFETCH(QString, status);
        QFETCH(QString, notice);
        auto state = openEmployees(m_app);
        QSignalSpy notices(m_app->notices(), &Notices::noticeShown);
        QSignalSpy reloaded(state.get(), &EmployeesState::employeesChanged);
        state->runAction(action, card(*state, baraka).value("id"));
        QVERIFY(settled());
        QCOMPARE(reloaded.count(), 1);
        QCOMPARE(card(*state, baraka).value("status").toString(), status);
        QCOMPARE(notices.count(), 1);
        QCOMPARE(notices.first().at(0).toString(), notice);
        QCOMPARE(notices.first().at(1).toString(), "success");
    }

    // The receptionist gets a separate AppContext from signIn. It is deleted at the end of the
    // slot, and m_app stays signed in as the owner.
    void refusedBlockChangesNothing() {
        // A receptionist may open the mini-app and see every action; the server refuses.
        AppContext* desk = signIn(baraka);
        QVERIFY(!desk->store()->getLocalData("employee").isEmpty());
        auto state = openEmployees(desk);
        const QVariantList before = state->employeeCards();
        QSignalSpy alerts(desk->network(), &Network::alertRequested);
        QSignalSpy notices(desk->notices(), &Notices::noticeShown);
        QSignalSpy reloaded(state.get(), &EmployeesState::employeesChanged);
        state->runAction("block", card(*state, zawadi).value("id"));
        QVERIFY(settled(desk));
        // The server's refusal reaches the user through Network::alertRequested, whose third
        // argument carries the server's message. The list is not reloaded, no notice is shown, and
        // the cards equal the ones read before.
        QCOMPARE(alerts.count(), 1);
        QCOMPARE(alerts.first().at(2).toString(),
                 "Your position (Receptionist) does not allow this.");
        QCOMPARE(reloaded.count(), 0);
        QCOMPARE(notices.count(), 0);
        QCOMPARE(state->employeeCards(), before);
        delete desk;
    }

    // After a reset, the notice is the server's own sentence, so only its start is compared.
    // QVERIFY2 prints the whole sentence if it differs.
    void resetShowsTheServersMessage() {
        auto state = openEmployees(m_app);
        QSignalSpy notices(m_app->notices(), &Notices::noticeShown);
        QSignalSpy reloaded(state.get(), &EmployeesState::employeesChanged);
        state->runAction("reset", card(*state, baraka).value("id"));
        QVERIFY(settled());
        QCOMPARE(reloaded.count(), 1);
        QCOMPARE(notices.count(), 1);
        QVERIFY2(notices.first().at(0).toString().startsWith("The password of Baraka Mollel"),
                 qPrintable(notices.first().at(0).toString()));
        QCOMPARE(notices.first().at(1).toString(), "success");
        // An empty answer reloads without a notice.
        state->keepActionAnswer("reset", {NetworkResult::Kind::Data, QJsonObject(), {}});
        QVERIFY(settled());
        QCOMPARE(reloaded.count(), 2);
        QCOMPARE(notices.count(), 1);
        // Block, unblock and delete need a list: anything else is not acted on.
        state->keepActionAnswer("block", {NetworkResult::Kind::Data, QJsonObject{{"a", 1}}, {}});
        // A block answer that is an object rather than a list starts no request and shows no
        // notice.
        QCOMPARE(m_app->network()->pending(), 0);
        QCOMPARE(notices.count(), 1);
    }

    // Only the last row passes. Every other row is refused locally and keeps the position note up,
    // even when a position is chosen. A phone must be exactly 12 digits: "25570000001" with 11 and
    // "2557000000011" with 13 both fail. An empty email has its own message. "asha@tesmor" fails
    // because no dot follows the @. The last row passes although words surround the address.
    void addFormChecks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("nameError");
        QTest::addColumn<QString>("phoneError");
        QTest::addColumn<QString>("emailError");
        QTest::addColumn<bool>("note");
        const QString empty =
            "Something is not right with this field, I think it should not be empty!";
        const QString badPhone = "Something is not right with this phone number!";
        // "Select Position" is the first entry of positions(), which the form treats as no
        // position chosen.
        QTest::newRow("no position") << "Asha"
                                     << "255700000001"
                                     << "a@b.co"
                                     << "Select Position"
                                     << ""
                                     << ""
                                     << "" << true;
        QTest::newRow("empty name") << ""
                                    << "255700000001"
                                    << "a@b.co"
                                    << "Manager" << empty << ""
                                    << "" << true;
        QTest::newRow("blank in phone") << "Asha"
                                        << "25570000 001"
                                        << "a@b.co"
                                        << "Manager"
                                        << "" << badPhone << "" << true;
        QTest::newRow("letter in phone") << "Asha"
                                         << "25570000a001"
                                         << "a@b.co"
                                         << "Manager"
                                         << "" << badPhone << "" << true;
        QTest::newRow("11 digits") << "Asha"
                                   << "25570000001"
                                   << "a@b.co"
                                   << "Manager"
                                   << "" << badPhone << "" << true;
        QTest::newRow("13 digits") << "Asha"
                                   << "2557000000011"
                                   << "a@b.co"
                                   << "Manager"
                                   << "" << badPhone << "" << true;
        QTest::newRow("empty email") << "Asha"
                                     << "255700000001"
                                     << ""
                                     << "Manager"
                                     << ""
                                     << ""
                                     << "This field must not be empty" << true;
        QTest::newRow("no dot after @") << "Asha"
                                        << "255700000001"
                                        << "asha@tesmor"
                                        << "Manager"
                                        << ""
                                        << ""
                                        << "Enter a valid email" << true;
        QTest::newRow("words around an address") << "Asha"
                                                 << "255700000001"
                                                 << "mail asha@kilima.co.tz please"
                                                 << "Receptionist"
                                                 << ""
                                                 << ""
                                                 << "" << false;
    }
    // For the one passing row, a request really goes out and is refused by the server. The wait at
    // the end lets it finish before the next row starts.
    void addFormChecks() {
        QFETCH(QString, name);
        QFETCH(QString, phone);
        QFETCH(QString, email);
        QFETCH(QString, position);
        QFETCH(QString, nameError);
        QFETCH(QString, phoneError);
        QFETCH(QString, emailError);
        QFETCH(bool, note);
        AddEmployeeFormState form;
        form.setApp(m_app);
        form.setPosition(position);
        // Checked before anything is sent: a valid form is refused by the server (the phone
        // is taken), so no account is made here.
        const bool sent = form.submitEmployeeInformation(name, note ? phone : baraka, email);
        QCOMPARE(form.nameError(), nameError);
        QCOMPARE(form.phoneError(), phoneError);
        QCOMPARE(form.emailError(), emailError);
        QCOMPARE(form.positionNote(), note);
        QCOMPARE(sent, !note);
        QCOMPARE(m_app->network()->pending(), note ? 0 : 1);
        QVERIFY(settled());
    }

    // A failed submission raises the note, and choosing a position afterwards does not lower it.
    // It falls only when a submission passes, and it falls at once, before the server answers.
    void positionNoteStaysUntilASubmissionPasses() {
        AddEmployeeFormState form;
        form.setApp(m_app);
        QVERIFY(!form.submitEmployeeInformation("Asha", "255700000001", "a@b.co"));
        QVERIFY(form.positionNote());
        form.setPosition("Manager");
        QVERIFY(form.positionNote());
        QSignalSpy added(&form, &AddEmployeeFormState::added);
        QSignalSpy alerts(m_app->network(), &Network::alertRequested);
        QVERIFY(form.submitEmployeeInformation("Asha", baraka, "a@b.co"));
        QVERIFY(!form.positionNote());
        QVERIFY(settled());
        // The phone is taken: refused, the sheet stays open.
        QCOMPARE(alerts.count(), 1);
        QCOMPARE(added.count(), 0);
        QVERIFY(!form.loading());
    }

    // The form is given the facility read from the loaded list. The employee is added, the list is
    // refreshed, and the same employee is deleted, which leaves the server's list at its earlier
    // size.
    void addedEmployeeCanBeDeleted() {
        auto state = openEmployees(m_app);
        const int before = state->count();
        AddEmployeeFormState form;
        form.setApp(m_app);
        form.setFacility(state->facilityMap());
        form.setPosition("Receptionist");
        QSignalSpy added(&form, &AddEmployeeFormState::added);
        QSignalSpy notices(m_app->notices(), &Notices::noticeShown);
        QVERIFY(
            form.submitEmployeeInformation("Upendo Swai", "255700000077", "upendo@kilima.co.tz"));
        QVERIFY(form.loading());
        QVERIFY(settled());
        // A successful add emits added once and shows one notice. The notices spy counts two by
        // the end of the slot, this one and the delete.
        QCOMPARE(added.count(), 1);
        QCOMPARE(notices.count(), 1);
        QCOMPARE(notices.first().at(0).toString(),
                 "Your information was successfully uploaded, Please continue to give more "
                 "details about your property rates");
        // The answer is the new entry; no password travels with it.
        const QJsonObject entry = form.lastAnswer().toObject();
        QCOMPARE(entry.value("name").toString(), "Upendo Swai");
        QVERIFY(!entry.contains("password"));
        state->refreshEmployee();
        QVERIFY(settled());
        QCOMPARE(state->count(), before + 1);
        // The raw "level" field keeps the server's word, unlike levelText, which is translated for
        // the card.
        QCOMPARE(card(*state, "255700000077").value("level").toString(), "Receptionist");

        // Deleting reloads the list, so the count goes back to its earlier value and card() finds
        // nothing for the phone. The delete notice uses tone "warning", where block and unblock
        // use "success".
        state->runAction("destroy", card(*state, "255700000077").value("id"));
        QVERIFY(settled());
        QCOMPARE(state->count(), before);
        QVERIFY(card(*state, "255700000077").isEmpty());
        QCOMPARE(notices.count(), 2);
        QCOMPARE(notices.last().at(0).toString(), "Employee was destroyed");
        QCOMPARE(notices.last().at(1).toString(), "warning");
    }
};

TESMOR_TEST_MAIN(EmployeesTest)
#include "tst_employees.moc"
