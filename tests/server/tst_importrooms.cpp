// `tesmor-server import-rooms` against a real database: a CSV file of rates and rooms checked
// row by row before anything is written, a dry run that writes nothing, the report of what was
// done, whole-file refusals with their line numbers, rates of the facility reused, and the
// choice of the facility; and create-facility's check-out time and next steps.

#include "facilitytime.h"
#include "serverfixture.h"

#include <QFile>
#include <QJsonArray>
#include <QTest>

using namespace facilitytime;

// Tests the room-import command of the server binary, run through the fixture's `server` against
// one database shared by every slot. Each case writes a CSV into the server's data directory, runs
// the command with options, and checks the exit code and the printed text. The row counts of rooms
// and rates are compared before and after, and the home facility's rates are read back through the
// rates API with the fixture's token. Qt Test runs the slots in the order they are declared, and
// later cases depend on what earlier ones left: the rates Garden View and Tent and the room A1 are
// added by the second slot, and the third facility made by `theFacilityIsChosen` means every
// import after it needs `--facility`.
class ImportRoomsTest : public FacilityTest {
    Q_OBJECT
    int fileCount = 0;

    QString writeCsv(const QByteArray& text) {
        const QString path = server.dataDir() + QStringLiteral("/rooms-%1.csv").arg(++fileCount);
        QFile file(path);
        // A failed open or a short write gives an empty path, and `import` passes that empty path
        // on to the command as it is.
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            return {};
        return path;
    }
    /// Runs the command on `text`; its exit code, with what it printed.
    int import(const QByteArray& text, const QStringList& options, QByteArray* out,
               QByteArray* err) {
        // The file's path comes right after the command name and the options follow it, as in
        // import-rooms …/rooms-1.csv --dry-run.
        const QString path = writeCsv(text);
        return server.run(QStringList{QStringLiteral("import-rooms"), path} + options, out, err);
    }
    // Counts every room and every rate in the database, of all facilities, as one text such as
    // "3/2", so a single comparison shows that neither table was written.
    QString roomsAndRates() {
        return server
            .scalar("SELECT (SELECT COUNT(*) FROM rooms) || '/' || (SELECT COUNT(*) FROM rates)")
            .toString();
    }
    // Matches the name exactly, case included, among the rates the API returns for the home
    // facility; an empty object means there is no such rate, which the refusal cases use to show
    // that Lake was never made.
    QJsonObject homeRate(const QString& name) {
        const QJsonArray rates = server.get("rates/get/" + facilityId(), token).data().toArray();
        for (const QJsonValue& v : rates) {
            if (v.toObject().value("name").toString() == name)
                return v.toObject();
        }
        return {};
    }

private Q_SLOTS:
    void initTestCase() {
        TESMOR_REQUIRE_TEST_ENGINE();
        // startFacilities gives an error text, empty when all went well; any text is shown as the
        // reason for the failure.
        const QString failed = startFacilities();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }

    // Runs first, on an empty set of rates. Prices are shown with two decimals (45000 as 45000.00,
    // 30000.5 as 30000.50), and the rooms of one rate are gathered on one line in the order of the
    // file.
    void aDryRunReportsAndWritesNothing() {
        const QString before = roomsAndRates();
        QByteArray out, err;
        const int code = import("rate,price,room\nDeluxe,45000,101\nDeluxe,45000,102\n"
                                "Standard,30000.5,201\n",
                                {"--dry-run"}, &out, &err);
        QCOMPARE(code, 0);
        QVERIFY2(out.contains("Rate Deluxe: to be added, 45000.00 TZS; rooms 101, 102 to be "
                              "added\n"),
                 out.constData());
        QVERIFY(out.contains("Rate Standard: to be added, 30000.50 TZS; rooms 201 to be added\n"));
        QVERIFY(out.contains("Dry run: 3 rooms and 2 new rates would be added; nothing was "
                             "written."));
        // Both counts are unchanged, though the report named three rooms and two rates.
        QCOMPARE(roomsAndRates(), before);
    }

