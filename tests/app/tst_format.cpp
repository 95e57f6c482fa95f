// Formatting, the layout chooser and the field rules: tables of inputs and expected texts.
#include "authentication/validation.h"
#include "format/format.h"
#include "format/formatter.h"
#include "layout/layout.h"
#include "testmain.h"

#include <QJsonArray>
#include <QJsonObject>

// Every function under test takes plain values and returns text, so these table-driven checks need
// no app and no server.
class FormatTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Amounts group thousands with commas and keep up to three decimals, rounding at the fourth,
    // so 1.23456 becomes 1.235. Text that is not a number is returned unchanged, and null gives an
    // empty string.
    void amount_data() {
        QTest::addColumn<QVariant>("amount");
        QTest::addColumn<QString>("expected");
        QTest::newRow("million and a half") << QVariant(1500000) << "1,500,000";
        QTest::newRow("half") << QVariant(2500.5) << "2,500.5";
        // Numeric text is parsed first, so "135000.0" becomes 135,000 with the zero fraction
        // dropped.
        QTest::newRow("text number") << QVariant("135000.0") << "135,000";
        QTest::newRow("three decimals kept") << QVariant(0.125) << "0.125";
        QTest::newRow("fourth decimal rounded") << QVariant(1.23456) << "1.235";
        QTest::newRow("negative") << QVariant(-1234.5) << "-1,234.5";
        QTest::newRow("zero") << QVariant(0) << "0";
        QTest::newRow("billions") << QVariant(2345678901.0) << "2,345,678,901";
        QTest::newRow("not a number, as received") << QVariant("abc") << "abc";
        QTest::newRow("empty text") << QVariant("") << "";
        QTest::newRow("null") << QVariant() << "";
    }
    void amount() {
        QFETCH(QVariant, amount);
        QFETCH(QString, expected);
        QCOMPARE(format::fc(amount), expected);
    }

    // Each input goes through three date formatters. Any input that is not a valid date, including
    // an impossible day, comes back exactly as it was given.
    void dates_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("md");
        QTest::addColumn<QString>("mdTime");
        QTest::addColumn<QString>("mdDayMonth");
        // The time column uses a 12-hour clock with no marker, so 14:30 reads 02:30 and hour 00
        // reads 12.
        QTest::newRow("blank separator") << "2024-05-01 14:30:00"
                                         << "May 01, 2024"
                                         << "02:30:00"
                                         << "May 01";
        QTest::newRow("T and fraction") << "2024-05-01T02:30:00.123456"
                                        << "May 01, 2024"
                                        << "02:30:00"
                                        << "May 01";
        QTest::newRow("midnight is 12") << "2024-12-31 00:05:09"
                                        << "Dec 31, 2024"
                                        << "12:05:09"
                                        << "Dec 31";
        QTest::newRow("noon is 12") << "2024-02-29 12:00:00"
                                    << "Feb 29, 2024"
                                    << "12:00:00"
                                    << "Feb 29";
        // Zone suffixes are not converted: with a Z or an offset, the clock time stays as written.
        QTest::newRow("zone kept as sent") << "2025-03-07T23:10:00Z"
                                           << "Mar 07, 2025"
                                           << "11:10:00"
                                           << "Mar 07";
        QTest::newRow("offset kept as sent") << "2025-03-07T23:10:00+03:00"
                                             << "Mar 07, 2025"
                                             << "11:10:00"
                                             << "Mar 07";
        // A date with no time reads as midnight, which the 12-hour clock shows as 12:00:00.
        QTest::newRow("date only") << "2025-03-07"
                                   << "Mar 07, 2025"
                                   << "12:00:00"
                                   << "Mar 07";
        QTest::newRow("not a date") << "waiting"
                                    << "waiting"
                                    << "waiting"
                                    << "waiting";
        // Parsing is strict: a day that does not exist in its month is treated as not a date and
        // returned unchanged.
        QTest::newRow("impossible day") << "2025-02-30 10:00:00"
                                        << "2025-02-30 10:00:00"
                                        << "2025-02-30 10:00:00"
                                        << "2025-02-30 10:00:00";
        QTest::newRow("empty") << ""
                               << ""
                               << ""
                               << "";
    }
    void dates() {
        QFETCH(QString, input);
        QFETCH(QString, md);
        QFETCH(QString, mdTime);
        QFETCH(QString, mdDayMonth);
        QCOMPARE(format::md(input), md);
        QCOMPARE(format::mdTime(input), mdTime);
        QCOMPARE(format::mdDayMonth(input), mdDayMonth);
    }

    // Times people read on their own (expense cards) carry the marker: 15:45 and 03:45 differ.
    void clockTimes_data() {
        // Unlike mdTime, clockTime drops the seconds and appends AM or PM. A fraction of a second
        // is ignored, not rounded, so 03:45:59.999 stays 03:45.
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("afternoon") << "2024-05-01 15:45:00"
                                   << "03:45 PM";
        QTest::newRow("early morning") << "2024-05-01T03:45:59.999"
                                       << "03:45 AM";
        QTest::newRow("midnight is 12 AM") << "2024-12-31 00:05:09"
                                           << "12:05 AM";
        QTest::newRow("noon is 12 PM") << "2024-02-29 12:00:00"
                                       << "12:00 PM";
        QTest::newRow("last minute") << "2024-02-29 23:59:00Z"
                                     << "11:59 PM";
        QTest::newRow("not a date") << "waiting"
                                    << "waiting";
    }
    void clockTimes() {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(format::clockTime(input), expected);
    }

    // toCapitalized lowers everything and uppercases only the first character, so a leading blank
    // leaves every word lowercase. The extension variant title-cases each blank-separated word and
    // collapses runs of blanks into one, keeping a single blank at either end. The plain variant
    // also trims the ends. A hyphen never starts a new word.
    void casing_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("capitalized");
        QTest::addColumn<QString>("titleExtension");
        QTest::addColumn<QString>("titlePlain");
        QTest::newRow("empty") << ""
                               << ""
                               << ""
                               << "";
        QTest::newRow("two words") << "hELLO wORLD"
                                   << "Hello world"
                                   << "Hello World"
                                   << "Hello World";
        QTest::newRow("blanks everywhere") << "  deluxe  room "
                                           << "  deluxe  room "
                                           << " Deluxe Room "
                                           << "Deluxe Room";
        QTest::newRow("hyphen is not a break") << "checked-in"
                                               << "Checked-in"
                                               << "Checked-in"
                                               << "Checked-in";
        QTest::newRow("non-ASCII") << "ÉCOLE été"
                                   << "École été"
                                   << "École Été"
                                   << "École Été";
    }
    void casing() {
        QFETCH(QString, input);
        QFETCH(QString, capitalized);
        QFETCH(QString, titleExtension);
        QFETCH(QString, titlePlain);
        QCOMPARE(format::toCapitalized(input), capitalized);
        QCOMPARE(format::toTitleCaseExtension(input), titleExtension);
        QCOMPARE(format::toTitleCase(input), titlePlain);
    }

    // Strings of up to seven characters are kept. Longer ones keep seven and gain "...", so the
    // eight letters of "Standard" become "Standar...". The astral row has eight characters but
    // sixteen UTF-16 units.
    void truncation_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("seven kept") << "Economy"
                                    << "Economy";
        QTest::newRow("eight cut") << "Standard"
                                   << "Standar...";
        QTest::newRow("empty") << ""
                               << "";
        // Characters, not UTF-16 units: a letter outside the basic plane is never halved.
        QTest::newRow("astral letters")
            << QString::fromUtf8("𝐀𝐁𝐂𝐃𝐄𝐅𝐆𝐇") << QString::fromUtf8("𝐀𝐁𝐂𝐃𝐄𝐅𝐆...");
    }
    void truncation() {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(format::truncateString(input), expected);
    }

    // Numbers are spelled in short-scale English: tens are joined with a hyphen, no "and" is used,
    // and zero groups are skipped, so 1005 is "one thousand five". Negatives get "minus". The
    // smallest qint64 has a magnitude one larger than the biggest positive qint64.
    void numberWords_data() {
        QTest::addColumn<qint64>("number");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0") << qint64(0) << "zero";
        QTest::newRow("3") << qint64(3) << "three";
        QTest::newRow("13") << qint64(13) << "thirteen";
        QTest::newRow("40") << qint64(40) << "forty";
        QTest::newRow("99") << qint64(99) << "ninety-nine";
        QTest::newRow("100") << qint64(100) << "one hundred";
        QTest::newRow("123") << qint64(123) << "one hundred twenty-three";
        QTest::newRow("1000") << qint64(1000) << "one thousand";
        QTest::newRow("1005") << qint64(1005) << "one thousand five";
        QTest::newRow("1000001") << qint64(1000001) << "one million one";
        QTest::newRow("2345678901") << qint64(2345678901)
                                    << "two billion three hundred forty-five million six hundred "
                                       "seventy-eight thousand nine hundred one";
        QTest::newRow("negative") << qint64(-21) << "minus twenty-one";
        QTest::newRow("smallest") << std::numeric_limits<qint64>::min()
                                  << "minus nine quintillion two hundred twenty-three quadrillion "
                                     "three hundred seventy-two trillion thirty-six billion eight "
                                     "hundred fifty-four million seven hundred seventy-five "
                                     "thousand eight hundred eight";
    }
    void numberWords() {
        QFETCH(qint64, number);
        QFETCH(QString, expected);
        QCOMPARE(format::numberWords(number), expected);
    }

    // The QVariant overload spells out only whole numbers; a fraction or a word is returned as
    // received.
    void numberWordsOfValues_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("text") << QVariant("3") << "three";
        QTest::newRow("fraction as received") << QVariant("2.5") << "2.5";
        QTest::newRow("word as received") << QVariant("many") << "many";
    }
    void numberWordsOfValues() {
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        QCOMPARE(Formatter().numberWords(value), expected);
    }

    // serverDateTime appends a non-zero microsecond value after the milliseconds (123 ms with 456
    // gives .123456) and keeps three digits when it is zero. utcMidnight adds a Z, and
    // dayMonthYear does not pad. serverNow is checked only for shape, three or six fraction
    // digits, because its value changes.
    void serverTexts() {
        const QDateTime moment(QDate(2024, 3, 5), QTime(14, 7, 9, 123));
        QCOMPARE(format::serverDateTime(moment, 456), "2024-03-05 14:07:09.123456");
        QCOMPARE(format::serverDateTime(moment, 0), "2024-03-05 14:07:09.123");
        QCOMPARE(format::serverDateTime(QDateTime(QDate(2024, 3, 5), QTime(0, 0)), 0),
                 "2024-03-05 00:00:00.000");
        QCOMPARE(format::utcMidnight(QDate(2025, 3, 7)), "2025-03-07 00:00:00.000Z");
        QCOMPARE(format::dayMonthYear(QDate(2025, 3, 7)), "7/3/2025");
        QCOMPARE(format::dayMonthYear(QDate(2024, 12, 25)), "25/12/2024");
        QVERIFY(QRegularExpression(
                    QStringLiteral(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3}(\d{3})?$)"))
                    .match(format::serverNow())
                    .hasMatch());
    }

    // JSON values become text: whole numbers have no fraction, null becomes empty, and arrays
    // become compact JSON.
    void valueText_data() {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole number") << QJsonValue(12) << "12";
        QTest::newRow("decimal") << QJsonValue(1.5) << "1.5";
        QTest::newRow("text") << QJsonValue("12") << "12";
        QTest::newRow("null") << QJsonValue() << "";
        QTest::newRow("list") << QJsonValue(QJsonArray{1, "a"}) << R"([1,"a"])";
    }
    void valueText() {
        QFETCH(QJsonValue, value);
        QFETCH(QString, expected);
        QCOMPARE(format::valueText(value), expected);
    }

    // Widths below 500 are mobile, including 499.5. Widths from 500 up to below 1100 are tablet,
    // and 1100 and above are desktop.
    void layout_data() {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<QString>("form");
        QTest::newRow("0") << 0.0 << "mobile";
        QTest::newRow("499") << 499.0 << "mobile";
        QTest::newRow("499.5") << 499.5 << "mobile";
        QTest::newRow("500") << 500.0 << "tablet";
        QTest::newRow("1099") << 1099.0 << "tablet";
        QTest::newRow("1100") << 1100.0 << "desktop";
        QTest::newRow("1575") << 1575.0 << "desktop";
    }
    void layout() {
        QFETCH(qreal, width);
        QFETCH(QString, form);
        QCOMPARE(Layout().form(width), form);
    }

    // A phone number is valid only as exactly twelve ASCII digits. A plus sign, blanks, a letter
    // or digits from another script all fail, and every failure returns the same message.
    void phoneRule_data() {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<bool>("valid");
        QTest::newRow("country code only") << "255" << false;
        QTest::newRow("twelve digits") << "255754100200" << true;
        QTest::newRow("plus sign") << "+255754100200" << false;
        QTest::newRow("blanks between groups") << "255 754 100 200" << false;
        QTest::newRow("eleven digits") << "25575410020" << false;
        QTest::newRow("thirteen digits") << "2557541002001" << false;
        QTest::newRow("letter") << "25575410020a" << false;
        QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("٢٥٥٧٥٤١٠٠٢٠٠") << false;
    }
    void phoneRule() {
        QFETCH(QString, phone);
        QFETCH(bool, valid);
        const QString error = validation::phoneNumberError(phone);
        QCOMPARE(error.isEmpty(), valid);
        if (!valid)
            QCOMPARE(error,
                     "Something is not right with this phone number, Make sure it has 12 digits!");
    }

    // The confirmation is checked against a fixed password: emptiness is reported first, then
    // exact, case-sensitive equality.
    void confirmRule_data() {
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << ""
                               << "This field must not be empty";
        QTest::newRow("same") << "Secret-1"
                              << "";
        QTest::newRow("case differs") << "secret-1"
                                      << "Password miss match!";
    }
    void confirmRule() {
        QFETCH(QString, confirmation);
        QFETCH(QString, expected);
        QCOMPARE(validation::confirmPasswordError(confirmation, QStringLiteral("Secret-1")),
                 expected);
    }
};

TESMOR_TEST_MAIN(FormatTest)
#include "tst_format.moc"
