// The catalogue of the server's messages: every id has a text in both languages with the same
// placeholders, texts are filled in one pass, and which language a request asks for.

#include "http/reply.h"
#include "texts/catalogue.h"
#include "web/pagetexts.h"

#include <QRegularExpression>
#include <QTest>

using texts::Language;

class Texts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyIdHasBothTexts() {
        for (int i = 1; i < int(TextId::Count); ++i) {
            const auto id = TextId(i);
            const QString english = texts::text(Language::English, id);
            const QString swahili = texts::text(Language::Swahili, id);
            QVERIFY2(!english.trimmed().isEmpty(), texts::idName(id));
            QVERIFY2(!swahili.trimmed().isEmpty(), texts::idName(id));
            // The two texts may only be identical when the English one starts with "Tesmor".
            QVERIFY2(english != swahili || english.startsWith(u"Tesmor"), texts::idName(id));
            // Both languages must use the same placeholders, so every argument passed for a
            // message lands somewhere in either text.
            QCOMPARE(texts::placeholders(swahili), texts::placeholders(english));
            // Placeholders are numbered from %1 without gaps.
            const QList<int> used = texts::placeholders(english);
            // Each used placeholder must equal its position plus one, so a text using %1 and %3
            // yields [1, 3] and fails at n = 1, where 2 is expected.
            for (int n = 0; n < used.size(); ++n)
                QVERIFY2(used.at(n) == n + 1, texts::idName(id));
        }
        // The None id is skipped by the loop and must render as an empty string in both languages.
        QVERIFY(texts::text(Language::English, TextId::None).isEmpty());
        QVERIFY(texts::text(Language::Swahili, TextId::None).isEmpty());
    }

    void swahiliUsesTheGlossary() {
        // English words of the trade that must not slip into the Swahili texts as they are.
        static const QRegularExpression english(
            QStringLiteral("\\b(room|rooms|booking|password|guest|payment|debt|cash|please|"
                           "the|your|not)\\b"),
            QRegularExpression::CaseInsensitiveOption);
        // The loop starts at 1 and stops before Count, the same range as the first test.
        for (int i = 1; i < int(TextId::Count); ++i) {
            // Quoted names ("booking_id") and the application's own words stay as they are.
            QString swahili = texts::text(Language::Swahili, TextId(i));
            // Removes quoted and bracketed spans so that "Ombi halina \"date\"." is checked as
            // "Ombi halina ." and a field name such as date is not flagged.
            swahili.remove(QRegularExpression(QStringLiteral("\"[^\"]*\"|\\([^)]*\\)")));
            // On failure, the message shows the id name and the Swahili text after stripping.
            QVERIFY2(!english.match(swahili).hasMatch(),
                     qPrintable(QStringLiteral("%1: %2").arg(texts::idName(TextId(i)), swahili)));
        }
    }

    void filledInOnePass() {
        // Arguments are not expanded again, so the "%2" put in for %1 stays literal while the real
        // %2 becomes b.
        QCOMPARE(texts::fill(QStringLiteral("%1 and %2"), {QStringLiteral("%2"), "b"}),
                 QStringLiteral("%2 and b"));
        // A percent sign not followed by a digit is kept as written.
        QCOMPARE(texts::fill(QStringLiteral("100% of %1"), {QStringLiteral("x")}),
                 QStringLiteral("100% of x"));
        // A placeholder with no matching argument is left in the text unchanged.
        QCOMPARE(texts::fill(QStringLiteral("%1 %3"), {QStringLiteral("a")}),
                 QStringLiteral("a %3"));
        // render looks up the message's text in the given language and fills in its arguments.
        QCOMPARE(texts::render(Language::Swahili, Message(TextId::MissingField, {"date"})),
                 QStringLiteral("Ombi halina \"date\"."));
        QCOMPARE(texts::render(Language::English, Message(TextId::MissingField, {"date"})),
                 QStringLiteral("The request is missing \"date\"."));
    }

    void languageOfRequest_data() {
        QTest::addColumn<QByteArray>("acceptLanguage");
        QTest::addColumn<bool>("swahili");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("sw") << QByteArray("sw") << true;
        QTest::newRow("sw-TZ") << QByteArray("sw-TZ") << true;
        QTest::newRow("upper case") << QByteArray("SW-tz") << true;
        QTest::newRow("en") << QByteArray("en-US") << false;
        QTest::newRow("unknown language") << QByteArray("fr-FR") << false;
        QTest::newRow("wildcard") << QByteArray("*") << false;
        // The weights decide: sw-TZ at 0.9 beats en at 0.5, even though English is listed first.
        QTest::newRow("swahili weighed higher") << QByteArray("en;q=0.5, sw-TZ;q=0.9") << true;
        QTest::newRow("english weighed higher") << QByteArray("sw;q=0.4, en;q=0.8") << false;
        // Without q values both entries weigh the same, and the one listed first wins.
        QTest::newRow("english first without weights") << QByteArray("en-GB, sw") << false;
        // A weight of zero refuses Swahili, so the answer falls back to English.
        QTest::newRow("swahili refused") << QByteArray("sw;q=0") << false;
        // fr is not a catalogue language, so sw is the only candidate and wins despite its low
        // weight.
        QTest::newRow("only swahili among others") << QByteArray("fr, sw;q=0.3") << true;
        // A malformed header must not fail the parse; it yields English.
        QTest::newRow("garbage") << QByteArray(";;,q=,sw;q=x") << false;
    }

    void languageOfRequest() {
        QFETCH(QByteArray, acceptLanguage);
        QFETCH(bool, swahili);
        // Both parsers must agree on every row.
        QCOMPARE(texts::languageFor(acceptLanguage) == Language::Swahili, swahili);
        // The booking page reads the header the same way.
        QCOMPARE(web::languageFor(acceptLanguage) == Language::Swahili, swahili);
    }

    void languageOfCode() {
        QCOMPARE(texts::languageOfCode(QStringLiteral("sw")), Language::Swahili);
        QCOMPARE(texts::languageOfCode(QStringLiteral("sw-TZ")), Language::Swahili);
        QCOMPARE(texts::languageOfCode(QStringLiteral("en")), Language::English);
        QCOMPARE(texts::languageOfCode(QString()), Language::English);
        // "swedish" must not count as Swahili even though it starts with "sw".
        QCOMPARE(texts::languageOfCode(QStringLiteral("swedish")), Language::English);
    }

    void envelopeWrittenInTheLanguageAsked() {
        const Reply refused = Reply::failed(401, TextId::SignInFirst);
        // With no language argument, the body is written in English.
        const QByteArray english = refused.serialize(false, false);
        const QByteArray swahili = refused.serialize(false, false, Language::Swahili);
        QVERIFY(english.endsWith(
            R"({"data":null,"message":"Please sign in first.","status":"failed"})"));
        QVERIFY(swahili.endsWith(
            R"({"data":null,"message":"Tafadhali ingia kwanza.","status":"failed"})"));
        // The header tells caches that the body depends on Accept-Language.
        QVERIFY(english.contains("\r\nVary: Accept-Language\r\n"));
        // Content-Length must match the length of the Swahili body, not the English one.
        QVERIFY(swahili.contains("\r\nContent-Length: " +
                                 QByteArray::number(refused.bodyIn(Language::Swahili).size())));
        // An answer without a catalogue message does not vary.
        const Reply plain = Reply::success(Message(), QJsonValue(1));
        // With an empty Message, the body does not depend on the language, so no Vary header is
        // sent.
        QVERIFY(!plain.serialize(false, false, Language::Swahili).contains("Vary:"));
    }
};

// Runs the tests with a QCoreApplication, so no GUI is needed.
QTEST_GUILESS_MAIN(Texts)
#include "tst_texts.moc"
