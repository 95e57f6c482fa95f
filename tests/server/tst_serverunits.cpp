// Tables of cases for the server's small rules: amounts, form decoding, client date texts,
// picture names, the role policy, the migrations of both engines and PostgreSQL addresses.

#include "config/serverconfig.h"
#include "domain/clock.h"
#include "domain/policy.h"
#include "http/files.h"
#include "http/form.h"
#include "media/avatar.h"
#include "store/migrations.h"
#include "store/money.h"

#include <QTest>

class ServerUnits : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parsesAmounts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("cents"); // -1: refused
        QTest::newRow("whole") << "45000" << qint64(4500000);
        QTest::newRow("one decimal as the app sends") << "135000.0" << qint64(13500000);
        QTest::newRow("two decimals") << "45000.05" << qint64(4500005);
        QTest::newRow("blanks around") << " 7.5 " << qint64(750);
        QTest::newRow("zero") << "0" << qint64(0);
        QTest::newRow("three decimals") << "1.005" << qint64(-1);
        QTest::newRow("negative") << "-5" << qint64(-1);
        QTest::newRow("exponent") << "1e5" << qint64(-1);
        QTest::newRow("empty") << "" << qint64(-1);
        QTest::newRow("only a point") << "." << qint64(-1);
        QTest::newRow("too many digits") << "1234567890123456" << qint64(-1);
        QTest::newRow("grouping commas") << "45,000" << qint64(-1);
    }
    void parsesAmounts() {
        QFETCH(QString, text);
        QFETCH(qint64, cents);
        const auto parsed = money::parseCents(text);
        if (cents < 0)
            QVERIFY(!parsed);
        else
            QCOMPARE(parsed.value_or(-2), cents);
    }

    void formatsAmounts_data() {
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<QString>("text");
        QTest::newRow("price") << qint64(4500000) << "45000.00";
        QTest::newRow("cents") << qint64(5) << "0.05";
        QTest::newRow("negative") << qint64(-150) << "-1.50";
        QTest::newRow("no float rounding") << qint64(999999999999999) << "9999999999999.99";
    }
    void formatsAmounts() {
        QFETCH(qint64, cents);
        QFETCH(QString, text);
        QCOMPARE(money::format(cents), text);
    }

    void decodesForms_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("plus is a blank") << QByteArray("name=Juma+Ally") << "name"
                                         << "Juma Ally";
        QTest::newRow("encoded ampersand stays in the value")
            << QByteArray("note=a+b%26c&x=1") << "note"
            << "a b&c";
        QTest::newRow("encoded plus is a plus") << QByteArray("p=a%2Bb") << "p"
                                                << "a+b";
        QTest::newRow("utf-8 letters") << QByteArray("n=Caf%C3%A9") << "n"
                                       << "Café";
        QTest::newRow("empty value") << QByteArray("a=&b=2") << "a"
                                     << "";
        QTest::newRow("key without value") << QByteArray("flag&b=2") << "flag"
                                           << "";
        QTest::newRow("last of a repeated key") << QByteArray("a=1&a=2") << "a"
                                                << "2";
        QTest::newRow("equals inside the value") << QByteArray("q=a%3Db=c") << "q"
                                                 << "a=b=c";
        QTest::newRow("stray percent kept") << QByteArray("q=100%") << "q"
                                            << "100%";
    }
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

    void refusesBrokenForms_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("not utf-8") << QByteArray("n=%C3%28");
        QTest::newRow("lone continuation byte") << QByteArray("n=%80");
        QTest::newRow("null character") << QByteArray("n=a%00b");
    }
    void refusesBrokenForms() {
        QFETCH(QByteArray, body);
        QHash<QString, QString> fields;
        QString error;
        QVERIFY(!decodeForm(body, &fields, &error));
        QVERIFY(!error.isEmpty());
    }

    void readsClientDays_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("day"); // invalid: refused
        QTest::newRow("local midnight") << "2025-03-07 00:00:00.000" << QDate(2025, 3, 7);
        QTest::newRow("local with microseconds")
            << "2025-03-07 23:59:59.123456" << QDate(2025, 3, 7);
        QTest::newRow("local without fraction") << "2025-03-07 12:00:00" << QDate(2025, 3, 7);
        // The app sends a picked day as that day's midnight in UTC; in Dar es Salaam (UTC+3)
        // that instant is 03:00 on the same day.
        QTest::newRow("utc midnight") << "2025-03-07 00:00:00.000Z" << QDate(2025, 3, 7);
        QTest::newRow("utc evening is the next local day")
            << "2025-03-07 22:30:00.000Z" << QDate(2025, 3, 8);
        QTest::newRow("no such day") << "2025-02-30 00:00:00.000" << QDate();
        QTest::newRow("no time") << "2025-03-07" << QDate();
        QTest::newRow("words") << "yesterday" << QDate();
        QTest::newRow("hour 24") << "2025-03-07 24:00:00.000" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }
    void readsClientDays() {
        QFETCH(QString, text);
        QFETCH(QDate, day);
        const FacilityClock clock(QStringLiteral("Africa/Dar_es_Salaam"));
        const auto parsed = clock.parseClientDay(text);
        if (!day.isValid())
            QVERIFY(!parsed);
        else
            QCOMPARE(parsed.value_or(QDate()), day);
    }

    void todayIsTheFacilitysDay() {
        const FacilityClock clock(QStringLiteral("Africa/Dar_es_Salaam"));
        QCOMPARE(
            clock.parseClientDay(QStringLiteral("Today")).value_or(QDate()),
            QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone("Africa/Dar_es_Salaam")).date());
    }

    void acceptsOnlyPlainPictureNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain") << "demo-rate-1-1.jpg" << true;
        QTest::newRow("parent folder") << "../server.ini" << false;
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

    void unknownLevelGetsTheLeastRights() {
        QCOMPARE(roleOf(false, QStringLiteral("Cleaner")), Role::Receptionist);
        QCOMPARE(roleOf(false, QStringLiteral("manager")), Role::Manager);
        QCOMPARE(roleOf(true, QStringLiteral("Receptionist")), Role::Owner);
    }

    void splitsMigrationsKeepingTriggersWhole() {
        const QString script = QStringLiteral(
            "-- a comment; with a semicolon\nCREATE TABLE a (x INTEGER);\n"
            "CREATE TRIGGER t BEFORE INSERT ON a BEGIN\n  SELECT 1;\n  SELECT 2;\nEND;\n"
            "INSERT INTO a VALUES (1);\n");
        const QStringList statements = splitSqlStatements(script);
        QCOMPARE(statements.size(), 3);
        QVERIFY(statements[1].startsWith(QLatin1String("CREATE TRIGGER")));
        QVERIFY(statements[1].endsWith(QLatin1String("END")));
    }

    void bothEnginesHaveTheSameMigrations() {
        // A migration added for one engine must be added for the other under the same number.
        QList<int> sqlite, postgres;
        for (const auto& file : migrationFiles(QStringLiteral(":/sqlite")))
            sqlite << file.first;
        for (const auto& file : migrationFiles(QStringLiteral(":/postgresql")))
            postgres << file.first;
        QVERIFY(!sqlite.isEmpty());
        QCOMPARE(postgres, sqlite);
        for (int i = 0; i < sqlite.size(); ++i)
            QCOMPARE(sqlite[i], i + 1); // numbered without gaps
    }

    void readsPostgresAddresses_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("expected"); // user|host|port|database|options, or the error
        QTest::newRow("full") << "postgresql://tesmor@db.example:6432/lodges"
                              << "tesmor|db.example|6432|lodges|";
        QTest::newRow("short scheme, default port") << "postgres://tesmor@10.0.0.5/tesmor"
                                                    << "tesmor|10.0.0.5|0|tesmor|";
        QTest::newRow("local socket folder") << "postgresql://tesmor@/tesmor?host=/run/postgresql"
                                             << "tesmor|/run/postgresql|0|tesmor|";
        QTest::newRow("tls settings")
            << "postgresql://tesmor@db/tesmor?sslmode=verify-full&sslrootcert=/etc/tesmor/ca.pem"
            << "tesmor|db|0|tesmor|sslmode=verify-full;sslrootcert=/etc/tesmor/ca.pem";
        QTest::newRow("no user") << "postgresql://db/tesmor"
                                 << "|db|0|tesmor|";
        QTest::newRow("password in the address") << "postgresql://tesmor:s3cret@db/tesmor"
                                                 << "error: must not hold the password";
        QTest::newRow("empty password in the address") << "postgresql://tesmor:@db/tesmor"
                                                       << "error: must not hold the password";
        QTest::newRow("no database") << "postgresql://tesmor@db/"
                                     << "error: not a PostgreSQL";
        QTest::newRow("a setting that is not passed on")
            << "postgresql://tesmor@db/tesmor?password=x"
            << "error: not a setting";
        QTest::newRow("a value that would add a setting")
            << "postgresql://tesmor@db/tesmor?sslmode=require%20password=x"
            << "error: may hold only";
        QTest::newRow("port out of range") << "postgresql://tesmor@db:70000/tesmor"
                                           << "error: port";
    }
    void readsPostgresAddresses() {
        QFETCH(QString, url);
        QFETCH(QString, expected);
        QString error;
        const auto target = PostgresTarget::parse(url, &error);
        if (expected.startsWith(u"error: ")) {
            QVERIFY(!target);
            QVERIFY2(error.contains(expected.mid(7)), qPrintable(error));
            QVERIFY2(!error.contains(QLatin1String("s3cret")), qPrintable(error));
            return;
        }
        QVERIFY2(target, qPrintable(error));
        QCOMPARE(QStringList({target->user, target->host, QString::number(target->port),
                              target->database, target->options})
                     .join(u'|'),
                 expected);
    }

    void avatarInitials_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("initials");
        QTest::newRow("one letter") << "neema kisanga" << 1 << "N";
        QTest::newRow("two letters") << "Neema  Kisanga" << 2 << "NK";
        QTest::newRow("one word, two asked") << "Baraka" << 2 << "B";
        QTest::newRow("empty") << "   " << 1 << "?";
        QTest::newRow("non-latin") << "Émile Zola" << 2 << "ÉZ";
    }
    void avatarInitials() {
        QFETCH(QString, name);
        QFETCH(int, length);
        QFETCH(QString, initials);
        QCOMPARE(::avatarInitials(name, length), initials);
    }
};

QTEST_GUILESS_MAIN(ServerUnits)
#include "tst_serverunits.moc"