    // These are the first rates actually written, and the later cases rely on them. The rows
    // "Garden View" and "garden view" fall under one rate that keeps the first spelling and the
    // first row's description, and the blank line between them adds no room.
    void anImportAddsRatesAndRoomsByTheHeadersNames() {
        // Columns in another order, a description with a comma and a quote, CRLF lines, a
        // byte order mark, a blank line and a rate named in other case.
        const QByteArray file = "\xEF\xBB\xBF"
                                "room,description,price,rate,floor\r\n"
                                "A1,\"Two beds, a desk and a \"\"view\"\"\",45000,Garden View,1\r\n"
                                "\r\n"
                                "A2,,45000.00,garden view,1\r\n"
                                "B1,A tent on the lawn,20000,Tent,0\r\n";
        QByteArray out, err;
        QCOMPARE(import(file, {}, &out, &err), 0);
        QVERIFY2(out.contains("Rate Garden View: added, 45000.00 TZS; rooms A1, A2 added\n"),
                 out.constData());
        QVERIFY(out.contains("Rate Tent: added, 20000.00 TZS; rooms B1 added\n"));
        QVERIFY(out.contains("3 rooms and 2 new rates were added."));
        // The doubled quotes inside the quoted field come back as single quotes, and the comma
        // stays part of the text.
        const QJsonObject garden = homeRate("Garden View");
        QCOMPARE(garden.value("description").toString(),
                 QStringLiteral("Two beds, a desk and a \"view\""));
        // Both new rooms count as available and as active.
        QCOMPARE(garden.value("roomsData").toObject(),
                 (QJsonObject{{"availableRooms", 2}, {"activeRooms", 2}}));

        // A rate of the facility is reused at its price.
        QCOMPARE(import("rate,price,room\nGARDEN VIEW,45000,A3\n", {}, &out, &err), 0);
        // GARDEN VIEW matches the existing rate without regard to case; the report uses the
        // facility's spelling and says "exists", and no rate is added.
        QVERIFY2(out.contains("Rate Garden View: exists, 45000.00 TZS; rooms A3 added\n"),
                 out.constData());
        // A3 joins the two rooms already on the rate, so there are three.
        QCOMPARE(homeRate("Garden View").value("roomsData").toObject().value("activeRooms"),
                 QJsonValue(3));
    }

