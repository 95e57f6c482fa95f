// The payment split sheet's state: the start value, choosing methods and modes, the amounts
// that add up (in whole cents) and those that do not, invalid amounts, and the "pay debt" form.
#include "appfixture.h"
#include "payment/paymentoptionsstate.h"
#include "payment/paymentsplit.h"
#include "providers/notices.h"
#include "testmain.h"

#include <QSignalSpy>

namespace {

QVariantMap entryOf(const QVariantMap& split, const QString& method) {
    return split.value(method).toMap();
}

QVariantMap boxOf(const PaymentOptionsState& state, const QString& method) {
    for (const QVariant& box : state.methods())
        if (box.toMap().value("method") == method)
            return box.toMap();
    return {};
}

} // namespace

class PaymentOptionsTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_storeNumber = 0;
    AppContext* m_app = nullptr;

    /// A sheet for `total`, opened as the hosts open it.
    void open(PaymentOptionsState& state, double total, const QString& mode = "new booking") {
        state.setApp(m_app);
        state.setMode(mode);
        state.setTotal(total);
        state.initialTexts();
    }

private Q_SLOTS:
    void init() {
        // No request is sent: the address only has to be valid.
        m_app = appfixture::makeApp("http://127.0.0.1:9", m_dir, m_storeNumber, this);
    }
    void cleanup() {
        delete m_app;
        m_app = nullptr;
    }

    // With cash the only method chosen at open, cash carries the whole total as its text and is
    // read-only. Every other box starts at "0".
    void cashAloneHandsBackTheTotal() {
        PaymentOptionsState state;
        open(state, 135000);
        QCOMPARE(boxOf(state, "cash").value("amountText").toString(), "135000.0");
        QCOMPARE(boxOf(state, "cash").value("readOnly").toBool(), true);
        QCOMPARE(boxOf(state, "mobile").value("amountText").toString(), "0");
        // The spy is made before submitting, so its count holds only this call's emissions. Each
        // emission's first argument is the split map.
        QSignalSpy handed(&state, &PaymentOptionsState::submitted);
        QVERIFY(state.submitPaymentOptions());
        QCOMPARE(handed.count(), 1);
        const QVariantMap split = handed.first().first().toMap();
        QCOMPARE(
            entryOf(split, "cash"),
            (QVariantMap{{"amount", "135000.0"}, {"mode", "Full Amount"}, {"selection", true}}));
        // Methods that are not chosen keep amount "0" and the Partial Payment mode. Only cash,
        // when it is the sole choice, gets Full Amount.
        for (const QString method : {"mobile", "card", "debt"})
            QCOMPARE(
                entryOf(split, method),
                (QVariantMap{{"amount", "0"}, {"mode", "Partial Payment"}, {"selection", false}}));
        // QVariantMap keeps its keys sorted (card, cash, debt, mobile), yet the expected text
        // lists cash, mobile, card, debt. So splitText must write the methods in that fixed order,
        // not in the map's order.
        QCOMPARE(payment::splitText(split),
                 QString(R"({"cash":{"amount":"135000.0","mode":"Full Amount","selection":true},)"
                         R"("mobile":{"amount":"0","mode":"Partial Payment","selection":false},)"
                         R"("card":{"amount":"0","mode":"Partial Payment","selection":false},)"
                         R"("debt":{"amount":"0","mode":"Partial Payment","selection":false}})"));
    }

    // Each row gives the total, four amount texts in the order payment::methodKeys returns them
    // (cash, mobile, card, debt), and whether submitting should succeed.
    void splits_data() {
        QTest::addColumn<double>("total");
        QTest::addColumn<QStringList>("amounts"); // cash, mobile, card, debt; "-": not chosen
        QTest::addColumn<bool>("accepted");
        QTest::newRow("cash and mobile add up")
            << 135000.0 << QStringList{"100000", "35000", "-", "-"} << true;
        QTest::newRow("cash and mobile short")
            << 135000.0 << QStringList{"100000", "30000", "-", "-"} << false;
        QTest::newRow("all four") << 1000.0 << QStringList{"250", "250", "250", "250"} << true;
        // In doubles, 0.1 + 0.2 is not exactly 0.3. The row passes only because the sum is
        // compared in whole cents: 10 + 20 = 30.
        QTest::newRow("binary fractions add up in cents")
            << 0.3 << QStringList{"0.1", "0.2", "-", "-"} << true;
        // 5001 + 5000 cents is 10001 against a total of 10000, so the split is refused by one
        // cent.
        QTest::newRow("one cent over") << 100.0 << QStringList{"50.01", "50", "-", "-"} << false;
        // Debt alone may cover the total. Cash, chosen at open, is switched off by the toggle loop
        // below.
        QTest::newRow("debt only") << 45000.0 << QStringList{"-", "-", "-", "45000"} << true;
    }
    void splits() {
        QFETCH(double, total);
        QFETCH(QStringList, amounts);
        QFETCH(bool, accepted);
        PaymentOptionsState state;
        open(state, total);
        const QStringList methods = payment::methodKeys();
        // paymentTypeSelection toggles a method, so it is called only where the current selection
        // differs from the row's. Calling it on every method would flip cash off even where the
        // row keeps it.
        for (int i = 0; i < 4; ++i) {
            const bool chosen = amounts.at(i) != "-";
            if (chosen != boxOf(state, methods.at(i)).value("selected").toBool())
                state.paymentTypeSelection(methods.at(i));
        }
        // Amounts are typed only after all the toggles, because a toggle can rewrite the cash
        // box's text. modesFollowTheChosenMethods shows that.
        for (int i = 0; i < 4; ++i)
            if (amounts.at(i) != "-")
                state.setAmountText(methods.at(i), amounts.at(i));
        QSignalSpy handed(&state, &PaymentOptionsState::submitted);
        // The notices are app-wide. A refused split must raise exactly one of them and an accepted
        // split none.
        QSignalSpy notices(m_app->notices(), &Notices::noticeShown);
        QCOMPARE(state.submitPaymentOptions(), accepted);
        QCOMPARE(handed.count(), accepted ? 1 : 0);
        if (accepted) {
            QCOMPARE(notices.count(), 0);
            const QVariantMap split = handed.first().first().toMap();
            for (int i = 0; i < 4; ++i) {
                const QVariantMap entry = entryOf(split, methods.at(i));
                // A chosen method hands back its typed text unchanged ("0.1" stays "0.1", "50"
                // stays "50"). A method that is not chosen hands back "0".
                QCOMPARE(entry.value("selection").toBool(), amounts.at(i) != "-");
                QCOMPARE(entry.value("amount").toString(),
                         amounts.at(i) == "-" ? QString("0") : amounts.at(i));
            }
        } else {
            // Only two rows are refused, with totals 135000 and 100. The ternary picks which of
            // them the message names, written with one decimal.
            QCOMPARE(notices.count(), 1);
            // The notice's arguments are the message at 0 and the kind at 1.
            QCOMPARE(notices.first().at(1).toString(), "warning");
            QCOMPARE(notices.first().at(0).toString(),
                     "The total amount of all payment methods should be equal to " +
                         (total == 135000 ? QString("135000.0") : QString("100.0")) +
                         ". You can adjust based on the guest preferred payment options");
        }
    }

    // A second method turns every box to Partial Payment and makes cash editable. Going back to
    // cash alone restores Full Amount on cash but keeps whatever amount was typed there.
    void modesFollowTheChosenMethods() {
        PaymentOptionsState state;
        open(state, 135000);
        state.paymentTypeSelection("mobile");
        for (const QString method : {"cash", "mobile", "card", "debt"})
            QCOMPARE(boxOf(state, method).value("mode").toString(), "Partial Payment");
        // Cash still shows the total, now editable.
        QCOMPARE(boxOf(state, "cash").value("amountText").toString(), "135000.0");
        QCOMPARE(boxOf(state, "cash").value("readOnly").toBool(), false);
        state.setAmountText("cash", "100000");
        // A second toggle of mobile deselects it, so cash is the only method again.
        state.paymentTypeSelection("mobile");
        QVERIFY(state.isCashOnly());
        QCOMPARE(boxOf(state, "cash").value("mode").toString(), "Full Amount");
        QCOMPARE(boxOf(state, "cash").value("amountText").toString(), "100000"); // not reset
        QCOMPARE(boxOf(state, "mobile").value("mode").toString(), "Partial Payment");

        // Choosing a mode sets the field.
        state.chooseMode("cash", "Partial Payment");
        QCOMPARE(boxOf(state, "cash").value("amountText").toString(), "0");
        state.chooseMode("cash", "Full Amount");
        QCOMPARE(boxOf(state, "cash").value("amountText").toString(), "135000.0");

        // Dropping cash leaves no method: every mode partial.
        state.paymentTypeSelection("cash");
        QVERIFY(!state.isCashOnly());
        QCOMPARE(boxOf(state, "cash").value("mode").toString(), "Partial Payment");
    }

    // A method dropped after a successful submit has its split entry reset. The next submit then
    // counts only cash: 400 against 1000.
    void deselectedMethodCountsAsZero() {
        PaymentOptionsState state;
        open(state, 1000);
        state.paymentTypeSelection("mobile");
        state.setAmountText("cash", "400");
        state.setAmountText("mobile", "600");
        QVERIFY(state.submitPaymentOptions());
        state.paymentTypeSelection("mobile"); // its entry falls back to "0"
        // split() reads the current split without submitting, so it shows the reset straight after
        // the toggle.
        QCOMPARE(entryOf(state.split(), "mobile").value("amount").toString(), "0");
        QVERIFY(!state.submitPaymentOptions()); // 400 of 1000
    }

    // Each text must be refused: not a number, empty, below zero, or with more than two decimals.
    // The last row shows that a large amount gets no extra leeway.
    void invalidAmountsAreRefusedUnderTheirField_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("letters") << "abc";
        QTest::newRow("emptied") << "";
        QTest::newRow("negative") << "-5000";
        QTest::newRow("part of a cent") << "10.005";
        QTest::newRow("a third of a cent on a large amount") << "120000.333";
    }
    void invalidAmountsAreRefusedUnderTheirField() {
        QFETCH(QString, text);
        PaymentOptionsState state;
        open(state, 10000);
        state.paymentTypeSelection("card");
        // Cash at 15000 is already over the 10000 total. The bad card text must still be reported
        // on its own field, ahead of the sum notice.
        state.setAmountText("cash", "15000");
        state.setAmountText("card", text);
        QSignalSpy handed(&state, &PaymentOptionsState::submitted);
        QSignalSpy notices(m_app->notices(), &Notices::noticeShown);
        QVERIFY(!state.submitPaymentOptions());
        QCOMPARE(handed.count(), 0);
        QCOMPARE(notices.count(), 0); // the field says it, not a notice
        QCOMPARE(boxOf(state, "card").value("error").toString(), "Enter a valid amount");
        // Only the invalid box shows the error. Cash is valid even though it makes the sum wrong.
        QCOMPARE(boxOf(state, "cash").value("error").toString(), "");
        // Nothing was saved into the split.
        QCOMPARE(entryOf(state.split(), "cash").value("amount").toString(), "0");
        // Mended, it goes through and the message leaves.
        state.setAmountText("card", "0");
        // Card 0 plus cash 10000 equals the total, so the submit passes and clears card's error.
        state.setAmountText("cash", "10000");
        QVERIFY(state.submitPaymentOptions());
        QCOMPARE(boxOf(state, "card").value("error").toString(), "");
    }

    // In "pay debt" mode the sheet shows three boxes and no debt box. The submitted split still
    // carries a debt entry, unchosen at "0", so all four keys are always present.
    void payDebtHasNoDebtBox() {
        PaymentOptionsState state;
        open(state, 20000, "pay debt");
        QCOMPARE(state.methods().size(), 3);
        QVERIFY(boxOf(state, "debt").isEmpty());
        QSignalSpy handed(&state, &PaymentOptionsState::submitted);
        QVERIFY(state.submitPaymentOptions());
        const QVariantMap debt = entryOf(handed.first().first().toMap(), "debt");
        QCOMPARE(debt.value("selection").toBool(), false);
        QCOMPARE(debt.value("amount").toString(), "0");
    }

    // With total 0 and cash toggled off, no method is chosen and the sum of 0 matches, so the
    // split passes. The same steps on a total of 100 are refused.
    void zeroTotalWithNoMethod() {
        PaymentOptionsState state;
        open(state, 0);
        state.paymentTypeSelection("cash");
        QVERIFY(state.submitPaymentOptions());
        PaymentOptionsState other;
        open(other, 100);
        other.paymentTypeSelection("cash");
        QVERIFY(!other.submitPaymentOptions());
    }

    // Opening an existing state again drops the earlier choices. Debt leaves the split, cash shows
    // the new total as "700.0", and debt's box is back at "0".
    void reopeningStartsAfresh() {
        PaymentOptionsState state;
        open(state, 500);
        state.paymentTypeSelection("debt");
        state.setAmountText("debt", "500");
        state.setAmountText("cash", "0");
        QVERIFY(state.submitPaymentOptions());
        open(state, 700);
        QCOMPARE(entryOf(state.split(), "debt").value("selection").toBool(), false);
        QCOMPARE(boxOf(state, "cash").value("amountText").toString(), "700.0");
        QCOMPARE(boxOf(state, "debt").value("amountText").toString(), "0");
    }
};

TESMOR_TEST_MAIN(PaymentOptionsTest)
#include "tst_paymentoptions.moc"
