/*
 * Sets up what the facility tests start from. It builds a booking form the way the desk posts it,
 * and inserts rows directly through one function that binds named values and returns the RETURNING
 * id. It also runs the sequence that brings up the server with two facilities. startFacilities
 * must succeed before a case uses token, owner or customer, because facility() reads the owner
 * record that sign-in fills and every added row is keyed by it.
 */
#include "serverfixture.h"

#include "facilitytime.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

Form bookingForm(qint64 room, qint64 rate, int firstDay, int nights, const QString& phone) {
    using namespace facilitytime;
    // The nightly 45000 is rendered as text with ".0": 3 nights give "135000.0", which is used as
    // cost, discounted price and the cash amount of the split.
    const QString cost = QString::number(45000 * nights) + QStringLiteral(".0");
    return Form{{"phoneNumber", phone},
                {"customerName", "Neema Mushi"},
                {"from", "Arusha"},
                {"to", ""},
                {"otherInformation", ""},
                {"paymentType", split(cost)},
                {"stayStartDate", when(firstDay)},
                {"stayEndDate", when(firstDay + nights)},
                {"room_id", QString::number(room)},
                {"assignment", "Auto-Assigned Room"},
                {"stayDuration", QString::number(nights)},
                {"rate_id", QString::number(rate)},
                {"discount", "false"},
                {"cost", cost},
                {"discountPrice", cost},
                {"originalPrice", "0.0"}};
}

// The lambda keeps a reference to server, so these rows must not outlive it; in FacilityTest, rows
// is declared after server and is therefore destroyed first.
TestRows::TestRows(ServerProcess& server)
    : m_insert([&server](const QString& statement, const QVariantMap& values) -> qint64 {
        QSqlQuery q(server.database());
        q.prepare(statement);
        for (auto it = values.begin(); it != values.end(); ++it)
            q.bindValue(it.key(), it.value());
        // A statement that runs but returns no row also counts as failure and yields 0, which
        // every add passes on.
        if (!q.exec() || !q.next()) {
            qWarning() << statement << q.lastError().text();
            return 0;
        }
        return q.value(0).toLongLong();
    }) {}

qint64 TestRows::addRate(qint64 facility, const QString& name, qint64 priceCents,
                         const QString& description) {
    return m_insert(QStringLiteral("INSERT INTO rates (facility_id, name, price_cents, "
                                   "description, created_at) VALUES (:f, :n, :p, :d, 0) "
                                   "RETURNING id"),
                    {{":f", facility},
                     {":n", name},
                     {":p", priceCents},
                     // A description not given is empty, never NULL.
                     {":d", description.isNull() ? QStringLiteral("") : description}});
}

qint64 TestRows::addRoom(qint64 facility, qint64 rate, const QString& name, const QString& status) {
    return m_insert(QStringLiteral("INSERT INTO rooms (facility_id, rate_id, name, status, "
                                   "created_at) VALUES (:f, :r, :n, :s, 0) RETURNING id"),
                    {{":f", facility}, {":r", rate}, {":n", name}, {":s", status}});
}

qint64 TestRows::addCustomer(qint64 facility, const QString& phone, const QString& name) {
    return m_insert(QStringLiteral("INSERT INTO customers (facility_id, phone, name, created_at) "
                                   "VALUES (:f, :p, :n, 0) RETURNING id"),
                    {{":f", facility}, {":p", phone}, {":n", name}});
}

qint64 TestRows::addBooking(const StayRow& stay) {
    // Only these two statuses get checked_in_at, and it is set to the stay's start; every other
    // status leaves it NULL.
    const bool arrived = stay.status == u"checked-in" || stay.status == u"checked-out";
    // Without a rate of its own the booking is of its room's rate.
    const QString rate = stay.rate > 0
                             ? QStringLiteral(":rate")
                             : QStringLiteral("(SELECT rate_id FROM rooms WHERE id = :room)");
    // A negative total takes the charge: with the defaults (-1 and 4500000), both columns store
    // 4500000.
    QVariantMap values{{":f", stay.facility},
                       {":i", stay.identity},
                       {":s", stay.status},
                       {":room", stay.room},
                       {":c", stay.customer},
                       {":e", stay.employee},
                       {":start", stay.start},
                       {":end", stay.end},
                       {":n", stay.nights},
                       {":total", stay.totalCents < 0 ? stay.chargeCents : stay.totalCents},
                       {":charge", stay.chargeCents},
                       {":in", arrived ? QVariant(stay.start) : QVariant()},
                       {":created", stay.createdAt}};
    // ":rate" is bound only when the statement names it; otherwise the subquery reads the room's
    // rate through :room.
    if (stay.rate > 0)
        values.insert(QStringLiteral(":rate"), stay.rate);
    // Only one of two fixed fragments is spliced in by arg(). created_at and updated_at both take
    // createdAt, and rate_snapshot and checkout_time are fixed.
    return m_insert(
        QStringLiteral(
            "INSERT INTO bookings (facility_id, identity, status, rate_id, rate_snapshot, "
            "room_id, customer_id, employee_id, stay_start, stay_end, stay_duration, "
            "checkout_time, total_cost_cents, charge_cents, checked_in_at, created_at, "
            "updated_at) VALUES (:f, :i, :s, %1, '{}', :room, :c, :e, :start, :end, :n, '10:00', "
            ":total, :charge, :in, :created, :created) RETURNING id")
            .arg(rate),
        values);
}

// Order matters: prepare writes the config and seeds the demo facility, and the second facility is
// then made with the same config before the server is started. After start, both owners sign in
// and the guest is added. The first failure is returned as text, with the server's log where there
// is one.
QString
FacilityTest::startFacilities(const std::function<std::pair<QString, QString>()>& secondFacility) {
    if (!server.prepare())
        return QStringLiteral("the server was not prepared: ") + QString::fromUtf8(server.log());
    // A caller-supplied maker replaces both the default second owner's phone and the password read
    // from the spooled SMS.
    QString phone = QString::fromLatin1(ServerProcess::kSecondOwnerPhone);
    QString password;
    if (secondFacility)
        std::tie(phone, password) = secondFacility();
    else
        password = server.createSecondFacility();
    // An empty password means either the facility command failed or no SMS with a password was
    // found.
    if (password.isEmpty())
        return QStringLiteral("the second facility was not made: ") +
               QString::fromUtf8(server.log());
    if (!server.start())
        return QStringLiteral("the server did not start: ") + QString::fromUtf8(server.log());
    token = server.signIn(phone, password, &owner);
    demoToken = server.signIn(QString::fromLatin1(ServerProcess::kOwnerPhone),
                              QString::fromLatin1(ServerProcess::kPassword), &demoOwner);
    if (token.isEmpty() || demoToken.isEmpty())
        return QStringLiteral("an owner could not sign in");
    // customer stays 0 when the insert fails, which is what the return tests.
    customer = rows.addCustomer(facility(), QStringLiteral("255700111222"), QStringLiteral("Asha"));
    return customer ? QString() : QStringLiteral("the guest was not added");
}
