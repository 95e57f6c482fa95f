// The report charts' numbers: the value axis's scale table, the axis top, the reading of figures
// sent as numbers or texts, and the bar groups and point lists built from a report.
#include "report/chartratesstate.h"
#include "report/chartscale.h"
#include "report/chartsdailystate.h"
#include "testmain.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointF>

// Each pair of slots named X_data and X is a data-driven QtTest: X runs once for every row that
// X_data adds.
class ChartScaleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The labels read ten times the axis value: 10000 is "100k" and 100000 is "1m". The table runs
    // in steps of 10000 up to 90000, in steps of 50000 from 100000 to 950000, then 1000000,
    // 1500000 and 2000000.
    void valueAxisLabel_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("label");
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("first step") << 10000.0 << "100k";
        QTest::newRow("steps of ten thousand") << 50000.0 << "500k";
        QTest::newRow("last step of ten thousand") << 90000.0 << "900k";
        QTest::newRow("one million") << 100000.0 << "1m";
        QTest::newRow("first half step") << 150000.0 << "1.5m";
        QTest::newRow("whole millions between") << 200000.0 << "2m";
        QTest::newRow("last half step") << 950000.0 << "9.5m";
        QTest::newRow("ten million") << 1000000.0 << "10m";
        QTest::newRow("fifteen million") << 1500000.0 << "15m";
        QTest::newRow("twenty million") << 2000000.0 << "20m";
        // Asked every 20 units, labelled only on the table's values.
        QTest::newRow("20, asked but unlabelled") << 20.0 << "";
        // 35000 lies between the steps 30000 and 40000.
        QTest::newRow("between steps") << 35000.0 << "";
        // 125000 lies between the half steps 100000 and 150000.
        QTest::newRow("not a half step above one million") << 125000.0 << "";
        QTest::newRow("between 10m and 15m") << 1200000.0 << "";
        QTest::newRow("beyond the table") << 2500000.0 << "";
        QTest::newRow("negative") << -10000.0 << "";
    }
    // QTEST compares the result with the "label" column of the current row.
    void valueAxisLabel() {
        QFETCH(double, value);
        QTEST(chartscale::valueAxisLabel(value), "label");
    }

    void labelledValuesUpToTheTop() {
        // An axis ending at 35 000 shows 0, 100k, 200k and 300k and nothing between them.
        QCOMPARE(chartscale::labelledValues(35000), (QList<double>{0, 10000, 20000, 30000}));
        // The count is 0, nine steps from 10000 to 90000, and 100000: 11 values in all.
        QCOMPARE(chartscale::labelledValues(100000).size(), 11);
        // The count is the 11 values up to 100000, 18 half steps from 150000 to 950000, and then
        // 1000000, 1500000 and 2000000: 31 in all.
        QCOMPARE(chartscale::labelledValues(2000000).size(), 31);
        // A top of 0 keeps only the zero line.
        QCOMPARE(chartscale::labelledValues(0), QList<double>{0});
    }

    // The top is the table value at or above the largest figure, and it is never below 10000. Past
    // 2000000 the steps go on by 500000, as 2000001 rising to 2500000 shows.
    void axisCeiling_data() {
        QTest::addColumn<double>("largest");
        QTest::addColumn<double>("top");
        QTest::newRow("nothing sold") << 0.0 << 10000.0;
        QTest::newRow("small") << 4500.0 << 10000.0;
        QTest::newRow("on a scale value stays") << 20000.0 << 20000.0;
        QTest::newRow("just above a value") << 20000.5 << 30000.0;
        QTest::newRow("into the half steps") << 100001.0 << 150000.0;
        QTest::newRow("to 15m") << 1000001.0 << 1500000.0;
        QTest::newRow("beyond the table") << 2000001.0 << 2500000.0;
    }
    void axisCeiling() {
        QFETCH(double, largest);
        QTEST(chartscale::axisCeiling(largest), "top");
    }

    // The rows show that numbers are taken as they are, texts are trimmed and then read as
    // numbers, and anything else counts as 0.
    void figure_data() {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<double>("figure");
        QTest::newRow("number") << QJsonValue(4500) << 4500.0;
        QTest::newRow("decimal number") << QJsonValue(4500.5) << 4500.5;
        QTest::newRow("text holding a number") << QJsonValue("13500") << 13500.0;
        QTest::newRow("text with blanks and decimals") << QJsonValue(" 12.5 ") << 12.5;
        QTest::newRow("text that is no number") << QJsonValue("n/a") << 0.0;
        QTest::newRow("empty text") << QJsonValue("") << 0.0;
        QTest::newRow("null") << QJsonValue() << 0.0;
        QTest::newRow("true") << QJsonValue(true) << 0.0;
        QTest::newRow("list") << QJsonValue(QJsonArray{5}) << 0.0;
    }
    void figure() {
        QFETCH(QJsonValue, value);
        QTEST(chartscale::figure(value), "figure");
    }

    void barTooltipNamesTheAxisMoney_data() {
        QTest::addColumn<double>("bar");
        QTest::addColumn<QString>("tooltip");
        // A bar at the "100k" line stands for 100,000 shillings, not 10,000.
        QTest::newRow("at 100k") << 10000.0 << "TZS 100,000";
        QTest::newRow("a garden night") << 4500.0 << "TZS 45,000";
        // 1234.56 times ten is 12345.6, which is written with its one decimal.
        QTest::newRow("cents") << 1234.56 << "TZS 12,345.6";
        QTest::newRow("nothing") << 0.0 << "TZS 0";
    }
    void barTooltipNamesTheAxisMoney() {
        QFETCH(double, bar);
        QTEST(ChartRatesState::tooltipText(bar), "tooltip");
    }

    // Reading a figure through these rows: "9000" counts as 9000, "lots" as 0, and a rate with no
    // bookingData gives 0 on both sides. A price of "1250000.50" is written "Tsh 1,250,000.5".
    void rateGroups() {
        ChartRatesState chart;
        chart.setReport(QJsonObject{
            {"rates",
             QJsonArray{
                 QJsonObject{{"price", "45000.00"},
                             {"bookingData", QJsonObject{{"online", 10000}, {"offline", "9000"}}}},
                 QJsonObject{{"price", 120000},
                             {"bookingData", QJsonObject{{"online", "lots"}, {"offline", 0}}}},
                 QJsonObject{{"price", "80000"}},
                 QJsonObject{{"price", "1250000.50"}},
             }},
            {"highestBookingValueRate", 20000}});
        QCOMPARE(chart.categories(),
                 (QStringList{"Tsh 45,000", "Tsh 120,000", "Tsh 80,000", "Tsh 1,250,000.5"}));
        QCOMPARE(chart.onlineValues(), (QVariantList{10000.0, 0.0, 0.0, 0.0}));
        QCOMPARE(chart.offlineValues(), (QVariantList{9000.0, 0.0, 0.0, 0.0}));
        // The given top of 20000 stays, since the tallest bar is 10000. Its labels are 0, 100k and
        // 200k, which makes three.
        QCOMPARE(chart.axisTop(), 20000.0);
        const QVariantList labels = chart.axisLabels();
        QCOMPARE(labels.size(), 3);
        QCOMPARE(labels.last().toMap().value("label").toString(), "200k");
    }

    void rateAxisCoversEveryBar() {
        // A top below the tallest bar (or none at all) is raised to the scale value above it.
        ChartRatesState chart;
        chart.setReport(QJsonObject{
            {"rates", QJsonArray{QJsonObject{
                          {"price", "1"},
                          {"bookingData", QJsonObject{{"online", 0}, {"offline", 123000}}}}}},
            {"highestBookingValueRate", 10000}});
        // The tallest bar of 123000 is above the given 10000, so the top rises to the next scale
        // value, 150000.
        QCOMPARE(chart.axisTop(), 150000.0);
        // With no rates and no highest value, the top falls back to its floor of 10000.
        chart.setReport(QJsonObject{{"rates", QJsonArray{}}});
        QCOMPARE(chart.categories(), QStringList{});
        QCOMPARE(chart.axisTop(), 10000.0);
    }

    // In each point, x is the day's index and y is its count. lastDay is the index of the last
    // label.
    void dailyPoints_data() {
        QTest::addColumn<QJsonObject>("daily");
        QTest::addColumn<QVariantList>("total");
        QTest::addColumn<QVariantList>("online");
        QTest::addColumn<QVariantList>("offline");
        QTest::addColumn<int>("lastDay");
        QTest::addColumn<double>("top");
        QTest::newRow("numbers") << QJsonObject{{"labels", QJsonArray{"Sat 1", "Sun 2", "Mon 3"}},
                                                {"bookings", QJsonArray{1, 0, 4}},
                                                {"online", QJsonArray{0, 0, 2}},
                                                {"offline", QJsonArray{1, 0, 2}},
                                                {"highestBookingsDaily", 5}}
                                 << QVariantList{QPointF(0, 1), QPointF(1, 0), QPointF(2, 4)}
                                 << QVariantList{QPointF(0, 0), QPointF(1, 0), QPointF(2, 2)}
                                 << QVariantList{QPointF(0, 1), QPointF(1, 0), QPointF(2, 2)} << 2
                                 << 5.0;
        // "x" counts as 0. Lists shorter than the labels are padded with 0, and a highest value
        // given as the text "4" is read as 4.
        QTest::newRow("texts, a word and short lists count as 0")
            << QJsonObject{{"labels", QJsonArray{"Sat 1", "Sun 2"}},
                           {"bookings", QJsonArray{"3", "x"}},
                           {"online", QJsonArray{"2"}},
                           {"offline", QJsonArray{}},
                           {"highestBookingsDaily", "4"}}
            << QVariantList{QPointF(0, 3), QPointF(1, 0)}
            << QVariantList{QPointF(0, 2), QPointF(1, 0)}
            << QVariantList{QPointF(0, 0), QPointF(1, 0)} << 1 << 4.0;
        // With no labels there are no points, lastDay is 0 and the top is 1.
        QTest::newRow("no bookings: no points")
            << QJsonObject{{"labels", QJsonArray{}}, {"bookings", QJsonArray{}}} << QVariantList{}
            << QVariantList{} << QVariantList{} << 0 << 1.0;
        // The count 6 is above the given highest value of 2, so the top here becomes 7.
        QTest::newRow("a top below the counts is raised")
            << QJsonObject{{"labels", QJsonArray{"Mon 3"}},
                           {"bookings", QJsonArray{6}},
                           {"highestBookingsDaily", 2}}
            << QVariantList{QPointF(0, 6)} << QVariantList{QPointF(0, 0)}
            << QVariantList{QPointF(0, 0)} << 0 << 7.0;
    }
    void dailyPoints() {
        QFETCH(QJsonObject, daily);
        ChartsDailyState chart;
        chart.setBookingsDaily(daily);
        QTEST(chart.totalPoints(), "total");
        QTEST(chart.onlinePoints(), "online");
        QTEST(chart.offlinePoints(), "offline");
        QTEST(chart.lastDay(), "lastDay");
        QTEST(chart.axisTop(), "top");
    }

    void dailyTooltip() {
        ChartsDailyState chart;
        chart.setBookingsDaily(QJsonObject{{"labels", QJsonArray{"Sat 1", "Sun 2"}},
                                           {"bookings", QJsonArray{1, 4}},
                                           {"online", QJsonArray{0, 3}},
                                           {"offline", QJsonArray{1, 1}}});
        // 1.4 falls on day 1. Values outside 0 to 1 are held to the first or the last day.
        QCOMPARE(chart.dayAt(1.4), 1);
        QCOMPARE(chart.dayAt(-3), 0);
        QCOMPARE(chart.dayAt(9), 1);
        QStringList texts;
        for (const QVariant& line : chart.tooltipLines(1))
            texts << line.toMap().value("text").toString();
        // For one day the lines are its label, then the total, offline and online counts.
        QCOMPARE(texts, (QStringList{"Sun 2", "Total: 4", "Offline: 1", "Online: 3"}));
        // A day past the last label gives no lines.
        QVERIFY(chart.tooltipLines(2).isEmpty());
    }
};

// Defines main: private folders, an offscreen core application, the English catalogue, then this
// test object.
TESMOR_TEST_MAIN(ChartScaleTest)
#include "tst_chartscale.moc"
