// The Report page's state: the shape check of an answer, the key figure and panel texts, the CSV
// export (cells, sections, totals), then the flows against a real tesmor-server (the first
// request for "Today", a picked day, a refused and a failed request, a malformed answer) and the
// CSV of a seeded day against the page's own figures.
#include "appfixture.h"
#include "authentication/authenticationstate.h"
#include "report/reportcsv.h"
#include "report/reportfigures.h"
#include "report/reportstate.h"
#include "testmain.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

using testsupport::StubServer;
using testsupport::TestServer;

namespace {

NetworkResult dataResult(const QJsonValue& data) {
    return {NetworkResult::Kind::Data, data, {}};
}

/// A report of the expected shape with the given figures (the rest empty).
QJsonObject report(const QJsonValue& revenue, const QJsonValue& expenses, int bookings = 0,
                   int rates = 0) {
    // Each booking is an object with only an id. Each rate carries its price as text and its
    // booking value as a number, so rateTexts can check both formats. With bookings = 3 the list
    // holds ids 1, 2 and 3.
    QJsonArray bookingList, rateList;
    for (int i = 0; i < bookings; ++i)
        bookingList.append(QJsonObject{{"id", i + 1}});
    for (int i = 0; i < rates; ++i)
        rateList.append(QJsonObject{{"name", QStringLiteral("Rate %1").arg(i + 1)},
                                    {"price", "45000.00"},
                                    {"bookingValue", 135000},
                                    {"bookingsCount", 3}});
    // Revenues and expenses are maps, and bookings and rates are lists. answerShape removes or
    // retypes one part of this object at a time to show that each part is required.
    return {{"revenues", QJsonObject{{"totalRevenue", revenue}}},
            {"bookings", bookingList},
            {"expenses", QJsonObject{{"expensesValue", expenses},
                                     {"expensesCount", 0},
                                     {"expenses", QJsonArray{}}}},
            {"rates", rateList},
            {"bookingsDaily", QJsonObject{}},
            {"highestBookingValueRate", 10000}};
}

/// The cells of one CSV line (no quoted cells in the lines read back here).
QStringList cells(const QString& line) {
    // Splits on every comma with no quote handling, so a quoted cell holding a comma becomes two
    // entries; callers that read such rows count from the end.
    return line.split(u',');
}

} // namespace

// Every slot that talks to the server uses the one server started in initTestCase; init and
// cleanup give each slot its own app.
class ReportTest : public appfixture::ServerTest {
    Q_OBJECT

private Q_SLOTS:
    // A server that fails to start aborts the whole case with its error text, since every server
    // test would fail anyway.
    void initTestCase() { QVERIFY2(m_server.start(), qPrintable(m_server.errorText())); }

    // Runs before each slot, so every slot starts with a new app pointed at the started server.
    void init() { m_app = appfixture::makeApp(m_server.address(), m_dir, m_storeNumber, this); }
    void cleanup() {
        // Clearing the pointer after the delete keeps a later slot from reaching the freed app
        // before init replaces it.
        delete m_app;
        m_app = nullptr;
    }

    // ---- Rules, no server -------------------------------------------------------------------

    void answerShape_data() {
        // Only the complete report is usable. Each other row breaks one part: rates missing, rates
        // as a map, bookings as text, revenues as a list, expenses without their inner list, or an
        // answer that is a list or an empty map.
        QTest::addColumn<QJsonValue>("answer");
        QTest::addColumn<bool>("usable");
        const QJsonObject good = report(0, 0);
        QTest::newRow("complete") << QJsonValue(good) << true;
        QJsonObject noRates = good;
        noRates.remove("rates");
        QTest::newRow("no rates") << QJsonValue(noRates) << false;
        QJsonObject ratesAsMap = good;
        ratesAsMap["rates"] = QJsonObject{};
        QTest::newRow("rates not a list") << QJsonValue(ratesAsMap) << false;
        QJsonObject bookingsAsText = good;
        bookingsAsText["bookings"] = "none";
        QTest::newRow("bookings not a list") << QJsonValue(bookingsAsText) << false;
        QJsonObject revenuesAsList = good;
        revenuesAsList["revenues"] = QJsonArray{};
        QTest::newRow("revenues not a map") << QJsonValue(revenuesAsList) << false;
        QJsonObject expensesWithoutList = good;
        expensesWithoutList["expenses"] = QJsonObject{{"expensesValue", 0}};
        QTest::newRow("expenses without their list") << QJsonValue(expensesWithoutList) << false;
        QTest::newRow("a list") << QJsonValue(QJsonArray{}) << false;
        QTest::newRow("empty map") << QJsonValue(QJsonObject{}) << false;
    }
    void answerShape() {
        QFETCH(QJsonValue, answer);
        QFETCH(bool, usable);
        // The static check and keepReport must agree: a rejected shape leaves no report and sets
        // the failed flag, and loading ends in either case.
        QCOMPARE(ReportState::hasExpectedShape(answer), usable);
        ReportState state;
        state.keepReport(dataResult(answer));
        QCOMPARE(state.hasReport(), usable);
        QCOMPARE(state.failed(), !usable);
        QVERIFY(!state.loading());
    }

