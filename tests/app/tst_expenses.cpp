// The expenses mini-app against the real tesmor-server: the day's list ("Today" until a day is
// picked), the card's texts and its "Delete" rule, the add form's checks, an expense recorded
// for a picked day and deleted again. The exact requests come from a raw stub.
#include "appfixture.h"
#include "authentication/authenticationstate.h"
#include "mini/expenses/addexpenseformstate.h"
#include "mini/expenses/expensecardtexts.h"
#include "mini/expenses/expensesstate.h"
#include "testmain.h"
#include "ticketfixture.h"

#include <QJsonArray>
#include <QSignalSpy>

using testsupport::StubServer;
using testsupport::TestServer;

namespace {

// This is a success envelope with an empty data list. The stub gives it to every request in
// requestsAsSent.
QByteArray emptyList() {
    return R"({"status":"success","message":"","data":[]})";
}

// The first expense whose item matches is returned. An empty object means there is none, which the
// tests use to show an expense is absent.
QJsonObject expenseOf(const QJsonArray& list, const QString& item) {
    for (const QJsonValue& value : list)
        if (value.toObject().value("item").toString() == item)
            return value.toObject();
    return {};
}

} // namespace

// The slots run on m_app, the session opened by startSignedIn. An expense recorded in one slot is
// deleted again in the same slot.
class ExpensesTest : public appfixture::ServerTest {
    Q_OBJECT

