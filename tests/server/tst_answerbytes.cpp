// The bytes of the answers the application parses, against texts kept here: ticket lists (every
// kind of value a ticket holds: texts that need escapes, absent employees and times, pictures
// in their order, rooms out of service, ids of another facility or of nothing) and the signed-in
// employee's record (also as the session look-up brings it along), on both engines alike. A change
// to how a record is assembled must leave these bytes exactly as they are.

#include "config/serverconfig.h"
#include "domain/accounts.h"
#include "domain/clock.h"
#include "domain/passwords.h"
#include "domain/records.h"
#include "serverfixture.h"
#include "sms/smsgateway.h"
#include "store/database.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
/// The session check sends no message; nothing here is ever sent.
class SpoolLessGateway : public SmsGateway {
public:
    // Reports failure at once through the callback, so any send attempted through this gateway
    // would finish as failed rather than stay pending.
    void send(const QString&, const QString&, Done done) override { done(false); }
};

// The facility clock renders every time in this zone, so the expected texts show local wall-clock
// times. For example, kJan10 + 14 * kHour appears as "2024-01-10T14:00:00.000".
const QString kZone = QStringLiteral("Africa/Dar_es_Salaam");
// 2024-01-10 00:00 in Dar es Salaam (UTC+3), in UTC milliseconds.
constexpr qint64 kJan10 = 1704834000000;
// One hour in milliseconds. 3600 * 1000 = 3,600,000, which still fits in an int before it widens
// to qint64.
constexpr qint64 kHour = 3600 * 1000;
// Every row gets an id of its own here, so that the texts below name them as they are.
constexpr qint64 kF = 71, kG = 72;                                  // facilities
// kSea and kSingle belong to facility kF. kOther belongs to kG, so nothing in kF's tickets may
// show it.
constexpr qint64 kSea = 311, kSingle = 312, kOther = 313;           // rates
constexpr qint64 kK1 = 421, kS2 = 422, kG1 = 423;                   // rooms
constexpr qint64 kGuest = 531, kGuestG = 532;                       // customers
constexpr qint64 kNeema = 641;                                      // employee
// kOut, kIn and kPending belong to kF. kOfG belongs to kG, so that a ticket list for kF must leave
// it out.
constexpr qint64 kOut = 751, kIn = 752, kPending = 753, kOfG = 754; // bookings
} // namespace

// Builds one small data set on the test engine, then compares the record texts byte for byte with
// kTickets and kEmployee. It also counts the statements that the session look-up runs.
class AnswerBytes : public QObject {
    Q_OBJECT
    QTemporaryDir folder;
    // Declared before db, so that db is destroyed first even if cleanupTestCase did not run.
    std::unique_ptr<TestDatabase> testDatabase;
    std::unique_ptr<Database> db;
    // The same clock renders the tickets and stamps the session times below.
    FacilityClock clock{kZone};

