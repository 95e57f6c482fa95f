// The stay rules shared by the booking form and the reschedule sheet, the payment split map
// and the date pickers' day rules: tables of inputs with values worked out by hand.
#include "partials/datepickerstate.h"
#include "payment/paymentsplit.h"
#include "stay/staychoice.h"
#include "testmain.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

using stay::AmStyle;

// Runs without a server or application: each slot calls the stay, payment and date functions
// directly and compares against values worked out by hand.
class StayChoiceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void quickSingleNight_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("style");
        QTest::addColumn<QDateTime>("checkOut");
        QTest::addColumn<QString>("inText");
        QTest::addColumn<QString>("outText");
        QTest::addColumn<QString>("outTime");
        QTest::addColumn<QString>("inWire");
        QTest::addColumn<QString>("outWire");
        // The check-out time is 10:00: at 09:59:59.999 the night ending now is sold, so check-out
        // equals now; from 10:00 on, check-out is now plus one day. Check-out keeps now's time,
        // not 10:00.
        const QDateTime early(QDate(2024, 3, 5), QTime(9, 59, 59, 999));
        QTest::newRow("09:59 sells the night ending now")
            << early << int(AmStyle::Spaced) << early << "5/3/2024"
            << "5/3/2024"
            << "10:00 AM"
            << "2024-03-05 09:59:59.999"
            << "2024-03-05 09:59:59.999";
        QTest::newRow("10:00 sells tonight")
            << QDateTime(QDate(2024, 3, 5), QTime(10, 0)) << int(AmStyle::Spaced)
            << QDateTime(QDate(2024, 3, 6), QTime(10, 0)) << "5/3/2024"
            << "6/3/2024"
            << "10:00 AM"
            << "2024-03-05 10:00:00.000"
            << "2024-03-06 10:00:00.000";
        // Midnight is before 10:00, so check-out is the same moment as check-in.
        QTest::newRow("midnight") << QDateTime(QDate(2024, 3, 5), QTime(0, 0))
                                  << int(AmStyle::Joined)
                                  << QDateTime(QDate(2024, 3, 5), QTime(0, 0)) << "5/3/2024"
                                  << "5/3/2024"
                                  << "10:00AM"
                                  << "2024-03-05 00:00:00.000"
                                  << "2024-03-05 00:00:00.000";
        // 23:59:05 is after 10:00, so check-out moves a day and crosses into 2025.
        QTest::newRow("year end") << QDateTime(QDate(2024, 12, 31), QTime(23, 59, 5))
                                  << int(AmStyle::Joined)
                                  << QDateTime(QDate(2025, 1, 1), QTime(23, 59, 5)) << "31/12/2024"
                                  << "1/1/2025"
                                  << "10:00AM"
                                  << "2024-12-31 23:59:05.000"
                                  << "2025-01-01 23:59:05.000";
        QTest::newRow("leap day") << QDateTime(QDate(2024, 2, 28), QTime(14, 7, 9, 123))
                                  << int(AmStyle::Spaced)
                                  << QDateTime(QDate(2024, 2, 29), QTime(14, 7, 9, 123))
                                  << "28/2/2024"
                                  << "29/2/2024"
                                  << "10:00 AM"
                                  << "2024-02-28 14:07:09.123"
                                  << "2024-02-29 14:07:09.123";
        // A clock change: the check-out stays at the same wall time the next day (23 hours).
        const QTimeZone berlin("Europe/Berlin");
        // Adding 24 hours would give 15:00 on 31 March, since that day has 23 hours; the row
        // expects 14:00.
        QTest::newRow("spring forward")
            << QDateTime(QDate(2024, 3, 30), QTime(14, 0), berlin) << int(AmStyle::Spaced)
            << QDateTime(QDate(2024, 3, 31), QTime(14, 0), berlin) << "30/3/2024"
            << "31/3/2024"
            << "10:00 AM"
            << "2024-03-30 14:00:00.000"
            << "2024-03-31 14:00:00.000";
    }
    void quickSingleNight() {
        QFETCH(QDateTime, now);
        QFETCH(int, style);
        QFETCH(QDateTime, checkOut);
        QFETCH(QString, inText);
        QFETCH(QString, outText);
        QFETCH(QString, outTime);
        QFETCH(QString, inWire);
        QFETCH(QString, outWire);
        // The price text is kept as received, "45000.00" stays "45000.00", and the check-in time
        // shows "At Check-in" rather than a time. AmStyle only decides the space in "10:00 AM".
        const stay::Stay chosen = stay::quickSingleNight(now, "10:00", "45000.00", AmStyle(style));
        QCOMPARE(chosen.checkIn, now);
        QCOMPARE(chosen.checkOut, checkOut);
        QCOMPARE(chosen.checkInDateText, inText);
        QCOMPARE(chosen.checkInTimeText, "At Check-in");
        QCOMPARE(chosen.checkOutDateText, outText);
        QCOMPARE(chosen.checkOutTimeText, outTime);
        QCOMPARE(chosen.nightsText, "1");
        QCOMPARE(chosen.priceText, "45000.00"); // as received
        QCOMPARE(chosen.checkInWire, inWire);
        QCOMPARE(chosen.checkOutWire, outWire);
    }

    // QDateTime keeps milliseconds only, so microseconds come as a separate argument and are added
    // to the wire text: 123 ms with 456 µs gives ".123456".
    void quickNightKeepsMicroseconds() {
        const QDateTime now(QDate(2024, 3, 5), QTime(14, 7, 9, 123));
        const stay::Stay chosen = stay::quickSingleNight(now, "11:00", "1", AmStyle::Spaced, 456);
        QCOMPARE(chosen.checkInWire, "2024-03-05 14:07:09.123456");
        QCOMPARE(chosen.checkOutWire, "2024-03-06 14:07:09.123456");
        QCOMPARE(chosen.checkOutTimeText, "11:00 AM");
    }

    // Nights are counted between dates and the price is nights times the nightly price: 3 *
    // 45000.50 = 135001.5, and the same day gives 0 nights and "0.0". February 28 to March 1 is 2
    // nights in 2024 and 1 in 2023.
    void dateRange_data() {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("nights");
        QTest::addColumn<QString>("priceText");
        QTest::addColumn<QString>("inWire");
        QTest::addColumn<QString>("outWire");
        QTest::addColumn<QString>("outText");
        QTest::newRow("5 to 8 March") << QDate(2024, 3, 5) << QDate(2024, 3, 8) << "45000.00"
                                      << "3"
                                      << "135000.0"
                                      << "2024-03-05 00:00:00.000"
                                      << "2024-03-08 00:00:00.000"
                                      << "8/3/2024";
        QTest::newRow("same day") << QDate(2024, 3, 5) << QDate(2024, 3, 5) << "45000.00"
                                  << "0"
                                  << "0.0"
                                  << "2024-03-05 00:00:00.000"
                                  << "2024-03-05 00:00:00.000"
                                  << "5/3/2024";
        QTest::newRow("over the year end") << QDate(2024, 12, 30) << QDate(2025, 1, 2) << "30000"
                                           << "3"
                                           << "90000.0"
                                           << "2024-12-30 00:00:00.000"
                                           << "2025-01-02 00:00:00.000"
                                           << "2/1/2025";
        QTest::newRow("February, leap year") << QDate(2024, 2, 28) << QDate(2024, 3, 1) << "100"
                                             << "2"
                                             << "200.0"
                                             << "2024-02-28 00:00:00.000"
                                             << "2024-03-01 00:00:00.000"
                                             << "1/3/2024";
        QTest::newRow("February, common year") << QDate(2023, 2, 28) << QDate(2023, 3, 1) << "100"
                                               << "1"
                                               << "100.0"
                                               << "2023-02-28 00:00:00.000"
                                               << "2023-03-01 00:00:00.000"
                                               << "1/3/2023";
        QTest::newRow("cents in the price") << QDate(2024, 3, 5) << QDate(2024, 3, 8) << "45000.50"
                                            << "3"
                                            << "135001.5"
                                            << "2024-03-05 00:00:00.000"
                                            << "2024-03-08 00:00:00.000"
                                            << "8/3/2024";
    }
    // Both ends of the stay are at midnight; AmStyle::Joined gives "10:00AM" with no space.
    void dateRange() {
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(QString, price);
        QFETCH(QString, nights);
        QFETCH(QString, priceText);
        QFETCH(QString, inWire);
        QFETCH(QString, outWire);
        QFETCH(QString, outText);
        const stay::Stay chosen = stay::dateRange(first, last, "10:00", price, AmStyle::Joined);
        QCOMPARE(chosen.nightsText, nights);
        QCOMPARE(chosen.priceText, priceText);
        QCOMPARE(chosen.checkInWire, inWire);
        QCOMPARE(chosen.checkOutWire, outWire);
        QCOMPARE(chosen.checkOutDateText, outText);
        QCOMPARE(chosen.checkInTimeText, "At Check-in");
        QCOMPARE(chosen.checkOutTimeText, "10:00AM");
        QCOMPARE(chosen.checkIn.time(), QTime(0, 0));
    }

    // Days around clock changes count as calendar days, never as 23 or 25 hours.
    void nightsAcrossClockChanges_data() {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<qint64>("nights");
        QTest::newRow("Berlin spring")
            << QByteArray("Europe/Berlin") << QDate(2024, 3, 30) << QDate(2024, 4, 1) << qint64(2);
        QTest::newRow("Berlin autumn") << QByteArray("Europe/Berlin") << QDate(2024, 10, 26)
                                       << QDate(2024, 10, 28) << qint64(2);
        // São Paulo once skipped its midnight (4 November 2018 began at 01:00).
        QTest::newRow("midnight skipped") << QByteArray("America/Sao_Paulo") << QDate(2018, 11, 3)
                                          << QDate(2018, 11, 5) << qint64(2);
    }
    // TZ is set only around dateRange and restored right after, before any comparison, so
    // local-time arithmetic runs in that zone and a failing comparison leaves TZ as it was.
    void nightsAcrossClockChanges() {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(qint64, nights);
        const QByteArray saved = qgetenv("TZ");
        qputenv("TZ", zone);
        const stay::Stay chosen = stay::dateRange(first, last, "10:00", "1000", AmStyle::Spaced);
        qputenv("TZ", saved);
        QCOMPARE(stay::nightsBetween(first, last), nights);
        QCOMPARE(chosen.nightsText, QString::number(nights));
        // The price is nights times 1000, written with ".0": 2 nights give "2000.0".
        QCOMPARE(chosen.priceText, QString::number(nights * 1000) + ".0");
        QCOMPARE(chosen.checkInWire, first.toString("yyyy-MM-dd") + " 00:00:00.000");
    }

    // Whole values get ".0", other values are written in full rather than rounded to cents, so 0.1
    // + 0.2 keeps all 17 digits; the sign of a negative is kept.
    void decimalText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 45000.0 << "45000.0";
        QTest::newRow("half") << 0.5 << "0.5";
        QTest::newRow("zero") << 0.0 << "0.0";
        QTest::newRow("large whole") << 135000000.0 << "135000000.0";
        QTest::newRow("binary sum") << 0.1 + 0.2 << "0.30000000000000004";
        QTest::newRow("cents") << 99999.99 << "99999.99";
        QTest::newRow("negative") << -2.5 << "-2.5";
    }
    void decimalText() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(stay::decimalText(value), text);
    }

    // Only a count of value 1 takes the singular, even written "1.0", and the text is printed as
    // given; every other count, 0 included, takes "Nights" whatever the singular is.
    void nightsLabel_data() {
        QTest::addColumn<QString>("nights");
        QTest::addColumn<QString>("singular");
        QTest::addColumn<QString>("label");
        QTest::newRow("one night") << "1"
                                   << "Night"
                                   << "1 Night";
        QTest::newRow("one day") << "1"
                                 << "Day"
                                 << "1 Day";
        QTest::newRow("one written as decimal") << "1.0"
                                                << "Night"
                                                << "1.0 Night";
        QTest::newRow("none") << "0"
                              << "Night"
                              << "0 Nights";
        QTest::newRow("three, room box") << "3"
                                         << "Day"
                                         << "3 Nights";
    }
    void nightsLabel() {
        QFETCH(QString, nights);
        QFETCH(QString, singular);
        QFETCH(QString, label);
        QCOMPARE(stay::nightsLabel(nights, singular), label);
    }

    // The exact string checks the key order cash, mobile, card, debt, which is not alphabetical.
    // The start value selects cash only, with amounts "0" and mode "Partial Payment"; the final
    // line checks that the text still parses as a JSON object.
    void splitTextKeepsOrder() {
        QVariantMap split = payment::startValue();
        QVariantMap mobile = split.value("mobile").toMap();
        mobile.insert("amount", "35000");
        mobile.insert("selection", true);
        split.insert("mobile", mobile);
        const QString text = payment::splitText(split);
        QCOMPARE(text,
                 QString(R"({"cash":{"amount":"0","mode":"Partial Payment","selection":true},)"
                         R"("mobile":{"amount":"35000","mode":"Partial Payment","selection":true},)"
                         R"("card":{"amount":"0","mode":"Partial Payment","selection":false},)"
                         R"("debt":{"amount":"0","mode":"Partial Payment","selection":false}})"));
        QVERIFY(QJsonDocument::fromJson(text.toUtf8()).isObject());
    }

    // Text becomes whole cents, or nothing when refused; -1 in the column marks a refusal.
    // "99999.98999999999" is within rounding noise of 99999.99 and gives 9999999 cents, while
    // "0.333" holds part of a cent and is refused. Blanks around the number are ignored.
    void amountCents_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("cents"); // -1: refused
        QTest::newRow("whole") << "135000" << qint64(13500000);
        QTest::newRow("default decimal text") << "135000.0" << qint64(13500000);
        QTest::newRow("tenth") << "0.1" << qint64(10);
        QTest::newRow("double rounding of a cent") << "99999.98999999999" << qint64(9999999);
        QTest::newRow("blanks around") << " 500 " << qint64(50000);
        QTest::newRow("zero") << "0" << qint64(0);
        QTest::newRow("empty") << "" << qint64(-1);
        QTest::newRow("letters") << "abc" << qint64(-1);
        QTest::newRow("negative") << "-5000" << qint64(-1);
        QTest::newRow("part of a cent") << "0.333" << qint64(-1);
    }
    // A refused amount is an empty result; an accepted one is compared as cents.
    void amountCents() {
        QFETCH(QString, text);
        QFETCH(qint64, cents);
        const auto result = payment::amountCents(text);
        if (cents < 0)
            QVERIFY(!result);
        else
            QCOMPARE(result.value_or(-1), cents);
    }

    // Lines come only from selected methods. The text "0" gives no line while "0.0" gives a line
    // of 0, and debt is skipped despite its 35000 because it is not selected. Cash and card are
    // left in that order, and an empty map gives no lines.
    void panelLines() {
        QVariantMap split = payment::startValue();
        split.insert(
            "cash",
            QVariantMap{{"amount", "100000"}, {"mode", "Partial Payment"}, {"selection", true}});
        split.insert("mobile", QVariantMap{{"amount", "0"},
                                           {"mode", "Partial Payment"},
                                           {"selection", true}}); // the text "0": no line
        split.insert("card", QVariantMap{{"amount", "0.0"},
                                         {"mode", "Partial Payment"},
                                         {"selection", true}}); // 0.0: a line of TZS 0
        split.insert(
            "debt",
            QVariantMap{{"amount", "35000"}, {"mode", "Partial Payment"}, {"selection", false}});
        const QVariantList lines = payment::panelLines(split);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0).toMap().value("label").toString(), "Cash");
        QCOMPARE(lines.at(0).toMap().value("amount").toDouble(), 100000.0);
        QCOMPARE(lines.at(1).toMap().value("label").toString(), "Card Payment");
        QCOMPARE(lines.at(1).toMap().value("amount").toDouble(), 0.0);
        QVERIFY(payment::panelLines({}).isEmpty());
    }
};

TESMOR_TEST_MAIN(StayChoiceTest)
#include "tst_staychoice.moc"
