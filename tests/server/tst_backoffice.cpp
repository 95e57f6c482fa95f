// The back office against the real server: the charges of an employee and their collection
// (with many desks collecting one charge at once through two server processes), the staff list
// and what the owner, a Manager and a Receptionist may do to an account, and the expense book.
// Most cases run on a second facility whose staff are added through the endpoint itself.

#include "facilitytime.h"
#include "serverprocess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QTest>
#include <QTimeZone>

using Form = QList<QPair<QString, QString>>;

namespace {

// Drives the back-office endpoints of a running server over HTTP and checks both the JSON replies
// and the database rows behind them. initTestCase starts the server with a second facility, signs
// in its owner and the demo owner, adds four staff through the employee endpoint, and inserts one
// rate, room and customer. The helpers then insert bookings and payments straight into the
// database, naming them from one shared counter. Qt Test runs the slots in declaration order, and
// later cases reuse the tokens and passwords that earlier cases replace, so reordering slots can
// break sign-ins. One case races collections through a second server process prepared from the
// first.
constexpr qint64 kDay = 24 * 60 * 60 * 1000;

using namespace facilitytime;

// Keeps the text after the first "password is " up to the next space, so "Your password is abc123
// now" gives "abc123". With no such phrase, or no SMS at all, the result is an empty string.
QString passwordIn(const QString& sms) {
    return sms.section(QStringLiteral("password is "), 1).section(u' ', 0, 0);
}

} // namespace

class BackOfficeTest : public QObject {
    Q_OBJECT
    ServerProcess server;
    // Bearer token sent by collect() when no other token is given, and by most owner actions.
    QString token; // owner of the second facility, "Bahari"
    // The user object filled in by signIn in initTestCase. facility(), facilityId() and ownerId()
    // read it, so they give 0 until that sign-in has run.
    QJsonObject owner;
    // Token and user of the demo facility's owner. Cases use them to show that one facility cannot
    // see or change another facility's rows.
    QString demoToken;
    QJsonObject demoOwner;
    // Id of the rate inserted by initTestCase. Every booking made by addBooking uses it.
    qint64 rate = 0;
    // Room inserted by initTestCase. Only the booking made through booking/create uses it, because
    // addBooking gives each booking a room of its own.
    qint64 room = 0;
    // Customer inserted by initTestCase. Every booking made by addBooking belongs to it.
    qint64 customer = 0;
    // One counter shared by addBooking and addPayment. Each call increments it before use, so no
    // two rows made here share an identity, and addBooking also uses it to spread the stay dates
    // apart.
    int serial = 0;

    // Sign-in state of one staff member. Cases that block, reset or delete an account write the
    // new token or password back here, so later cases sign in with current values.
    struct Account {
        QString token;
        qint64 id = 0;
        QString phone;
        QString password;
    };
    // Keyed by display name. operator[] on a name that was never added inserts an empty Account
    // with id 0 and an empty token.
    QHash<QString, Account> staff; // by name, in the second facility

    // Gives 0 while owner has no facility_id, that is, before initTestCase has signed in.
    qint64 facility() const { return owner.value("facility_id").toInteger(); }
    QString facilityId() const { return QString::number(facility()); }
    QString ownerId() const { return QString::number(owner.value("id").toInteger()); }