    /// One row of `table` with these columns (names are the test's own constants).
    void add(const char* table, const QVariantMap& values) {
        // QVariantMap iterates in key order, so the column list and the placeholder list line up
        // one for one.
        QStringList columns, placeholders;
        for (auto it = values.begin(); it != values.end(); ++it) {
            columns << it.key();
            placeholders << u':' + it.key();
        }
        // Each row goes through db->write, which keeps all inserts on the connection path that the
        // code under test also reads from.
        db->write([&] {
            // The table name and column names are spliced into the text, and the values go only
            // through bound placeholders.
            Sql q(*db, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(QLatin1String(table), columns.join(u','), placeholders.join(u',')));
            // Each value is bound under the placeholder built from the same key. Callers pass
            // QVariant() wherever the expected texts show null or an absent time.
            for (auto it = values.begin(); it != values.end(); ++it)
                q.bind(u':' + it.key(), it.value());
            q.exec();
        });
    }
    // Every picture belongs to kF. A picture with a rate goes into that rate's "images", and one
    // with a null rate goes into the facility's "images" in kEmployee. Position decides the order:
    // 812 (position 0) comes before 811 (position 1).
    void addPicture(qint64 id, const QVariant& rate, const QString& file, int position) {
        add("pictures", {{"id", id},
                         {"facility_id", kF},
                         {"rate_id", rate},
                         {"file_name", file},
                         {"optimized_file_name", QStringLiteral("small/") + file},
                         {"position", position}});
    }
    // Mirrors the bookings columns that vary per stay. employee, checkedIn and checkedOut are
    // QVariant so that they can be left null.
    struct Stay {
        qint64 id, facility, rate, room, customer;
        QVariant employee;
        QString identity, status;
        qint64 start, nights, totalCents, chargeCents;
        QVariant checkedIn, checkedOut;
        QString otherInformation;
        qint64 createdAt, updatedAt;
    };
    // Every stay gets the same rate_snapshot, a JSON text with escaped quotes. It must come back
    // as the string "rateRaw", escaped once more. stay_end is start + nights days − 3 hours. For
    // kOut: 14:00 on 10 January + 48 h − 3 h gives "2024-01-12T11:00:00.000".
    void addStay(const Stay& s) {
        add("bookings", {{"id", s.id},
                         {"facility_id", s.facility},
                         {"identity", s.identity},
                         {"status", s.status},
                         {"rate_id", s.rate},
                         {"rate_snapshot",
                          QStringLiteral("{\"name\":\"Old \\\"name\\\"\",\"price\":\"1.00\"}")},
                         {"room_id", s.room},
                         {"customer_id", s.customer},
                         {"employee_id", s.employee},
                         {"stay_start", s.start},
                         {"stay_end", s.start + s.nights * 24 * kHour - 3 * kHour},
                         {"stay_duration", s.nights},
                         {"checkout_time", QStringLiteral("11:00")},
                         {"total_cost_cents", s.totalCents},
                         {"charge_cents", s.chargeCents},
                         {"origin", QStringLiteral("Arusha")},
                         {"other_information", s.otherInformation},
                         {"checked_in_at", s.checkedIn},
                         {"checked_out_at", s.checkedOut},
                         {"created_at", s.createdAt},
                         {"updated_at", s.updatedAt}});
    }
    // Every payment is "Room Charge", "Paid", in facility kF, with identity "PAY-<id>". The
    // expected text lists a booking's payments by time and then by id, not by insertion order: 913
    // at 14:00, then 911 and 912 at 15:00.
    void addPayment(qint64 id, qint64 booking, const QVariant& employee, const QString& channel,
                    qint64 cents, const QString& response, qint64 at) {
        add("payments", {{"id", id},
                         {"facility_id", kF},
                         {"booking_id", booking},
                         {"employee_id", employee},
                         {"identity", QStringLiteral("PAY-%1").arg(id)},
                         {"type", QStringLiteral("Room Charge")},
                         {"channel", channel},
                         {"charge_cents", cents},
                         {"status", QStringLiteral("Paid")},
                         {"response", response},
                         {"created_at", at}});
    }

private Q_SLOTS:
    // Builds the whole data set once. Every test slot reads it, and only the session slot adds a
    // row.
    void initTestCase() {
        TESMOR_REQUIRE_TEST_ENGINE();
        // The test database lives under the temporary folder and goes away with it.
        testDatabase = std::make_unique<TestDatabase>(folder.path());
        QVERIFY2(testDatabase->isReady(), qPrintable(testDatabase->error()));
        QString error;
        // Opens whichever engine TestDatabase was set up for, so the same fixed texts are checked
        // against SQLite and against Postgres.
        db =
            TestDatabase::usesPostgres()
                ? Database::openPostgres(testDatabase->postgres(), testDatabase->password(), &error)
                : Database::openSqlite(testDatabase->sqlitePath(), &error);
        QVERIFY2(db, qPrintable(error));

        // Both facilities get identical fields apart from their ids. The quoted location must come
        // back escaped as "Pangani \"Beach\"".
        for (const qint64 id : {kF, kG})
            add("facilities", {{"id", id},
                               {"name", QStringLiteral("Lodge %1").arg(id)},
                               {"type", QStringLiteral("Lodge")},
                               {"owners_phone", QStringLiteral("255700000000")},
                               {"location", QStringLiteral("Pangani \"Beach\"")},
                               {"created_at", 0}});
        // Adds one rate. The price is stored in cents and rendered as a decimal text, so 15000000
        // becomes "150000.00".
        const auto rate = [&](qint64 id, qint64 facility, const QString& name, qint64 cents,
                              const QString& description) {
            add("rates", {{"id", id},
                          {"facility_id", facility},
                          {"name", name},
                          {"price_cents", cents},
                          {"description", description},
                          {"created_at", 0}});
        };
        // The description mixes characters that must be escaped (newline, tab, backslash become
        // \n, \t, \\) with ones that must pass through unchanged (accented letters, the dash, the
        // emoji and "</p>").
        rate(kSea, kF, QStringLiteral("Deluxe \"Sea\" View"), 15000000,
             QStringLiteral("Bahari — ñ\nline\ttab \\ 🌍 </p>"));
        // 4500050 cents must render as "45000.50", and the empty description as "".
        rate(kSingle, kF, QStringLiteral("Single"), 4500050, QStringLiteral(""));
        rate(kOther, kG, QStringLiteral("Other"), 100, QStringLiteral(""));
        // The pictures are inserted against their position order, so the expected order can only
        // come from sorting on position.
        addPicture(811, kSea, QStringLiteral("sea 2.jpg"), 1);
        addPicture(812, kSea, QStringLiteral("sea \"1\".jpg"), 0);
        addPicture(813, QVariant(), QStringLiteral("front.jpg"), 2);
        addPicture(814, QVariant(), QStringLiteral("garden ü.jpg"), 1);
        // Adds one room. Its status also decides "availability" in the ticket.
        const auto room = [&](qint64 id, qint64 facility, qint64 rateId, const QString& name,
                              const QString& status) {
            add("rooms", {{"id", id},
                          {"facility_id", facility},
                          {"rate_id", rateId},
                          {"name", name},
                          {"status", status},
                          {"created_at", 0}});
        };
        room(kK1, kF, kSea, QStringLiteral("K-1 ü"), QStringLiteral("active"));
        // A "maintenance" room must show "availability":"Out of service", while "active" rooms
        // show "Available".
        room(kS2, kF, kSingle, QStringLiteral("S2"), QStringLiteral("maintenance"));
        room(kG1, kG, kOther, QStringLiteral("G1"), QStringLiteral("active"));
        // The customer's name and phone reach each ticket as "customerName" and "phoneNumber". The
        // quotes in the name come back escaped.
        add("customers", {{"id", kGuest},
                          {"facility_id", kF},
                          {"phone", QStringLiteral("255700000001")},
                          {"name", QStringLiteral("Zawadi \"Z\" Ñandú")},
                          {"created_at", 0}});
        // The customer of the other facility, used only by kOfG.
        add("customers", {{"id", kGuestG},
                          {"facility_id", kG},
                          {"phone", QStringLiteral("255700000002")},
                          {"name", QStringLiteral("Other")},
                          {"created_at", 0}});
        // The record text in kEmployee carries no password_hash key, whatever value is stored
        // here.
        add("employees", {{"id", kNeema},
                          {"facility_id", kF},
                          {"name", QStringLiteral("Neema Ñ")},
                          {"phone", QStringLiteral("255700001234")},
                          {"email", QStringLiteral("neema@example.com")},
                          {"level", QStringLiteral("Manager")},
                          {"password_hash", QStringLiteral("x")},
                          {"created_at", 0}});
        addStay({kOut, kF, kSea, kK1, kGuest, kNeema, "OUT01", "checked-out", kJan10 + 14 * kHour,
                 2, 30000000, 29999999, kJan10 + 15 * kHour + 1, kJan10 + 57 * kHour + 999,
                 QStringLiteral("late \"arrival\"\n\u0001\\"), kJan10 - 5,
                 kJan10 + 57 * kHour + 999});
        // A stay with no employee gives "employee":null and "employee_id":null. No check-out gives
        // "checkedOutTime":"Active Stay". created_at 0 renders as "1970-01-01T03:00:00.000", the
        // epoch in UTC+3. A charge of 0 renders as "0.00".
        addStay({kIn, kF, kSingle, kS2, kGuest, QVariant(), "INN02", "checked-in",
                 kJan10 + 38 * kHour, 1, 4500050, 0, kJan10 + 39 * kHour, QVariant(),
                 QStringLiteral(""), 0, kJan10 + 39 * kHour});
        // No check-in and no check-out make both times "waiting". In the text, the emoji, U+007F
        // and U+2028 come out as raw UTF-8, while \r, \b and \f are escaped.
        addStay({kPending, kF, kSea, kK1, kGuest, kNeema, "PND03", "pending", kJan10 + 86 * kHour,
                 3, 45000000, 45000000, QVariant(), QVariant(),
                 QStringLiteral("🌍\u007f\u2028\r\b\f"), kJan10 + kHour, kJan10 + kHour});
        // Belongs to kG, so asking for it with kF must skip it silently.
        addStay({kOfG, kG, kOther, kG1, kGuestG, QVariant(), "OTH04", "pending",
                 kJan10 + 14 * kHour, 1, 100, 100, QVariant(), QVariant(), QStringLiteral(""), 0,
                 0});
        // Payment 912 is inserted before 911 but must be listed after it. Its response carries a
        // non-ASCII mark and quotes.
        addPayment(912, kOut, kNeema, QStringLiteral("Mobile Money"), 15000000,
                   QStringLiteral("ok ✓ \"sent\""), kJan10 + 15 * kHour);
        addPayment(911, kOut, kNeema, QStringLiteral("Cash"), 14999999, QStringLiteral(""),
                   kJan10 + 15 * kHour);
        // A payment with no employee must show "employee_id":null, and 0 cents must show "0.00".
        addPayment(913, kOut, QVariant(), QStringLiteral("Card"), 0, QStringLiteral(""),
                   kJan10 + 14 * kHour);
        // The only payment of kIn. Its newline must come back as \n.
        addPayment(914, kIn, QVariant(), QStringLiteral("Debt"), 4500050,
                   QStringLiteral("line\nbreak"), kJan10 + 38 * kHour);
    }
    // The connection is closed before the engine's files and server go away.
    void cleanupTestCase() {
        db.reset();
        testDatabase.reset();
    }

