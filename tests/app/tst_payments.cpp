// The payments mini-app against the real tesmor-server: the list of the employee's bookings
// with their charges, the card texts, and the collection of a pending charge, which redraws
// only the card that shows it. The exact request comes from a raw stub.
#include "appfixture.h"
#include "authentication/authenticationstate.h"
#include "mini/payments/paydebtstate.h"
#include "mini/payments/paymententrycolumn.h"
#include "mini/payments/paymentinfocardstate.h"
#include "mini/payments/paymentsstate.h"
#include "testmain.h"
#include "ticketfixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

using testsupport::StubServer;
using testsupport::TestServer;

namespace {

/// A split of `total` over the given methods (amounts as texts), the others not chosen.
QVariantMap split(const QList<QPair<QString, QString>>& parts) {
    // Starts with all four methods unchosen at "0" and Partial Payment, then overwrites the given
    // ones. A single part gets Full Amount and two or more get Partial Payment, the same form the
    // sheet submits.
    QVariantMap map;
    for (const char* method : {"cash", "mobile", "card", "debt"})
        map.insert(method,
                   QVariantMap{{"amount", "0"}, {"mode", "Partial Payment"}, {"selection", false}});
    for (const auto& [method, amount] : parts)
        map.insert(method,
                   QVariantMap{{"amount", amount},
                               {"mode", parts.size() == 1 ? "Full Amount" : "Partial Payment"},
                               {"selection", true}});
    return map;
}

// Finds the record with the given id in the entry's "tickets" array and returns its status. It
// returns an empty string when no record matches.
QString statusOf(const QJsonObject& entry, const QVariant& recordId) {
    for (const QJsonValue& record : entry.value("tickets").toArray())
        if (record.toObject().value("id").toVariant() == recordId)
            return record.toObject().value("status").toString();
    return {};
}

} // namespace

// Uses the server started once in initTestCase, with a single sign-in shared by the tests. The
// tests that need exact request bytes build their own app on a StubServer instead.
class PaymentsTest : public appfixture::ServerTest {
    Q_OBJECT

    std::unique_ptr<PaymentsState> openPayments() {
        auto state = std::make_unique<PaymentsState>();
        state->setApp(m_app);
        state->getData();
        // QVERIFY returns from the function it sits in, and this function does not return void.
        // The lambda gives it a void function to leave, so a failed wait is recorded and the state
        // is still returned.
        [&] {
            QVERIFY(settled());
        }();
        return state;
    }

    /// The first entry with a "Pending" record: its index and that record.
    static int pendingEntry(const PaymentsState& state, QJsonObject* record) {
        // Scans the entries in order and returns the index of the first one holding a record whose
        // status is exactly "Pending", copying that record out. Returns -1 when there is none.
        for (int i = 0; i < state.count(); ++i)
            for (const QJsonValue& value : state.entry(i).value("tickets").toArray())
                if (value.toObject().value("status").toString() == "Pending") {
                    *record = value.toObject();
                    return i;
                }
        return -1;
    }

private Q_SLOTS:
    // The later tests depend on this server's data. At least one entry must have pending charges,
    // and collection then turns them Paid for the rest of the run.
    void initTestCase() {
        QVERIFY2(m_server.start(), qPrintable(m_server.errorText()));
        QVERIFY(startSignedIn());
    }

    void listLoadsTheEmployeesEntries() {
        QSignalSpy alerts(m_app->network(), &Network::alertRequested);
        PaymentsState state;
        state.setApp(m_app);
        state.getData();
        // loading is already true straight after getData, before any answer. settled waits for the
        // network to finish.
        QVERIFY(state.loading());
        QVERIFY(settled());
        QVERIFY(!state.loading());
        QCOMPARE(alerts.count(), 0);
        QVERIFY(state.count() > 0);
        // The list's employee must be the one stored locally at sign-in.
        QCOMPARE(state.employeeMap().value("id"),
                 m_app->store()->getLocalData("employee").value("id").toVariant());
        for (const QJsonValue& value : state.entries()) {
            const QJsonObject entry = value.toObject();
            QVERIFY(entry.value("booking").isObject());
            QVERIFY(entry.value("tickets").isArray());
        }
        // The demo facility has open debts: at least one card offers a collection.
        QJsonObject record;
        QVERIFY(pendingEntry(state, &record) >= 0);
    }

