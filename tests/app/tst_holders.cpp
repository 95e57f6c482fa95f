// The shared holders, updateTickets and the notices model.
#include "context/appcontext.h"
#include "providers/updatetickets.h"
#include "testmain.h"

#include <QJsonArray>
#include <QSignalSpy>

namespace {

QJsonObject ticket(const QJsonValue& id, const QString& status) {
    return {{"id", id}, {"status", status}};
}

// Collects each ticket's "id" in list order, so a comparison checks where records ended up without
// comparing whole records.
QJsonArray ids(const QJsonArray& tickets) {
    QJsonArray out;
    for (const QJsonValue& t : tickets)
        out.append(t.toObject().value("id"));
    return out;
}

} // namespace

// The temporary directory is shared by every test in the class, so each store-backed test uses its
// own file name to start from a store nothing else has written.
class HoldersTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    // Each row gives the stored list, the changed ticket, the ids expected afterwards and the
    // index where the changed record must sit. For example, with ids 1, 2 and 3 stored, an unknown
    // id 9 is expected first, giving 9, 1, 2, 3 with the change at index 0.
    void ticketsWith_data() {
        QTest::addColumn<QJsonArray>("stored");
        QTest::addColumn<QJsonObject>("changed");
        QTest::addColumn<QJsonArray>("expectedIds");
        QTest::addColumn<int>("changedAt");
        const QJsonArray three{ticket(1, "pending"), ticket(2, "pending"), ticket(3, "held")};
        QTest::newRow("known id keeps its place")
            << three << ticket(2, "checked-in") << QJsonArray{1, 2, 3} << 1;
        QTest::newRow("new id goes first")
            << three << ticket(9, "pending") << QJsonArray{9, 1, 2, 3} << 0;
        // The expected ids keep "3" as text, so the stored record with the numeric id 3 has been
        // swapped for the changed object itself.
        QTest::newRow("id as text matches a number")
            << three << ticket("3", "canceled") << QJsonArray{1, 2, "3"} << 2;
        QTest::newRow("empty list") << QJsonArray() << ticket(5, "pending") << QJsonArray{5} << 0;
        const QJsonArray twins{ticket(1, "a"), ticket(1, "b")};
        // Both stored records share id 1, and the change is expected at index 0, so only the first
        // match is replaced and the list does not grow.
        QTest::newRow("only the first twin is replaced")
            << twins << ticket(1, "c") << QJsonArray{1, 1} << 0;
    }
    void ticketsWith() {
        QFETCH(QJsonArray, stored);
        QFETCH(QJsonObject, changed);
        QFETCH(QJsonArray, expectedIds);
        QFETCH(int, changedAt);
        // The scope operator reaches the free function rather than this slot of the same name.
        const QJsonArray result = ::ticketsWith(stored, changed);
        QCOMPARE(ids(result), expectedIds);
        // Comparing the whole object at changedAt shows the old record was replaced, not merged
        // with the new fields.
        QCOMPARE(result.at(changedAt).toObject(), changed);
    }

    // Every change since sign-in stays in the list: a booking made, then another ticket acted
    // on, keeps the booking listed; the stored copy follows the list.
    void updateTicketsKeepsEveryChange() {
        // The holder and the stored copy both start from the same fetched list, as they would
        // after a fetch.
        AppContext app(new Settings, new LocalStore(m_dir.filePath("store.json")));
        const QJsonArray fetched{ticket(1, "pending"), ticket(2, "held")};
        app.store()->setLocalData("tickets", QJsonObject{{"tickets", fetched}});
        app.ticketsData()->updateTicketsData(fetched);
        // The spy is attached after seeding, so only the two updateTickets calls are counted, one
        // signal each.
        QSignalSpy changes(app.ticketsData(), &TicketsData::ticketsChanged);

        app.updateTickets(ticket(7, "pending"));    // a booking made
        app.updateTickets(ticket(2, "checked-in")); // another ticket acted on
        QCOMPARE(changes.count(), 2);
        // Id 7 is unknown and goes first, giving 7, 1, 2. Id 2 is already known, so it stays at
        // index 2 with its new status.
        QCOMPARE(ids(app.ticketsData()->tickets()), QJsonArray({7, 1, 2}));
        QCOMPARE(app.ticketsData()->tickets().at(2).toObject().value("status"), "checked-in");
        QCOMPARE(app.store()->getLocalData("tickets").value("tickets").toArray(),
                 app.ticketsData()->tickets());
    }

    // Before the first fetch after a start the holder is empty: the stored list is the base.
    void updateTicketsStartsFromTheStoredListBeforeAFetch() {
        // A separate store file keeps this test from reading the list the previous test stored,
        // and the holder is never filled here.
        AppContext app(new Settings, new LocalStore(m_dir.filePath("store2.json")));
        app.store()->setLocalData(
            "tickets",
            QJsonObject{{"tickets", QJsonArray{ticket(1, "pending"), ticket(2, "held")}}});
        // The holder is empty, so the base is the stored list 1, 2. Id 2 is replaced in place
        // there, which gives 1, 2 and not a one-ticket list.
        app.updateTickets(ticket(2, "checked-in"));
        QCOMPARE(ids(app.ticketsData()->tickets()), QJsonArray({1, 2}));
        QCOMPARE(app.ticketsData()->tickets().at(1).toObject().value("status"), "checked-in");
    }

    // An identical object sent twice counts as one change. The empty object still differs from the
    // held one, so it signals and clears the holder.
    void holdersSignalOnlyOnChange() {
        EmployeeData employee(nullptr);
        QSignalSpy spy(&employee, &EmployeeData::employeeChanged);
        employee.updateEmployeeData({{"id", 1}});
        employee.updateEmployeeData({{"id", 1}});
        QCOMPARE(spy.count(), 1);
        employee.updateEmployeeData({});
        QCOMPARE(spy.count(), 2);
        QCOMPARE(employee.employee(), QJsonObject());

        // Two records with the same id but different status give two signals, so a change is
        // judged on the whole record, not on the id.
        TicketData focus(nullptr);
        QSignalSpy focusSpy(&focus, &TicketData::ticketChanged);
        focus.updateTicketData(ticket(1, "pending"));
        focus.updateTicketData(ticket(1, "checked-in"));
        QCOMPARE(focusSpy.count(), 2);
    }

    // Ids given as numbers or as text read out as the same text, and a missing id or facility
    // reads as an empty string.
    void employeeReaders_data() {
        QTest::addColumn<QJsonObject>("employee");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("facilityId");
        QTest::newRow("numbers") << QJsonObject{{"id", 12}, {"facility", QJsonObject{{"id", 3}}}}
                                 << "12"
                                 << "3";
        QTest::newRow("texts") << QJsonObject{{"id", "12"}, {"facility", QJsonObject{{"id", "3"}}}}
                               << "12"
                               << "3";
        QTest::newRow("empty") << QJsonObject() << ""
                               << "";
    }
    void employeeReaders() {
        QFETCH(QJsonObject, employee);
        QFETCH(QString, id);
        QFETCH(QString, facilityId);
        QCOMPARE(EmployeeData::idText(employee), id);
        QCOMPARE(EmployeeData::facilityIdText(employee), facilityId);
    }

    // keepingToken carries the stored "token" into the answer only when the answer has none of its
    // own; the other fields always come from the answer.
    void keepingToken_data() {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QJsonObject>("stored");
        QTest::addColumn<QJsonObject>("expected");
        const QJsonObject stored{{"id", 1}, {"name", "Old"}, {"token", "kept"}};
        QTest::newRow("answer without token keeps the session")
            << QJsonObject{{"id", 1}, {"name", "New"}} << stored
            << QJsonObject{{"id", 1}, {"name", "New"}, {"token", "kept"}};
        QTest::newRow("answer with its own token wins")
            << QJsonObject{{"id", 1}, {"token", "fresh"}} << stored
            << QJsonObject{{"id", 1}, {"token", "fresh"}};
        // With nothing stored, the answer comes back as it was, with no "token" key added.
        QTest::newRow("nothing stored")
            << QJsonObject{{"id", 1}} << QJsonObject() << QJsonObject{{"id", 1}};
    }
    void keepingToken() {
        QFETCH(QJsonObject, answer);
        QFETCH(QJsonObject, stored);
        QFETCH(QJsonObject, expected);
        QCOMPARE(EmployeeData::keepingToken(answer, stored), expected);
    }

    // A short lifetime lets QTRY_COMPARE, which keeps the event loop running while it polls, see
    // the list empty itself.
    void noticesLeaveByThemselves() {
        Notices notices(nullptr);
        notices.setLifetime(100);
        QSignalSpy shown(&notices, &Notices::noticeShown);
        notices.success("Saved");
        notices.show("Careful", "warning");
        // A kind outside the known set is kept as "error", as the check on row 2 shows.
        notices.show("Odd kind", "nonsense");
        QCOMPARE(notices.count(), 3);
        QCOMPARE(notices.data(notices.index(2), Notices::KindRole).toString(), "error");
        QCOMPARE(shown.count(), 3);
        // dismiss takes the id held under NoticeIdRole, not a row number. Once row 0 is gone,
        // "Careful" moves up to row 0.
        notices.dismiss(notices.data(notices.index(0), Notices::NoticeIdRole).toInt());
        QCOMPARE(notices.data(notices.index(0), Notices::TextRole).toString(), "Careful");
        // The two notices that were not dismissed still leave once their lifetime runs out.
        QTRY_COMPARE(notices.count(), 0);
    }
};

TESMOR_TEST_MAIN(HoldersTest)
#include "tst_holders.moc"