    // The ids come in a scrambled order that includes one of another facility and one with no row.
    // The expected text keeps the request order (753, 751, 752) and drops kOfG and 999999.
    void aTicketListKeepsItsBytes() {
        const QByteArray text =
            records::ticketsJson(*db, clock, kF, {kPending, kOfG, kOut, 999999, kIn});
        QCOMPARE(text, kTickets);
        // One ticket alone is the same record.
        const QByteArray one = records::ticketsJson(*db, clock, kF, {kIn});
        // mid(1) drops the leading '[', so kIn alone must equal the tail of the full list. A
        // record's bytes must not depend on the tickets around it.
        QVERIFY(text.endsWith(one.mid(1)));
        // A booking of kF asked for under kG yields an empty list, not an error.
        QCOMPARE(records::ticketsJson(*db, clock, kG, {kOut}), "[]");
        // An empty id list yields "[]".
        QCOMPARE(records::ticketsJson(*db, clock, kF, {}), "[]");
    }

    void theSignedInRecordKeepsItsBytes() {
        // The token passed in is echoed as "token". Facility fields that were never inserted
        // (defaultCheckoutTime, onlineAvailability, status) must come out exactly as kEmployee
        // pins them.
        QCOMPARE(records::employeeJson(*db, kNeema, QStringLiteral("7-secret")), kEmployee);
    }

