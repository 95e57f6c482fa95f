#pragma once
// What the server's tests over a running facility start from: rows put straight into the
// database (rates, rooms, guests and bookings a case needs in a shape the desk would take long
// to make, or would not make at all), and a test case with the real server on a fresh database
// holding the demo facility and a second facility of the tests' own, whose owner the cases act
// as.

#include "serverprocess.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>

using Form = QList<QPair<QString, QString>>;

/// "booking/create" as the booking form sends it: `nights` nights from `firstDay` (days from the
/// facility's today) at TZS 45000.00 a night, the whole cost paid in cash.
Form bookingForm(qint64 room, qint64 rate, int firstDay, int nights, const QString& phone);

/// A booking as a case arranges it. A checked-in or checked-out booking was checked in when its
/// stay began.
struct StayRow {
    qint64 facility = 0;
    QString identity;
    QString status = QStringLiteral("pending");
    qint64 room = 0;
    qint64 customer = 0;
    qint64 start = 0;
    qint64 end = 0;
    int nights = 1;
    qint64 chargeCents = 4500000;
    qint64 totalCents = -1; ///< the charge when negative
    QVariant employee{};    ///< null: made online
    qint64 createdAt = 0;   ///< also its last change
    qint64 rate = 0;        ///< 0: the room's rate
};

/// Puts rows straight into a test's database. Each add gives the new row's id, 0 when the
/// insert failed (the reason goes to the test's log).
class TestRows {
public:
    /// Runs `statement` (an INSERT … RETURNING id) with `values` bound; the id or 0.
    using Insert = std::function<qint64(const QString& statement, const QVariantMap& values)>;

    explicit TestRows(Insert insert)
        : m_insert(std::move(insert)) {}
    /// Through the running test server's database.
    explicit TestRows(ServerProcess& server);

    qint64 addRate(qint64 facility, const QString& name, qint64 priceCents,
                   const QString& description = {});
    qint64 addRoom(qint64 facility, qint64 rate, const QString& name,
                   const QString& status = QStringLiteral("active"));
    qint64 addCustomer(qint64 facility, const QString& phone, const QString& name);
    qint64 addBooking(const StayRow& stay);

private:
    Insert m_insert;
};

/// A test case against the real server with the demo facility and a second one, "Bahari Guest
/// House"; `rows` arranges what the cases need in the second facility.
class FacilityTest : public QObject {
protected:
    ServerProcess server;
    TestRows rows{server};
    QString token; ///< the second facility's owner
    QJsonObject owner;
    QString demoToken; ///< the demo facility's owner
    QJsonObject demoOwner;
    qint64 customer = 0; ///< a guest of the second facility, "Asha"

    qint64 facility() const { return owner.value(QStringLiteral("facility_id")).toInteger(); }
    QString facilityId() const { return QString::number(facility()); }
    qint64 ownerId() const { return owner.value(QStringLiteral("id")).toInteger(); }

    /// Seeds and starts the server with both facilities, signs both owners in and adds the
    /// guest. What failed, or empty. `secondFacility` makes the second facility and gives its
    /// owner's phone and first password (ServerProcess::createSecondFacility when not given).
    QString
    startFacilities(const std::function<std::pair<QString, QString>()>& secondFacility = nullptr);

    qint64 addRate(const QString& name, qint64 priceCents, const QString& description = {}) {
        return rows.addRate(facility(), name, priceCents, description);
    }
    qint64 addRoom(qint64 rate, const QString& name,
                   const QString& status = QStringLiteral("active")) {
        return rows.addRoom(facility(), rate, name, status);
    }
    /// A booking of the guest in the second facility, at TZS 45000.00 a night unless said.
    qint64 addBooking(const QString& identity, const QString& status, qint64 room, qint64 start,
                      qint64 end, int nights = 1, qint64 chargeCents = 4500000) {
        return rows.addBooking({.facility = facility(),
                                .identity = identity,
                                .status = status,
                                .room = room,
                                .customer = customer,
                                .start = start,
                                .end = end,
                                .nights = nights,
                                .chargeCents = chargeCents});
    }
};
