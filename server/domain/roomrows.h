#pragma once
// The rooms of a facility as the rates mini-app sees them: a room's row, its record (status,
// availability tonight and pictures), the refusal of a name another room or rate has, and the
// live booking that keeps a room where it is.

#include "domain/result.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

class Database;
class FacilityClock;

namespace roomrows {

struct RoomRow {
    qint64 id = 0;
    qint64 rateId = 0;
    QString name;
    QString status;
    bool rateActive = true; ///< a room of a rate out of service is offered for no stay either
};

/// The rooms of the facility (of one rate when `rateId` is set), in natural name order.
QList<RoomRow> roomsOf(Database& db, qint64 facilityId, qint64 rateId = 0);
/// The pictures of the facility's rooms, by room, in their order: one query.
QHash<qint64, QJsonArray> roomPictures(Database& db, qint64 facilityId);
/// The room's record: "out of service" when it or its rate is, else `tonight`'s words for it or
/// "available now".
QJsonObject record(const RoomRow& room, const QHash<qint64, QString>& tonight,
                   const QJsonArray& images);

/// `Another room of your facility is already named "104". Choose another name.`
Message sameNameTaken(const QString& what, const QString& name);

/// Refuses a change when a live booking holds the room (`roomId`), or any room of the rate
/// (`rateId`, when `roomId` is 0), naming the booking, its guest and its stay; the earliest stay
/// is named.
std::optional<Refusal> heldByLiveBooking(Database& db, const FacilityClock& clock,
                                         qint64 facilityId, qint64 roomId, qint64 rateId = 0);

} // namespace roomrows