    void theSessionCheckReadsItsRecordInOneStatement() {
        // Stores the hash of "7-secret", so look-ups with that token succeed and any other token
        // fails.
        add("sessions", {{"employee_id", kNeema},
                         {"token_hash", passwords::tokenHash(QStringLiteral("7-secret"))},
                         {"created_at", clock.nowMs()},
                         {"last_used_at", clock.nowMs()}});
        ServerConfig config;
        SpoolLessGateway sms;
        // The gateway must be supplied to Accounts even though no test path sends.
        Accounts accounts(*db, clock, config, sms);
        // Counts the statements a single look-up runs, as the difference in executedCount before
        // and after.
        auto lookUp = [&](const QString& token, Accounts::Bring bring) {
            const qint64 before = db->executedCount();
            auto found = accounts.lookUpSession(token, {}, bring);
            return std::pair{found, db->executedCount() - before};
        };
        const auto [withRecord, statements] =
            lookUp(QStringLiteral("7-secret"), Accounts::Bring::SessionAndRecord);
        // Fetching the session and the employee record together must take exactly one statement.
        QCOMPARE(statements, 1);
        const Actor* actor = std::get_if<Actor>(&withRecord.outcome);
        QVERIFY(actor);
        QCOMPARE(actor->employeeId, kNeema);
        // The record brought along must be byte-identical to employeeJson's output.
        QCOMPARE(actor->record, kEmployee);
        // The session check answers that record without reading again.
        const qint64 before = db->executedCount();
        // With the record already on the actor, check must answer without running any statement.
        const auto answer = accounts.check(*actor, QString::number(kNeema));
        QCOMPARE(db->executedCount() - before, 0);
        QCOMPARE(std::get<JsonText>(answer).text, kEmployee);

        // Every other request's look-up reads the session alone.
        const auto [plain, plainStatements] =
            lookUp(QStringLiteral("7-secret"), Accounts::Bring::Session);
        // Bring::Session also takes one statement, and it leaves the actor's record empty.
        QCOMPARE(plainStatements, 1);
        QVERIFY(std::get<Actor>(plain.outcome).record.isEmpty());
        const auto [unknown, unknownStatements] =
            lookUp(QStringLiteral("8-unknown"), Accounts::Bring::SessionAndRecord);
        // An unknown token yields a Refusal. Its statement count is not checked.
        QVERIFY(std::holds_alternative<Refusal>(unknown.outcome));
    }

private:
    // Defined after the class. Each object's keys appear in alphabetical order, so any renamed or
    // added key changes these bytes.
    static const QByteArray kTickets;
    static const QByteArray kEmployee;
};

