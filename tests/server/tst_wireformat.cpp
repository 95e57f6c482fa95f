// The server writes its answers' JSON and its date-time texts with its own code, for speed; both
// must give exactly the text that Qt's own (slower) functions give.
#include "common/jsonwriter.h"
#include "domain/clock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <limits>

// Each test compares the server's own JSON writer and FacilityClock output byte for byte with what
// Qt's QJsonDocument and QDateTime produce for the same input.
class WireFormat : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Rows cover string escaping, both qint64 extremes, fractional and large doubles, infinity and
    // NaN, literals, empty containers and nesting.
    void jsonMatchesQt_data() {
        QTest::addColumn<QJsonValue>("value");
        QTest::newRow("plain texts") << QJsonValue(QStringLiteral("Karibu Lodge"));
        QTest::newRow("quote, backslash, slash") << QJsonValue(QStringLiteral("say \"hi\" \\ a/b"));
        QTest::newRow("control characters")
            << QJsonValue(QString::fromUtf16(u"tab\there\nline\r\b\f\x01\x1f end"));
        QTest::newRow("non-ASCII") << QJsonValue(QStringLiteral("Ngorongoro – café ✓"));
        QTest::newRow("outside the basic plane") << QJsonValue(QString::fromUtf16(u"room 🏨 7"));
        // The NUL is appended separately because fromUtf16 with a bare literal stops at the first
        // NUL.
        QTest::newRow("DEL and NUL") << QJsonValue(QString::fromUtf16(u"a\x7f"
                                                                      "b") +
                                                   QChar(u'\0') + u'c');
        QTest::newRow("integers") << QJsonValue(QJsonArray{0, 1, -1, qint64(4500000),
                                                           std::numeric_limits<qint64>::max(),
                                                           std::numeric_limits<qint64>::min()});
        QTest::newRow("doubles") << QJsonValue(
            QJsonArray{0.5, -2.25, 1.0, 1e15, 1e21, 0.1, 1.0 / 3.0, 123456789.125});
        QTest::newRow("not finite") << QJsonValue(QJsonArray{
            std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()});
        QTest::newRow("literals") << QJsonValue(QJsonArray{true, false, QJsonValue()});
        QTest::newRow("empty containers") << QJsonValue(QJsonArray{QJsonArray(), QJsonObject()});
        // QJsonObject keeps its keys sorted, so the writer must emit "Ärger" and "a" in the same
        // order Qt does.
        QTest::newRow("a ticket-like record") << QJsonValue(QJsonObject{
            {QStringLiteral("identity"), QStringLiteral("K7M2Q")},
            {QStringLiteral("chargeAmount"), QStringLiteral("90000.00")},
            {QStringLiteral("employee"), QJsonValue()},
            {QStringLiteral("rate"),
             QJsonObject{
                 {QStringLiteral("images"), QJsonArray{QJsonObject{{QStringLiteral("id"), 4}}}},
                 {QStringLiteral("name"), QStringLiteral("Deluxe \"Double\"")}}},
            {QStringLiteral("tickets"), QJsonArray()},
            {QStringLiteral("Ärger"), 1},
            {QStringLiteral("a"), 2},
        });
    }
    void jsonMatchesQt() {
        QFETCH(QJsonValue, value);
        // For scalars this builds an empty array document, which goes unused because the direct
        // comparison runs only for objects and arrays.
        const QJsonDocument document =
            value.isObject() ? QJsonDocument(value.toObject()) : QJsonDocument(value.toArray());
        if (value.isObject() || value.isArray()) {
            QByteArray ours;
            json::write(ours, value);
            QCOMPARE(ours, document.toJson(QJsonDocument::Compact));
        }
        // Inside the envelope, as every answer carries it (scalars included).
        const QJsonObject envelope{{QStringLiteral("status"), QStringLiteral("success")},
                                   {QStringLiteral("message"), QStringLiteral("Done \"now\"")},
                                   {QStringLiteral("data"), value}};
        // Qt writes the sorted keys data, message, status. json::envelope must produce exactly
        // that order and escaping, including for scalar data.
        QCOMPARE(json::envelope(QStringLiteral("success"), QStringLiteral("Done \"now\""), value),
                 QJsonDocument(envelope).toJson(QJsonDocument::Compact));
    }

    // A 500-element array of objects with a null message, checked inside the envelope.
    void longListInTheEnvelope() {
        QJsonArray list;
        for (int i = 0; i < 500; ++i)
            list.append(QJsonObject{{QStringLiteral("id"), i},
                                    {QStringLiteral("name"), QStringLiteral("Room %1").arg(i)}});
        const QJsonObject envelope{{QStringLiteral("status"), QStringLiteral("success")},
                                   {QStringLiteral("message"), QString()},
                                   {QStringLiteral("data"), list}};
        QCOMPARE(json::envelope(QStringLiteral("success"), QString(), list),
                 QJsonDocument(envelope).toJson(QJsonDocument::Compact));
    }

    // Rows include invalid UTF-8: sequences cut short, lone continuation bytes, overlong forms,
    // surrogates and values above U+10FFFF. Writing raw bytes through utf8() must produce exactly
    // what QString::fromUtf8 followed by value() produces, replacement characters included.
    void utf8TextIsWrittenAsItsQString_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("plain") << QByteArray("Room K-1");
        QTest::newRow("escapes") << QByteArray("\"q\" \\ \b\f\n\r\t \x01\x1f\x7f");
        QTest::newRow("two, three and four bytes")
            << QByteArray("\xc3\xb1 \xe2\x80\x94 \xe2\x80\xa8 \xf0\x9f\x8c\x8d");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf"
                                                       "A");
        QTest::newRow("cut short") << QByteArray("ab\xe2\x80");
        QTest::newRow("lone continuation") << QByteArray("a\x80"
                                                         "b");
        QTest::newRow("overlong") << QByteArray("\xc0\xaf \xe0\x80\xaf");
        QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80x");
        QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80");
        // The explicit size keeps the NUL and the byte after it.
        QTest::newRow("NUL inside") << QByteArray("a\0b", 3);
    }
    void utf8TextIsWrittenAsItsQString() {
        QFETCH(QByteArray, bytes);
        QByteArray fromUtf8, fromQString;
        {
            // Each value is written twice inside an array, so the separator between values is
            // checked too. Each Writer is scoped to its block and is gone before the buffers are
            // compared.
            json::Writer w(fromUtf8);
            w.beginArray().utf8(bytes).utf8(bytes).endArray();
        }
        {
            json::Writer w(fromQString);
            const QString text = QString::fromUtf8(bytes);
            w.beginArray().value(text).value(text).endArray();
        }
        QCOMPARE(fromUtf8, fromQString);
    }

    // Each row pairs an IANA zone id with a UTC instant. The row name joins the two.
    void localTimeMatchesQt_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("utc");
        // Around daylight-saving changes, half- and quarter-hour zones, far dates, before 1970.
        const QList<QPair<const char*, const char*>> cases{
            {"Africa/Dar_es_Salaam", "2026-12-15T20:59:59.999Z"},
            {"Africa/Dar_es_Salaam", "2026-12-15T21:00:00.000Z"},
            {"Europe/London", "2026-03-29T00:59:59.999Z"},
            {"Europe/London", "2026-03-29T01:00:00.000Z"},
            {"Europe/London", "2026-10-25T00:30:00.000Z"},
            {"Europe/London", "2026-10-25T01:30:00.000Z"},
            {"America/New_York", "2026-11-01T05:59:00.000Z"},
            {"America/New_York", "2026-11-01T06:00:00.000Z"},
            {"Australia/Lord_Howe", "2026-04-04T14:59:00.000Z"},
            {"Australia/Lord_Howe", "2026-04-04T15:00:00.000Z"},
            {"Asia/Kathmandu", "2026-06-30T18:14:59.001Z"},
            {"Pacific/Chatham", "2026-09-26T13:59:00.000Z"},
            {"Pacific/Chatham", "2026-09-26T14:00:00.000Z"},
            {"Africa/Dar_es_Salaam", "2024-02-29T12:00:00.123Z"},
            {"Africa/Dar_es_Salaam", "2100-03-01T00:00:00.000Z"},
            {"Africa/Dar_es_Salaam", "1969-12-31T23:59:59.999Z"},
            {"UTC", "1900-01-01T00:00:00.000Z"},
        };
        for (const auto& [zone, utc] : cases)
            QTest::addRow("%s %s", zone, utc)
                << QString::fromLatin1(zone) << QString::fromLatin1(utc);
    }
    void localTimeMatchesQt() {
        QFETCH(QString, zone);
        QFETCH(QString, utc);
        const FacilityClock clock(zone);
        const qint64 ms = QDateTime::fromString(utc, Qt::ISODateWithMs).toMSecsSinceEpoch();
        // Zero would mean the text failed to parse; no row is the epoch itself, and the 1969 row
        // gives -1.
        QVERIFY(ms != 0);
        const QString expected = QDateTime::fromMSecsSinceEpoch(ms, QTimeZone(zone.toLatin1()))
                                     .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
        // The same instant is formatted twice, and then one three hours (10,800,000 ms) later.
        // This checks repeated and shifted lookups against the clock's cached state.
        QCOMPARE(clock.formatLocal(ms), expected);
        // The same instant again, and one in another quarter hour, after the cache has seen it.
        QCOMPARE(clock.formatLocal(ms), expected);
        const qint64 later = ms + 3 * 3600 * 1000;
        const QString laterText = QDateTime::fromMSecsSinceEpoch(later, QTimeZone(zone.toLatin1()))
                                      .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
        QCOMPARE(clock.formatLocal(later), laterText);
        // The other way round: the later instant's span seen first.
        const FacilityClock fresh(zone);
        QCOMPARE(fresh.formatLocal(later), laterText);
        QCOMPARE(fresh.formatLocal(ms), expected);
        // localDay counts days from the epoch date to the local date, so a local date on the epoch
        // day gives 0 and the day before gives -1.
        QCOMPARE(
            fresh.localDay(ms),
            QDate(1970, 1, 1)
                .daysTo(QDateTime::fromMSecsSinceEpoch(ms, QTimeZone(zone.toLatin1())).date()));
    }

    // Interleaved calls on two clocks must each keep their own offset. The same 12:00 UTC instant
    // reads 15:00 in Dar es Salaam (UTC+3) and 13:00 in London on summer time (UTC+1).
    void twoClocksDoNotShareTheirOffset() {
        const FacilityClock dar(QStringLiteral("Africa/Dar_es_Salaam"));
        const FacilityClock london(QStringLiteral("Europe/London"));
        const qint64 ms =
            QDateTime::fromString(QStringLiteral("2026-07-01T12:00:00.000Z"), Qt::ISODateWithMs)
                .toMSecsSinceEpoch();
        QCOMPARE(dar.formatLocal(ms), QStringLiteral("2026-07-01T15:00:00.000"));
        QCOMPARE(london.formatLocal(ms), QStringLiteral("2026-07-01T13:00:00.000"));
        // Asking Dar es Salaam again after London checks that London's lookup left nothing behind
        // in the other clock.
        QCOMPARE(dar.formatLocal(ms), QStringLiteral("2026-07-01T15:00:00.000"));
    }
};

QTEST_GUILESS_MAIN(WireFormat)
#include "tst_wireformat.moc"
