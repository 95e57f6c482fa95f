/*
 * Creates a facility together with its owner's employee account, and changes an existing
 * facility's details. createFacility checks the required names, the owner's phone and the
 * check-out time before opening a write. Inside the write it refuses a phone that any employee
 * already has, then inserts the facility and the owner, a Manager, with the same creation time.
 * updateFacility leaves its checks to setup::facilityDetailsRefused and answers the facility
 * record read back after the update.
 */
#include "domain/facilities.h"

#include "domain/clock.h"
#include "domain/records.h"
#include "store/database.h"

#include <QRegularExpression>

bool isTanzanianPhone(const QString& phone) {
    // Anchored at both ends: 255 and nine more digits, twelve in all; there is no trimming, so a
    // leading plus or a space fails.
    static const QRegularExpression form(QStringLiteral("^255[0-9]{9}$"));
    return form.match(phone).hasMatch();
}

Outcome<CreatedFacility> createFacility(Database& db, const FacilityClock& clock,
                                        const NewFacility& f, const QString& ownerHash) {
    // Only these three are required; email and location may be empty.
    if (f.name.trimmed().isEmpty() || f.type.trimmed().isEmpty() || f.ownerName.trimmed().isEmpty())
        return Refusal{400, QStringLiteral("A facility needs a name, a type and an owner name.")};
    if (!isTanzanianPhone(f.ownerPhone))
        return Refusal{400,
                       QStringLiteral("The owner's phone must have 12 digits starting with 255.")};
    // Two-digit 24-hour time from 00:00 to 23:59, so 9:00 and 24:00 are refused.
    static const QRegularExpression time(QStringLiteral("^([01][0-9]|2[0-3]):[0-5][0-9]$"));
    if (!time.match(f.defaultCheckoutTime).hasMatch())
        return Refusal{400, QStringLiteral("The check-out time must look like 10:00.")};
    return db.write([&]() -> Outcome<CreatedFacility> {
        // Looks across the employees of every facility, inside the same write as the inserts that
        // follow.
        Sql taken(db, QStringLiteral("SELECT 1 FROM employees WHERE phone = :p"));
        taken.bind(QStringLiteral(":p"), f.ownerPhone).exec();
        if (taken.next())
            return Refusal{
                409,
                QStringLiteral("The phone %1 already belongs to an employee.").arg(f.ownerPhone)};
        const qint64 now = clock.nowMs();
        // A new facility starts active and not offered online; the demo flag is stored as 1 or 0.
        Sql insert(db,
                   QStringLiteral("INSERT INTO facilities (name, type, status, "
                                  "default_checkout_time, online_availability, owners_phone, "
                                  "location, is_demo, created_at) VALUES (:n, :t, 'active', :c, "
                                  "'offline', :p, :l, :d, :at) RETURNING id"));
        insert.bind(QStringLiteral(":n"), f.name.trimmed())
            .bind(QStringLiteral(":t"), f.type.trimmed())
            .bind(QStringLiteral(":c"), f.defaultCheckoutTime)
            .bind(QStringLiteral(":p"), f.ownerPhone)
            .bind(QStringLiteral(":l"), f.location)
            .bind(QStringLiteral(":d"), f.demo ? 1 : 0)
            .bind(QStringLiteral(":at"), now)
            .exec();
        CreatedFacility created;
        created.facilityId = insert.insertedId();
        // The owner becomes an active Manager of the new facility, keyed to the phone checked
        // above.
        Sql owner(db,
                  QStringLiteral("INSERT INTO employees (facility_id, name, phone, email, level, "
                                 "status, password_hash, created_at) VALUES (:f, :n, :p, :e, "
                                 "'Manager', 'active', :h, :at) RETURNING id"));
        owner.bind(QStringLiteral(":f"), created.facilityId)
            .bind(QStringLiteral(":n"), f.ownerName.trimmed())
            .bind(QStringLiteral(":p"), f.ownerPhone)
            .bind(QStringLiteral(":e"), f.ownerEmail.trimmed())
            .bind(QStringLiteral(":h"), ownerHash)
            .bind(QStringLiteral(":at"), now)
            .exec();
        created.ownerId = owner.insertedId();
        return created;
    });
}

Outcome<QJsonObject> updateFacility(Database& db, qint64 facilityId,
                                    const setup::FacilityDetails& d) {
    if (const auto refusal = setup::facilityDetailsRefused(d))
        return *refusal;
    return db.write([&]() -> Outcome<QJsonObject> {
        // Every text field is stored trimmed.
        Sql(db, QStringLiteral("UPDATE facilities SET name = :n, type = :t, location = :l, "
                               "default_checkout_time = :c, online_availability = :o WHERE id = "
                               ":id"))
            .bind(QStringLiteral(":n"), d.name.trimmed())
            .bind(QStringLiteral(":t"), d.type.trimmed())
            .bind(QStringLiteral(":l"), d.location.trimmed())
            .bind(QStringLiteral(":c"), d.defaultCheckoutTime.trimmed())
            .bind(QStringLiteral(":o"), d.onlineAvailability.trimmed())
            .bind(QStringLiteral(":id"), facilityId)
            .exec();
        return records::facility(db, facilityId);
    });
}
