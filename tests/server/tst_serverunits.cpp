// Tables of cases for the server's small rules: amounts, form decoding, client date texts,
// picture names, ids, the role policy, the sign-in delay, entity tags, the SMS gateway address,
// the migrations of both engines and PostgreSQL addresses.

#include "config/serverconfig.h"
#include "domain/accounts.h"
#include "domain/bookingcodes.h"
#include "domain/clock.h"
#include "domain/ids.h"
#include "domain/policy.h"
#include "http/files.h"
#include "http/form.h"
#include "http/httpserver.h"
#include "http/reply.h"
#include "media/avatar.h"
#include "store/migrations.h"
#include "store/money.h"

#include <QTest>
#include <limits>

// Qt Test runs each private slot once per row of the slot named with _data; QFETCH reads row
// values by the names given to addColumn, so renaming a column means renaming it in both slots.
class ServerUnits : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Rows give a trusted-proxy text, the connecting peer and a forwarded-for list, and the client
    // address expected. The list is read from the right, skipping entries that fall in a trusted
    // subnet, and the first untrusted entry is the client.
    void forwardedClientAddress_data() {
        QTest::addColumn<QString>("trusted");
        QTest::addColumn<QString>("peer");
        QTest::addColumn<QByteArray>("forwardedFor");
        QTest::addColumn<QString>("client");
        const QString proxies = QStringLiteral("127.0.0.1, 10.0.0.0/8");
        // With nothing trusted the forwarded list is never consulted, so the peer itself is the
        // client.
        QTest::newRow("nobody trusted")
            << QString() << "127.0.0.1" << QByteArray("198.51.100.7") << "127.0.0.1";
        QTest::newRow("peer not a proxy")
            << proxies << "203.0.113.9" << QByteArray("198.51.100.7") << "203.0.113.9";
        QTest::newRow("proxy without header")
            << proxies << "127.0.0.1" << QByteArray() << "127.0.0.1";
        QTest::newRow("one proxy")
            << proxies << "127.0.0.1" << QByteArray("198.51.100.7") << "198.51.100.7";
        QTest::newRow("client's own entry ignored")
            << proxies << "127.0.0.1" << QByteArray("6.6.6.6, 198.51.100.7") << "198.51.100.7";
        QTest::newRow("two proxies")
            << proxies << "10.1.2.3" << QByteArray("6.6.6.6, 198.51.100.7, 10.0.0.5")
            << "198.51.100.7";
        QTest::newRow("with a port")
            << proxies << "127.0.0.1" << QByteArray("198.51.100.7:4711") << "198.51.100.7";
        // A bare IPv6 entry holds colons but no port; only the bracketed form in the next row
        // carries one.
        QTest::newRow("IPv6") << proxies << "127.0.0.1" << QByteArray("2001:db8::7")
                              << "2001:db8::7";
        QTest::newRow("IPv6 with a port")
            << proxies << "127.0.0.1" << QByteArray("[2001:db8::7]:443") << "2001:db8::7";
        QTest::newRow("IPv4 peer written as IPv6")
            << proxies << "::ffff:127.0.0.1" << QByteArray("198.51.100.7") << "198.51.100.7";
        // The rightmost entry is not an address, so the walk stops at once and the nearest address
        // already reached, the peer, is returned.
        QTest::newRow("garbage stops at the nearest known")
            << proxies << "127.0.0.1" << QByteArray("198.51.100.7, not-an-address") << "127.0.0.1";
        QTest::newRow("garbage further back")
            << proxies << "127.0.0.1" << QByteArray("x, 10.0.0.9") << "10.0.0.9";
        // When every entry is trusted, the leftmost one is returned.
        QTest::newRow("only proxies")
            << proxies << "127.0.0.1" << QByteArray("10.0.0.1, 10.0.0.2") << "10.0.0.1";
    }

    // The one trusted text goes through parseSubnets as a single-item list, the same path the
    // setting takes. An empty text must therefore parse successfully, or the nobody-trusted row
    // fails at QVERIFY2 before the comparison.
    void forwardedClientAddress() {
        QFETCH(QString, trusted);
        QFETCH(QString, peer);
        QFETCH(QByteArray, forwardedFor);
        QFETCH(QString, client);
        QString error;
        const auto subnets = parseSubnets({trusted}, &error);
        QVERIFY2(subnets, qPrintable(error));
        // Both sides are QHostAddress values, so the expected text is parsed the same way.
        // Brackets and ports appear only in the input.
        QCOMPARE(clientAddress(QHostAddress(peer), forwardedFor, *subnets), QHostAddress(client));
    }

    // count is the number of subnets the entries must yield, or -1 for a refused row.
    void trustedProxiesSetting_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("count"); // -1: refused
        QTest::newRow("empty") << QStringList() << 0;
        // Pieces of a list can keep a leading blank, so each one is trimmed; the two entries give
        // 2.
        QTest::newRow("list as QSettings reads it") << QStringList{"127.0.0.1", " 10.0.0.0/8"} << 2;
        // One text is split on both commas and blanks, giving three subnets.
        QTest::newRow("one text") << QStringList{"127.0.0.1, ::1 192.168.0.0/16"} << 3;
        // An IPv4 prefix length above 32 is refused.
        QTest::newRow("bad mask") << QStringList{"10.0.0.0/33"} << -1;
        // Host names are not resolved: only literal addresses or ranges are accepted.
        QTest::newRow("a name") << QStringList{"localhost"} << -1;
    }

    void trustedProxiesSetting() {
        QFETCH(QStringList, entries);
        QFETCH(int, count);
        QString error;
        const auto subnets = parseSubnets(entries, &error);
        if (count < 0) {
            QVERIFY(!subnets);
            // The refusal must name the setting key, so the message points to the entry to
            // correct.
            QVERIFY(error.contains(QLatin1String("trusted_proxies")));
        } else {
            QVERIFY2(subnets, qPrintable(error));
            QCOMPARE(subnets->size(), count);
        }
    }

    // Amounts are read as exact decimal text into whole cents. A value may have up to fifteen
    // integer digits and two decimals that count, with no sign, exponent or grouping; -1 marks a
    // refused row.
    void parsesAmounts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("cents"); // -1: refused
        QTest::newRow("whole") << "45000" << qint64(4500000);
        // 135000.0 gives 135000 × 100 = 13,500,000 cents.
        QTest::newRow("one decimal as the app sends") << "135000.0" << qint64(13500000);
        QTest::newRow("two decimals") << "45000.05" << qint64(4500005);
        QTest::newRow("blanks around") << " 7.5 " << qint64(750);
        QTest::newRow("zero") << "0" << qint64(0);
        // A nonzero third decimal cannot be kept in cents, so the text is refused rather than
        // rounded.
        QTest::newRow("three decimals") << "1.005" << qint64(-1);
        // Extra decimals are accepted only when they are zeros: 45000.05000 reads as 4,500,005.
        QTest::newRow("decimals that are zeros") << "45000.05000" << qint64(4500005);
        QTest::newRow("leading zeros") << "0045000" << qint64(4500000);
        // The largest accepted text, fifteen integer digits and two decimals, gives
        // 99,999,999,999,999,999 cents, far inside qint64.
        QTest::newRow("fifteen digits") << "999999999999999.99" << qint64(99999999999999999);
        QTest::newRow("negative") << "-5" << qint64(-1);
        QTest::newRow("exponent") << "1e5" << qint64(-1);
        QTest::newRow("empty") << "" << qint64(-1);
        QTest::newRow("only a point") << "." << qint64(-1);
        // A sixteenth integer digit is refused even without decimals.
        QTest::newRow("too many digits") << "1234567890123456" << qint64(-1);
        QTest::newRow("grouping commas") << "45,000" << qint64(-1);
    }
    void parsesAmounts() {
        QFETCH(QString, text);
        QFETCH(qint64, cents);
        const auto parsed = money::parseCents(text);
        // Every valid amount is zero or more, so -1 can mark refusal, and value_or(-2) keeps a
        // missing result apart from any expected value.
        if (cents < 0)
            QVERIFY(!parsed);
        else
            QCOMPARE(parsed.value_or(-2), cents);
    }

    // add and multiply give an empty optional whenever the exact result leaves qint64, never a
    // wrapped value.
    void checksSumsAndProducts() {
        const qint64 max = std::numeric_limits<qint64>::max();
        QCOMPARE(money::add(4500000, 500).value_or(-1), qint64(4500500));
        QVERIFY(!money::add(max, 1));
        // -max − 2 is one below the qint64 minimum.
        QVERIFY(!money::add(-max, -2));
        // 45,000.00 a night for 366 nights: 4,500,000 × 366 = 1,647,000,000 cents.
        QCOMPARE(money::multiply(4500000, 366).value_or(-1), qint64(1647000000));
        // 504,009,400,921,026.01 a night for 366 nights does not fit: never a wrapped figure.
        QVERIFY(!money::multiply(50400940092102601LL, 366));
        // withinBound accepts 0 through kMaxCents. The bound and one past it pin the upper edge,
        // and -1 shows that negatives fall outside.
        QVERIFY(money::withinBound(money::kMaxCents));
        QVERIFY(!money::withinBound(money::kMaxCents + 1));
        QVERIFY(!money::withinBound(-1));
    }

    // format writes the units, a point and exactly two decimals, with a minus sign for any
    // negative value, even one under a unit.
    void formatsAmounts_data() {
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<QString>("text");
        QTest::newRow("price") << qint64(4500000) << "45000.00";
        QTest::newRow("cents") << qint64(5) << "0.05";
        QTest::newRow("negative") << qint64(-150) << "-1.50";
        // 999,999,999,999,999 ÷ 100 has no exact double, and the row expects the integer split:
        // 9,999,999,999,999 units and 99 cents.
        QTest::newRow("no float rounding") << qint64(999999999999999) << "9999999999999.99";
        QTest::newRow("zero") << qint64(0) << "0.00";
        QTest::newRow("whole shilling") << qint64(100) << "1.00";
        // The sign is kept even though the unit part is zero.
        QTest::newRow("negative cents") << qint64(-5) << "-0.05";
        // The row expects exact digits for the one qint64 value whose magnitude has no positive
        // qint64 counterpart.
        QTest::newRow("lowest whole number")
            << std::numeric_limits<qint64>::min() << "-92233720368547758.08";
    }
    void formatsAmounts() {
        QFETCH(qint64, cents);
        QFETCH(QString, text);
        QCOMPARE(money::format(cents), text);
    }

    // Bodies are split into pairs on &, with the key taken before the first =. A literal + becomes
    // a blank, each %XX is one byte, and the bytes are read as UTF-8.
    void decodesForms_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("plus is a blank") << QByteArray("name=Juma+Ally") << "name"
                                         << "Juma Ally";
        // %26 is decoded only after the split on &, so it stays inside the value instead of
        // starting a new pair.
        QTest::newRow("encoded ampersand stays in the value")
            << QByteArray("note=a+b%26c&x=1") << "note"
            << "a b&c";
        // Only a literal + turns into a blank; %2B decodes to a plus that stays a plus.
        QTest::newRow("encoded plus is a plus") << QByteArray("p=a%2Bb") << "p"
                                                << "a+b";
        // %C3%A9 are two bytes that form one letter, so escaped bytes are gathered before the text
        // is read as UTF-8.
        QTest::newRow("utf-8 letters") << QByteArray("n=Caf%C3%A9") << "n"
                                       << "Café";
        QTest::newRow("empty value") << QByteArray("a=&b=2") << "a"
                                     << "";
        // A piece without = is a key with an empty value, not an error.
        QTest::newRow("key without value") << QByteArray("flag&b=2") << "flag"
                                           << "";
        // A repeated key keeps its last value: a=1&a=2 gives 2.
        QTest::newRow("last of a repeated key") << QByteArray("a=1&a=2") << "a"
                                                << "2";
        // The first literal = ends the key; both %3D and the later = end up in the value.
        QTest::newRow("equals inside the value") << QByteArray("q=a%3Db=c") << "q"
                                                 << "a=b=c";
        // %25 gives a percent sign that is not read again as the start of an escape.
        QTest::newRow("encoded percent") << QByteArray("q=100%25") << "q"
                                         << "100%";
        // Hex digits of escapes are accepted in lower case as well.
        QTest::newRow("lower-case escape") << QByteArray("n=caf%c3%a9") << "n"
                                           << "café";
    }
    // Each row checks one key. contains() comes first, so an absent key is not mistaken for an
    // empty value.
    void decodesForms() {
        QFETCH(QByteArray, body);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QHash<QString, QString> fields;
        QString error;
        QVERIFY2(decodeForm(body, &fields, &error), qPrintable(error));
        QVERIFY(fields.contains(key));
        QCOMPARE(fields.value(key), value);
    }

    // Each row gives a body that decodeForm must reject and a piece the error text must contain;
    // quoted pieces repeat the escape at fault.
    void refusesBrokenForms_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("says");
        // %C3 opens a two-byte sequence, but %28 is not a continuation byte.
        QTest::newRow("not utf-8") << QByteArray("n=%C3%28") << "UTF-8";
        QTest::newRow("lone continuation byte") << QByteArray("n=%80") << "UTF-8";
        // %00 decodes to a null character, which is refused.
        QTest::newRow("null character") << QByteArray("n=a%00b") << "null";
        // Read as "Today" by a lenient decoder.
        QTest::newRow("escape with a non-digit") << QByteArray("date=To%6$ay") << "\"%6$\"";
        QTest::newRow("escape of letters") << QByteArray("n=%zz") << "\"%zz\"";
        // A % at the very end has no two characters after it.
        QTest::newRow("percent at the end") << QByteArray("q=100%") << "percent";
        // With only one hex digit before the end, the error quotes %4.
        QTest::newRow("one digit at the end") << QByteArray("q=a%4") << "\"%4\"";
        // Keys follow the same escape rules, so %me inside a key is refused.
        QTest::newRow("in the key") << QByteArray("na%me=x") << "percent";
    }
    void refusesBrokenForms() {
        QFETCH(QByteArray, body);
        QFETCH(QString, says);
        QHash<QString, QString> fields;
        QString error;
        QVERIFY(!decodeForm(body, &fields, &error));
        QVERIFY2(error.contains(says), qPrintable(error));
    }

    // A client day text is a date and time with an optional fraction of up to six digits. It is
    // either local to the facility's zone or marked Z for UTC; an invalid QDate marks refusal.
    void readsClientDays_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("day");                             // invalid: refused
        const QString dar = QStringLiteral("Africa/Dar_es_Salaam"); // UTC+3
        const QString newYork = QStringLiteral("America/New_York"); // UTC-5 in early March
        // Without Z the text is already local time, so its date part is the day.
        QTest::newRow("local midnight") << dar << "2025-03-07 00:00:00.000" << QDate(2025, 3, 7);
        QTest::newRow("local with microseconds")
            << dar << "2025-03-07 23:59:59.123456" << QDate(2025, 3, 7);
        QTest::newRow("local without fraction")
            << dar << "2025-03-07 12:00:00" << QDate(2025, 3, 7);
        // A day picked from a calendar and sent in UTC is that day's midnight: the day written.
        QTest::newRow("utc midnight east of utc")
            << dar << "2025-03-07 00:00:00.000Z" << QDate(2025, 3, 7);
        // Exact UTC midnight is taken as a picked day, not as an instant: in New York that instant
        // is the previous evening, yet the written day is expected.
        QTest::newRow("utc midnight west of utc")
            << newYork << "2025-03-07 00:00:00.000Z" << QDate(2025, 3, 7);
        // Six zero decimals still count as midnight.
        QTest::newRow("utc midnight with microseconds west of utc")
            << newYork << "2025-03-07 00:00:00.000000Z" << QDate(2025, 3, 7);
        // Any other UTC time is an instant: the facility's day of it.
        QTest::newRow("utc evening is the next day in Dar es Salaam")
            << dar << "2025-03-07 22:30:00.000Z" << QDate(2025, 3, 8);
        // 05:00 UTC minus five hours is 00:00 local, the same day.
        QTest::newRow("local midnight in New York sent in utc")
            << newYork << "2025-03-07 05:00:00.000Z" << QDate(2025, 3, 7);
        // 03:00 UTC minus five hours is 22:00 local on the previous day.
        QTest::newRow("utc 03:00 is the evening before in New York")
            << newYork << "2025-03-07 03:00:00.000Z" << QDate(2025, 3, 6);
        // The midnight rule does not skip date checks, so an impossible day is refused.
        QTest::newRow("utc midnight of no such day")
            << newYork << "2025-02-30 00:00:00.000Z" << QDate();
        QTest::newRow("no such day") << dar << "2025-02-30 00:00:00.000" << QDate();
        // A date alone is refused because the time is required.
        QTest::newRow("no time") << dar << "2025-03-07" << QDate();
        QTest::newRow("words") << dar << "yesterday" << QDate();
        // Hour 24 is not read as the next day's midnight.
        QTest::newRow("hour 24") << dar << "2025-03-07 24:00:00.000" << QDate();
        QTest::newRow("empty") << dar << "" << QDate();
    }
    // A FacilityClock is built from each row's zone name, so each row sees its own offset.
    void readsClientDays() {
        QFETCH(QString, zone);
        QFETCH(QString, text);
        QFETCH(QDate, day);
        const FacilityClock clock(zone);
        const auto parsed = clock.parseClientDay(text);
        if (!day.isValid())
            QVERIFY(!parsed);
        else
            QCOMPARE(parsed.value_or(QDate()), day);
    }

    // The word Today maps to the current date in the facility's zone, not the UTC date; other
    // words, such as yesterday in the table above, are refused.
    void todayIsTheFacilitysDay() {
        const FacilityClock clock(QStringLiteral("Africa/Dar_es_Salaam"));
        QCOMPARE(
            clock.parseClientDay(QStringLiteral("Today")).value_or(QDate()),
            QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone("Africa/Dar_es_Salaam")).date());
    }

    // A picture name must be one plain file name: no separators, no leading dot, no two dots
    // anywhere, no blanks, and not empty.
    void acceptsOnlyPlainPictureNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain") << "demo-rate-1-1.jpg" << true;
        QTest::newRow("parent folder") << "../server.ini" << false;
        // Two dots are refused even in the middle of a name, because the rule works on the text
        // alone.
        QTest::newRow("two dots inside") << "a..jpg" << false;
        QTest::newRow("absolute") << "/etc/passwd" << false;
        QTest::newRow("backslash") << "..\\x.jpg" << false;
        QTest::newRow("hidden file") << ".secret.jpg" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank inside") << "a b.jpg" << false;
    }
    void acceptsOnlyPlainPictureNames() {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QCOMPARE(isPlainFileName(name), accepted);
    }

    // Ids are plain ASCII digits. 0 marks refusal, and zero itself is refused, so no row can
    // expect it.
    void idsArePlainDigits_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("id"); // 0: refused
        QTest::newRow("digits") << "42" << qint64(42);
        // Leading zeros are allowed and dropped: 042 gives 42.
        QTest::newRow("leading zero") << "042" << qint64(42);
        QTest::newRow("large") << "900000000000000001" << qint64(900000000000000001);
        QTest::newRow("plus sign") << "+42" << qint64(0);
        QTest::newRow("minus sign") << "-42" << qint64(0);
        QTest::newRow("blank before") << " 42" << qint64(0);
        QTest::newRow("blank after") << "42 " << qint64(0);
        QTest::newRow("hexadecimal") << "0x2a" << qint64(0);
        QTest::newRow("decimal point") << "42.0" << qint64(0);
        QTest::newRow("exponent") << "4e1" << qint64(0);
        QTest::newRow("zero") << "0" << qint64(0);
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("arabic-indic digits") << "\u0664\u0662" << qint64(0);
        // 1234567890123456789 fits in qint64 yet is refused, so the limit is a length of eighteen
        // digits, not the qint64 range.
        QTest::newRow("too long") << "1234567890123456789" << qint64(0);
    }
    void idsArePlainDigits() {
        QFETCH(QString, text);
        QFETCH(qint64, id);
        // value_or(0) turns a refusal into the 0 the table uses for it.
        QCOMPARE(parseId(text).value_or(0), id);
    }

    void bookingCodesLeaveOutLookAlikes() {
        // 2-9 and the letters without I, L and O: 8 + 23 characters.
        QCOMPARE(QString::fromLatin1(bookingcodes::kAlphabet),
                 QStringLiteral("23456789ABCDEFGHJKMNPQRSTUVWXYZ"));
        QCOMPARE(bookingcodes::kLength, 5);
        // Every character of the alphabet turns up, nothing else does, and 2,000 draws
        // from 31^5 codes repeat one only by a rare chance (about 7 %): two repeats at most.
        QHash<QChar, int> seen;
        QHash<QString, int> codes;
        for (int i = 0; i < 2000; ++i) {
            const QString code = bookingcodes::randomCode();
            // Each generated code must pass the check that wellFormedBookingCodes tests.
            QVERIFY2(bookingcodes::isWellFormed(code), qPrintable(code));
            ++codes[code];
            for (const QChar c : code)
                ++seen[c];
        }
        // With about 323 expected per character, each of the 31 characters must appear at least
        // once in 10,000 draws.
        QCOMPARE(seen.size(), 31);
        for (const char* lookAlike : {"0", "O", "1", "I", "L"})
            QVERIFY(!seen.contains(QLatin1Char(*lookAlike)));
        // At least 1,998 distinct codes out of 2,000 allows at most two repeats.
        QVERIFY(codes.size() >= 1998);
        // Each character about 10,000 / 31 = 323 times; far off means a biased draw.
        for (auto it = seen.cbegin(); it != seen.cend(); ++it)
            QVERIFY2(it.value() > 200 && it.value() < 450, qPrintable(QString(it.key())));
    }

    // A well-formed code has exactly five characters, all from the alphabet and all upper case.
    void wellFormedBookingCodes_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("wellFormed");
        QTest::newRow("digits and letters") << "7KQ2M" << true;
        QTest::newRow("lower case") << "7kq2m" << false;
        QTest::newRow("a zero") << "7KQ0M" << false;
        QTest::newRow("an O") << "7KQOM" << false;
        QTest::newRow("a one") << "7KQ1M" << false;
        QTest::newRow("an I") << "7KQIM" << false;
        QTest::newRow("an L") << "7KQLM" << false;
        QTest::newRow("four characters") << "7KQ2" << false;
        QTest::newRow("six characters") << "7KQ2MM" << false;
        QTest::newRow("empty") << "" << false;
    }
    void wellFormedBookingCodes() {
        QFETCH(QString, code);
        QFETCH(bool, wellFormed);
        QCOMPARE(bookingcodes::isWellFormed(code), wellFormed);
    }

    // The delay starts at the fifth failure and doubles from there: 1,000 × 2^(failures − 5) ms,
    // capped at 10,000. For example, 8 failures give 8,000 and 9 would give 16,000, so the cap
    // applies.
    void signInSlowsDownWithThePhonesFailures_data() {
        QTest::addColumn<int>("failures");
        QTest::addColumn<qint64>("delayMs");
        QTest::newRow("none") << 0 << qint64(0);
        QTest::newRow("four") << 4 << qint64(0);
        QTest::newRow("five") << 5 << qint64(1000);
        QTest::newRow("six") << 6 << qint64(2000);
        QTest::newRow("eight") << 8 << qint64(8000);
        QTest::newRow("nine: capped") << 9 << qint64(10000);
        // Very large counts must stay at the cap rather than wrap.
        QTest::newRow("a thousand: capped") << 1000 << qint64(10000);
    }
    void signInSlowsDownWithThePhonesFailures() {
        QFETCH(int, failures);
        QFETCH(qint64, delayMs);
        QCOMPARE(Accounts::signInDelayMs(failures), delayMs);
    }

    // If-None-Match is compared with the bare tag 0123abcd. A quoted tag, a W/ weak tag, any entry
    // of a comma list and * all match.
    void entityTags_data() {
        QTest::addColumn<QByteArray>("ifNoneMatch");
        QTest::addColumn<bool>("matches");
        QTest::newRow("the tag") << QByteArray("\"0123abcd\"") << true;
        QTest::newRow("weak form") << QByteArray("W/\"0123abcd\"") << true;
        QTest::newRow("in a list") << QByteArray("\"ffff\", \"0123abcd\"") << true;
        QTest::newRow("any") << QByteArray("*") << true;
        QTest::newRow("another tag") << QByteArray("\"0123abce\"") << false;
        // An unquoted value is not a tag, so it does not match even with the same characters.
        QTest::newRow("without quotes") << QByteArray("0123abcd") << false;
        QTest::newRow("absent") << QByteArray() << false;
    }
    void entityTags() {
        QFETCH(QByteArray, ifNoneMatch);
        QFETCH(bool, matches);
        QCOMPARE(etagMatches(ifNoneMatch, "0123abcd"), matches);
    }

    // https is allowed to any host. Plain http is allowed only when the host is a loopback
    // address, any 127.x.y.z or ::1, or exactly localhost.
    void smsGatewayAddress_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https anywhere") << "https://sms.example.co.tz/api/send" << true;
        QTest::newRow("http on 127.0.0.1") << "http://127.0.0.1:9000/send" << true;
        QTest::newRow("http on another loopback address") << "http://127.8.9.10/send" << true;
        QTest::newRow("http on ::1") << "http://[::1]:9000/send" << true;
        QTest::newRow("http on localhost") << "http://localhost:9000/send" << true;
        // The host is judged as a whole name, so a loopback address at the start of a longer name
        // does not count.
        QTest::newRow("loopback as a prefix of a name")
            << "http://127.0.0.1.evil.example/" << false;
        // Text before @ is user info, and the real host comes after it.
        QTest::newRow("localhost as user name") << "http://localhost@evil.example/" << false;
        QTest::newRow("localhost as a prefix of a name")
            << "http://localhost.evil.example/" << false;
        QTest::newRow("http elsewhere") << "http://sms.example.co.tz/send" << false;
        // A private network address is not loopback and gets no exemption.
        QTest::newRow("http on a private address") << "http://192.168.1.5/send" << false;
        // Only http and https are accepted, even on loopback.
        QTest::newRow("other scheme") << "ftp://127.0.0.1/send" << false;
        QTest::newRow("no host") << "http:///send" << false;
        QTest::newRow("empty") << "" << false;
    }
    void smsGatewayAddress() {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(isAllowedSmsUrl(url), allowed);
    }

    // Roles and work kinds travel as int columns and are cast back in policyTable. Receptionists
    // may handle bookings and record expenses but not manage employees, rates or rooms.
    void policyTable_data() {
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("work");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("receptionist handles bookings")
            << int(Role::Receptionist) << int(Work::HandleBookings) << true;
        QTest::newRow("receptionist records expenses")
            << int(Role::Receptionist) << int(Work::RecordExpenses) << true;
        QTest::newRow("receptionist may not manage employees")
            << int(Role::Receptionist) << int(Work::ManageEmployees) << false;
        QTest::newRow("receptionist may not manage rates")
            << int(Role::Receptionist) << int(Work::ManageRates) << false;
        QTest::newRow("receptionist may not manage rooms")
            << int(Role::Receptionist) << int(Work::ManageRooms) << false;
        QTest::newRow("manager manages employees")
            << int(Role::Manager) << int(Work::ManageEmployees) << true;
        QTest::newRow("manager manages rates")
            << int(Role::Manager) << int(Work::ManageRates) << true;
        QTest::newRow("owner manages rooms") << int(Role::Owner) << int(Work::ManageRooms) << true;
    }
    void policyTable() {
        QFETCH(int, role);
        QFETCH(int, work);
        QFETCH(bool, allowed);
        QCOMPARE(mayDo(Role(role), Work(work)), allowed);
    }

    // The owner flag wins over any level text. Otherwise the level matches regardless of case, and
    // an unknown level falls to Receptionist, the most restricted role in policyTable.
    void unknownLevelGetsTheLeastRights() {
        QCOMPARE(roleOf(false, QStringLiteral("Cleaner")), Role::Receptionist);
        QCOMPARE(roleOf(false, QStringLiteral("manager")), Role::Manager);
        QCOMPARE(roleOf(true, QStringLiteral("Receptionist")), Role::Owner);
    }

    // Statements are split on semicolons, except that a semicolon in a -- comment does not split
    // and a trigger's BEGIN to END body stays one statement. Each piece loses its closing
    // semicolon.
    void splitsMigrationsKeepingTriggersWhole() {
        const QString script = QStringLiteral(
            "-- a comment; with a semicolon\nCREATE TABLE a (x INTEGER);\n"
            "CREATE TRIGGER t BEFORE INSERT ON a BEGIN\n  SELECT 1;\n  SELECT 2;\nEND;\n"
            "INSERT INTO a VALUES (1);\n");
        const QStringList statements = splitSqlStatements(script);
        // The three pieces are the table, the whole trigger with its two inner SELECTs, and the
        // insert.
        QCOMPARE(statements.size(), 3);
        QVERIFY(statements[1].startsWith(QLatin1String("CREATE TRIGGER")));
        QVERIFY(statements[1].endsWith(QLatin1String("END")));
    }

    void bothEnginesHaveTheSameMigrations() {
        // A migration added for one engine must be added for the other under the same number.
        QList<int> sqlite, postgres;
        // Each entry from migrationFiles carries its migration number in first.
        for (const auto& file : migrationFiles(QStringLiteral(":/sqlite")))
            sqlite << file.first;
        for (const auto& file : migrationFiles(QStringLiteral(":/postgresql")))
            postgres << file.first;
        QVERIFY(!sqlite.isEmpty());
        // Both engines must list the same numbers in the same order.
        QCOMPARE(postgres, sqlite);
        for (int i = 0; i < sqlite.size(); ++i)
            QCOMPARE(sqlite[i], i + 1); // numbered without gaps
    }

    // Port 0 stands for no port given, and the query settings are joined with ; into options.
    void readsPostgresAddresses_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("expected"); // user|host|port|database|options, or the error
        QTest::newRow("full") << "postgresql://tesmor@db.example:6432/lodges"
                              << "tesmor|db.example|6432|lodges|";
        QTest::newRow("short scheme, default port") << "postgres://tesmor@10.0.0.5/tesmor"
                                                    << "tesmor|10.0.0.5|0|tesmor|";
        // host= in the query fills in the empty host, here a socket folder.
        QTest::newRow("local socket folder") << "postgresql://tesmor@/tesmor?host=/run/postgresql"
                                             << "tesmor|/run/postgresql|0|tesmor|";
        QTest::newRow("tls settings")
            << "postgresql://tesmor@db/tesmor?sslmode=verify-full&sslrootcert=/etc/tesmor/ca.pem"
            << "tesmor|db|0|tesmor|sslmode=verify-full;sslrootcert=/etc/tesmor/ca.pem";
        QTest::newRow("no user") << "postgresql://db/tesmor"
                                 << "|db|0|tesmor|";
        QTest::newRow("password in the address") << "postgresql://tesmor:s3cret@db/tesmor"
                                                 << "error: must not hold the password";
        // A password is refused even when it is empty after the colon.
        QTest::newRow("empty password in the address") << "postgresql://tesmor:@db/tesmor"
                                                       << "error: must not hold the password";
        // A trailing slash with no name gives no database.
        QTest::newRow("no database") << "postgresql://tesmor@db/"
                                     << "error: not a PostgreSQL";
        // Only some query settings are passed on, and password is not one of them.
        QTest::newRow("a setting that is not passed on")
            << "postgresql://tesmor@db/tesmor?password=x"
            << "error: not a setting";
        // %20 decodes to a blank that would add a second setting to the joined options, so the
        // value is refused.
        QTest::newRow("a value that would add a setting")
            << "postgresql://tesmor@db/tesmor?sslmode=require%20password=x"
            << "error: may hold only";
        // 70000 is above the highest port, 65535.
        QTest::newRow("port out of range") << "postgresql://tesmor@db:70000/tesmor"
                                           << "error: port";
    }
    // Error rows begin with the seven characters of error: and a blank; mid(7) keeps the text the
    // message must contain.
    void readsPostgresAddresses() {
        QFETCH(QString, url);
        QFETCH(QString, expected);
        QString error;
        const auto target = PostgresTarget::parse(url, &error);
        if (expected.startsWith(u"error: ")) {
            QVERIFY(!target);
            QVERIFY2(error.contains(expected.mid(7)), qPrintable(error));
            // The error text must never repeat the password taken from the address.
            QVERIFY2(!error.contains(QLatin1String("s3cret")), qPrintable(error));
            return;
        }
        QVERIFY2(target, qPrintable(error));
        // Joining the fields with | lets one QCOMPARE show every field when a row fails.
        QCOMPARE(QStringList({target->user, target->host, QString::number(target->port),
                              target->database, target->options})
                     .join(u'|'),
                 expected);
    }

    // Initials are the upper-cased first letters of up to length words. Repeated blanks do not
    // make empty words, a name with too few words gives fewer letters, and a blank name gives ?.
    void avatarInitials_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("initials");
        QTest::newRow("one letter") << "neema kisanga" << 1 << "N";
        QTest::newRow("two letters") << "Neema  Kisanga" << 2 << "NK";
        QTest::newRow("one word, two asked") << "Baraka" << 2 << "B";
        QTest::newRow("empty") << "   " << 1 << "?";
        // Letters outside ASCII are kept and upper-cased like any other letter.
        QTest::newRow("non-latin") << "Émile Zola" << 2 << "ÉZ";
    }
    void avatarInitials() {
        QFETCH(QString, name);
        QFETCH(int, length);
        QFETCH(QString, initials);
        QCOMPARE(::avatarInitials(name, length), initials);
    }
};

// QTEST_GUILESS_MAIN builds a QCoreApplication and runs every private slot. The moc include
// supplies the meta-object for this Q_OBJECT class defined in a .cpp file.
QTEST_GUILESS_MAIN(ServerUnits)
#include "tst_serverunits.moc"