    using ServerTest::settled;
    // This overload waits on a context other than m_app, such as the stub-backed one. The using
    // declaration keeps the base version visible.
    bool settled(AppContext* app) { return appfixture::settled(app); }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(m_server.start(), qPrintable(m_server.errorText()));
        QVERIFY(startSignedIn());
    }

    // The state starts with loading true and "Today" as both the sent and the shown day, before
    // any app is set. After the load, employee_id must be a string in every expense.
    // cardDeleteRule shows that the numeric form is not treated as the author.
    void firstLoadIsToday() {
        ExpensesState state;
        QVERIFY(state.loading()); // the page starts with its loader
        QCOMPARE(state.daySent(), "Today");
        QCOMPARE(state.dayShown(), "Today");
        state.setApp(m_app);
        state.getData();
        QVERIFY(settled());
        QVERIFY(!state.loading());
        QCOMPARE(state.facilityMap().value("id"), m_app->store()
                                                      ->getLocalData("employee")
                                                      .value("facility")
                                                      .toObject()
                                                      .value("id")
                                                      .toVariant());
        for (const QJsonValue& value : state.expenses()) {
            const QJsonObject expense = value.toObject();
            QVERIFY(expense.value("employee_id").isString());
            QVERIFY(expense.value("employee").toObject().contains("name"));
        }
    }

    // The stub answers with the empty list every time, and the fixture employee supplies the ids
    // seen in the bodies, 7 for the employee and 1 for the facility. Bodies are form-encoded: a
    // picked day is shown as d/M/yyyy without leading zeros and sent with milliseconds. In the
    // body, spaces become + and colons become %3A, as "2024-03-05+00%3A00%3A00.000" shows.
    void requestsAsSent() {
        StubServer stub;
        AppContext* app = appfixture::makeApp(stub.address(), m_dir, m_storeNumber, this);
        app->store()->setLocalData("employee", fixtureEmployee());
        stub.answerHttp(200, "application/json; charset=utf-8", emptyList());
        ExpensesState state;
        state.setApp(app);
        state.getData();
        QVERIFY(settled(app));
        QVERIFY(stub.lastRequest().startsWith("POST /app/facility/api/v1/expense/expenses "));
        QCOMPARE(stub.lastBody(), QByteArray("employee_id=7&date=Today"));
        // An empty day says so instead of leaving a blank page.
        QCOMPARE(state.emptyText(), "No expenses recorded today.");

        // Picking 5 March 2024 shows and sends that day.
        state.pickDay(QDate(2024, 3, 5).startOfDay());
        QCOMPARE(state.dayShown(), "5/3/2024");
        QCOMPARE(state.daySent(), "2024-03-05 00:00:00.000");
        QVERIFY(state.loading());
        QVERIFY(settled(app));
        QCOMPARE(stub.lastBody(), QByteArray("employee_id=7&date=2024-03-05+00%3A00%3A00.000"));
        QCOMPARE(state.emptyText(), "No expenses recorded on 5/3/2024.");
        // A dismissed picker changes nothing.
        state.pickDay(QDateTime());
        QCOMPARE(state.dayShown(), "5/3/2024");
        QCOMPARE(app->network()->pending(), 0);

        // Empty optional fields are sent, empty; the amount as typed.
        AddExpenseFormState form;
        form.setApp(app);
        // The injected clock fixes the form's date. begin() reads it, so dateText is 9/3/2024 and
        // chosenDate keeps the 123 milliseconds.
        form.setClock([] { return QDateTime(QDate(2024, 3, 9), QTime(14, 7, 9, 123)); });
        form.setEmployee(fixtureEmployee().toVariantMap());
        form.begin();
        QCOMPARE(form.dateText(), "9/3/2024");
        QCOMPARE(form.chosenDate(), "2024-03-09 14:07:09.123");
        QVERIFY(form.submitExpense("Water", "1500.50", "", ""));
        QVERIFY(settled(app));
        QVERIFY(stub.lastRequest().startsWith("POST /app/facility/api/v1/expense/create "));
        // Fields go in a fixed order, and amount "1500.50" is sent exactly as typed, with no
        // reformatting.
        QCOMPARE(stub.lastBody(),
                 QByteArray("item=Water&amount=1500.50&description=&paymentReference=&date=2024-03-"
                            "09+14%3A07%3A09.123&facility_id=1&employee_id=7"));
        delete app;
    }

    // "Today" is a word of the page (the request still sends "Today"); a picked day is a date.
    void dayInSwahili() {
        // Only the shown word is translated. daySent stays "Today" because the server expects that
        // word.
        ExpensesState state;
        testtranslations::Language kiswahili("sw");
        QVERIFY(kiswahili.loaded());
        QCOMPARE(state.daySent(), "Today");
        QCOMPARE(state.dayShown(), "Leo");
        QCOMPARE(ExpensesState::deleteConfirmationText("Diesel"),
                 "Unakaribia kufuta matumizi: Diesel. Hatua hii itafuta matumizi haya pamoja na "
                 "taarifa zake zote.");
    }

    // The card is deletable only when employee_id is the string "7", matching the fixture
    // employee, and the mode is "expenses". The number 7 fails, so the comparison is on the JSON
    // type as well as the value. The "reports" mode and a missing author also fail.
    void cardDeleteRule_data() {
        QTest::addColumn<QVariant>("author");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("deletable");
        QTest::newRow("own, as text") << QVariant("7") << "expenses" << true;
        QTest::newRow("another employee") << QVariant("8") << "expenses" << false;
        QTest::newRow("own, as a number") << QVariant(7) << "expenses" << false;
        QTest::newRow("own, in the reports") << QVariant("7") << "reports" << false;
        QTest::newRow("no author") << QVariant() << "expenses" << false;
    }
    void cardDeleteRule() {
        QFETCH(QVariant, author);
        QFETCH(QString, mode);
        QFETCH(bool, deletable);
        QVariantMap expense{{"id", 12},
                            {"item", "Water"},
                            {"amount", "1500.50"},
                            {"created_at", "2024-03-05T14:07:09.000"},
                            {"employee", QVariantMap{{"name", "Neema Mushi"}}}};
        if (author.isValid())
            expense.insert("employee_id", author);
        // The card keeps a pointer to the holder. Declaring the holder before the card means C++
        // destroys the card first.
        EmployeeData holder(nullptr);
        holder.updateEmployeeData(fixtureEmployee());
        ExpenseCardTexts card;
        card.setEmployeeData(&holder);
        card.setMode(mode);
        card.setExpense(expense);
        QCOMPARE(card.deletable(), deletable);
        // "1500.50" is shown as "Tsh  1,500.5", with two spaces, a thousands separator and the
        // trailing zero dropped. created_at appears on a 12-hour clock, and the caption joins the
        // raw amount and the item with " - ".
        QCOMPARE(card.amountText(), "Tsh  1,500.5");
        QCOMPARE(card.itemText(), "Water");
        QCOMPARE(card.whenText(), "02:07 PM - Mar 05, 2024");
        QCOMPARE(card.employeeName(), "Neema Mushi");
        QCOMPARE(card.caption(), "1500.50 - Water");
        QCOMPARE(card.expenseId(), QVariant(12));
        // Signed out: nobody's expense is deletable.
        QSignalSpy changed(&card, &ExpenseCardTexts::changed);
        // Clearing the employee data emits changed once on the card, and after that no expense can
        // be deleted.
        holder.updateEmployeeData(QJsonObject());
        QCOMPARE(changed.count(), 1);
        QVERIFY(!card.deletable());
    }

    void deleteConfirmationText() {
        ExpensesState state;
        QSignalSpy asked(&state, &ExpensesState::deleteConfirmationRequested);
        // The request carries the caption and the id, and no app or network is involved.
        state.confirmExpenseDeletion("1500.50 - Water", 12);
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.first().at(0).toString(),
                 "Your about to destroy expense: 1500.50 - Water this action will destroy the "
                 "expense and any associate data attached to it.");
        QCOMPARE(asked.first().at(1), QVariant(12));
    }

    // An amount may be digits with at most one decimal point. Letters, a leading minus and a
    // second point give "Enter a valid amount". Empty fields give the shared empty-field message,
    // and both fields can fail at once.
    void addFormChecks_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("itemError");
        QTest::addColumn<QString>("amountError");
        const QString empty =
            "Something is not right with this field, I think it should not be empty!";
        QTest::newRow("whole amount") << "Water"
                                      << "1500"
                                      << ""
                                      << "";
        QTest::newRow("amount with cents") << "Water"
                                           << "1500.50"
                                           << ""
                                           << "";
        QTest::newRow("empty item") << ""
                                    << "1500" << empty << "";
        QTest::newRow("empty amount") << "Water"
                                      << ""
                                      << "" << empty;
        QTest::newRow("letters") << "Water"
                                 << "15a0"
                                 << ""
                                 << "Enter a valid amount";
        QTest::newRow("negative") << "Water"
                                  << "-50"
                                  << ""
                                  << "Enter a valid amount";
        QTest::newRow("two points") << "Water"
                                    << "1.5.0"
                                    << ""
                                    << "Enter a valid amount";
        QTest::newRow("both empty") << ""
                                    << "" << empty << empty;
    }
    // The static validators are compared first. Valid rows stop there so that nothing is recorded
    // on the server. Invalid rows must fail submitExpense with the same errors and nothing
    // pending.
    void addFormChecks() {
        QFETCH(QString, item);
        QFETCH(QString, amount);
        QFETCH(QString, itemError);
        QFETCH(QString, amountError);
        QCOMPARE(AddExpenseFormState::validateItem(item), itemError);
        QCOMPARE(AddExpenseFormState::validateAmount(amount), amountError);
        if (itemError.isEmpty() && amountError.isEmpty())
            return;
        AddExpenseFormState form;
        form.setApp(m_app);
        form.begin();
        QVERIFY(!form.submitExpense(item, amount, "", ""));
        QCOMPARE(form.itemError(), itemError);
        QCOMPARE(form.amountError(), amountError);
        QCOMPARE(m_app->network()->pending(), 0);
    }

    void recordForAPickedDayThenDelete() {
        // The form's clock is set; the server keeps its own (the real one), which only needs
        // the picked day to be in its past.
        const QDate yesterday(2024, 3, 8);
        const QString item = "Gas refill for the kitchen";
        AddExpenseFormState form;
        form.setApp(m_app);
        form.setClock([] { return QDateTime(QDate(2024, 3, 9), QTime(14, 7, 9, 123)); });
        form.setEmployee(m_app->store()->getLocalData("employee").toVariantMap());
        form.begin();
        // lastDay is midnight of the clock's day, and pickDate moves both texts to midnight of the
        // picked day.
        QCOMPARE(form.lastDay(), QDateTime(QDate(2024, 3, 9), QTime(0, 0)));
        form.pickDate(yesterday.startOfDay());
        QCOMPARE(form.dateText(), "8/3/2024");
        QCOMPARE(form.chosenDate(), "2024-03-08 00:00:00.000");
        QSignalSpy added(&form, &AddExpenseFormState::added);
        QSignalSpy notices(m_app->notices(), &Notices::noticeShown);
        QVERIFY(form.submitExpense(item, "42500", "Two cylinders", "RCPT-88"));
        QVERIFY(settled());
        QCOMPARE(added.count(), 1);
        QCOMPARE(notices.count(), 1);
        QCOMPARE(notices.first().at(0).toString(), "Your information was successfully uploaded.");

        ExpensesState state;
        state.setApp(m_app);
        state.getData();
        QVERIFY(settled());
        // Recorded for a past day: not in today's list.
        QVERIFY(expenseOf(state.expenses(), item).isEmpty());
        state.pickDay(yesterday.startOfDay());
        QVERIFY(settled());
        const QJsonObject expense = expenseOf(state.expenses(), item);
        QVERIFY(!expense.isEmpty());
        QCOMPARE(state.emptyText(), "");
        EmployeeData holder(nullptr);
        holder.updateEmployeeData(m_app->store()->getLocalData("employee"));
        ExpenseCardTexts card;
        card.setEmployeeData(&holder);
        card.setExpense(expense.toVariantMap());
        // The card is built without setMode and is still deletable, because employee_id in the
        // server's answer is the string form.
        QVERIFY(card.deletable());
        QCOMPARE(card.amountText(), "Tsh  42,500");

        // After the delete the list is reloaded for the same picked day, as the unchanged daySent
        // shows. The notice uses tone "warning".
        state.destroyExpense(card.expenseId());
        QVERIFY(state.loading());
        QVERIFY(settled());
        QCOMPARE(notices.count(), 2);
        QCOMPARE(notices.last().at(0).toString(), "Expense successful destroyed");
        QCOMPARE(notices.last().at(1).toString(), "warning");
        QVERIFY(expenseOf(state.expenses(), item).isEmpty());
        QCOMPARE(state.daySent(), "2024-03-08 00:00:00.000");

        // Deleting it again is refused: no notice, the list is loaded again all the same.
        QSignalSpy reloaded(&state, &ExpensesState::expensesChanged);
        QSignalSpy alerts(m_app->network(), &Network::alertRequested);
        state.destroyExpense(card.expenseId());
        QVERIFY(settled());
        QCOMPARE(alerts.count(), 1);
        QCOMPARE(notices.count(), 2);
        QCOMPARE(reloaded.count(), 1);
    }

    void refusedRecordKeepsTheForm() {
        AddExpenseFormState form;
        form.setApp(m_app);
        form.setEmployee(m_app->store()->getLocalData("employee").toVariantMap());
        form.begin();
        QSignalSpy added(&form, &AddExpenseFormState::added);
        QSignalSpy alerts(m_app->network(), &Network::alertRequested);
        // More than two decimals: the server refuses it.
        QVERIFY(form.submitExpense("Soap", "10.505", "", ""));
        QVERIFY(settled());
        QCOMPARE(alerts.count(), 1);
        QCOMPARE(added.count(), 0);
        QVERIFY(!form.loading());
    }
};

TESMOR_TEST_MAIN(ExpensesTest)
#include "tst_expenses.moc"
