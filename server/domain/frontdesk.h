#pragma once
// The front desk's work on bookings: the day's room counts, the rates with their free rooms, the
// list of bookings still to come, the search by booking code, the three status actions
// (check-in, check-out, cancel) and a booking's activities. The caller has checked that every
// id the request names is of the actor's facility.

#include "domain/accounts.h"
#include "domain/result.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

class Database;
class FacilityClock;

/// A new booking as the desk sends it (texts as received; the server works out the rest).
struct NewBooking {
    QString phone;
    QString customerName;
    QString from;
    QString to;
    QString otherInformation;
    QString paymentType;
    QString stayStart;
    QString stayEnd;
    qint64 roomId = 0;
    QString assignment;
    QString stayDuration;
    qint64 rateId = 0;
    bool discount = false;
    QString cost;
    QString originalPrice;
};

/// A booking moved to other nights and perhaps another room of its rate.
struct NewSchedule {
    qint64 bookingId = 0;
    qint64 roomId = 0;
    QString customerId; ///< may be empty; else must be the booking's guest
    QString stayStart;
    QString stayEnd;
    QString stayDuration;
    QString assignment;
};

/// What selling or rescheduling a stay gives: the changed ticket, or, when the room is taken on
/// those nights, the bookings in the way as a list of tickets followed by one summary element.
struct StayAnswer {
    QJsonObject ticket;
    QByteArray conflicts; ///< the list as JSON text; empty when the ticket is the answer
};

class FrontDesk {
public:
    FrontDesk(Database& db, const FacilityClock& clock);

    /// {"available", "booked"}: the facility's active rooms that no live booking holds for the
    /// current night, and those that one does.
    QJsonObject home(const Actor& actor);
    /// The facility's rates, each with "roomsData" {"availableRooms", "activeRooms"} counted as
    /// for `home`.
    QJsonArray rates(const Actor& actor);
    /// Full tickets whose stay has not ended before the day meant by `dateText`, however far
    /// ahead, canceled ones left out, by check-in day and then by creation.
    Outcome<JsonText> upcoming(const Actor& actor, const QString& dateText);
    /// The facility's ticket whose code is `code`, ignoring case.
    Outcome<QJsonObject> search(const Actor& actor, const QString& code);
    /// The booking's activities, oldest first.
    QJsonArray activities(const Actor& actor, qint64 bookingId);

    Outcome<QJsonObject> checkIn(const Actor& actor, qint64 bookingId);
    Outcome<QJsonObject> checkOut(const Actor& actor, qint64 bookingId);
    Outcome<QJsonObject> cancel(const Actor& actor, qint64 bookingId);

    /// The active rooms of the rate that no live booking holds on any night of the stay, in
    /// natural name order, each with its "availability" in words.
    Outcome<JsonText> freeRooms(const Actor& actor, const QString& stayStart,
                                const QString& stayEnd, qint64 rateId);
    Outcome<StayAnswer> create(const Actor& actor, const NewBooking& booking);
    Outcome<QJsonObject> extend(const Actor& actor, qint64 bookingId, const QString& days,
                                const QString& paymentType);
    Outcome<StayAnswer> reschedule(const Actor& actor, const NewSchedule& schedule);
    Outcome<QJsonObject> moveRoom(const Actor& actor, qint64 bookingId, qint64 roomId);

    /// Who holds each room of the facility tonight, in words: "occupied until Mar 07" (a guest
    /// in house) or "booked until Mar 07"; a room without an entry is "available now". The free
    /// rooms and the rates with their rooms say it alike.
    QHash<qint64, QString> availabilityTonight(qint64 facilityId);
    /// The facility's rates by id (as the home page lists them), each with its "rooms" in natural
    /// name order, every room with its "status" and "availability".
    QJsonArray ratesWithRooms(const Actor& actor);
    /// Renames a rate, sets its price and description; bookings made keep what they were sold
    /// at. A change of price is recorded with who made it.
    Outcome<QJsonObject> updateRate(const Actor& actor, qint64 rateId, const QString& name,
                                    const QString& price, const QString& description);
    /// Names a room and puts it in service.
    Outcome<QJsonObject> updateRoom(const Actor& actor, qint64 roomId, const QString& name);
    /// A new rate in service, with no rooms and no pictures yet; its name is the facility's only
    /// one of that name.
    Outcome<QJsonObject> createRate(const Actor& actor, const QString& name, const QString& price,
                                    const QString& description);
    /// The rooms of a run (`setup::roomRun`) added to the rate in service, all or none: a name
    /// another room of the facility has refuses the whole run, naming every such room.
    Outcome<QJsonArray> createRooms(const Actor& actor, qint64 rateId, const QString& first,
                                    const QString& last);
    /// Moves a room to another rate of the facility, unless a live booking holds it.
    Outcome<QJsonObject> moveRoomToRate(const Actor& actor, qint64 roomId, qint64 rateId);
    /// Takes a room out of service, unless a live booking holds it; its history stays.
    Outcome<QJsonObject> deactivateRoom(const Actor& actor, qint64 roomId);
    /// Takes a rate out of service (unless a live booking holds one of its rooms), or puts it
    /// back; answers the rate with its rooms.
    Outcome<QJsonObject> setRateInService(const Actor& actor, qint64 rateId, bool inService);
    /// The day cells of the month of `dateText` for a room: its bookings (not canceled) on each
    /// day's night, by check-in; one bounded query for the month.
    Outcome<JsonText> roomCalendar(const Actor& actor, qint64 roomId, const QString& dateText);

private:
    /// The rooms of the facility that a live booking holds for the current night: from now to
    /// the end of the facility's day (after midnight, the night to come).
    QSet<qint64> roomsHeldTonight(qint64 facilityId);
    /// The rate's record with its "rooms", each room with its pictures.
    QJsonObject rateWithRooms(qint64 facilityId, qint64 rateId);
    /// The room's record as the rates with their rooms list it.
    QJsonObject roomRecord(qint64 facilityId, qint64 roomId);

    Database& m_db;
    const FacilityClock& m_clock;
};