    // Builds the form for employees/create/add. The values are sent exactly as given, so
    // validation cases can pass blank names or malformed phones. facility_id always names the
    // second facility.
    Form newEmployee(const QString& name, const QString& phone, const QString& level,
                     const QString& email = QStringLiteral("staff@bahari.co.tz")) const {
        return {{"name", name},
                {"phoneNumber", phone},
                {"email", email},
                {"level", level},
                {"facility_id", facilityId()}};
    }
    /// Adds an employee through the endpoint and signs them in with the password sent by SMS.
    bool addStaff(const QString& name, const QString& phone, const QString& level) {
        // When the owner's request is refused, nothing is stored. Otherwise the account is stored
        // under its name even if the sign-in below fails, and the return value reports only
        // whether that sign-in produced a token.
        const HttpResult added = server.post(QStringLiteral("employees/create/add"),
                                             newEmployee(name, phone, level), token);
        if (!added.isSuccess())
            return false;
        Account a;
        a.phone = phone;
        // The id comes from the created employee object in the reply's data. It is 0 if the reply
        // has no object there.
        a.id = added.data().toObject().value("id").toInteger();
        // The password reaches the test only through the SMS spool, so it must be read after the
        // create request and before the sign-in.
        a.password = passwordIn(server.lastSmsTo(phone));
        a.token = server.signIn(phone, a.password);
        staff.insert(name, a);
        return !a.token.isEmpty();
    }
    // Reads the status straight from the database instead of through the API. An unknown name
    // gives id 0 and no matching row.
    QString statusOf(const QString& name) {
        return server
            .scalar("SELECT status FROM employees WHERE id = :id", {{":id", staff[name].id}})
            .toString();
    }
    /// A booking of the second facility made by hand, sold by `employee` `daysAgo` days ago.
    qint64 addBooking(qint64 employee, const QString& status, int daysAgo) {
        // The identity is "BO" plus the counter padded to three digits: serial 7 gives "BO007".
        // Past 999 the number simply grows longer and stays unique.
        const QString identity = QStringLiteral("BO%1").arg(++serial, 3, 10, QChar(u'0'));
        // Back-dates created_at by whole days in milliseconds. For example, daysAgo 2 gives now
        // minus 172800000.
        const qint64 created = QDateTime::currentMSecsSinceEpoch() - daysAgo * kDay;
        // Each stay lasts one day and starts ten days after the previous counter value's stay. For
        // example, serial 3 starts at the base plus 30 days and ends one kDay later.
        const qint64 start = 2000000000000LL + serial * 10 * kDay; // far apart, never in the way
        // A room of its own: a room has one checked-in guest at most.
        if (!server.execSql("INSERT INTO rooms (facility_id, rate_id, name, status, created_at) "
                            "VALUES (:f, :r, :n, 'active', 0)",
                            {{":f", facility()}, {":r", rate}, {":n", identity}}))
            return 0;
        // MAX(id) is taken right after the insert so that it picks the room just added for this
        // booking.
        const qint64 itsRoom = server.scalar("SELECT MAX(id) FROM rooms").toLongLong();
        // Cost and charge are both 4500000 cents, which is TZS 45000.00, the price given to the
        // rate. rate_snapshot is an empty object. employee 0 binds NULL, a sale with no employee.
        if (!server.execSql(
                QStringLiteral(
                    "INSERT INTO bookings (facility_id, identity, status, rate_id, rate_snapshot, "
                    "room_id, customer_id, employee_id, stay_start, stay_end, stay_duration, "
                    "checkout_time, total_cost_cents, charge_cents, created_at, updated_at) VALUES "
                    "(:f, :i, :s, :rate, '{}', :room, :c, :e, :start, :end, 1, '10:00', 4500000, "
                    "4500000, :at, :at)"),
                {{":f", facility()},
                 {":i", identity},
                 {":s", status},
                 {":rate", rate},
                 {":room", itsRoom},
                 {":c", customer},
                 {":e", employee ? QVariant(employee) : QVariant()},
                 {":start", start},
                 {":end", start + kDay},
                 {":at", created}}))
            return 0;
        // Looks the new row up by its unique identity. A missing row converts to 0.
        return server.scalar("SELECT id FROM bookings WHERE identity = :i", {{":i", identity}})
            .toLongLong();
    }
    // Inserts one 'Room Charge' payment with the status and channel given. A status of 'Pending'
    // with the default channel is how the cases make an open debt. For example, 2500000 cents
    // comes back from the API as "25000.00".
    qint64 addPayment(qint64 booking, const QString& status, qint64 cents, int daysAgo,
                      const QString& channel = QStringLiteral("Debt")) {
        // The identity is "PAY-T" plus the counter padded to seven digits: serial 12 gives
        // "PAY-T0000012". The counter is shared with addBooking, so the numbers in one sequence
        // skip.
        const QString identity = QStringLiteral("PAY-T%1").arg(++serial, 7, 10, QChar(u'0'));
        if (!server.execSql(
                QStringLiteral("INSERT INTO payments (facility_id, booking_id, identity, type, "
                               "channel, charge_cents, status, response, created_at) VALUES (:f, "
                               ":b, :i, 'Room Charge', :c, :a, :s, '', :at)"),
                {{":f", facility()},
                 {":b", booking},
                 {":i", identity},
                 {":c", channel},
                 {":a", cents},
                 {":s", status},
                 {":at", QDateTime::currentMSecsSinceEpoch() - daysAgo * kDay}}))
            return 0;
        // Returns 0 if either the insert failed or the lookup finds no row. Callers that compare
        // ids then fail visibly.
        return server.scalar("SELECT id FROM payments WHERE identity = :i", {{":i", identity}})
            .toLongLong();
    }
    // employee_id always names the owner, even when the token in `as` belongs to someone else. An
    // empty `as` means the owner's token.
    HttpResult collect(qint64 payment, const QString& paymentType, const QString& as = {}) {
        return server.post(QStringLiteral("tickets/mark/paid"),
                           {{"employee_id", ownerId()},
                            {"ticket_id", QString::number(payment)},
                            {"paymentType", paymentType}},
                           as.isEmpty() ? token : as);
    }
    // Description and payment reference are always empty. Amount and date are sent as text, so
    // cases can send malformed values unchanged.
    HttpResult addExpense(const QString& as, qint64 employee, const QString& item,
                          const QString& amount, const QString& date) {
        return server.post(QStringLiteral("expense/create"),
                           {{"item", item},
                            {"amount", amount},
                            {"description", ""},
                            {"paymentReference", ""},
                            {"date", date},
                            {"facility_id", facilityId()},
                            {"employee_id", QString::number(employee)}},
                           as);
    }

private Q_SLOTS:
    void initTestCase() {
        TESMOR_REQUIRE_TEST_ENGINE();
        // Each failed step reports the server log as the failure message.
        QVERIFY2(server.prepare(), server.log().constData());
        // The second facility is created between prepare and start, and its owner's password is
        // returned only here.
        const QString password = server.createSecondFacility();
        QVERIFY(!password.isEmpty());
        QVERIFY2(server.start(), server.log().constData());
        // signIn also fills owner, which the facility and owner-id helpers depend on.
        token = server.signIn(QStringLiteral("255713000111"), password, &owner);
        // The demo facility is signed in with the fixed owner credentials that ServerProcess
        // provides.
        demoToken = server.signIn(QString::fromLatin1(ServerProcess::kOwnerPhone),
                                  QString::fromLatin1(ServerProcess::kPassword), &demoOwner);
        QVERIFY(!token.isEmpty() && !demoToken.isEmpty());
        // Two Managers and two Receptionists are added by the owner. The permission cases need two
        // of each role, so that one member of a role can act on another.
        QVERIFY(addStaff("Halima Juma", "255713000121", "Manager"));
        QVERIFY(addStaff("Idrisa Kombo", "255713000122", "Manager"));
        QVERIFY(addStaff("Asha Mwinyi", "255713000123", "Receptionist"));
        QVERIFY(addStaff("Baraka Shauri", "255713000124", "Receptionist"));
        // Rate, room and customer are inserted directly into the database. The staff-list case
        // below checks names only, so these rows do not affect it.
        QVERIFY(server.execSql("INSERT INTO rates (facility_id, name, price_cents, description, "
                               "created_at) VALUES (:f, 'Garden', 4500000, '', 0)",
                               {{":f", facility()}}));
        // MAX(id) right after the insert takes the rate just added. The room and customer lookups
        // below follow the same pattern.
        rate = server.scalar("SELECT MAX(id) FROM rates").toLongLong();
        QVERIFY(server.execSql("INSERT INTO rooms (facility_id, rate_id, name, status, created_at) "
                               "VALUES (:f, :r, 'G1', 'active', 0)",
                               {{":f", facility()}, {":r", rate}}));
        room = server.scalar("SELECT MAX(id) FROM rooms").toLongLong();
        QVERIFY(server.execSql("INSERT INTO customers (facility_id, phone, name, created_at) "
                               "VALUES (:f, '255700111222', 'Asha', 0)",
                               {{":f", facility()}}));
        customer = server.scalar("SELECT MAX(id) FROM customers").toLongLong();
    }

    // Employees ---------------------------------------------------------------------------------

    void theStaffListStartsWithTheOwnerThenByName() {
        // The demo facility's list must hold its owner and three staff, with the owner first and
        // the rest by name.
        const HttpResult demo = server.get(
            QStringLiteral("employees/refresh/%1").arg(demoOwner.value("facility_id").toInteger()),
            demoToken);
        QVERIFY2(demo.isSuccess(), demo.body.constData());
        QCOMPARE(field(demo.data().toArray(), "name"),
                 (QStringList{"Amani Mushi", "Baraka Mollel", "Neema Kisanga", "Zawadi Lyimo"}));
        const QJsonObject first = demo.data().toArray().first().toObject();
        QCOMPARE(first.value("phoneNumber").toString(),
                 QString::fromLatin1(ServerProcess::kOwnerPhone));
        // No field of the reply may contain the text "password", whether as a key or a value.
        QVERIFY(!demo.body.contains("password"));

        // A Receptionist may read the list. This slot runs before any later case adds staff, so
        // only the owner and the four staff from initTestCase are expected.
        const HttpResult bahari = server.get(QStringLiteral("employees/refresh/") + facilityId(),
                                             staff["Asha Mwinyi"].token);
        QVERIFY2(bahari.isSuccess(), bahari.body.constData());
        QCOMPARE(field(bahari.data().toArray(), "name"),
                 (QStringList{"Mwajuma Said", "Asha Mwinyi", "Baraka Shauri", "Halima Juma",
                              "Idrisa Kombo"}));
        // The demo owner asking for the second facility's list is refused with 403, not given an
        // empty list.
        const HttpResult other =
            server.get(QStringLiteral("employees/refresh/") + facilityId(), demoToken);
        QCOMPARE(other.status, 403);
    }

    // A Manager adds the employee. The padded name must come back trimmed.
    void aNewEmployeeGetsAPasswordByTextMessageAlone() {
        const HttpResult added =
            server.post(QStringLiteral("employees/create/add"),
                        newEmployee("  Zuberi Ali ", "255713000131", "Receptionist",
                                    QStringLiteral("zuberi@bahari.co.tz")),
                        staff["Halima Juma"].token);
        QVERIFY2(added.isSuccess(), added.body.constData());
        const QJsonObject entry = added.data().toObject();
        QCOMPARE(entry.value("name").toString(), QStringLiteral("Zuberi Ali"));
        QCOMPARE(entry.value("phoneNumber").toString(), QStringLiteral("255713000131"));
        QCOMPARE(entry.value("level").toString(), QStringLiteral("Receptionist"));
        QCOMPARE(entry.value("status").toString(), QStringLiteral("active"));
        QCOMPARE(entry.value("facility_id").toInteger(), facility());
        const QString password = passwordIn(server.lastSmsTo(QStringLiteral("255713000131")));
        // The password taken from the SMS must be exactly ten characters long.
        QCOMPARE(password.size(), 10);
        // The password must appear in neither the reply nor the server log. The SMS spool is the
        // only place it shows.
        QVERIFY(!added.body.contains(password.toUtf8()));
        QVERIFY(!server.log().contains(password.toUtf8()));
        // The password from the SMS must already work for sign-in.
        QVERIFY(!server.signIn(QStringLiteral("255713000131"), password).isEmpty());
    }