    // Columns: the stayDuration text, the record's status, the expected nights text, and whether
    // the record box counts as pending.
    void cardTexts_data() {
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("nights");
        QTest::addColumn<bool>("collectable");
        QTest::newRow("one night, Pending") << "1"
                                            << "Pending"
                                            << "One night" << true;
        // Only an exact "Pending" makes the record collectable. Lower-case "pending" does not.
        QTest::newRow("two nights, lower-case pending") << "2"
                                                        << "pending"
                                                        << "Two nights" << false;
        QTest::newRow("paid") << "3"
                              << "Paid"
                              << "Three nights" << false;
        QTest::newRow("canceled") << "2"
                                  << "Canceled"
                                  << "Two nights" << false;
    }
    void cardTexts() {
        QFETCH(QString, duration);
        QFETCH(QString, status);
        QFETCH(QString, nights);
        QFETCH(bool, collectable);
        // fixtureTicket supplies the rest of the booking. Only the duration and the charge are
        // overridden here.
        QJsonObject booking = fixtureTicket();
        booking.insert("stayDuration", duration);
        booking.insert("chargeAmount", "135000.00");
        const QJsonObject record{{"id", 9},
                                 {"identity", "PAY-X"},
                                 {"type", "Room Charge"},
                                 {"charge", "35000.50"},
                                 {"status", status},
                                 {"response", "Owed"}};
        PaymentInfoCardState card;
        card.setEntry(QJsonObject{{"booking", booking}, {"tickets", QJsonArray{record}}});
        QCOMPARE(card.identityText(), "bk7qz");
        QCOMPARE(card.nightsText(), nights);
        // The booking charge "135000.00" is shown grouped with no decimals. The record charge
        // "35000.50" below becomes "35,000.5", losing the trailing zero.
        QCOMPARE(card.chargeText(), "Tsh 135,000");
        // statusText expects "Pending" on every row, whatever the record's status. So it does not
        // follow the record's status.
        QCOMPARE(card.statusText(), "Pending");
        QCOMPARE(card.datesText(), "Mar 05 - Mar 07");
        const QVariantList boxes = card.records();
        QCOMPARE(boxes.size(), 1);
        const QVariantMap box = boxes.first().toMap();
        QCOMPARE(box.value("amountText").toString(), "35,000.5");
        QCOMPARE(box.value("status").toString(), status);
        QCOMPARE(box.value("pending").toBool(), collectable);
    }

    // An entry whose tickets array is empty gives no record boxes, yet the booking texts are still
    // filled.
    void entryWithoutChargesShowsOnlyTheBooking() {
        PaymentInfoCardState card;
        card.setEntry(QJsonObject{{"booking", fixtureTicket()}, {"tickets", QJsonArray()}});
        QCOMPARE(card.records().size(), 0);
        QCOMPARE(card.identityText(), "bk7qz");
    }

    // Without addToPaymentOptions no split has been given. collectPayment sends no request and
    // emits no collected, only a notice of kind "success" carrying the message.
    void collectionWithoutSplitSendsNothing() {
        auto payments = openPayments();
        QJsonObject record;
        QVERIFY(pendingEntry(*payments, &record) >= 0);
        PayDebtState debt;
        debt.setApp(m_app);
        debt.begin(record.toVariantMap());
        // begin reads the record's charge text as the amount, converted to a double.
        QCOMPARE(debt.amount(), record.value("charge").toString().toDouble());
        QSignalSpy notices(m_app->notices(), &Notices::noticeShown);
        QSignalSpy collected(&debt, &PayDebtState::collected);
        debt.collectPayment();
        QCOMPARE(m_app->network()->pending(), 0);
        QCOMPARE(notices.count(), 1);
        QCOMPARE(notices.first().at(0).toString(), "You must at least have one payment option");
        QCOMPARE(notices.first().at(1).toString(), "success");
        QCOMPARE(collected.count(), 0);
    }

