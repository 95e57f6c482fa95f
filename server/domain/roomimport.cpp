#include "domain/roomimport.h"

#include "domain/clock.h"
#include "domain/ids.h"
#include "domain/limits.h"
#include "domain/setuprules.h"
#include "store/database.h"
#include "store/money.h"

#include <QHash>

namespace roomimport {
namespace {

/// A rate of the import: one of the facility's or a new one.
struct Rate {
    qint64 id = 0; ///< 0 for a new rate
    QString name;
    qint64 cents = 0;
    QString description;
    int line = 0; ///< where a new rate is first named
    bool inService = true;
    QStringList rooms;
};

QString key(const QString& name) {
    return name.trimmed().toCaseFolded();
}

QString lineText(int line, const QString& what) {
    return QStringLiteral("line %1: %2").arg(line).arg(what);
}

/// The facility's rates by name and its rooms' names.
void readFacility(Database& db, qint64 facilityId, QHash<QString, Rate>& rates, QStringList& order,
                  QHash<QString, QString>& rooms) {
    Sql q(db, QStringLiteral("SELECT id, name, price_cents, status FROM rates WHERE facility_id = "
                             ":f ORDER BY id"));
    q.bind(QStringLiteral(":f"), facilityId).exec();
    while (q.next()) {
        const QString name = q.value(1).toString().trimmed();
        if (rates.contains(key(name)))
            continue;
        rates.insert(key(name), Rate{q.value(0).toLongLong(),
                                     name,
                                     q.value(2).toLongLong(),
                                     {},
                                     0,
                                     q.value(3).toString() == u"active",
                                     {}});
        order << key(name);
    }
    Sql r(db, QStringLiteral("SELECT name FROM rooms WHERE facility_id = :f"));
    r.bind(QStringLiteral(":f"), facilityId).exec();
    while (r.next())
        rooms.insert(key(r.value(0).toString()), r.value(0).toString());
}

} // namespace

Outcome<qint64> facilityFor(Database& db, const QString& idText) {
    if (!idText.isEmpty()) {
        const auto id = parseId(idText.trimmed());
        Sql q(db, QStringLiteral("SELECT id FROM facilities WHERE id = :id"));
        q.bind(QStringLiteral(":id"), id.value_or(0)).exec();
        if (!id || !q.next())
            return Refusal{
                404,
                QStringLiteral("There is no facility with the id \"%1\".").arg(idText.left(40))};
        return *id;
    }
    Sql q(db, QStringLiteral("SELECT id, name FROM facilities WHERE is_demo = 0 ORDER BY id"));
    q.exec();
    QStringList found;
    qint64 only = 0;
    while (q.next()) {
        only = q.value(0).toLongLong();
        found << QStringLiteral("%1 (%2)").arg(only).arg(q.value(1).toString());
    }
    if (found.isEmpty())
        return Refusal{404, QStringLiteral("There is no facility yet; create it first with "
                                           "create-facility.")};
    if (found.size() > 1)
        return Refusal{400, QStringLiteral("This database has several facilities; choose one with "
                                           "--facility ID: %1.")
                                .arg(found.join(QStringLiteral(", ")))};
    return only;
}

Report importRooms(Database& db, const FacilityClock& clock, qint64 facilityId,
                   const QList<Row>& rows, bool dryRun) {
    auto work = [&]() -> Report {
        QHash<QString, Rate> rates;
        QStringList order;
        QHash<QString, QString> existingRooms;
        readFacility(db, facilityId, rates, order, existingRooms);
        QHash<QString, int> roomLines;
        QStringList faults;
        if (rows.isEmpty())
            faults << QStringLiteral("the file has no rooms below its header.");
        if (rows.size() > kMaxRows)
            faults << QStringLiteral("the file has %1 rooms; one import adds at most %2.")
                          .arg(rows.size())
                          .arg(kMaxRows);
        for (const Row& row : rows) {
            const QString rateName = row.rate.trimmed();
            const QString room = row.room.trimmed();
            if (const auto refusal = setup::rateFieldsRefused(rateName, row.description, false)) {
                QString message = refusal->message;
                message
                    .replace(QStringLiteral("The text of name"), QStringLiteral("The rate's name"))
                    .replace(QStringLiteral("The text of description"),
                             QStringLiteral("The description"));
                faults << lineText(row.line, message);
                continue;
            }
            const Outcome<qint64> cents = setup::rateCents(row.price);
            if (const Refusal* refusal = std::get_if<Refusal>(&cents)) {
                faults << lineText(row.line, refusal->message);
                continue;
            }
            if (room.isEmpty()) {
                faults << lineText(row.line, QStringLiteral("the room's name or number is "
                                                            "missing."));
                continue;
            }
            if (const auto refusal = limits::tooLong("room", room, limits::kRoomName)) {
                faults << lineText(row.line, QString(refusal->message)
                                                 .replace(QStringLiteral("The text of room"),
                                                          QStringLiteral("The room's name")));
                continue;
            }
            const QString price = money::format(std::get<qint64>(cents));
            auto it = rates.find(key(rateName));
            if (it == rates.end()) {
                it = rates.insert(key(rateName), Rate{0,
                                                      rateName,
                                                      std::get<qint64>(cents),
                                                      row.description.trimmed(),
                                                      row.line,
                                                      true,
                                                      {}});
                order << key(rateName);
            } else if (it->cents != std::get<qint64>(cents)) {
                faults << lineText(
                    row.line,
                    it->id != 0
                        ? QStringLiteral("the rate \"%1\" of your facility costs %2 TZS, not %3; "
                                         "change its price in the application first, or write "
                                         "%2 here.")
                              .arg(it->name, money::format(it->cents), price)
                        : QStringLiteral("the rate \"%1\" costs %2 TZS on line %3, %4 here; a "
                                         "rate has one price.")
                              .arg(it->name, money::format(it->cents))
                              .arg(it->line)
                              .arg(price));
                continue;
            } else if (it->id == 0 && it->description.isEmpty()) {
                it->description = row.description.trimmed();
            }
            if (existingRooms.contains(key(room))) {
                faults << lineText(row.line, QStringLiteral("your facility has a room named "
                                                            "\"%1\" already.")
                                                 .arg(existingRooms.value(key(room))));
                continue;
            }
            if (roomLines.contains(key(room))) {
                faults << lineText(row.line,
                                   QStringLiteral("the room \"%1\" is on line %2 already.")
                                       .arg(room)
                                       .arg(roomLines.value(key(room))));
                continue;
            }
            roomLines.insert(key(room), row.line);
            it->rooms << room;
        }
        if (!faults.isEmpty())
            return Report{true, faults};

        const qint64 now = clock.nowMs();
        Report report;
        int added = 0, newRates = 0;
        for (const QString& k : order) {
            Rate& rate = rates[k];
            if (rate.rooms.isEmpty())
                continue;
            if (rate.id == 0) {
                ++newRates;
                if (!dryRun) {
                    Sql insert(db, QStringLiteral("INSERT INTO rates (facility_id, name, "
                                                  "price_cents, description, status, created_at) "
                                                  "VALUES (:f, :n, :p, :d, 'active', :at) "
                                                  "RETURNING id"));
                    insert.bind(QStringLiteral(":f"), facilityId)
                        .bind(QStringLiteral(":n"), rate.name)
                        .bind(QStringLiteral(":p"), rate.cents)
                        .bind(QStringLiteral(":d"), rate.description)
                        .bind(QStringLiteral(":at"), now)
                        .exec();
                    rate.id = insert.insertedId();
                }
            }
            if (!dryRun) {
                for (const QString& room : rate.rooms) {
                    Sql(db, QStringLiteral("INSERT INTO rooms (facility_id, rate_id, name, status, "
                                           "created_at) VALUES (:f, :r, :n, 'active', :at)"))
                        .bind(QStringLiteral(":f"), facilityId)
                        .bind(QStringLiteral(":r"), rate.id)
                        .bind(QStringLiteral(":n"), room)
                        .bind(QStringLiteral(":at"), now)
                        .exec();
                }
            }
            added += int(rate.rooms.size());
            const bool isNew = rate.line != 0;
            report.lines << QStringLiteral("Rate %1: %2, %3 TZS%4; rooms %5 %6")
                                .arg(rate.name,
                                     isNew ? (dryRun ? QStringLiteral("to be added")
                                                     : QStringLiteral("added"))
                                           : QStringLiteral("exists"),
                                     money::format(rate.cents),
                                     rate.inService ? QString()
                                                    : QStringLiteral(" (out of service)"),
                                     rate.rooms.join(QStringLiteral(", ")),
                                     dryRun ? QStringLiteral("to be added")
                                            : QStringLiteral("added"));
        }
        report.lines << (dryRun ? QStringLiteral("Dry run: %1 rooms and %2 new rates would be "
                                                 "added; nothing was written.")
                                : QStringLiteral("%1 rooms and %2 new rates were added."))
                            .arg(added)
                            .arg(newRates);
        return report;
    };
    if (dryRun)
        return db.read(work);
    try {
        return db.write(work);
    } catch (const StoreError& e) {
        // Someone added a room of these names between the checks and the writing.
        if (!e.isDuplicate())
            throw;
        return Report{true,
                      {QStringLiteral("a room of the file was added to your facility "
                                      "meanwhile; nothing was imported, try again.")}};
    }
}

} // namespace roomimport
