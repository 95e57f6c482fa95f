// Desks writing at the same moment through two server processes on one database: bookings of
// different rooms never fail for each other, and desks racing for one room end with one booking
// and, for every other desk, the list of what is in the way. No desk is ever answered 500.

#include "facilitytime.h"
#include "serverfixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <thread>
#include <vector>

using namespace facilitytime;

class Racing : public QObject {
    Q_OBJECT
    ServerProcess server;
    TestRows rows{server};
    QString token;
    qint64 facility = 0;
    qint64 rate = 0;
    int roomSerial = 0;

    qint64 newRoom() {
        return rows.addRoom(facility, rate, QStringLiteral("R%1").arg(++roomSerial));
    }
    /// "booking/create" as the booking form sends it.
    QByteArray createRequest(qint64 room, int firstDay, int nights, int guest) const {
        const Form form = bookingForm(room, rate, firstDay, nights,
                                      QStringLiteral("2557120%1").arg(guest, 5, 10, QChar('0')));
        return rawPost("/app/facility/api/v1/booking/create", encodeForm(form),
                       "Authorization: Bearer " + token.toUtf8() + "\r\n");
    }
    static QString describe(const RawAnswer& answer) {
        return QStringLiteral("%1 %2").arg(answer.status).arg(answer.message());
    }

private Q_SLOTS:
    void initTestCase() {
        TESMOR_REQUIRE_TEST_ENGINE();
        QVERIFY2(server.prepare(), server.log().constData());
        server.setServeArguments({QStringLiteral("--workers"), QStringLiteral("2")});
        QVERIFY2(server.start(), server.log().constData());
        QJsonObject owner;
        token = server.signIn(QString::fromLatin1(ServerProcess::kOwnerPhone),
                              QString::fromLatin1(ServerProcess::kPassword), &owner);
        QVERIFY(!token.isEmpty());
        facility = owner.value("facility_id").toInteger();
        rate = rows.addRate(facility, QStringLiteral("Racing"), 4500000);
        QVERIFY(rate > 0);
    }

    void desksBookingDifferentRoomsNeverFailEachOther() {
        // Four desks, each selling its own room night after night: nothing to conflict, so
        // every booking is made.
        constexpr int kDesks = 4;
        constexpr int kBookings = 12;
        QList<qint64> rooms;
        for (int desk = 0; desk < kDesks; ++desk)
            rooms << newRoom();
        std::vector<QStringList> failures(kDesks);
        std::vector<std::thread> desks;
        for (int desk = 0; desk < kDesks; ++desk) {
            desks.emplace_back([&, desk] {
                for (int i = 0; i < kBookings; ++i) {
                    const RawAnswer answer = rawExchange(
                        server.base(), createRequest(rooms[desk], 200 + i, 1, desk * 100 + i),
                        QHostAddress(), 60000);
                    if (answer.envelope.value("status").toString() != u"success" ||
                        !answer.envelope.value("data").isObject())
                        failures[desk] << describe(answer);
                }
            });
        }
        for (std::thread& desk : desks)
            desk.join();
        for (const QStringList& failed : failures)
            QVERIFY2(failed.isEmpty(), qPrintable(failed.join(u"; ")));
        for (qint64 room : rooms)
            QCOMPARE(
                server.scalar("SELECT COUNT(*) FROM bookings WHERE room_id = :r", {{":r", room}})
                    .toInt(),
                kBookings);
    }

    void twentyDesksRacingForOneRoomGetOneBookingAndConflictLists() {
        // Twenty overlapping stays of one room sent at once: one is booked, and each of the
        // other nineteen desks is shown that booking in the way.
        constexpr int kDesks = 20;
        const qint64 room = newRoom();
        std::vector<RawAnswer> answers(kDesks);
        std::vector<std::thread> desks;
        for (int desk = 0; desk < kDesks; ++desk) {
            desks.emplace_back([&, desk] {
                answers[desk] =
                    rawExchange(server.base(), createRequest(room, 300 + desk % 3, 3, 5000 + desk),
                                QHostAddress(), 60000);
            });
        }
        for (std::thread& desk : desks)
            desk.join();
        QString winner;
        int conflicts = 0;
        for (const RawAnswer& answer : answers) {
            // The booking (200) or the conflict list (409); never an error.
            QVERIFY2(answer.status == 200 || answer.status == 409, qPrintable(describe(answer)));
            const QJsonValue data = answer.envelope.value("data");
            if (data.isObject()) {
                QVERIFY2(winner.isEmpty(), "two bookings were made");
                winner = data.toObject().value("identity").toString();
                continue;
            }
            const QJsonArray list = data.toArray();
            QVERIFY(list.size() >= 2);
            ++conflicts;
        }
        QVERIFY(!winner.isEmpty());
        QCOMPARE(conflicts, kDesks - 1);
        for (const RawAnswer& answer : answers) {
            if (answer.envelope.value("data").isArray())
                QCOMPARE(answer.envelope.value("data")
                             .toArray()
                             .first()
                             .toObject()
                             .value("identity")
                             .toString(),
                         winner);
        }
        QCOMPARE(server.scalar("SELECT COUNT(*) FROM bookings WHERE room_id = :r", {{":r", room}})
                     .toInt(),
                 1);
    }
};

QTEST_GUILESS_MAIN(Racing)
#include "tst_racing.moc"