    void collectionRedrawsOnlyItsCard() {
        auto payments = openPayments();
        QJsonObject record;
        const int index = pendingEntry(*payments, &record);
        QVERIFY(index >= 0);
        const QJsonArray before = payments->entries();

        // The desktop's three columns, as the view makes them.
        std::vector<std::unique_ptr<PaymentEntryColumn>> columns;
        std::vector<std::unique_ptr<QSignalSpy>> changes;
        std::vector<std::unique_ptr<QSignalSpy>> resets;
        int rows = 0;
        for (int c = 0; c < 3; ++c) {
            auto column = std::make_unique<PaymentEntryColumn>();
            column->setColumns(3);
            column->setColumn(c);
            column->setSource(payments.get());
            rows += column->rowCount();
            changes.push_back(
                std::make_unique<QSignalSpy>(column.get(), &QAbstractItemModel::dataChanged));
            resets.push_back(
                std::make_unique<QSignalSpy>(column.get(), &QAbstractItemModel::modelReset));
            columns.push_back(std::move(column));
        }
        // Between them the three columns hold every entry once.
        QCOMPARE(rows, payments->count());
        QCOMPARE(
            columns[index % 3]
                ->data(columns[index % 3]->index(index / 3), PaymentEntryColumn::EntryIndexRole)
                .toInt(),
            index);

        PayDebtState debt;
        debt.setApp(m_app);
        // The collected signal drives refresh on the list, and that is what rewrites the changed
        // entry.
        QObject::connect(&debt, &PayDebtState::collected, payments.get(), &PaymentsState::refresh);
        QSignalSpy closed(&debt, &PayDebtState::closeRequested);
        QSignalSpy notices(m_app->notices(), &Notices::noticeShown);
        // begin is given the entry's index, so the answer is applied to that entry.
        debt.begin(record.toVariantMap(), index);
        // Split in two parts: cash and mobile money, adding up to the charge.
        const double charge = debt.amount();
        // The charge is split with floor so both parts add back to it exactly: 35000.5 gives
        // "17500.00" and "17500.50".
        const QString cash = QString::number(std::floor(charge / 2), 'f', 2);
        const QString mobile = QString::number(charge - std::floor(charge / 2), 'f', 2);
        debt.addToPaymentOptions(split({{"cash", cash}, {"mobile", mobile}}));
        debt.collectPayment();
        // loading stays true while the request is in flight and turns false once it settles.
        QVERIFY(debt.loading());
        QVERIFY(settled());
        QVERIFY(!debt.loading());

        QCOMPARE(closed.count(), 1);
        QCOMPARE(notices.count(), 1);
        QCOMPARE(notices.first().at(0).toString(), "Ticket marked as paid successful");
        QCOMPARE(notices.first().at(1).toString(), "success");
        const QJsonObject changed = payments->entry(index);
        QCOMPARE(statusOf(changed, record.value("id").toVariant()), "Paid");
        // Two methods: the charge is now two paid records.
        QCOMPARE(changed.value("tickets").toArray().size(),
                 before.at(index).toObject().value("tickets").toArray().size() + 1);
        // Every other entry must match its snapshot from before the collection.
        for (int i = 0; i < payments->count(); ++i)
            if (i != index)
                QCOMPARE(payments->entry(i), before.at(i).toObject());
        // Only the column holding the changed entry reports a change, exactly one, and no column
        // is reset.
        for (int c = 0; c < 3; ++c) {
            QCOMPARE(resets[c]->count(), 0);
            QCOMPARE(changes[c]->count(), c == index % 3 ? 1 : 0);
        }
        // The first argument of dataChanged is the top-left index. Its row is the entry's row
        // within its column, index / 3.
        const QModelIndex row = changes[index % 3]->first().at(0).toModelIndex();
        QCOMPARE(row.row(), index / 3);
        PaymentInfoCardState card;
        // Reads the changed entry back through the column's EntryRole, as the view would. The
        // collected record must no longer count as pending.
        card.setEntryMap(columns[index % 3]->data(row, PaymentEntryColumn::EntryRole).toMap());
        for (const QVariant& box : card.records())
            if (box.toMap().value("record").toMap().value("id") == record.value("id").toVariant())
                QVERIFY(!box.toMap().value("pending").toBool());

        // The same charge again: the server refuses; the card, the sheet and its split stay.
        QSignalSpy alerts(m_app->network(), &Network::alertRequested);
        QSignalSpy collected(&debt, &PayDebtState::collected);
        // A snapshot of the split taken before the refused attempt; the refusal must leave it as
        // it was.
        const QVariantMap kept = debt.paymentOptions();
        debt.collectPayment();
        QVERIFY(settled());
        QCOMPARE(alerts.count(), 1);
        // The refusal raises one network alert whose first argument is "failed". The counts below
        // stay as the success left them: no collected, no second close, no new notice.
        QCOMPARE(alerts.first().at(0).toString(), "failed");
        QCOMPARE(collected.count(), 0);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(notices.count(), 1);
        QCOMPARE(debt.paymentOptions(), kept);
        QCOMPARE(payments->entry(index), changed);
    }