    void aBadRowRefusesTheWholeFile_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("a price in words")
            << QByteArray("rate,price,room\nLake,60000,L1\nLake,sixty,L2\nLake,60000,L3\n")
            << QStringList{"line 3: The price \"sixty\" is not an amount of money above zero "
                           "with at most two decimals."};
        // L1 and l1 are the same room here, since names are compared without regard to case.
        QTest::newRow("a room twice")
            << QByteArray("rate,price,room\nLake,60000,L1\nLake,60000,l1\n")
            << QStringList{"line 3: the room \"l1\" is on line 2 already."};
        // a1 matches the room A1 added by the second slot; the message names the facility's
        // spelling of it.
        QTest::newRow("a room the facility has")
            << QByteArray("rate,price,room\nLake,60000,L1\nLake,60000,a1\n")
            << QStringList{"line 3: your facility has a room named \"A1\" already."};
        QTest::newRow("a rate with two prices")
            << QByteArray("rate,price,room\nLake,60000,L1\nLake,65000,L2\n")
            << QStringList{"line 3: the rate \"Lake\" costs 60000.00 TZS on line 2, 65000.00 "
                           "here; a rate has one price."};
        // Tent was added at 20000 by the second slot, so 25000 is refused, and the message gives
        // both prices and the one that would be accepted.
        QTest::newRow("a rate of the facility at another price")
            << QByteArray("rate,price,room\nTent,25000,B2\n")
            << QStringList{"line 2: the rate \"Tent\" of your facility costs 20000.00 TZS, not "
                           "25000.00; change its price in the application first, or write "
                           "20000.00 here."};
        // Both faulty rows are reported in one run; the check does not stop at the first fault.
        QTest::newRow("every fault is named")
            << QByteArray("rate,price,room\n,60000,L1\nLake,60000,\nLake,60000,L3\n")
            << QStringList{"line 2: The rate's name is required.",
                           "line 3: the room's name or number is missing."};
        QTest::newRow("a quote left open")
            << QByteArray("rate,price,room\nLake,60000,L1\nLake,60000,\"L2\n")
            << QStringList{"line 3: a quoted field is not closed."};
        QTest::newRow("a header without prices")
            << QByteArray("rate,room\nLake,L1\n")
            << QStringList{"line 1: the header names no column \"price\"; the first line names "
                           "the columns rate,price,room (and others, such as description, if "
                           "you like)."};
    }
    // Every file has at least one valid row before the faulty one, yet the exit code is 1, both
    // counts are unchanged and no Lake rate exists: nothing is written unless every row passes.
    void aBadRowRefusesTheWholeFile() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, lines);
        const QString before = roomsAndRates();
        QByteArray out, err;
        QCOMPARE(import(file, {}, &out, &err), 1);
        for (const QString& line : lines)
            QVERIFY2(err.contains(line.toUtf8()), err.constData());
        QCOMPARE(roomsAndRates(), before);
        QVERIFY(homeRate("Lake").isEmpty());
    }

    // The expected refusal lists each facility to choose from as its id followed by its name in
    // brackets.
    void theFacilityIsChosen() {
        QByteArray out, err;
        // A third facility makes the choice the person's.
        QCOMPARE(server.run({"create-facility", "--name", "Kilima Hotel", "--type", "Hotel",
                             "--location", "Moshi", "--owner-name", "Neema Mushi", "--owner-phone",
                             "255713000222"},
                            &out, &err),
                 0);
        const QString third = server
                                  .scalar("SELECT id FROM facilities WHERE name = 'Kilima "
                                          "Hotel'")
                                  .toString();
        const QByteArray file = "rate,price,room\nSummit,90000,S1\n";
        // Without --facility the import is refused with exit code 1.
        QCOMPARE(import(file, {}, &out, &err), 1);
        QVERIFY2(err.contains("This database has several facilities; choose one with --facility "
                              "ID: " +
                              facilityId().toUtf8() + " (Bahari Guest House), " + third.toUtf8() +
                              " (Kilima Hotel)."),
                 err.constData());
        // An id that no facility has is refused as well, with the id quoted back.
        QCOMPARE(import(file, {"--facility", "999999"}, &out, &err), 1);
        QVERIFY2(err.contains("There is no facility with the id \"999999\"."), err.constData());
        // With the third facility's id the import succeeds, and the room S1 is stored under that
        // facility, as the rooms table shows.
        QCOMPARE(import(file, {"--facility", third}, &out, &err), 0);
        QVERIFY2(out.contains("Facility " + third.toUtf8() + " (Kilima Hotel):"), out.constData());
        QCOMPARE(server.scalar("SELECT facility_id FROM rooms WHERE name = 'S1'").toString(),
                 third);
    }

    // The check-out time is stored as the text given. The printed next steps include an import
    // command with the new facility's id and --dry-run, so a dry run can come first.
    void createFacilityTakesTheCheckOutTimeAndNamesTheNextSteps() {
        QByteArray out, err;
        QCOMPARE(server.run({"create-facility", "--name", "Pwani Guest House", "--type",
                             "Guest House", "--location", "Bagamoyo", "--owner-name", "Said Omari",
                             "--owner-phone", "255713000333", "--checkout-time", "11:30"},
                            &out, &err),
                 0);
        const QString id = server
                               .scalar("SELECT id FROM facilities WHERE name = 'Pwani Guest "
                                       "House'")
                               .toString();
        QCOMPARE(
            server
                .scalar("SELECT default_checkout_time FROM facilities WHERE id = :f", {{":f", id}})
                .toString(),
            QStringLiteral("11:30"));
        QVERIFY2(out.contains("Next steps"), out.constData());
        QVERIFY(out.contains("sudo systemctl enable --now tesmor-server"));
        QVERIFY(out.contains("sign in as the owner with the phone 255713000333"));
        QVERIFY(out.contains("import-rooms FILE --facility " + id.toUtf8() + " --dry-run"));
        QVERIFY(out.contains("Employees mini-app"));
        // Without the option and without a terminal, the check-out time is 10:00.
        QCOMPARE(
            server.run({"create-facility", "--name", "Ziwa Lodge", "--type", "Lodge", "--location",
                        "Mwanza", "--owner-name", "Rehema Juma", "--owner-phone", "255713000444"},
                       &out, &err),
            0);
        // Given neither the option nor a terminal to ask on, the check-out time is stored as
        // 10:00.
        QCOMPARE(server
                     .scalar("SELECT default_checkout_time FROM facilities WHERE name = 'Ziwa "
                             "Lodge'")
                     .toString(),
                 QStringLiteral("10:00"));
    }
};

// Runs the slots under a QCoreApplication, as the tests use no widgets.
QTEST_GUILESS_MAIN(ImportRoomsTest)
#include "tst_importrooms.moc"