// Adjacent literals join into one text. Non-ASCII characters are written as UTF-8 directly, and
// \177 is the raw DEL byte that the ticket text must carry unescaped.
const QByteArray AnswerBytes::kTickets = QByteArrayLiteral(
    "[{\"assignment\":\"Auto-Assigned Room\",\"chargeAmount\":\"450000.00\",\"checkedOutTim"
    "e\":\"waiting\",\"checkinTime\":\"waiting\",\"checkoutTime\":\"11:00\",\"created_at\":"
    "\"2024-01-10T01:00:00.000\",\"customerName\":\"Zawadi \\\"Z\\\" Ñandú\",\"customer_id"
    "\":531,\"employee\":{\"name\":\"Neema Ñ\"},\"employee_id\":641,\"facility_id\":71,\"fr"
    "om\":\"Arusha\",\"id\":753,\"identity\":\"PND03\",\"otherInformation\":\"🌍\177"
    "\342\200\250\\r\\b\\f\",\"phoneNumber\":\"255700000001\",\"rate\":{\"description\":\"B"
    "ahari — ñ\\nline\\ttab \\\\ 🌍 </p>\",\"facility_id\":71,\"id\":311,\"images\":[{\"id\""
    ":812,\"image\":\"sea \\\"1\\\".jpg\",\"optimizedImage\":\"small/sea \\\"1\\\".jpg\"},{"
    "\"id\":811,\"image\":\"sea 2.jpg\",\"optimizedImage\":\"small/sea 2.jpg\"}],\"name\":"
    "\"Deluxe \\\"Sea\\\" View\",\"price\":\"150000.00\",\"status\":\"active\"},\"rateRaw\""
    ":\"{\\\"name\\\":\\\"Old \\\\\\\"name\\\\\\\"\\\",\\\"price\\\":\\\"1.00\\\"}\",\"rate"
    "_id\":311,\"room\":{\"availability\":\"Available\",\"id\":421,\"name\":\"K-1 ü\",\"rat"
    "e_id\":311,\"status\":\"active\"},\"room_id\":421,\"status\":\"pending\",\"stayDuratio"
    "n\":\"3\",\"stayEndDate\":\"2024-01-16T11:00:00.000\",\"stayStartDate\":\"2024-01-13T1"
    "4:00:00.000\",\"tickets\":[],\"to\":\"None\",\"totalCost\":\"450000.00\",\"updated_at"
    "\":\"2024-01-10T01:00:00.000\"},{\"assignment\":\"Auto-Assigned Room\",\"chargeAmount"
    "\":\"299999.99\",\"checkedOutTime\":\"2024-01-12T09:00:00.999\",\"checkinTime\":\"2024"
    "-01-10T15:00:00.001\",\"checkoutTime\":\"11:00\",\"created_at\":\"2024-01-09T23:59:59."
    "995\",\"customerName\":\"Zawadi \\\"Z\\\" Ñandú\",\"customer_id\":531,\"employee\":{\""
    "name\":\"Neema Ñ\"},\"employee_id\":641,\"facility_id\":71,\"from\":\"Arusha\",\"id\":"
    "751,\"identity\":\"OUT01\",\"otherInformation\":\"late \\\"arrival\\\"\\n\\u0001\\\\\""
    ",\"phoneNumber\":\"255700000001\",\"rate\":{\"description\":\"Bahari — ñ\\nline\\ttab "
    "\\\\ 🌍 </p>\",\"facility_id\":71,\"id\":311,\"images\":[{\"id\":812,\"image\":\"sea \\"
    "\"1\\\".jpg\",\"optimizedImage\":\"small/sea \\\"1\\\".jpg\"},{\"id\":811,\"image\":\""
    "sea 2.jpg\",\"optimizedImage\":\"small/sea 2.jpg\"}],\"name\":\"Deluxe \\\"Sea\\\" Vie"
    "w\",\"price\":\"150000.00\",\"status\":\"active\"},\"rateRaw\":\"{\\\"name\\\":\\\"Old"
    " \\\\\\\"name\\\\\\\"\\\",\\\"price\\\":\\\"1.00\\\"}\",\"rate_id\":311,\"room\":{\"av"
    "ailability\":\"Available\",\"id\":421,\"name\":\"K-1 ü\",\"rate_id\":311,\"status\":\""
    "active\"},\"room_id\":421,\"status\":\"checked-out\",\"stayDuration\":\"2\",\"stayEndD"
    "ate\":\"2024-01-12T11:00:00.000\",\"stayStartDate\":\"2024-01-10T14:00:00.000\",\"tick"
    "ets\":[{\"booking_id\":751,\"channel\":\"Card\",\"charge\":\"0.00\",\"created_at\":\"2"
    "024-01-10T14:00:00.000\",\"employee_id\":null,\"id\":913,\"identity\":\"PAY-913\",\"re"
    "sponse\":\"\",\"status\":\"Paid\",\"type\":\"Room Charge\"},{\"booking_id\":751,\"chan"
    "nel\":\"Cash\",\"charge\":\"149999.99\",\"created_at\":\"2024-01-10T15:00:00.000\",\"e"
    "mployee_id\":641,\"id\":911,\"identity\":\"PAY-911\",\"response\":\"\",\"status\":\"Pa"
    "id\",\"type\":\"Room Charge\"},{\"booking_id\":751,\"channel\":\"Mobile Money\",\"char"
    "ge\":\"150000.00\",\"created_at\":\"2024-01-10T15:00:00.000\",\"employee_id\":641,\"id"
    "\":912,\"identity\":\"PAY-912\",\"response\":\"ok ✓ \\\"sent\\\"\",\"status\":\"Paid\""
    ",\"type\":\"Room Charge\"}],\"to\":\"None\",\"totalCost\":\"300000.00\",\"updated_at\""
    ":\"2024-01-12T09:00:00.999\"},{\"assignment\":\"Auto-Assigned Room\",\"chargeAmount\":"
    "\"0.00\",\"checkedOutTime\":\"Active Stay\",\"checkinTime\":\"2024-01-11T15:00:00.000"
    "\",\"checkoutTime\":\"11:00\",\"created_at\":\"1970-01-01T03:00:00.000\",\"customerNam"
    "e\":\"Zawadi \\\"Z\\\" Ñandú\",\"customer_id\":531,\"employee\":null,\"employee_id\":n"
    "ull,\"facility_id\":71,\"from\":\"Arusha\",\"id\":752,\"identity\":\"INN02\",\"otherIn"
    "formation\":\"\",\"phoneNumber\":\"255700000001\",\"rate\":{\"description\":\"\",\"fac"
    "ility_id\":71,\"id\":312,\"images\":[],\"name\":\"Single\",\"price\":\"45000.50\",\"st"
    "atus\":\"active\"},\"rateRaw\":\"{\\\"name\\\":\\\"Old \\\\\\\"name\\\\\\\"\\\",\\\"pr"
    "ice\\\":\\\"1.00\\\"}\",\"rate_id\":312,\"room\":{\"availability\":\"Out of service\","
    "\"id\":422,\"name\":\"S2\",\"rate_id\":312,\"status\":\"maintenance\"},\"room_id\":422"
    ",\"status\":\"checked-in\",\"stayDuration\":\"1\",\"stayEndDate\":\"2024-01-12T11:00:0"
    "0.000\",\"stayStartDate\":\"2024-01-11T14:00:00.000\",\"tickets\":[{\"booking_id\":752"
    ",\"channel\":\"Debt\",\"charge\":\"45000.50\",\"created_at\":\"2024-01-11T14:00:00.000"
    "\",\"employee_id\":null,\"id\":914,\"identity\":\"PAY-914\",\"response\":\"line\\nbrea"
    "k\",\"status\":\"Paid\",\"type\":\"Room Charge\"}],\"to\":\"None\",\"totalCost\":\"450"
    "00.50\",\"updated_at\":\"2024-01-11T15:00:00.000\"}]");
