/*
 * Checks a list of room rows against a facility's rates and rooms and, only when every row passes,
 * writes the new rates and the rooms. An `Import` loads the facility's rates (by trimmed,
 * case-folded name) and room names once. `take` then runs each row through the field, price and
 * name checks and attaches its room to an existing or newly created `Rate` entry. `write` walks
 * the rates in `m_order` and inserts them. `importRooms` runs check and write together inside
 * `db.read` for a dry run or `db.write` otherwise, and turns a duplicate-key store error into a
 * refusal; `facilityFor` picks the facility beforehand.
 */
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

// Two names are the same rate or room when they match after trimming and case folding, so " Deluxe
// " and "DELUXE" share one key.
QString key(const QString& name) {
    return name.trimmed().toCaseFolded();
}

QString lineText(int line, const QString& what) {
    return QStringLiteral("line %1: %2").arg(line).arg(what);
}

/// The facility's rates by name and its rooms' names.
void readFacility(Database& db, qint64 facilityId, QHash<QString, Rate>& rates, QStringList& order,
                  QHash<QString, QString>& rooms) {
    // Ordered by id so that when two rates of the facility fold to the same key, the one with the
    // lowest id is kept and the later ones are skipped; `order` thus lists the facility's rates by
    // id.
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
    // Each room is kept under its key with the name as stored, so the refusal for a clash can
    // quote the facility's own spelling rather than the file's.
    Sql r(db, QStringLiteral("SELECT name FROM rooms WHERE facility_id = :f"));
    r.bind(QStringLiteral(":f"), facilityId).exec();
    while (r.next())
        rooms.insert(key(r.value(0).toString()), r.value(0).toString());
}

} // namespace

