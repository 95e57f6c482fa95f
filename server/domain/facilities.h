#pragma once
// Creating a facility with its owner account, and changing its own details.

#include "domain/result.h"
#include "domain/setuprules.h"

#include <QJsonObject>
#include <QString>

class Accounts;
class Database;
class FacilityClock;

struct NewFacility {
    QString name;
    QString type;
    QString ownerName;
    QString ownerPhone;
    QString ownerEmail;
    QString defaultCheckoutTime = QStringLiteral("10:00");
    QString location;
    bool demo = false;
};

/// True for twelve digits starting with 255.
bool isTanzanianPhone(const QString& phone);

struct CreatedFacility {
    qint64 facilityId = 0;
    qint64 ownerId = 0;
};

/// Creates the facility and its owner in one transaction; the owner's password hash is given.
Outcome<CreatedFacility> createFacility(Database& db, const FacilityClock& clock,
                                        const NewFacility& facility, const QString& ownerHash);

/// Changes the facility's name, kind, place, default check-out time and whether it is offered
/// online; answers the facility's record. The check-out time of bookings already made stays.
Outcome<QJsonObject> updateFacility(Database& db, qint64 facilityId,
                                    const setup::FacilityDetails& details);