    // Each row is one rejected creation: the form fields, the expected HTTP status and the exact
    // message.
    void aNewEmployeeIsChecked_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("http");
        QTest::addColumn<QString>("message");
        const QString mail = QStringLiteral("a@b.co");
        // One message covers the wrong length, a letter and a wrong country prefix.
        const QString badPhone =
            QStringLiteral("The phone number must have 12 digits and start with 255.");
        QTest::newRow("no name") << " "
                                 << "255713000141" << mail << "Manager" << 400
                                 << "The employee's name is required.";
        QTest::newRow("11 digits") << "A"
                                   << "25571300014" << mail << "Manager" << 400 << badPhone;
        QTest::newRow("13 digits") << "A"
                                   << "2557130001411" << mail << "Manager" << 400 << badPhone;
        QTest::newRow("a letter") << "A"
                                  << "25571300014a" << mail << "Manager" << 400 << badPhone;
        QTest::newRow("not 255") << "A"
                                 << "254713000141" << mail << "Manager" << 400 << badPhone;
        // A phone already used in the demo facility gives 409, so phones must be unique across
        // facilities and not just within one.
        QTest::newRow("phone of another facility")
            << "A"
            << "255754100212" << mail << "Manager" << 409
            << "The phone 255754100212 already belongs to an employee. Each employee signs in "
               "with a phone of their own.";
        QTest::newRow("no e-mail")
            << "A"
            << "255713000141"
            << ""
            << "Manager" << 400 << "The employee's e-mail address is required.";
        QTest::newRow("no dot after the at-sign")
            << "A"
            << "255713000141"
            << "a@bco"
            << "Manager" << 400 << "Enter a valid email: \"a@bco\" is not an e-mail address.";
        // Only the exact words "Manager" and "Receptionist" are accepted. The lower-case row shows
        // that case matters.
        QTest::newRow("position not chosen")
            << "A"
            << "255713000141" << mail << "Select Position" << 400
            << "The position must be \"Manager\" or \"Receptionist\".";
        QTest::newRow("lower-case position") << "A"
                                             << "255713000141" << mail << "manager" << 400
                                             << "The position must be \"Manager\" or "
                                                "\"Receptionist\".";
    }
    void aNewEmployeeIsChecked() {
        QFETCH(QString, name);
        QFETCH(QString, phone);
        QFETCH(QString, email);
        QFETCH(QString, level);
        QFETCH(int, http);
        QFETCH(QString, message);
        // The employee count is taken before the request, so the case can prove that a rejected
        // request adds no row.
        const int before = server.scalar("SELECT COUNT(*) FROM employees").toInt();
        const HttpResult r = server.post(QStringLiteral("employees/create/add"),
                                         newEmployee(name, phone, level, email), token);
        QCOMPARE(r.status, http);
        QCOMPARE(r.message(), message);
        // The count must be unchanged after the rejected request.
        QCOMPARE(server.scalar("SELECT COUNT(*) FROM employees").toInt(), before);
        // No SMS may have been spooled for a rejected phone. The phone that already belongs to a
        // demo employee is exempt from this check.
        QVERIFY(server.lastSmsTo(phone).isEmpty() || phone == u"255754100212");
    }

    // For each action there are six refused (actor, target) pairs, which gives 24 rows in all.
    void whoMayActOnWhichAccount_data() {
        QTest::addColumn<QString>("actor");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("http");
        QTest::addColumn<QString>("message");
        const QString policy = QStringLiteral("Your position (Receptionist) does not allow this.");
        const QString ownerRefused =
            QStringLiteral("The owner's account cannot be blocked, unblocked, reset or deleted.");
        for (const char* action : {"block", "unblock", "reset", "destroy"}) {
            const QString a = QString::fromLatin1(action);
            // Maps each action to the verb in the message. For example, a Manager running destroy
            // on their own account expects "You cannot delete your own account."
            const QString verb = a == u"reset"     ? QStringLiteral("reset the password of")
                                 : a == u"destroy" ? QStringLiteral("delete")
                                                   : a;
            // Even the owner is refused with 403 on the owner's own account.
            QTest::addRow("owner %s the owner", action) << "owner"
                                                        << "owner" << a << 403 << ownerRefused;
            QTest::addRow("manager %s the owner", action) << "Halima Juma"
                                                          << "owner" << a << 403 << ownerRefused;
            QTest::addRow("manager %s self", action)
                << "Halima Juma"
                << "Halima Juma" << a << 403
                << QStringLiteral("You cannot %1 your own account.").arg(verb);
            QTest::addRow("manager %s another manager", action)
                << "Halima Juma"
                << "Idrisa Kombo" << a << 403
                << QStringLiteral("A Manager cannot %1 another Manager. Please ask the owner.")
                       .arg(verb);
            // A Receptionist is refused by their position, with the same message whatever the
            // target is.
            QTest::addRow("receptionist %s a receptionist", action)
                << "Asha Mwinyi"
                << "Baraka Shauri" << a << 403 << policy;
            // An employee of another facility is answered with 404, so ids outside the facility
            // look as if they do not exist.
            QTest::addRow("owner %s another facility's employee", action)
                << "owner"
                << "demo manager" << a << 404 << "No such employee was found in your facility.";
        }
    }
    void whoMayActOnWhichAccount() {
        QFETCH(QString, actor);
        QFETCH(QString, target);
        QFETCH(QString, action);
        QFETCH(int, http);
        QFETCH(QString, message);
        // The actor "owner" uses the owner token; any other actor is looked up in staff.
        const QString as = actor == u"owner" ? token : staff[actor].token;
        qint64 id = 0;
        // "demo manager" is found by the demo facility's fixed manager phone; other names come
        // from staff.
        if (target == u"owner")
            id = owner.value("id").toInteger();
        else if (target == u"demo manager")
            id = server
                     .scalar("SELECT id FROM employees WHERE phone = :p",
                             {{":p", QString::fromLatin1(ServerProcess::kManagerPhone)}})
                     .toLongLong();
        else
            id = staff[target].id;
        // Status and password hash are joined into one value, so a single compare catches a change
        // to either of them.
        const QVariant before = server.scalar(
            "SELECT status || password_hash FROM employees WHERE id = :id", {{":id", id}});
        // The session count before the request. A refused block or reset must end no sessions.
        const int sessions =
            server.scalar("SELECT COUNT(*) FROM sessions WHERE employee_id = :id", {{":id", id}})
                .toInt();
        // The path is built as, for example, employees/block/42, and the request is a GET even
        // though it changes an account.
        const HttpResult r = server.get(QStringLiteral("employees/%1/%2").arg(action).arg(id), as);
        QCOMPARE(r.status, http);
        QCOMPARE(r.message(), message);
        // A refused action must leave the status and password hash unchanged.
        QCOMPARE(server.scalar("SELECT status || password_hash FROM employees WHERE id = :id",
                               {{":id", id}}),
                 before);
        QCOMPARE(
            server.scalar("SELECT COUNT(*) FROM sessions WHERE employee_id = :id", {{":id", id}})
                .toInt(),
            sessions);
        // A refused action must not soft-delete the account either: the row must still have no
        // deleted_at.
        QCOMPARE(server
                     .scalar("SELECT COUNT(*) FROM employees WHERE id = :id AND deleted_at IS "
                             "NULL",
                             {{":id", id}})
                     .toInt(),
                 1);
    }

    // A Manager blocks a Receptionist. The reply is the refreshed staff list, which still includes
    // the blocked account.
    void blockingEndsTheSessionsUntilUnblocked() {
        Account& asha = staff["Asha Mwinyi"];
        const HttpResult blocked = server.get(QStringLiteral("employees/block/%1").arg(asha.id),
                                              staff["Halima Juma"].token);
        QVERIFY2(blocked.isSuccess() && blocked.data().isArray(), blocked.body.constData());
        QVERIFY(field(blocked.data().toArray(), "name").contains("Asha Mwinyi"));
        QCOMPARE(statusOf("Asha Mwinyi"), QStringLiteral("inactive"));
        // The session the blocked employee had before is rejected with 401.
        QCOMPARE(
            server.get(QStringLiteral("authentication/check/%1").arg(asha.id), asha.token).status,
            401);
        // Signing in again with the still-valid password is refused while the account is blocked.
        QVERIFY(server.signIn(asha.phone, asha.password).isEmpty());

        // The owner unblocks the account, and the reply is again the staff list.
        const HttpResult unblocked =
            server.get(QStringLiteral("employees/unblock/%1").arg(asha.id), token);
        QVERIFY2(unblocked.isSuccess() && unblocked.data().isArray(), unblocked.body.constData());
        QCOMPARE(statusOf("Asha Mwinyi"), QStringLiteral("active"));
        // The old token died when the account was blocked, so a new one is stored for the later
        // cases that act as this Receptionist.
        asha.token = server.signIn(asha.phone, asha.password);
        QVERIFY(!asha.token.isEmpty());
    }

    // One Manager resets a Receptionist. The reply reports the new password only as waiting in the
    // SMS spool.
    void aResetSendsANewPasswordAndEndsTheSessions() {
        Account& baraka = staff["Baraka Shauri"];
        const HttpResult reset = server.get(QStringLiteral("employees/reset/%1").arg(baraka.id),
                                            staff["Idrisa Kombo"].token);
        QVERIFY2(reset.isSuccess(), reset.body.constData());
        QCOMPARE(reset.data().toObject().value("message").toString(),
                 QStringLiteral("The password of Baraka Shauri was reset; the new one is waiting "
                                "in the SMS spool for the relay to send it."));
        // The new password is read from the latest SMS to that phone, and it must differ from the
        // old one.
        const QString fresh = passwordIn(server.lastSmsTo(baraka.phone));
        QVERIFY(fresh != baraka.password);
        // As with creation, the new password appears in neither the reply nor the log.
        QVERIFY(!reset.body.contains(fresh.toUtf8()));
        QVERIFY(!server.log().contains(fresh.toUtf8()));
        // The session opened before the reset now gets 401.
        QCOMPARE(server.get(QStringLiteral("authentication/check/%1").arg(baraka.id), baraka.token)
                     .status,
                 401);
        // The old password no longer signs in.
        QVERIFY(server.signIn(baraka.phone, baraka.password).isEmpty());
        // The stored password and token are replaced so that later cases keep working with this
        // account.
        baraka.password = fresh;
        baraka.token = server.signIn(baraka.phone, fresh);
        QVERIFY(!baraka.token.isEmpty());
    }

    void aDeletedEmployeesRecordsKeepTheirAuthor() {
        // A Receptionist is added just for this case, so deleting them leaves the four initial
        // staff in place for other cases.
        QVERIFY(addStaff("Saidi Hamisi", "255713000151", "Receptionist"));
        const Account saidi = staff["Saidi Hamisi"];
        // A real sale through booking/create, made with this employee's token in the shared room.
        // This makes the booking record its seller.
        const HttpResult sold = server.post(QStringLiteral("booking/create"),
                                            {{"phoneNumber", "255700999111"},
                                             {"customerName", "Neema"},
                                             {"paymentType", split("45000.0")},
                                             {"stayStartDate", when(30, 14)},
                                             {"stayEndDate", when(31, 10)},
                                             {"room_id", QString::number(room)},
                                             {"stayDuration", "1"},
                                             {"rate_id", QString::number(rate)},
                                             {"cost", "45000.0"}},
                                            saidi.token);
        QVERIFY2(sold.isSuccess() && sold.data().isObject(), sold.body.constData());
        // The booking's identity is kept so that the booking can be found by search after its
        // seller is deleted.
        const QString code = sold.data().toObject().value("identity").toString();
        // The expense is recorded as this employee on today's date.
        QVERIFY(addExpense(saidi.token, saidi.id, "Soap", "5000", "Today").isSuccess());

        // The owner deletes the account. The reply is the staff list, which no longer has this
        // name.
        const HttpResult destroyed =
            server.get(QStringLiteral("employees/destroy/%1").arg(saidi.id), token);
        QVERIFY2(destroyed.isSuccess() && destroyed.data().isArray(), destroyed.body.constData());
        QVERIFY(!field(destroyed.data().toArray(), "name").contains("Saidi Hamisi"));
        // The deleted employee's session gets 401, and signing in again fails.
        QCOMPARE(
            server.get(QStringLiteral("authentication/check/%1").arg(saidi.id), saidi.token).status,
            401);
        QVERIFY(server.signIn(saidi.phone, saidi.password).isEmpty());
        // A second delete finds nobody.
        QCOMPARE(server.get(QStringLiteral("employees/destroy/%1").arg(saidi.id), token).status,
                 404);

        // The booking search still names the deleted employee as the seller, so deletion keeps the
        // employee row the booking points to.
        const HttpResult found =
            server.post(QStringLiteral("booking/search"),
                        {{"search", code}, {"facility_id", facilityId()}}, token);
        QVERIFY2(found.isSuccess(), found.body.constData());
        QCOMPARE(found.data().toObject().value("employee").toObject().value("name").toString(),
                 QStringLiteral("Saidi Hamisi"));
        // Today's expense book, read by the owner, still shows the expense with the deleted
        // author's name.
        const HttpResult book = server.post(QStringLiteral("expense/expenses"),
                                            {{"employee_id", ownerId()}, {"date", "Today"}}, token);
        bool listed = false;
        for (const QJsonValue& v : book.data().toArray())
            listed |= v.toObject().value("employee").toObject().value("name").toString() ==
                      u"Saidi Hamisi";
        QVERIFY(listed);

        // The phone can be given to a new account.
        QVERIFY(addStaff("Saidi Mpya", "255713000151", "Receptionist"));
    }

    // Adding staff is refused for a Receptionist with 403 and a message that names the position.
    void aReceptionistCannotAddAnEmployee() {
        const HttpResult r = server.post(QStringLiteral("employees/create/add"),
                                         newEmployee("X", "255713000161", "Receptionist"),
                                         staff["Asha Mwinyi"].token);
        QCOMPARE(r.status, 403);
        QCOMPARE(r.message(), QStringLiteral("Your position (Receptionist) does not allow this."));
    }

    // Payments ----------------------------------------------------------------------------------

    void chargesAreOpenDebtsThenOwnPaidSales() {
        // Every booking below gets the 45000.00 charge from addBooking, split into payments as
        // shown.
        const qint64 asha = staff["Asha Mwinyi"].id;
        const qint64 halima = staff["Halima Juma"].id;
        // Open debts of anybody, the oldest debt first.
        const qint64 debtNew = addBooking(halima, "checked-in", 2);
        addPayment(debtNew, "Paid", 2000000, 2, "Cash");
        addPayment(debtNew, "Pending", 2500000, 2);
        // Older debt: a sale with no employee, 50 days old, and fully pending. It is still listed,
        // because open debts show whoever made the sale.
        const qint64 debtOld = addBooking(0, "checked-out", 50); // online, long ago
        addPayment(debtOld, "Pending", 4500000, 50);
        // Asha's own sales: paid ones of the last 30 days, newest first.
        const qint64 paidRecent = addBooking(asha, "pending", 1);
        addPayment(paidRecent, "Paid", 4500000, 1, "Cash");
        const qint64 paidOlder = addBooking(asha, "checked-out", 10);
        addPayment(paidOlder, "Paid", 4500000, 10, "Card");
        // A sale 31 days old is outside the window and must not be listed.
        const qint64 tooOld = addBooking(asha, "checked-out", 31);
        addPayment(tooOld, "Paid", 4500000, 31, "Cash");
        // A canceled sale with a canceled payment must not be listed.
        const qint64 canceled = addBooking(asha, "canceled", 3);
        addPayment(canceled, "Canceled", 4500000, 3, "Cash");
        // Another employee's paid sale must not appear in this Receptionist's list.
        const qint64 someoneElses = addBooking(halima, "pending", 1);
        addPayment(someoneElses, "Paid", 4500000, 1, "Cash");

        const HttpResult r =
            server.get(QStringLiteral("tickets/employee/%1").arg(asha), staff["Asha Mwinyi"].token);
        QVERIFY2(r.isSuccess(), r.body.constData());
        QList<qint64> order;
        for (const QJsonValue& v : r.data().toArray())
            order << v.toObject().value("booking").toObject().value("id").toInteger();
        // Open debts come first, oldest first (50 then 2 days). Then come own paid sales, newest
        // first (1 then 10 days).
        QCOMPARE(order, (QList<qint64>{debtOld, debtNew, paidRecent, paidOlder}));
        // Entry 1 is the two-day debt. Its payments are listed in the order they were inserted.
        const QJsonObject entry = r.data().toArray()[1].toObject();
        const QJsonArray tickets = entry.value("tickets").toArray();
        QCOMPARE(tickets.size(), 2);
        QCOMPARE(tickets[0].toObject().value("status").toString(), QStringLiteral("Paid"));
        QCOMPARE(tickets[1].toObject().value("status").toString(), QStringLiteral("Pending"));
        // The pending 2500000 cents comes back as the string "25000.00", always with two decimals.
        QCOMPARE(tickets[1].toObject().value("charge").toString(), QStringLiteral("25000.00"));
        // The same payments are also nested inside the entry's booking object.
        QCOMPARE(entry.value("booking").toObject().value("tickets").toArray(), tickets);

        // Asking for a colleague's list is refused with 403, even though the request is made from
        // the same facility.
        const HttpResult another = server.get(QStringLiteral("tickets/employee/%1").arg(halima),
                                              staff["Asha Mwinyi"].token);
        QCOMPARE(another.status, 403);
        QCOMPARE(another.message(),
                 QStringLiteral("You can only see the charges of your own account."));
    }

    void cancelingABookingEndsItsDebts() {
        // Paid in part, the rest on debt; then canceled: the debt ends (kept as a canceled
        // record, with an activity), what was paid is due back to the guest, the payments list
        // no longer offers the booking, and the old debt cannot be collected.
        const qint64 asha = staff["Asha Mwinyi"].id;
        // The booking has 10000.00 paid in cash and a pending 35000.00 debt. The debt's id is kept
        // so its collection can be tried after the cancel.
        const qint64 booking = addBooking(asha, "pending", 1);
        addPayment(booking, "Paid", 1000000, 1, "Cash");
        const qint64 debt = addPayment(booking, "Pending", 3500000, 1);
        const QString debtCode =
            server.scalar("SELECT identity FROM payments WHERE id = :p", {{":p", debt}}).toString();
        // The owner cancels the booking.
        const HttpResult canceled = server.post(
            QStringLiteral("booking/cancel"),
            {{"booking_id", QString::number(booking)}, {"employee_id", ownerId()}}, token);
        QVERIFY2(canceled.isSuccess(), canceled.body.constData());
        const QJsonArray records = canceled.data().toObject().value("tickets").toArray();
        // The paid record stays, the debt turns Canceled, and a new Refund Due record of 10000.00
        // (the amount already paid) is added last.
        QCOMPARE(field(records, "status"), (QStringList{"Paid", "Canceled", "Refund Due"}));
        QCOMPARE(field(records, "charge"), (QStringList{"10000.00", "35000.00", "10000.00"}));
        QCOMPARE(records[2].toObject().value("type").toString(), QStringLiteral("Refund"));
        // The booking's activities must include the cancellation of the debt with its identity and
        // amount.
        const HttpResult acts =
            server.get(QStringLiteral("booking/activities/%1").arg(booking), token);
        const QStringList texts = field(acts.data().toArray(), "activity");
        QVERIFY2(texts.contains(QStringLiteral("Debt %1 of TZS 35000.00 canceled: no longer owed "
                                               "since the booking was canceled.")
                                    .arg(debtCode)),
                 qPrintable(texts.join(u'\n')));

        // The canceled booking must no longer appear in the Receptionist's payment list.
        const HttpResult list =
            server.get(QStringLiteral("tickets/employee/%1").arg(asha), staff["Asha Mwinyi"].token);
        for (const QJsonValue& v : list.data().toArray())
            QVERIFY(v.toObject().value("booking").toObject().value("id").toInteger() != booking);

        // Collecting the canceled debt gives 409, and the message names the debt's current status.
        const HttpResult collected = collect(debt, split("35000"));
        QCOMPARE(collected.status, 409);
        QCOMPARE(collected.message(),
                 QStringLiteral("The charge %1 is canceled, not pending: there is nothing to "
                                "collect. Refresh the list to see it.")
                     .arg(debtCode));
    }

    void aDebtLeftPendingOnACanceledBookingIsNotCollected() {
        // A booking canceled before cancelling ended its debts.
        const qint64 booking = addBooking(staff["Halima Juma"].id, "canceled", 2);
        const qint64 debt = addPayment(booking, "Pending", 4500000, 2);
        // The owner's list also skips the canceled booking, even though it still has a pending
        // row.
        const HttpResult list =
            server.get(QStringLiteral("tickets/employee/%1").arg(ownerId()), token);
        QVERIFY2(list.isSuccess(), list.body.constData());
        for (const QJsonValue& v : list.data().toArray())
            QVERIFY(v.toObject().value("booking").toObject().value("id").toInteger() != booking);
        // The refusal names both the booking's identity and the charge's identity.
        const HttpResult collected = collect(debt, split("45000"));
        QCOMPARE(collected.status, 409);
        QCOMPARE(
            collected.message(),
            QStringLiteral("Booking %1 was canceled, so the charge %2 is no longer owed and "
                           "cannot be collected.")
                .arg(server.scalar("SELECT identity FROM bookings WHERE id = :b", {{":b", booking}})
                         .toString(),
                     server.scalar("SELECT identity FROM payments WHERE id = :p", {{":p", debt}})
                         .toString()));
        // Refusing the collection does not change the row: it stays Pending.
        QCOMPARE(
            server.scalar("SELECT status FROM payments WHERE id = :p", {{":p", debt}}).toString(),
            QStringLiteral("Pending"));
    }

    // Each row sends one payment split against a 35000.00 pending charge and expects a refusal.
    void aCollectionIsRefusedUnlessItSettlesThePendingCharge_data() {
        QTest::addColumn<QString>("paymentType");
        QTest::addColumn<QString>("which"); // "pending", "paid", "other facility"
        QTest::addColumn<int>("http");
        QTest::addColumn<QString>("message");
        // 20000 + 10000 = 30000.00 against 35000.00, so the amounts do not add up.
        QTest::newRow("short of the charge")
            << split("20000", "10000") << "pending" << 400
            << "The payment methods add up to TZS 30000.00, but the amount to pay is TZS "
               "35000.00. The amounts must add up to it exactly.";
        // One cent too much is refused as well: the total must match exactly.
        QTest::newRow("a cent too much") << split("35000.01") << "pending" << 400
                                         << "The payment methods add up to TZS 35000.01, but the "
                                            "amount to pay is TZS 35000.00. The amounts must add "
                                            "up to it exactly.";
        // The fourth split position is read as debt, as the expected message shows, and a debt may
        // not pay a debt.
        QTest::newRow("debt pays debt") << split("20000", {}, {}, "15000") << "pending" << 400
                                        << "A debt cannot be paid with a debt: choose cash, "
                                           "mobile money or card.";
        // 45000 - 10000 would total 35000.00, yet the row is refused. Each amount is checked
        // before the sum is.
        QTest::newRow("negative") << split("45000", "-10000") << "pending" << 400
                                  << "Enter a valid amount for mobile money: \"-10000\" is not an "
                                     "amount of money of zero or more with at most two decimals.";
        // The split is sent as a raw JSON object, so a number with a fraction of a cent reaches
        // the server as a number.
        QTest::newRow("a JSON number with a part of a cent")
            << QStringLiteral(R"({"cash":{"amount":35000.001,"selection":true}})") << "pending"
            << 400
            << "Enter a valid amount for cash: \"35000.001\" is not an amount of money of zero "
               "or more with at most two decimals.";
        // The ceiling of TZS 1000000000.00 applies to each single amount.
        QTest::newRow("above one thousand million shillings")
            << split("1000000000.01") << "pending" << 400
            << "Enter a valid amount for cash: TZS 1000000000.01 is more than TZS 1000000000.00, "
               "the most the server takes for one amount.";
        QTest::newRow("not JSON") << "cash=35000"
                                  << "pending" << 400
                                  << "The payment split (paymentType) could not be read: it must "
                                     "be a JSON object.";
        // "PAID" is a placeholder. The case swaps in the real message once the payment's identity
        // is known.
        QTest::newRow("already paid") << split("35000") << "paid" << 409 << "PAID";
        // The charge belongs to a demo facility, so it is answered with 404.
        QTest::newRow("another facility's charge")
            << split("35000") << "other facility" << 404
            << "No such record was found in your facility (ticket_id).";
    }
    void aCollectionIsRefusedUnlessItSettlesThePendingCharge() {
        QFETCH(QString, paymentType);
        QFETCH(QString, which);
        QFETCH(int, http);
        QFETCH(QString, message);
        // A fresh booking per row, with no seller, carrying one 35000.00 payment, either Paid or
        // Pending.
        const qint64 booking = addBooking(0, "checked-in", 1);
        qint64 payment = addPayment(booking, which == u"paid" ? "Paid" : "Pending", 3500000, 1);
        // For the other-facility row, the lowest-id pending payment of a demo facility is used
        // instead. This booking's own payment is then never sent.
        if (which == u"other facility")
            payment = server
                          .scalar("SELECT MIN(p.id) FROM payments p JOIN facilities f ON f.id = "
                                  "p.facility_id WHERE f.is_demo = 1 AND p.status = 'Pending'")
                          .toLongLong();
        // A snapshot of the form "count/highest status", for example "1/Pending". Any new row or
        // status change on the booking alters it.
        const QString before = server
                                   .scalar("SELECT COUNT(*) || '/' || MAX(status) FROM payments "
                                           "WHERE booking_id = :b",
                                           {{":b", booking}})
                                   .toString();
        const HttpResult r = collect(payment, paymentType);
        QCOMPARE(r.status, http);
        // The identity is only known at run time, so the expected text is built here.
        if (message == u"PAID")
            message = QStringLiteral("The charge %1 is paid, not pending: there is nothing to "
                                     "collect. Refresh the list to see it.")
                          .arg(server
                                   .scalar("SELECT identity FROM payments WHERE id = :p",
                                           {{":p", payment}})
                                   .toString());
        QCOMPARE(r.message(), message);
        // A refused collection must add no row and change no status on the booking.
        QCOMPARE(server
                     .scalar("SELECT COUNT(*) || '/' || MAX(status) FROM payments WHERE "
                             "booking_id = :b",
                             {{":b", booking}})
                     .toString(),
                 before);
    }

    void aCollectionBecomesOnePaidRecordPerMethod() {
        // A Manager made the sale, and a Receptionist collects the debt with their own token and
        // id.
        const qint64 booking = addBooking(staff["Halima Juma"].id, "checked-in", 1);
        addPayment(booking, "Paid", 1000000, 1, "Cash");
        const qint64 pending = addPayment(booking, "Pending", 3500000, 1);
        const QString code =
            server.scalar("SELECT identity FROM payments WHERE id = :p", {{":p", pending}})
                .toString();
        const Account& asha = staff["Asha Mwinyi"];
        // 20000 cash plus 15000 mobile money plus 0 in the third position makes the 35000.00 due.
        const HttpResult r = server.post(QStringLiteral("tickets/mark/paid"),
                                         {{"employee_id", QString::number(asha.id)},
                                          {"ticket_id", QString::number(pending)},
                                          {"paymentType", split("20000.0", "15000.0", "0")}},
                                         asha.token);
        QVERIFY2(r.isSuccess(), r.body.constData());
        const QJsonObject entry = r.data().toObject();
        QCOMPARE(entry.value("booking").toObject().value("id").toInteger(), booking);
        const QJsonArray tickets = entry.value("tickets").toArray();
        // Three records result: the earlier paid 10000.00, the collected debt (now the cash part),
        // and a new mobile-money record.
        QCOMPARE(tickets.size(), 3);
        const QJsonObject cash = tickets[1].toObject();
        // The pending row keeps its id and identity and becomes the cash part, now 20000.00
        // instead of 35000.00.
        QCOMPARE(cash.value("id").toInteger(), pending);
        QCOMPARE(cash.value("identity").toString(), code);
        QCOMPARE(cash.value("status").toString(), QStringLiteral("Paid"));
        QCOMPARE(cash.value("channel").toString(), QStringLiteral("Cash"));
        QCOMPARE(cash.value("charge").toString(), QStringLiteral("20000.00"));
        QCOMPARE(cash.value("response").toString(), QStringLiteral("Debt collected in cash."));
        QCOMPARE(cash.value("type").toString(), QStringLiteral("Room Charge"));
        const QJsonObject mobile = tickets[2].toObject();
        QCOMPARE(mobile.value("status").toString(), QStringLiteral("Paid"));
        QCOMPARE(mobile.value("channel").toString(), QStringLiteral("Mobile Money"));
        QCOMPARE(mobile.value("charge").toString(), QStringLiteral("15000.00"));
        QCOMPARE(mobile.value("response").toString(),
                 QStringLiteral("Debt collected by mobile money."));
        // The mobile-money part gets its own new identity.
        QVERIFY(mobile.value("identity").toString().startsWith("PAY-"));
        QVERIFY(mobile.value("identity").toString() != code);
        const HttpResult activities =
            server.get(QStringLiteral("booking/activities/%1").arg(booking), asha.token);
        // The newest activity names the collector and each method's amount. The zero part does not
        // appear.
        const QJsonObject last = activities.data().toArray().last().toObject();
        QCOMPARE(last.value("activity").toString(),
                 QStringLiteral("Debt %1 of TZS 35000.00 collected by Asha Mwinyi: Cash TZS "
                                "20000.00, Mobile Money TZS 15000.00.")
                     .arg(code));
        QCOMPARE(last.value("employee").toObject().value("name").toString(),
                 QStringLiteral("Asha Mwinyi"));
    }

    void manyDesksCollectingOneChargeCollectItOnce() {
        // A second server process prepared from the first. Totals are read back through the first
        // server, so both must serve the same data.
        ServerProcess second;
        QVERIFY2(second.prepare(QString(), &server), second.log().constData());
        QVERIFY2(second.start(), second.log().constData());
        // Raw requests, instead of the server's post helper, so that all eight are in flight at
        // once.
        QNetworkAccessManager network;
        // Three rounds, each on a new booking with one pending 45000.00 charge.
        for (int round = 0; round < 3; ++round) {
            const qint64 booking = addBooking(0, "checked-in", 1);
            const qint64 pending = addPayment(booking, "Pending", 4500000, 1);
            QList<QNetworkReply*> replies;
            for (int desk = 0; desk < 8; ++desk) {
                // Odd desks go through the second process and even desks through the first.
                ServerProcess& via = desk % 2 ? second : server;
                QNetworkRequest request{QUrl(via.api(QStringLiteral("tickets/mark/paid")))};
                request.setHeader(QNetworkRequest::ContentTypeHeader,
                                  "application/x-www-form-urlencoded");
                // Every desk uses the owner's token.
                request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
                // Both splits total 45000.00: a single cash amount of 45000, or 25000 plus 20000.
                const QString paymentType =
                    desk % 2 ? split("45000.0") : split("25000.0", "20000.0");
                // Unlike collect(), the form sends no employee_id.
                replies << network.post(request,
                                        encodeForm({{"ticket_id", QString::number(pending)},
                                                    {"paymentType", paymentType}}));
            }
            // Spins the event loop until every reply has finished, for at most 60 seconds.
            QVERIFY(QTest::qWaitFor(
                [&] {
                    return std::all_of(replies.begin(), replies.end(),
                                       [](QNetworkReply* r) { return r->isFinished(); });
                },
                60000));
            int collected = 0;
            int refused = 0;
            for (QNetworkReply* reply : replies) {
                // The JSON body is read whatever the HTTP status. The field "status" equal to
                // "success" marks the winner.
                const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
                // Replies are freed later through the event loop, after their bodies have been
                // read.
                reply->deleteLater();
                if (answer.value("status").toString() == u"success") {
                    ++collected;
                } else {
                    ++refused;
                    // Each losing desk must be refused because the charge is already paid, not
                    // because of any other error.
                    QVERIFY2(answer.value("message").toString().contains("is paid, not pending"),
                             qPrintable(answer.value("message").toString()));
                }
            }
            // Exactly one of the eight desks collects the charge.
            QCOMPARE(collected, 1);
            QCOMPARE(refused, 7);
            // Paid rows total exactly 4500000 cents. A double collection would make at least
            // 9000000.
            QCOMPARE(server
                         .scalar("SELECT CAST(SUM(charge_cents) AS BIGINT) FROM payments WHERE "
                                 "booking_id = :b AND status = 'Paid'",
                                 {{":b", booking}})
                         .toLongLong(),
                     4500000);
            // Exactly one activity is recorded for the booking. addBooking writes none itself, so
            // this one comes from the winning collection.
            QCOMPARE(server
                         .scalar("SELECT COUNT(*) FROM booking_activities WHERE booking_id = :b",
                                 {{":b", booking}})
                         .toInt(),
                     1);
        }
        // Stops the second process once all three rounds have passed.
        second.stop();
    }

    // Expenses ----------------------------------------------------------------------------------

    void anExpenseIsChecked_data() {
        // Each row is one rejected expense: item, amount, date and the exact message.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("message");
        // Builds the shared amount message around the raw text: amount("-5") quotes "-5".
        const auto amount = [](const char* a) {
            return QStringLiteral("The amount \"%1\" is not an amount of money above zero with at "
                                  "most two decimals.")
                .arg(QLatin1String(a));
        };
        QTest::newRow("no item") << "  "
                                 << "1500"
                                 << "Today"
                                 << "Say what the expense paid for (item).";
        // An expense must be above zero, whereas a collection amount may be zero.
        QTest::newRow("zero") << "Soap"
                              << "0"
                              << "Today" << amount("0");
        QTest::newRow("negative") << "Soap"
                                  << "-5"
                                  << "Today" << amount("-5");
        QTest::newRow("three decimals") << "Soap"
                                        << "1500.505"
                                        << "Today" << amount("1500.505");
        QTest::newRow("not a number") << "Soap"
                                      << "abc"
                                      << "Today" << amount("abc");
        QTest::newRow("empty amount") << "Soap"
                                      << ""
                                      << "Today" << amount("");
        // 44999.999999 is refused. 99999.98999999999 in a later case is accepted as 99999.99, so
        // only a float rendering of whole cents is rounded.
        QTest::newRow("close to a whole amount, but not a binary rounding of it")
            << "Soap"
            << "44999.999999"
            << "Today" << amount("44999.999999");
        // Amounts above TZS 1000000000.00 are refused, with the amount shown to two decimals.
        QTest::newRow("above one thousand million shillings")
            << "Soap"
            << "999999999999999.99"
            << "Today"
            << "The amount TZS 999999999999999.99 is more than TZS 1000000000.00, the most the "
               "server takes for one amount.";
        // The item may have at most 120 characters; this one has 121.
        QTest::newRow("an item of 121 characters")
            << QString(121, u'x') << "1500"
            << "Today"
            << "The text of item is too long: at most 120 characters, this one has 121.";
        // A date after today is refused.
        QTest::newRow("tomorrow") << "Soap"
                                  << "1500" << when(1) << "An expense cannot be dated after today.";
        // A date the server cannot read is refused, and the message names the accepted forms.
        QTest::newRow("unreadable date")
            << "Soap"
            << "1500"
            << "yesterday"
            << "The date \"yesterday\" is not a date this server understands. Send Today or a "
               "date like 2025-03-07 00:00:00.000.";
    }
    // Every field sits at its limit: a 120-character item, exactly 1000000000 with zero decimals,
    // a 1000-character description and a 100-character reference.
    void anExpenseOfTheLargestAmountAndTextsIsTaken() {
        const HttpResult r = server.post(QStringLiteral("expense/create"),
                                         {{"item", QString(120, u'i')},
                                          {"amount", "1000000000.000"},
                                          {"description", QString(1000, u'd')},
                                          {"paymentReference", QString(100, u'r')},
                                          {"date", "Today"},
                                          {"facility_id", facilityId()},
                                          {"employee_id", ownerId()}},
                                         token);
        QVERIFY2(r.isSuccess(), r.body.constData());
        // The amount comes back with two decimals, so the trailing third zero is accepted.
        QCOMPARE(r.data().toObject().value("amount").toString(), QStringLiteral("1000000000.00"));
        // One character over the description limit (1001) is refused with 400.
        const HttpResult longer = server.post(QStringLiteral("expense/create"),
                                              {{"item", "Soap"},
                                               {"amount", "10"},
                                               {"description", QString(1001, u'd')},
                                               {"paymentReference", ""},
                                               {"date", "Today"},
                                               {"facility_id", facilityId()},
                                               {"employee_id", ownerId()}},
                                              token);
        QCOMPARE(longer.status, 400);
        QCOMPARE(longer.message(), QStringLiteral("The text of description is too long: at most "
                                                  "1000 characters, this one has 1001."));
    }

    void theExpensesOfADayNeedTheEmployee_data() {
        // The row "none" leaves the key out; the other rows send it empty or blank.
        QTest::addColumn<QString>("employee"); // "none": the key is left out
        QTest::newRow("left out") << "none";
        QTest::newRow("empty") << "";
        QTest::newRow("a blank") << " ";
    }
    void theExpensesOfADayNeedTheEmployee() {
        QFETCH(QString, employee);
        QList<QPair<QString, QString>> form{{"date", "Today"}};
        if (employee != u"none")
            form.append({"employee_id", employee});
        const HttpResult r = server.post(QStringLiteral("expense/expenses"), form, token);
        // A missing, empty or blank employee_id all give the same missing-field message.
        QCOMPARE(r.status, 400);
        QCOMPARE(r.message(), QStringLiteral("The request is missing \"employee_id\"."));
    }

    // Its _data function is declared earlier; Qt Test pairs the two by name, not by position.
    void anExpenseIsChecked() {
        QFETCH(QString, item);
        QFETCH(QString, amount);
        QFETCH(QString, date);
        QFETCH(QString, message);
        // The expense count is taken before, so the case can prove that a rejected expense adds no
        // row.
        const int before = server.scalar("SELECT COUNT(*) FROM expenses").toInt();
        const HttpResult r = addExpense(token, owner.value("id").toInteger(), item, amount, date);
        QCOMPARE(r.status, 400);
        QCOMPARE(r.message(), message);
        QCOMPARE(server.scalar("SELECT COUNT(*) FROM expenses").toInt(), before);
    }

    void theExpensesOfADayNewestFirst() {
        const Account& asha = staff["Asha Mwinyi"];
        // Two expenses by the same Receptionist on the same day. The later one must come first in
        // the list.
        const HttpResult early = addExpense(asha.token, asha.id, "Water", "1500.50", when(-3, 9));
        const HttpResult late = addExpense(asha.token, asha.id, "Charcoal", "12000", when(-3, 17));
        // The owner's expense falls on a different day. Its amount is a float rendering of
        // 99999.99 and must be stored as "99999.99".
        const HttpResult other = addExpense(token, owner.value("id").toInteger(), "Diesel",
                                            "99999.98999999999", when(-2, 8));
        QVERIFY2(early.isSuccess() && late.isSuccess() && other.isSuccess(), late.body.constData());
        QCOMPARE(other.data().toObject().value("amount").toString(), QStringLiteral("99999.99"));

        // The day's list for the Receptionist must hold just the two expenses from that day.
        const HttpResult day = server.post(
            QStringLiteral("expense/expenses"),
            {{"employee_id", QString::number(asha.id)}, {"date", when(-3)}}, asha.token);
        QVERIFY2(day.isSuccess(), day.body.constData());
        const QJsonArray list = day.data().toArray();
        QCOMPARE(list.size(), 2);
        const QJsonObject first = list[0].toObject();
        QCOMPARE(first.value("item").toString(), QStringLiteral("Charcoal"));
        QCOMPARE(first.value("amount").toString(), QStringLiteral("12000.00"));
        // employee_id and created_at come back as strings, not numbers.
        QVERIFY(first.value("employee_id").isString());
        QCOMPARE(first.value("employee_id").toString(), QString::number(asha.id));
        QCOMPARE(first.value("employee").toObject().value("name").toString(),
                 QStringLiteral("Asha Mwinyi"));
        QVERIFY(first.value("created_at").isString());
        QCOMPARE(list[1].toObject().value("item").toString(), QStringLiteral("Water"));
        QCOMPARE(list[1].toObject().value("amount").toString(), QStringLiteral("1500.50"));

        // The demo owner's list for the same day must not contain this facility's expense.
        const HttpResult demo =
            server.post(QStringLiteral("expense/expenses"),
                        {{"employee_id", QString::number(demoOwner.value("id").toInteger())},
                         {"date", when(-3)}},
                        demoToken);
        for (const QJsonValue& v : demo.data().toArray())
            QVERIFY(v.toObject().value("item").toString() != u"Charcoal");
    }

    void whoMayDeleteAnExpense() {
        const Account& asha = staff["Asha Mwinyi"];
        const Account& baraka = staff["Baraka Shauri"];
        // Each id is 0 if its create failed. The check that follows catches that before any
        // delete.
        const qint64 ashas = addExpense(asha.token, asha.id, "Soap", "3000", "Today")
                                 .data()
                                 .toObject()
                                 .value("id")
                                 .toInteger();
        const qint64 barakas = addExpense(baraka.token, baraka.id, "Bread", "4000", "Today")
                                   .data()
                                   .toObject()
                                   .value("id")
                                   .toInteger();
        const qint64 owners =
            addExpense(token, owner.value("id").toInteger(), "Paint", "50000", "Today")
                .data()
                .toObject()
                .value("id")
                .toInteger();
        QVERIFY(ashas && barakas && owners);
        // Deletion is a GET on expense/destroy/<id>.
        const auto destroy = [&](qint64 id, const QString& as) {
            return server.get(QStringLiteral("expense/destroy/%1").arg(id), as);
        };
        // A Receptionist may not delete a colleague's expense, and gets a message naming who may.
        const HttpResult notHers = destroy(barakas, asha.token);
        QCOMPARE(notHers.status, 403);
        QCOMPARE(notHers.message(), QStringLiteral("Only the employee who recorded an expense, a "
                                                   "Manager or the owner can delete it."));
        // The same Receptionist may not delete the owner's expense either.
        QCOMPARE(destroy(owners, asha.token).status, 403);
        // The demo owner gets 404 for this facility's expense.
        QCOMPARE(destroy(ashas, demoToken).status, 404);
        // The author, a Manager and the owner may each delete an expense.
        QVERIFY(destroy(ashas, asha.token).isSuccess());
        QVERIFY(destroy(barakas, staff["Halima Juma"].token).isSuccess());
        QVERIFY(destroy(owners, token).isSuccess());
        // Deleting an already deleted expense gives 404.
        QCOMPARE(destroy(ashas, asha.token).status, 404);
        // None of the three deleted expenses may appear in today's list.
        const HttpResult today =
            server.post(QStringLiteral("expense/expenses"),
                        {{"employee_id", ownerId()}, {"date", "Today"}}, token);
        for (const QJsonValue& v : today.data().toArray()) {
            const qint64 id = v.toObject().value("id").toInteger();
            QVERIFY(id != ashas && id != barakas && id != owners);
        }
        // The three rows stay in the table with deleted_at set, so deletion is a soft delete.
        QCOMPARE(server
                     .scalar("SELECT COUNT(*) FROM expenses WHERE id IN (:a, :b, :c) AND "
                             "deleted_at IS NOT NULL",
                             {{":a", ashas}, {":b", barakas}, {":c", owners}})
                     .toInt(),
                 3);
    }
};

// Runs the tests under a QCoreApplication. The network replies and QTest::qWaitFor both need its
// event loop.
QTEST_GUILESS_MAIN(BackOfficeTest)
#include "tst_backoffice.moc"