    void keyFigures_data() {
        QTest::addColumn<QJsonValue>("revenue");
        QTest::addColumn<QJsonValue>("expenses");
        QTest::addColumn<QString>("revenueText");
        QTest::addColumn<QString>("profitText");
        QTest::addColumn<QString>("expensesText");
        // Profit is revenue minus expenses. 100,000 − 30,000 = 70,000; 20,000 − 72,500.5 =
        // −52,500.5 keeps its half and its sign; texts are parsed first, so 1,500,000 − 500.25 =
        // 1,499,499.75.
        QTest::newRow("profit") << QJsonValue(100000) << QJsonValue(30000) << "TZS 100,000"
                                << "TZS 70,000"
                                << "TZS 30,000";
        QTest::newRow("a loss") << QJsonValue(20000) << QJsonValue(72500.5) << "TZS 20,000"
                                << "TZS -52,500.5"
                                << "TZS 72,500.5";
        QTest::newRow("negative revenue") << QJsonValue(-1500) << QJsonValue(0) << "TZS -1,500"
                                          << "TZS -1,500"
                                          << "TZS 0";
        QTest::newRow("figures as texts")
            << QJsonValue("1500000") << QJsonValue("500.25") << "TZS 1,500,000"
            << "TZS 1,499,499.75"
            << "TZS 500.25";
    }
    void keyFigures() {
        QFETCH(QJsonValue, revenue);
        QFETCH(QJsonValue, expenses);
        ReportState state;
        // The answer carries three bookings, so the bookings text is the list's length, "3",
        // whatever the figures are.
        state.keepReport(dataResult(report(revenue, expenses, 3)));
        QTEST(state.revenueText(), "revenueText");
        QTEST(state.profitText(), "profitText");
        QTEST(state.expensesText(), "expensesText");
        QCOMPARE(state.bookingsText(), "3");
    }

    void rateTexts_data() {
        QTest::addColumn<int>("rates");
        QTest::addColumn<QString>("countText");
        // Only a count of one takes the singular; zero takes the plural like three.
        QTest::newRow("none") << 0 << "0 Rates";
        QTest::newRow("one") << 1 << "1 Rate";
        QTest::newRow("three") << 3 << "3 Rates";
    }
    void rateTexts() {
        QFETCH(int, rates);
        ReportState state;
        state.keepReport(dataResult(report(0, 0, 0, rates)));
        QTEST(state.rateCountText(), "countText");
        // There is one card per rate. The card turns the price text "45000.00" and the number
        // 135000 into grouped texts with the "Tsh" prefix and no decimals.
        QCOMPARE(state.rateCards().size(), rates);
        if (rates > 0) {
            const QVariantMap card = state.rateCards().first().toMap();
            QCOMPARE(card.value("name").toString(), "Rate 1");
            QCOMPARE(card.value("price").toString(), "Tsh 45,000");
            QCOMPARE(card.value("value").toString(), "Tsh 135,000");
            QCOMPARE(card.value("count").toString(), "3 Boookings");
        }
    }

