// Tables of cases for the rules of a stay worked out without a database: the nights between a
// check-in and a check-out (at the 10:00 boundary, over a change of the clocks, at the length
// limit), the spans that make the database's rule on instants the rule on nights, the natural
// order of room names and the payment split to the cent.

#include "domain/clock.h"
#include "domain/stays.h"
#include "facilitytime.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// The clock is built on the first call and then shared by every case, so all table rows read their
// times in the same zone.
const FacilityClock& darEsSalaam() {
    static const FacilityClock clock(QStringLiteral("Africa/Dar_es_Salaam"));
    return clock;
}

// The parsed value is dereferenced without a check, so every time text in these tables must be in
// the form the parser accepts.
qint64 at(const FacilityClock& clock, const QString& text) {
    return *clock.parseClientDateTime(text);
}

using facilitytime::split;

// Gives the refusal's message as UTF-8 so that QVERIFY2 can print why an outcome that should have
// held a value was refused; when the outcome holds a value, the text is empty.
template <typename T>
QByteArray refusalOf(const Outcome<T>& outcome) {
    const Refusal* refusal = std::get_if<Refusal>(&outcome);
    return refusal ? refusal->message.toUtf8() : QByteArray();
}

} // namespace

class StayRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives a local check-in and check-out. A non-empty firstNight means the stay is
    // accepted, with that first night and that number of nights. An empty one means it is refused,
    // and the refusal column holds the exact message.
    void nightsOfAStay_data() {
        QTest::addColumn<QString>("checkIn");
        QTest::addColumn<QString>("checkOut");
        QTest::addColumn<QString>("firstNight"); // empty: refused
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("refusal");
        // The same message is shared by the three rows that refuse a stay that ends on the day it
        // starts.
        const QString none = QStringLiteral("A stay must last at least one night");
        // The same instant before 10:00 is a quick night. It counts as one night, and that night
        // is dated the day before: 09:59:59.999 on 5 March gives the night of 4 March.
        QTest::newRow("quick night at 09:59: the night that is ending") << "2024-03-05 09:59:59.999"
                                                                        << "2024-03-05 09:59:59.999"
                                                                        << "2024-03-04" << 1 << "";
        QTest::newRow("quick night at 00:30") << "2024-03-05 00:30:00.000"
                                              << "2024-03-05 00:30:00.000"
                                              << "2024-03-04" << 1 << "";
        // At exactly 10:00 the night is the one that starts that day, so 10:00 on 5 March is dated
        // 5 March.
        QTest::newRow("quick night at 10:00: tonight") << "2024-03-05 10:00:00.000"
                                                       << "2024-03-06 10:00:00.000"
                                                       << "2024-03-05" << 1 << "";
        QTest::newRow("quick night at 23:59") << "2024-03-05 23:59:00.000"
                                              << "2024-03-06 23:59:00.000"
                                              << "2024-03-05" << 1 << "";
        // Times at midnight are counted by calendar dates: from the 5th to the 8th is the nights
        // of the 5th, 6th and 7th, which makes 3.
        QTest::newRow("range of three nights") << "2024-03-05 00:00:00.000"
                                               << "2024-03-08 00:00:00.000"
                                               << "2024-03-05" << 3 << "";
        // 2024 is a leap year, so 28 February to 1 March is two nights, the 28th and the 29th.
        QTest::newRow("range over the month's end") << "2024-02-28 00:00:00.000"
                                                    << "2024-03-01 00:00:00.000"
                                                    << "2024-02-28" << 2 << "";
        // Arriving at 23:30 and leaving at 09:00 the next morning is one night, dated the day of
        // arrival.
        QTest::newRow("late arrival, leaving before noon") << "2024-03-05 23:30:00.000"
                                                           << "2024-03-06 09:00:00.000"
                                                           << "2024-03-05" << 1 << "";
        // Unlike the 00:30 row, the same instant at exactly midnight is not a quick night: the
        // table expects it to be refused as zero nights.
        QTest::newRow("the same day twice") << "2024-03-05 00:00:00.000"
                                            << "2024-03-05 00:00:00.000"
                                            << "" << 0 << none;
        QTest::newRow("same day after 10:00") << "2024-03-05 10:00:00.000"
                                              << "2024-03-05 10:00:00.000"
                                              << "" << 0 << none;
        // Leaving the same evening is also zero nights, because no night boundary lies between
        // noon and 18:00.
        QTest::newRow("same day, leaving in the evening") << "2024-03-05 12:00:00.000"
                                                          << "2024-03-05 18:00:00.000"
                                                          << "" << 0 << none;
        // A reversed range has its own message, separate from the zero-night one.
        QTest::newRow("check-out before check-in")
            << "2024-03-08 00:00:00.000"
            << "2024-03-05 00:00:00.000"
            << "" << 0 << "The check-out comes before the check-in.";
        // From 1 January 2024 to 1 January 2025 is 366 nights, because of the leap year. That is
        // the longest stay accepted; one more day gives 367, and the message states that count.
        QTest::newRow("366 nights") << "2024-01-01 00:00:00.000"
                                    << "2025-01-01 00:00:00.000"
                                    << "2024-01-01" << 366 << "";
        QTest::newRow("367 nights")
            << "2024-01-01 00:00:00.000"
            << "2025-01-02 00:00:00.000"
            << "" << 0 << "A stay can last at most 366 nights; this one has 367.";
    }
    // Refused rows must carry both the message and HTTP status 400. Accepted rows compare the
    // first night, parsed as an ISO date, and the count, and QVERIFY2 prints any refusal that was
    // not expected.
    void nightsOfAStay() {
        QFETCH(QString, checkIn);
        QFETCH(QString, checkOut);
        QFETCH(QString, firstNight);
        QFETCH(int, count);
        QFETCH(QString, refusal);
        const auto nights =
            stays::nightsOf(darEsSalaam(), at(darEsSalaam(), checkIn), at(darEsSalaam(), checkOut));
        if (firstNight.isEmpty()) {
            QVERIFY(isRefusal(nights));
            QCOMPARE(std::get<Refusal>(nights).message, refusal);
            QCOMPARE(std::get<Refusal>(nights).httpStatus, 400);
            return;
        }
        QVERIFY2(!isRefusal(nights), refusalOf(nights).constData());
        QCOMPARE(std::get<stays::Nights>(nights).first, QDate::fromString(firstNight, Qt::ISODate));
        QCOMPARE(std::get<stays::Nights>(nights).count, count);
    }

    void nightsAreCalendarDaysAcrossAChangeOfClocks() {
        // Berlin moves its clocks forward on 31 March 2024: the day has 23 hours, and a stay
        // from the 30th to 1 April is still two nights.
        const FacilityClock berlin(QStringLiteral("Europe/Berlin"));
        // Only 47 hours pass between these two midnights. Dividing that by 24 hours would give one
        // night, so the count of two shows that nights are counted by calendar date.
        const auto nights = stays::nightsOf(berlin, at(berlin, "2024-03-30 00:00:00.000"),
                                            at(berlin, "2024-04-01 00:00:00.000"));
        QVERIFY(!isRefusal(nights));
        QCOMPARE(std::get<stays::Nights>(nights).count, 2);
        // Its span ends at the check-out time of the last morning, local time.
        const auto [start, end] = stays::span(berlin, std::get<stays::Nights>(nights), QTime(10, 0),
                                              at(berlin, "2024-03-30 00:00:00.000"));
        QCOMPARE(berlin.formatLocal(start), QStringLiteral("2024-03-30T10:00:00.000"));
        // The two ends are both 10:00 local time, yet only 47 elapsed hours apart, because the
        // zone's offset changes in between.
        QCOMPARE(berlin.formatLocal(end), QStringLiteral("2024-04-01T10:00:00.000"));
    }

    // Each row builds two stays and asks whether their half-open spans intersect. Quick nights and
    // ranges are mixed at many arrival hours, so that touching spans and real overlaps are both
    // checked.
    void spansMeetExactlyWhenNightsMeet_data() {
        QTest::addColumn<QString>("firstIn");
        QTest::addColumn<QString>("firstOut");
        QTest::addColumn<QString>("secondIn");
        QTest::addColumn<QString>("secondOut");
        QTest::addColumn<bool>("meet");
        // Arrivals at every hour of the quick night and of ranges, next to each other or not.
        QTest::newRow("quick night, then a range from the next day")
            << "2024-03-05 14:07:00.000"
            << "2024-03-06 14:07:00.000"
            << "2024-03-06 00:00:00.000"
            << "2024-03-08 00:00:00.000" << false;
        // The range ends at 10:00 on the 5th and the quick night starts at 12:00, so they leave a
        // gap of two hours.
        QTest::newRow("range, then a quick night sold at noon of its last day")
            << "2024-03-03 00:00:00.000"
            << "2024-03-05 00:00:00.000"
            << "2024-03-05 12:00:00.000"
            << "2024-03-06 12:00:00.000" << false;
        // The quick night at 09:00 on the 5th belongs to the night of the 4th, so its span, 09:00
        // to 10:00 on the 5th, lies inside the span of the night before.
        QTest::newRow("early-morning quick night after the night before")
            << "2024-03-04 00:00:00.000"
            << "2024-03-05 00:00:00.000"
            << "2024-03-05 09:00:00.000"
            << "2024-03-05 09:00:00.000" << true;
        // The two nights end at 10:00 on the 4th, a full day before the quick night's hour on the
        // 5th.
        QTest::newRow("early-morning quick night after two nights before")
            << "2024-03-02 00:00:00.000"
            << "2024-03-04 00:00:00.000"
            << "2024-03-05 09:00:00.000"
            << "2024-03-05 09:00:00.000" << false;
        // The early quick night ends at 10:00 and the next guest's span starts at 10:30, so the
        // two do not meet.
        QTest::newRow("early-morning quick night, then tonight's guest")
            << "2024-03-05 09:00:00.000"
            << "2024-03-05 09:00:00.000"
            << "2024-03-05 10:30:00.000"
            << "2024-03-06 10:30:00.000" << false;
        // Both stays hold the night of the 7th.
        QTest::newRow("one shared night") << "2024-03-05 00:00:00.000"
                                          << "2024-03-08 00:00:00.000"
                                          << "2024-03-07 00:00:00.000"
                                          << "2024-03-09 00:00:00.000" << true;
        // Arriving at 23:50 is still the night of the 5th, so the span falls inside the first
        // stay's [10:00 on the 5th, 10:00 on the 6th).
        QTest::newRow("late arrival on the same night") << "2024-03-05 00:00:00.000"
                                                        << "2024-03-06 00:00:00.000"
                                                        << "2024-03-05 23:50:00.000"
                                                        << "2024-03-06 23:50:00.000" << true;
        QTest::newRow("one inside the other") << "2024-03-01 00:00:00.000"
                                              << "2024-03-20 00:00:00.000"
                                              << "2024-03-10 15:00:00.000"
                                              << "2024-03-11 15:00:00.000" << true;
    }
    void spansMeetExactlyWhenNightsMeet() {
        QFETCH(QString, firstIn);
        QFETCH(QString, firstOut);
        QFETCH(QString, secondIn);
        QFETCH(QString, secondOut);
        QFETCH(bool, meet);
        const FacilityClock& clock = darEsSalaam();
        // Every row here must be accepted by nightsOf, since std::get on a refusal would throw.
        auto spanOf = [&](const QString& in, const QString& out) {
            const auto nights = stays::nightsOf(clock, at(clock, in), at(clock, out));
            return stays::span(clock, std::get<stays::Nights>(nights), QTime(10, 0), at(clock, in));
        };
        const auto a = spanOf(firstIn, firstOut);
        const auto b = spanOf(secondIn, secondOut);
        // Both spans must have a length before the intersection test means anything.
        QVERIFY(a.first < a.second && b.first < b.second);
        // The database's rule: [start, end) of two live stays of a room must not meet.
        QCOMPARE(a.first < b.second && b.first < a.second, meet);
    }

    // All three expected spans agree with a start that is the later of the arrival and 10:00 on
    // the first night, and an end at 10:00 after the last night. The milliseconds of a
    // 14:07:09.123 arrival are kept. A midnight range starts at 10:00. A 09:59 quick night starts
    // at 09:59, because its night began the day before, and it ends one minute later.
    void spanKeepsTheArrivalWithinItsNight() {
        const FacilityClock& clock = darEsSalaam();
        auto spanText = [&](const QString& in, const QString& out) {
            const auto nights = stays::nightsOf(clock, at(clock, in), at(clock, out));
            const auto [start, end] =
                stays::span(clock, std::get<stays::Nights>(nights), QTime(10, 0), at(clock, in));
            return clock.formatLocal(start) + u' ' + clock.formatLocal(end);
        };
        QCOMPARE(spanText("2024-03-05 14:07:09.123", "2024-03-06 14:07:09.123"),
                 QStringLiteral("2024-03-05T14:07:09.123 2024-03-06T10:00:00.000"));
        QCOMPARE(spanText("2024-03-05 00:00:00.000", "2024-03-08 00:00:00.000"),
                 QStringLiteral("2024-03-05T10:00:00.000 2024-03-08T10:00:00.000"));
        QCOMPARE(spanText("2024-03-05 09:59:00.000", "2024-03-05 09:59:00.000"),
                 QStringLiteral("2024-03-05T09:59:00.000 2024-03-05T10:00:00.000"));
    }

    // A single-digit hour is accepted. A text that is not a time falls back to 10:00 instead of
    // being refused.
    void checkoutTimeOfTheFacility() {
        QCOMPARE(stays::checkoutTime("11:30"), QTime(11, 30));
        QCOMPARE(stays::checkoutTime("9:00"), QTime(9, 0));
        QCOMPARE(stays::checkoutTime("noon"), QTime(10, 0));
    }

    // Runs of digits are compared by value, and letters without regard to case: b1 falls between
    // A10 and B2. Leading zeros do not change the value, so 007 comes before 8. A name sorts
    // before any longer name that starts with it.
    void naturalOrderOfRoomNames_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("numbers") << QStringList{"Room 10", "Room 2", "Room 1", "Room 11"}
                                 << QStringList{"Room 1", "Room 2", "Room 10", "Room 11"};
        QTest::newRow("letters first, then numbers")
            << QStringList{"B2", "A10", "A9", "b1"} << QStringList{"A9", "A10", "b1", "B2"};
        QTest::newRow("leading zeros")
            << QStringList{"007", "10", "8"} << QStringList{"007", "8", "10"};
        QTest::newRow("prefix first") << QStringList{"Room 1 Annex", "Room 1", "Room"}
                                      << QStringList{"Room", "Room 1", "Room 1 Annex"};
        // Neither digit run fits a 64-bit integer: one has 21 digits and the other 20. The shorter
        // run must still sort first, so the comparison cannot rely on converting the digits to an
        // integer.
        QTest::newRow("longer than any integer")
            << QStringList{"R123456789012345678901", "R99999999999999999999"}
            << QStringList{"R99999999999999999999", "R123456789012345678901"};
    }
    void naturalOrderOfRoomNames() {
        QFETCH(QStringList, names);
        QFETCH(QStringList, sorted);
        // std::sort needs a strict weak ordering, so naturalLess must keep one over every row.
        std::sort(names.begin(), names.end(), stays::naturalLess);
        QCOMPARE(names, sorted);
    }

    // Texts with at most two decimals are exact. A longer text is accepted only when it is a
    // double's rendering of a whole cent: 0.30000000000000004 gives 30. A text that is merely
    // close, such as 44999.999999, is refused. A value of -1 marks refusal, and no valid amount
    // can take it, because negatives are refused.
    void amountsInCents_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("cents"); // -1: refused
        QTest::newRow("whole") << "45000" << qint64(4500000);
        QTest::newRow("a double's text") << "135000.0" << qint64(13500000);
        QTest::newRow("two decimals") << "0.05" << qint64(5);
        QTest::newRow("trailing zeros") << "45000.000" << qint64(4500000);
        // 99999.98999999999 is taken as 99999.99, which is 9999999 cents.
        QTest::newRow("rounding below a cent") << "99999.98999999999" << qint64(9999999);
        QTest::newRow("rounding above a cent") << "0.30000000000000004" << qint64(30);
        QTest::newRow("many trailing zeros") << "45000.0000000000" << qint64(4500000);
        QTest::newRow("a double's rounding of a large cent")
            << "12199998.780000001" << qint64(1219999878);
        QTest::newRow("near a whole amount, not its rounding") << "44999.999999" << qint64(-1);
        QTest::newRow("near a cent, not its rounding") << "0.1000001" << qint64(-1);
        QTest::newRow("a thousandth") << "45000.001" << qint64(-1);
        QTest::newRow("a third of a cent") << "0.333" << qint64(-1);
        // Half a cent is refused rather than rounded in either direction.
        QTest::newRow("half a cent") << "10.005" << qint64(-1);
        QTest::newRow("negative") << "-1" << qint64(-1);
        QTest::newRow("exponent") << "1e3" << qint64(-1);
        QTest::newRow("empty") << "" << qint64(-1);
        QTest::newRow("a word") << "abc" << qint64(-1);
        QTest::newRow("a blank inside") << "45 000" << qint64(-1);
    }
    void amountsInCents() {
        QFETCH(QString, text);
        QFETCH(qint64, cents);
        const auto got = stays::centsOf(text);
        // centsOf returns an optional, so an absent result becomes the -1 that the refused rows
        // expect.
        QCOMPARE(got.value_or(-1), cents);
    }

    // Parts are written as channel:cents, joined by commas in the order the outcome lists them;
    // row 272 shows Cash, Mobile Money, Card, then Debt. Refused rows give only the start of the
    // message. The later rows give the JSON text directly, with objects under cash, mobile and
    // card that hold an amount, a mode and a selection flag.
    void paymentSplit_data() {
        QTest::addColumn<QString>("split");
        QTest::addColumn<qint64>("charge");
        QTest::addColumn<QString>("parts"); // channel:cents, ...; or "refused: message start"
        QTest::newRow("cash in full") << split("135000.0") << qint64(13500000) << "Cash:13500000";
        QTest::newRow("cash and mobile money")
            << split("100000", "35000") << qint64(13500000) << "Cash:10000000,Mobile Money:3500000";
        // Each part is valid, so the refusal comes from the total: 130000 shillings against a
        // charge of 135000, with both shown to two decimals.
        QTest::newRow("a sum that misses by 5000")
            << split("100000", "30000") << qint64(13500000)
            << "refused: The payment methods add up to TZS 130000.00, but the amount to pay is "
               "TZS 135000.00.";
        // In cents, 10 + 20 equals the charge of 30 exactly.
        QTest::newRow("0.1 and 0.2 are 0.3")
            << split("0.1", "0.2") << qint64(30) << "Cash:10,Mobile Money:20";
        QTest::newRow("every method, debt pending")
            << split("0.05", "1000.50", "2000", "499.45") << qint64(350000)
            << "Cash:5,Mobile Money:100050,Card:200000,Debt:49945";
        QTest::newRow("trailing zeros") << split("45000.000") << qint64(4500000) << "Cash:4500000";
        // 66666.65999999999 becomes 6666666 cents, and 6666666 + 3333333 = 9999999 matches the
        // charge.
        QTest::newRow("a total written by a double")
            << split("66666.65999999999", "33333.33") << qint64(9999999)
            << "Cash:6666666,Mobile Money:3333333";
        // A method with a zero amount is accepted but gives no part.
        QTest::newRow("a chosen zero makes no record")
            << split("45000", "0") << qint64(4500000) << "Cash:4500000";
        // With no method chosen and nothing to pay, the list is empty, and an empty list joins to
        // an empty string.
        QTest::newRow("nothing to pay, nothing chosen") << split({}) << qint64(0) << "";
        QTest::newRow("negative") << split("-5000", "50000") << qint64(4500000)
                                  << "refused: Enter a valid amount for cash";
        QTest::newRow("not a number") << split("45000", "abc") << qint64(4500000)
                                      << "refused: Enter a valid amount for mobile money: \"abc\"";
        QTest::newRow("a third of a cent")
            << split("0.333") << qint64(33) << "refused: Enter a valid amount for cash";
        QTest::newRow("an exponent")
            << split("4.5e4") << qint64(4500000) << "refused: Enter a valid amount for cash";
        // The mobile amount is not a number, yet it is never read, because its selection is false.
        QTest::newRow("an unchosen method is not read")
            << QStringLiteral(
                   R"({"cash":{"amount":"45000.0","mode":"Full Amount","selection":true},)"
                   R"("mobile":{"amount":"nonsense","mode":"Partial Payment","selection":false}})")
            << qint64(4500000) << "Cash:4500000";
        QTest::newRow("amounts as numbers")
            << QStringLiteral(R"({"cash":{"amount":0.1,"selection":true},)"
                              R"("card":{"amount":0.2,"selection":true}})")
            << qint64(30) << "Cash:10,Card:20";
        // A JSON number with a fraction of a cent is refused, and the message quotes it as it was
        // sent.
        QTest::newRow("a number with a part of a cent, quoted as sent")
            << QStringLiteral(R"({"cash":{"amount":45000.001,"selection":true}})")
            << qint64(4500000)
            << "refused: Enter a valid amount for cash: \"45000.001\" is not an amount";
        QTest::newRow("a text near a whole amount, quoted as sent")
            << split("44999.999999") << qint64(4500000)
            << "refused: Enter a valid amount for cash: \"44999.999999\" is not an amount";
        // 1000000000.01 shillings is 100000000001 cents, and 1 shilling is 100 cents. Together
        // they make exactly the charge of 100000000101, so the refusal comes from the cap on a
        // single part, not from the sum.
        QTest::newRow("a part above one thousand million shillings")
            << split("1000000000.01", "", "", "1") << qint64(100000000101)
            << "refused: Enter a valid amount for cash: TZS 1000000000.01 is more than TZS "
               "1000000000.00";
        // 99999999999 + 1 = 100000000000 cents, and each part stays at or below the cap of TZS
        // 1000000000.00.
        QTest::newRow("the largest amount in two parts")
            << split("999999999.99", "0.01") << qint64(100000000000)
            << "Cash:99999999999,Mobile Money:1";
        QTest::newRow("not JSON") << QStringLiteral("cash=45000") << qint64(4500000)
                                  << "refused: The payment split (paymentType) could not be read";
        // Valid JSON that is an array, not an object, gets the same refusal as text that is not
        // JSON.
        QTest::newRow("a list") << QStringLiteral("[]") << qint64(0)
                                << "refused: The payment split (paymentType) could not be read";
    }
    void paymentSplit() {
        QFETCH(QString, split);
        QFETCH(qint64, charge);
        QFETCH(QString, parts);
        const auto outcome = stays::parseSplit(split, charge);
        if (parts.startsWith(QLatin1String("refused: "))) {
            QVERIFY(isRefusal(outcome));
            // mid(9) drops the nine characters of "refused: ", and startsWith lets a row state
            // only the start of the message.
            QVERIFY2(std::get<Refusal>(outcome).message.startsWith(parts.mid(9)),
                     qPrintable(std::get<Refusal>(outcome).message));
            return;
        }
        QVERIFY2(!isRefusal(outcome), refusalOf(outcome).constData());
        QStringList got;
        // The joined text ends up empty when there are no parts, which matches the row with
        // nothing to pay.
        for (const stays::Part& part : std::get<QList<stays::Part>>(outcome))
            got << QStringLiteral("%1:%2").arg(part.channel).arg(part.cents);
        QCOMPARE(got.join(u','), parts);
    }
};

// No GUI application is created. The .moc include is needed because the Q_OBJECT class is defined
// in this .cpp file.
QTEST_GUILESS_MAIN(StayRules)
#include "tst_stayrules.moc"