    // The answer for the first card arrives after begin was called for the second. It must still
    // update only the first entry, while the second entry and the new sheet are left alone.
    void answerGoesToTheCardItWasSentFor() {
        auto payments = openPayments();
        // Two entries with pending charges.
        QList<QPair<int, QJsonObject>> pending;
        // Takes the first pending record from each of the first two entries that have one. The
        // break moves on to the next entry after one record.
        for (int i = 0; i < payments->count() && pending.size() < 2; ++i)
            for (const QJsonValue& value : payments->entry(i).value("tickets").toArray())
                if (value.toObject().value("status").toString() == "Pending") {
                    pending.append({i, value.toObject()});
                    break;
                }
        QCOMPARE(pending.size(), 2);
        const auto [first, firstRecord] = pending.at(0);
        const auto [second, secondRecord] = pending.at(1);
        const QJsonObject secondBefore = payments->entry(second);
        PayDebtState debt;
        debt.setApp(m_app);
        QObject::connect(&debt, &PayDebtState::collected, payments.get(), &PaymentsState::refresh);
        debt.begin(firstRecord.toVariantMap(), first);
        // A single part, so card pays the whole charge text under Full Amount.
        debt.addToPaymentOptions(split({{"card", firstRecord.value("charge").toString()}}));
        debt.collectPayment();
        // The desk closes the sheet and opens it on another card before the answer is in.
        QSignalSpy closed(&debt, &PayDebtState::closeRequested);
        debt.begin(secondRecord.toVariantMap(), second);
        QVERIFY(settled());
        QCOMPARE(closed.count(), 0);
        QCOMPARE(statusOf(payments->entry(first), firstRecord.value("id").toVariant()), "Paid");
        QCOMPARE(payments->entry(second), secondBefore);
        // Beginning on the second record cleared the split, and the late answer for the first
        // record did not restore it.
        QVERIFY(debt.paymentOptions().isEmpty());
    }

    // The stub answers with a refusal. The test checks the method, the path and the body exactly
    // as they were sent.
    void collectionRequestAsSent() {
        StubServer stub;
        AppContext* app = appfixture::makeApp(stub.address(), m_dir, m_storeNumber, this);
        // The employee comes from local data set here rather than from a sign-in. Its id, 7,
        // appears as employee_id in the body.
        app->store()->setLocalData("employee", fixtureEmployee());
        stub.answerHttp(200, "application/json; charset=utf-8",
                        R"({"status":"failed","message":"No.","data":null})");
        PayDebtState debt;
        debt.setApp(app);
        // The fixture booking's second record. Its id appears as ticket_id=2, and its charge is
        // shown as "50,000.5".
        debt.begin(fixtureTicket().value("tickets").toArray().at(1).toObject().toVariantMap());
        QCOMPARE(debt.amountText(), "50,000.5");
        const QVariantMap chosen = split({{"cash", "50000.50"}});
        debt.addToPaymentOptions(chosen);
        debt.collectPayment();
        // Waits on this app's own network, not on the shared app's.
        QVERIFY(appfixture::settled(app));
        QVERIFY(stub.lastRequest().startsWith("POST /app/facility/api/v1/tickets/mark/paid "));
        // Worked out by hand: the split as JSON, methods in their fixed order, form-encoded
        // (blanks as "+", every reserved character percent-encoded).
        const QByteArray expected =
            "employee_id=7&ticket_id=2&paymentType=%7B%22cash%22%3A%7B%22amount%22%3A%2250000.50%22"
            "%2C%22mode%22%3A%22Full+Amount%22"
            "%2C%22selection%22%3Atrue%7D"
            "%2C%22mobile%22%3A%7B%22amount%22%3A%220%22"
            "%2C%22mode%22%3A%22Partial+Payment%22"
            "%2C%22selection%22%3Afalse%7D"
            "%2C%22card%22%3A%7B%22amount%22%3A%220%22"
            "%2C%22mode%22%3A%22Partial+Payment%22"
            "%2C%22selection%22%3Afalse%7D"
            "%2C%22debt%22%3A%7B%22amount%22%3A%220%22"
            "%2C%22mode%22%3A%22Partial+Payment%22"
            "%2C%22selection%22%3Afalse%7D%7D";
        // The body is compared byte for byte.
        QCOMPARE(stub.lastBody(), expected);
        QVERIFY(!debt.loading());
        // The app is deleted here, before the stub leaves scope at the end of the function.
        delete app;
    }

    // A refused answer to the list request leaves the list empty and no longer loading. The
    // request goes to the employee's path with id 7.
    void listRefusedLeavesItEmpty() {
        StubServer stub;
        AppContext* app = appfixture::makeApp(stub.address(), m_dir, m_storeNumber, this);
        app->store()->setLocalData("employee", fixtureEmployee());
        stub.answerHttp(200, "application/json; charset=utf-8",
                        R"({"status":"failed","message":"No.","data":null})");
        PaymentsState state;
        state.setApp(app);
        state.getData();
        QVERIFY(appfixture::settled(app));
        QVERIFY(stub.lastRequest().startsWith("GET /app/facility/api/v1/tickets/employee/7 "));
        QVERIFY(!state.loading());
        QCOMPARE(state.count(), 0);
        delete app;
    }
};

TESMOR_TEST_MAIN(PaymentsTest)
#include "tst_payments.moc"