    // The counts and the file's titles follow the catalogue installed when they are asked for.
    void textsFollowTheLanguage_data() {
        // Each row gives the texts expected in English and with the Swahili catalogue loaded. The
        // first rate card's booking count joins them only when a card exists.
        QTest::addColumn<int>("rates");
        QTest::addColumn<int>("expenses");
        QTest::addColumn<QStringList>("english");
        QTest::addColumn<QStringList>("swahili");
        QTest::newRow("none") << 0 << 0 << QStringList{"0 Rates", "0 Entries"}
                              << QStringList{"Aina 0 za vyumba", "Maingizo 0"};
        QTest::newRow("one") << 1 << 1 << QStringList{"1 Rate", "1 Entries", "3 Boookings"}
                             << QStringList{"Aina 1 ya chumba", "Ingizo 1", "Uhifadhi 3"};
        QTest::newRow("several") << 3 << 4 << QStringList{"3 Rates", "4 Entries", "3 Boookings"}
                                 << QStringList{"Aina 3 za vyumba", "Maingizo 4", "Uhifadhi 3"};
    }
    void textsFollowTheLanguage() {
        QFETCH(int, rates);
        QFETCH(int, expenses);
        QFETCH(QStringList, english);
        QFETCH(QStringList, swahili);
        QJsonObject answer = report(0, 0, 0, rates);
        // The expenses part is replaced so that its count follows the row while its list stays
        // empty; the count text therefore comes from expensesCount, not from the list's length.
        answer["expenses"] = QJsonObject{
            {"expensesValue", 0}, {"expensesCount", expenses}, {"expenses", QJsonArray{}}};
        ReportState state;
        state.keepReport(dataResult(answer));
        // The lambda reads the texts anew on each call, so the second comparison sees them as
        // produced under the new catalogue for the same kept report.
        const auto shown = [&] {
            QStringList texts{state.rateCountText(), state.expensesCountText()};
            if (rates > 0)
                texts << state.rateCards().first().toMap().value("count").toString();
            return texts;
        };
        QCOMPARE(shown(), english);
        // The Language object installs the Swahili catalogue. The test stops if the catalogue did
        // not load, so English texts are never compared against Swahili ones.
        testtranslations::Language kiswahili("sw");
        QVERIFY(kiswahili.loaded());
        QCOMPARE(shown(), swahili);
    }

    // The file is read by people (nothing reads it back): its titles and headers are in the
    // user's language, its cells as they came.
    void csvInSwahili() {
        // One booking with no rate, room, tickets or employee. Its row shows empty Rate and Room
        // cells, zero paid and zero pending, and the channel used for a null employee.
        QJsonObject answer = report(1000, 0);
        answer["bookings"] = QJsonArray{QJsonObject{{"identity", "H4RT9"},
                                                    {"customerName", "Amani"},
                                                    {"stayDuration", "1"},
                                                    {"chargeAmount", "1000"},
                                                    {"employee", QJsonValue()}}};
        testtranslations::Language kiswahili("sw");
        QVERIFY(kiswahili.loaded());
        const QStringList lines =
            QString::fromUtf8(reportcsv::reportCsv(answer, "5/3/2024").mid(3)).split("\r\n");
        // The first five lines are the title with the day, a blank line, the bookings title, its
        // header and the single booking. Titles and headers are translated, while the cells keep
        // their values.
        QCOMPARE(lines.mid(0, 5),
                 (QStringList{"Ripoti,5/3/2024", "", "Uhifadhi",
                              "Namba,Mgeni,Aina ya chumba,Chumba,Usiku,Gharama,Imelipwa,"
                              "Inadaiwa,Njia",
                              "H4RT9,Amani,,,1,1000,0,0,Mtandaoni"}));
        QVERIFY(lines.contains("Takwimu kuu"));
        QVERIFY(lines.contains("Mapato,1000"));
    }