// The signed-in record, shared by theSignedInRecordKeepsItsBytes and the session slot. The
// facility images are ordered by position: 814 (1) before 813 (2).
const QByteArray AnswerBytes::kEmployee = QByteArrayLiteral(
    "{\"email\":\"neema@example.com\",\"facility\":{\"defaultCheckoutTime\":\"10:00\",\"id"
    "\":71,\"images\":[{\"id\":814,\"image\":\"garden ü.jpg\",\"optimizedImage\":\"small/ga"
    "rden ü.jpg\"},{\"id\":813,\"image\":\"front.jpg\",\"optimizedImage\":\"small/front.jpg"
    "\"}],\"location\":\"Pangani \\\"Beach\\\"\",\"name\":\"Lodge 71\",\"onlineAvailability"
    "\":\"offline\",\"ownersPhoneNumber\":\"255700000000\",\"status\":\"active\",\"type\":"
    "\"Lodge\"},\"facility_id\":71,\"id\":641,\"level\":\"Manager\",\"name\":\"Neema Ñ\",\""
    "phoneNumber\":\"255700001234\",\"status\":\"active\",\"token\":\"7-secret\"}");

// Runs the slots without a GUI application object.
QTEST_GUILESS_MAIN(AnswerBytes)
#include "tst_answerbytes.moc"