// With `idText`, its trimmed text must parse as an id that names a facility. Without it, exactly
// one facility that is not the demo must exist, or the refusal lists what there is.
Outcome<qint64> facilityFor(Database& db, const QString& idText) {
    if (!idText.isEmpty()) {
        const auto id = parseId(idText.trimmed());
        Sql q(db, QStringLiteral("SELECT id FROM facilities WHERE id = :id"));
        // When the text does not parse, 0 is bound so the statement can still run, and `!id`
        // refuses anyway; the refusal quotes at most 40 characters of what was typed.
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
    // This ends as the last id read, which is only returned when exactly one facility was found.
    qint64 only = 0;
    while (q.next()) {
        only = q.value(0).toLongLong();
        found << QStringLiteral("%1 (%2)").arg(only).arg(q.value(1).toString());
    }
    if (found.isEmpty())
        return Refusal{404, QStringLiteral("There is no facility yet; create it first with "
                                           "create-facility.")};
    // For example, facilities 1 "Alpha" and 3 "Beta" give "... choose one with --facility ID: 1
    // (Alpha), 3 (Beta).".
    if (found.size() > 1)
        return Refusal{400, QStringLiteral("This database has several facilities; choose one with "
                                           "--facility ID: %1.")
                                .arg(found.join(QStringLiteral(", ")))};
    return only;
}

namespace {

/// One import: the facility's rates and rooms as they are, then each row checked against them
/// and the rows before it, then (when every row passed) the writing.
class Import {
public:
    // The facility is read at construction. `check` must run before `write`, because `take` is
    // what fills each rate's rooms.
    Import(Database& db, qint64 facilityId)
        : m_db(db)
        , m_facilityId(facilityId) {
        readFacility(db, facilityId, m_rates, m_order, m_existingRooms);
    }

    /// Every fault of the rows, with its line; empty when all of them can be imported.
    QStringList check(const QList<Row>& rows) {
        // Every row is passed to `take` even after earlier faults, and even when there are too
        // many rows, so one run reports all the faults at once.
        QStringList faults;
        if (rows.isEmpty())
            faults << QStringLiteral("the file has no rooms below its header.");
        if (rows.size() > kMaxRows)
            faults << QStringLiteral("the file has %1 rooms; one import adds at most %2.")
                          .arg(rows.size())
                          .arg(kMaxRows);
        for (const Row& row : rows) {
            if (const auto fault = take(row))
                faults << lineText(row.line, *fault);
        }
        return faults;
    }

    /// Adds the new rates and every room (nothing when `dryRun`); one line per rate, then the
    /// sums.
    QStringList write(qint64 now, bool dryRun) {
        // Rates with no rooms from the file, such as facility rates the file never names, are
        // skipped. `isNew` is read before `writeRate`, because `writeRate` gives a new rate its id
        // and it would then count as existing.
        QStringList lines;
        int added = 0, newRates = 0;
        const QString done = dryRun ? QStringLiteral("to be added") : QStringLiteral("added");
        for (const QString& k : std::as_const(m_order)) {
            Rate& rate = m_rates[k];
            if (rate.rooms.isEmpty())
                continue;
            const bool isNew = rate.id == 0;
            if (isNew)
                ++newRates;
            if (!dryRun)
                writeRate(rate, now);
            added += int(rate.rooms.size());
            // For example: "Rate Deluxe: added, <price> TZS; rooms 101, 102 added", or "Rate
            // Single: exists, <price> TZS (out of service); rooms 5 to be added" on a dry run.
            lines << QStringLiteral("Rate %1: %2, %3 TZS%4; rooms %5 %6")
                         .arg(rate.name, isNew ? done : QStringLiteral("exists"),
                              money::format(rate.cents),
                              rate.inService ? QString() : QStringLiteral(" (out of service)"),
                              rate.rooms.join(QStringLiteral(", ")), done);
        }
        lines << (dryRun ? QStringLiteral("Dry run: %1 rooms and %2 new rates would be added; "
                                          "nothing was written.")
                         : QStringLiteral("%1 rooms and %2 new rates were added."))
                     .arg(added)
                     .arg(newRates);
        return lines;
    }

private:
    /// Takes the row's room into its rate, or says what is wrong with the row.
    std::optional<QString> take(const Row& row) {
        // The rate name and room are trimmed here. The description goes to the field check as
        // written but is stored trimmed.
        const QString rateName = row.rate.trimmed();
        const QString room = row.room.trimmed();
        // The shared field check words its messages with generic field names; these are replaced
        // with the import's own words.
        if (const auto refusal = setup::rateFieldsRefused(rateName, row.description, false)) {
            QString message = refusal->message;
            return message
                .replace(QStringLiteral("The text of name"), QStringLiteral("The rate's name"))
                .replace(QStringLiteral("The text of description"),
                         QStringLiteral("The description"));
        }
        // The price text becomes cents through `setup::rateCents`, whose refusal message is passed
        // on unchanged.
        const Outcome<qint64> price = setup::rateCents(row.price);
        if (const Refusal* refusal = std::get_if<Refusal>(&price))
            return refusal->message;
        const qint64 cents = std::get<qint64>(price);
        if (room.isEmpty())
            return QStringLiteral("the room's name or number is missing.");
        if (const auto refusal = limits::tooLong("room", room, limits::kRoomName))
            return QString(refusal->message)
                .replace(QStringLiteral("The text of room"), QStringLiteral("The room's name"));
        // The first row that names an unknown rate creates it with that row's price, description
        // and line. A new rate may be created even when this row later fails its room checks; any
        // fault stops all writing, so this is harmless.
        auto it = m_rates.find(key(rateName));
        if (it == m_rates.end()) {
            it = m_rates.insert(
                key(rateName),
                Rate{0, rateName, cents, row.description.trimmed(), row.line, true, {}});
            m_order << key(rateName);
        } else if (it->cents != cents) {
            if (it->id != 0)
                return QStringLiteral("the rate \"%1\" of your facility costs %2 TZS, not %3; "
                                      "change its price in the application first, or write %2 "
                                      "here.")
                    .arg(it->name, money::format(it->cents), money::format(cents));
            return QStringLiteral("the rate \"%1\" costs %2 TZS on line %3, %4 here; a rate has "
                                  "one price.")
                .arg(it->name, money::format(it->cents))
                .arg(it->line)
                .arg(money::format(cents));
        } else if (it->id == 0 && it->description.isEmpty()) {
            it->description = row.description.trimmed();
        }
        // Rooms are compared by key, both against the facility and against earlier rows, so "101a"
        // and "101A" clash.
        if (m_existingRooms.contains(key(room)))
            return QStringLiteral("your facility has a room named \"%1\" already.")
                .arg(m_existingRooms.value(key(room)));
        if (m_roomLines.contains(key(room)))
            return QStringLiteral("the room \"%1\" is on line %2 already.")
                .arg(room)
                .arg(m_roomLines.value(key(room)));
        // A room is recorded only after it has passed every check, so a rejected row does not
        // block the same name on a later line.
        m_roomLines.insert(key(room), row.line);
        it->rooms << room;
        return std::nullopt;
    }

    // A new rate is inserted first and its returned id is stored back into `rate.id`, so that its
    // rooms, each inserted one by one as "active", refer to it.
    void writeRate(Rate& rate, qint64 now) {
        if (rate.id == 0) {
            Sql insert(m_db, QStringLiteral("INSERT INTO rates (facility_id, name, price_cents, "
                                            "description, status, created_at) VALUES (:f, :n, "
                                            ":p, :d, 'active', :at) RETURNING id"));
            insert.bind(QStringLiteral(":f"), m_facilityId)
                .bind(QStringLiteral(":n"), rate.name)
                .bind(QStringLiteral(":p"), rate.cents)
                .bind(QStringLiteral(":d"), rate.description)
                .bind(QStringLiteral(":at"), now)
                .exec();
            rate.id = insert.insertedId();
        }
        for (const QString& room : std::as_const(rate.rooms)) {
            Sql(m_db, QStringLiteral("INSERT INTO rooms (facility_id, rate_id, name, status, "
                                     "created_at) VALUES (:f, :r, :n, 'active', :at)"))
                .bind(QStringLiteral(":f"), m_facilityId)
                .bind(QStringLiteral(":r"), rate.id)
                .bind(QStringLiteral(":n"), room)
                .bind(QStringLiteral(":at"), now)
                .exec();
        }
    }

    Database& m_db;
    qint64 m_facilityId;
    QHash<QString, Rate> m_rates; ///< by name folded to one case
    QStringList m_order;          ///< the rates' keys, the facility's first, then the file's
    // The facility's room names by key, each with the name as stored.
    QHash<QString, QString> m_existingRooms;
    QHash<QString, int> m_roomLines; ///< the file's rooms and where each is
};

} // namespace

// A dry run runs inside `db.read`, so nothing can be written; otherwise everything runs inside
// `db.write`. Only a duplicate-key store error is turned into a refusal, and any other error is
// rethrown.
Report importRooms(Database& db, const FacilityClock& clock, qint64 facilityId,
                   const QList<Row>& rows, bool dryRun) {
    auto work = [&]() -> Report {
        Import import(db, facilityId);
        const QStringList faults = import.check(rows);
        if (!faults.isEmpty())
            return Report{true, faults};
        // The clock is read once, so every new rate and room gets the same `created_at`.
        return Report{false, import.write(clock.nowMs(), dryRun)};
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