    void csvTextCell_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cell");
        // A cell holding a comma, a quote or a line break is wrapped in quotes, with inner quotes
        // doubled. A leading =, +, - or @ gets an apostrophe, and the formula row is also quoted
        // because it holds quotes. A sign later in the text, accents and the empty text pass
        // unchanged.
        QTest::newRow("plain") << "Amani Mushi"
                               << "Amani Mushi";
        QTest::newRow("comma") << "Mushi, Amani"
                               << "\"Mushi, Amani\"";
        QTest::newRow("quote") << "Room \"Baobab\""
                               << "\"Room \"\"Baobab\"\"\"";
        QTest::newRow("line break") << "two\nlines"
                                    << "\"two\nlines\"";
        QTest::newRow("formula") << "=HYPERLINK(\"x\")"
                                 << "\"'=HYPERLINK(\"\"x\"\")\"";
        QTest::newRow("plus") << "+255754100200"
                              << "'+255754100200";
        QTest::newRow("minus") << "-2+3"
                               << "'-2+3";
        QTest::newRow("at") << "@SUM(A1)"
                            << "'@SUM(A1)";
        QTest::newRow("not at the start") << "a=b"
                                          << "a=b";
        QTest::newRow("swahili and accents") << "Chakula cha jioni – Zoë"
                                             << "Chakula cha jioni – Zoë";
        QTest::newRow("empty") << ""
                               << "";
    }
    void csvTextCell() {
        QFETCH(QString, text);
        QTEST(reportcsv::textCell(text), "cell");
    }

    void csvAmountCell_data() {
        QTest::addColumn<QJsonValue>("amount");
        QTest::addColumn<QString>("cell");
        // Amounts are written as plain numbers: no grouping, no trailing zeros ("45000.00" gives
        // 45000) and the sign kept. A text that is no number gives an empty cell.
        QTest::newRow("whole") << QJsonValue(135000) << "135000";
        QTest::newRow("decimal") << QJsonValue(72500.5) << "72500.5";
        QTest::newRow("text") << QJsonValue("45000.00") << "45000";
        QTest::newRow("large, no grouping") << QJsonValue(12345678.25) << "12345678.25";
        QTest::newRow("negative") << QJsonValue(-1500) << "-1500";
        QTest::newRow("no number") << QJsonValue("abc") << "";
    }
    void csvAmountCell() {
        QFETCH(QJsonValue, amount);
        QTEST(reportcsv::amountCell(amount), "cell");
    }

    void csvSections() {
        // Revenue 184,500 and expenses 72,500.5 set the key figures. The two lists below are
        // filled by hand and checked against the whole file.
        QJsonObject answer = report(184500, 72500.5);
        // The first booking has a paid 100,000, a pending 35,000 and a canceled 9,000. Its row
        // shows Paid 100000 and Pending 35000, so the canceled ticket counts in neither. Its
        // employee makes it Walk-in, while the second booking, with a null employee, is Online.
        answer["bookings"] = QJsonArray{
            QJsonObject{
                {"identity", "K7MPX"},
                {"customerName", "Mushi, Amani"},
                {"rate", QJsonObject{{"name", "Garden"}}},
                {"room", QJsonObject{{"name", "G2"}}},
                {"stayDuration", "3"},
                {"chargeAmount", "135000.00"},
                {"employee", QJsonObject{{"name", "Neema"}}},
                {"tickets", QJsonArray{QJsonObject{{"charge", "100000"}, {"status", "Paid"}},
                                       QJsonObject{{"charge", "35000"}, {"status", "Pending"}},
                                       QJsonObject{{"charge", "9000"}, {"status", "Canceled"}}}}},
            QJsonObject{
                {"identity", "H4RT9"},
                {"customerName", "=cmd"},
                {"rate", QJsonObject{{"name", "Suite"}}},
                {"room", QJsonObject{{"name", "S1"}}},
                {"stayDuration", "1"},
                {"chargeAmount", "49500.5"},
                {"employee", QJsonValue()},
                {"tickets", QJsonArray{QJsonObject{{"charge", "49500.5"}, {"status", "Paid"}}}}},
        };
        answer["expenses"] = QJsonObject{
            {"expensesValue", 72500.5},
            {"expensesCount", 2},
            {"expenses", QJsonArray{QJsonObject{{"item", "Diesel"},
                                                {"amount", "70000.00"},
                                                {"created_at", "2024-03-05 09:12:00"},
                                                {"employee", QJsonObject{{"name", "Neema"}}}},
                                    QJsonObject{{"item", "Soap, bar"},
                                                {"amount", "2500.50"},
                                                {"created_at", "2024-03-05 10:00:00"},
                                                {"employee", QJsonObject{{"name", "Juma"}}}}}}};
        // The day is passed with a leading space, and the expected title line shows it trimmed;
        // the byte order mark checked next is skipped in the final comparison.
        const QByteArray csv = reportcsv::reportCsv(answer, " 5/3/2024");
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        // Profit is 184,500 − 72,500.5 = 111,999.5, and the Bookings figure is the list's length,
        // 2. The guest "=cmd" is written as '=cmd so a spreadsheet does not take it as a formula.
        const QString expected =
            QStringLiteral("Report,5/3/2024\r\n"
                           "\r\n"
                           "Bookings\r\n"
                           "Code,Guest,Rate,Room,Nights,Charge,Paid,Pending,Channel\r\n"
                           "K7MPX,\"Mushi, Amani\",Garden,G2,3,135000,100000,35000,Walk-in\r\n"
                           "H4RT9,'=cmd,Suite,S1,1,49500.5,49500.5,0,Online\r\n"
                           "\r\n"
                           "Expenses\r\n"
                           "Item,Amount,Recorded,Employee\r\n"
                           "Diesel,70000,2024-03-05 09:12:00,Neema\r\n"
                           "\"Soap, bar\",2500.5,2024-03-05 10:00:00,Juma\r\n"
                           "\r\n"
                           "Key figures\r\n"
                           "Figure,Amount\r\n"
                           "Revenue,184500\r\n"
                           "Bookings,2\r\n"
                           "Expenses,72500.5\r\n"
                           "Profit,111999.5\r\n");
        QCOMPARE(QString::fromUtf8(csv.mid(3)), expected);
    }

    void exportWritesUtf8File() {
        // With no kept report, export returns false and no file is written.
        ReportState state;
        state.setApp(m_app);
        QVERIFY(!state.exportCsv(QUrl::fromLocalFile(m_dir.filePath("none.csv"))));
        QVERIFY(!QFile::exists(m_dir.filePath("none.csv")));

        QJsonObject answer = report(1000, 0);
        // The accented guest name must come back through the UTF-8 file unchanged; the booking's
        // other cells are not checked.
        answer["bookings"] = QJsonArray{QJsonObject{
            {"identity", "ZX9QW"}, {"customerName", "Zoë Ñandú"}, {"employee", QJsonValue()}}};
        state.keepReport(dataResult(answer));
        const QString path = m_dir.filePath("day.csv");
        // A successful write raises exactly one notice, whose second argument is "success".
        QSignalSpy notices(m_app->notices(), &Notices::noticeShown);
        QVERIFY(state.exportCsv(QUrl::fromLocalFile(path)));
        QCOMPARE(notices.count(), 1);
        QCOMPARE(notices.first().at(1).toString(), "success");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(file.readAll()).contains("ZX9QW,Zoë Ñandú,"));

        // A folder that does not exist: nothing written, an error notice.
        QVERIFY(!state.exportCsv(QUrl::fromLocalFile(m_dir.filePath("missing/day.csv"))));
        // The failed write adds a second notice, of kind "error".
        QCOMPARE(notices.count(), 2);
        QCOMPARE(notices.last().at(1).toString(), "error");
    }

    // ---- Against the server -------------------------------------------------------------------

    void firstRequestIsForToday() {
        // The report request needs a signed-in employee; refusedRequestShowsTheFailureForm covers
        // the case without one.
        QVERIFY(!signIn().isEmpty());
        ReportState state;
        state.setApp(m_app);
        QVERIFY(state.loading()); // the page opens on its loader
        QSignalSpy reports(&state, &ReportState::reportChanged);
        state.start();
        // The first request sends the literal "Today" instead of a date, while the header shows
        // today as day/month/year without leading zeros.
        QCOMPARE(state.dateSent(), "Today");
        const QDate today = QDate::currentDate();
        QCOMPARE(state.dayShown(),
                 QStringLiteral("%1/%2/%3").arg(today.day()).arg(today.month()).arg(today.year()));
        // settled waits for the request, and exactly one report change follows it.
        QVERIFY(settled());
        QCOMPARE(reports.count(), 1);
        QVERIFY(!state.loading());
        QVERIFY(state.hasReport());
        QVERIFY(!state.failed());
        const QJsonObject answer = state.report();
        // The seven days end with today; the rates panel has every rate.
        const QJsonArray labels = answer["bookingsDaily"].toObject()["labels"].toArray();
        // The daily chart spans seven days, and its last label, in English "ddd d" form, is
        // today's.
        QCOMPARE(labels.size(), 7);
        QCOMPARE(labels.last().toString(), QLocale(QLocale::English).toString(today, "ddd d"));
        QVERIFY(!answer["rates"].toArray().isEmpty());
        // Both the bookings text and the booking model follow the length of the answer's bookings
        // list.
        QCOMPARE(state.bookingsText(), QString::number(answer["bookings"].toArray().size()));
        QCOMPARE(state.bookingModel()->count(), answer["bookings"].toArray().size());
    }

    void pickedDay() {
        QVERIFY(!signIn().isEmpty());
        ReportState state;
        state.setApp(m_app);
        state.start();
        QVERIFY(settled());
        const QDate day = QDate::currentDate().addDays(-3);
        // A picked day is sent as the start of that day in "yyyy-MM-dd HH:mm:ss.zzz" form, for
        // example "2024-03-02 00:00:00.000".
        state.pickDay(day.startOfDay());
        QCOMPARE(state.dateSent(), day.toString("yyyy-MM-dd") + " 00:00:00.000");
        QCOMPARE(state.dayShown(),
                 QStringLiteral("%1/%2/%3").arg(day.day()).arg(day.month()).arg(day.year()));
        QVERIFY(settled());
        QVERIFY(state.hasReport());
        const QJsonArray labels = state.report()["bookingsDaily"].toObject()["labels"].toArray();
        // The chart ends on the picked day, which shows that the server answered for the date that
        // was sent.
        QCOMPARE(labels.last().toString(), QLocale(QLocale::English).toString(day, "ddd d"));
    }

    void onlyTheLastPickedDayCounts() {
        QVERIFY(!signIn().isEmpty());
        ReportState state;
        state.setApp(m_app);
        const QDate older = QDate::currentDate().addDays(-9);
        const QDate last = QDate::currentDate().addDays(-2);
        // Both days are selected without waiting in between; once everything settles, the report
        // must be the later selection's.
        state.selectDay(older);
        state.selectDay(last);
        QVERIFY(settled());
        const QJsonArray labels = state.report()["bookingsDaily"].toObject()["labels"].toArray();
        QCOMPARE(labels.last().toString(), QLocale(QLocale::English).toString(last, "ddd d"));
    }

    void refusedRequestShowsTheFailureForm() {
        // No stored employee: the server refuses a report without a facility.
        ReportState state;
        state.setApp(m_app);
        state.start();
        QVERIFY(settled());
        QVERIFY(!state.loading());
        // A refused request ends loading and shows the failure state with no report, while the
        // header still shows the day.
        QVERIFY(state.failed());
        QVERIFY(!state.hasReport());
        QVERIFY(!state.dayShown().isEmpty());

        // "Try again" after signing in brings the report.
        QVERIFY(!signIn().isEmpty());
        // getRates repeats the request for the same day; after signing in it succeeds and clears
        // the failure.
        state.getRates();
        QVERIFY(settled());
        QVERIFY(state.hasReport());
        QVERIFY(!state.failed());
    }

    void failedAndMalformedAnswers_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("body");
        // The stub either drops the connection or answers 200 with a body that is not JSON, a
        // success whose data lacks the panels' parts, or a success whose data is a list. Each must
        // end as a failure.
        QTest::newRow("dropped connection") << int(StubServer::Mode::Drop) << QByteArray();
        QTest::newRow("not JSON") << int(StubServer::Mode::Answer) << QByteArray("<html>");
        QTest::newRow("success without the panels' parts")
            << int(StubServer::Mode::Answer)
            << QByteArray(R"({"status":"success","message":"","data":{"rates":[],"bookings":[]}})");
        QTest::newRow("success with a list")
            << int(StubServer::Mode::Answer)
            << QByteArray(R"({"status":"success","message":"","data":[]})");
    }
    void failedAndMalformedAnswers() {
        QFETCH(int, mode);
        QFETCH(QByteArray, body);
        StubServer stub;
        stub.setMode(StubServer::Mode(mode));
        stub.answerHttp(200, "application/json; charset=utf-8", body);
        QTemporaryDir dir;
        // A separate app on the stub, with its own temporary folder and store number, keeps the
        // stub's answers away from the shared app.
        int number = 0;
        AppContext* app = appfixture::makeApp(stub.address(), dir, number, this);
        ReportState state;
        state.setApp(app);
        // A report shown before stays only until the next answer: the page never shows the
        // panels of another day under the new day's header.
        state.keepReport(dataResult(report(5000, 0)));
        state.getRates();
        QVERIFY(appfixture::settled(app));
        QVERIFY(!state.loading());
        QVERIFY(state.failed());
        QVERIFY(!state.hasReport());
        // The booking model is emptied together with the report.
        QCOMPARE(state.bookingModel()->count(), 0);
        // cleanup deletes only m_app, so this app is deleted here.
        delete app;
    }

    void csvOfASeededDayMatchesThePage() {
        QVERIFY(!signIn().isEmpty());
        ReportState state;
        state.setApp(m_app);
        // The demo's days: the first of the past two weeks with bookings and expenses.
        QDate day = QDate::currentDate();
        // Goes back from today up to 13 days and stops at the first report with both bookings and
        // expenses. If none has both, the last day tried stays selected, and the next check fails
        // only when that day has no bookings.
        for (int back = 0; back < 14; ++back) {
            state.selectDay(QDate::currentDate().addDays(-back));
            QVERIFY(settled());
            if (!state.report()["bookings"].toArray().isEmpty() && !state.expenses().isEmpty()) {
                day = QDate::currentDate().addDays(-back);
                break;
            }
        }
        QVERIFY2(!state.report()["bookings"].toArray().isEmpty(), "a seeded day with bookings");
        const QString path = m_dir.filePath("seeded.csv");
        QVERIFY(state.exportCsv(QUrl::fromLocalFile(path)));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Skipping the byte order mark and splitting on CRLF gives one entry per CSV line.
        const QStringList lines = QString::fromUtf8(file.readAll().mid(3)).split("\r\n");

        // The key figures, read back, give the page's texts.
        const auto figure = [&lines](const QString& name) {
            // Searches past the key figures header for the first line that starts with the name
            // and a comma, and parses the rest as a number. A missing line gives NaN, which fails
            // the comparisons below.
            const qsizetype header = lines.indexOf("Figure,Amount");
            for (qsizetype i = header + 1; i < lines.size(); ++i)
                if (lines[i].startsWith(name + ','))
                    return lines[i].mid(name.size() + 1).toDouble();
            return qQNaN();
        };
        // The file's numbers, passed through the page's own formatting, must give the page's
        // texts, so the file and the page agree on each figure.
        QCOMPARE(reportfigures::revenueText(figure("Revenue")), state.revenueText());
        QCOMPARE(reportfigures::amountText(figure("Expenses")), state.expensesText());
        QCOMPARE(reportfigures::amountText(figure("Profit")), state.profitText());
        QCOMPARE(QString::number(figure("Bookings")), state.bookingsText());

        // One row per booking and per expense, and the expense rows add up to the total.
        const qsizetype bookingHeader =
            lines.indexOf("Code,Guest,Rate,Room,Nights,Charge,Paid,Pending,Channel");
        const qsizetype expenseHeader = lines.indexOf("Item,Amount,Recorded,Employee");
        QVERIFY(bookingHeader > 0 && expenseHeader > bookingHeader);
        // Between the two headers lie the booking rows, a blank line and the expenses title. With
        // two bookings: header at 3, rows at 4 and 5, blank at 6, title at 7, header at 8, and 8 −
        // 3 − 3 = 2.
        QCOMPARE(expenseHeader - bookingHeader - 3, state.bookingsText().toInt());
        double expenseSum = 0;
        qsizetype expenseRows = 0;
        // Expense rows run until the blank line that opens the key figures section.
        for (qsizetype i = expenseHeader + 1; i < lines.size() && !lines[i].isEmpty(); ++i) {
            // The amount is the last but two cell: items may hold quoted commas.
            const QStringList row = cells(lines[i]);
            // For example, "\"Soap, bar\",2500.5,2024-03-05 10:00:00,Juma" splits into five
            // entries, and the third from the end is still 2500.5.
            expenseSum += row.at(row.size() - 3).toDouble();
            ++expenseRows;
        }
        QCOMPARE(expenseRows, state.expenses().size());
        // The summed rows, formatted as the page formats amounts, must equal the page's expenses
        // total.
        QCOMPARE(reportfigures::amountText(expenseSum), state.expensesText());
        Q_UNUSED(day);
    }
};

TESMOR_TEST_MAIN(ReportTest)
#include "tst_report.moc"
