#pragma once
// What the demo facility is made of: its staff, its rates and rooms, its guests and the places
// they travel between, the expenses of a lodge, and the stays the front desk finds on the
// seeding day. The demo seeding (demoseed.cpp) turns these into rows.

#include "media/artwork.h"

#include <QStringList>
#include <QtGlobal>
#include <iterator>

namespace demotables {

struct DemoRate {
    const char* name;
    qint64 priceShillings;
    const char* description;
    RoomStyle style;
    QStringList rooms;
};
/// The rates with their rooms, in the order they are added.
extern const DemoRate kRates[4];
/// Rooms out of service.
extern const char* const kInactiveRooms[2];

struct Staff {
    const char* name;
    const char* phone;
    const char* email;
    const char* level;
    const char* status;
};
extern const Staff kStaff[3];

/// Guests: name and phone.
extern const char* const kGuests[20][2];
extern const char* const kPlaces[10];

struct DemoExpense {
    const char* item;
    qint64 minShillings;
    qint64 maxShillings;
    const char* description;
};
extern const DemoExpense kExpenses[10];

/// What the front desk finds on the seeding day, room by room (rooms in the order they were
/// added): guests in house, departures and arrivals of the day, bookings to come, online
/// bookings held for the guest. Each room's earlier stays fill the two weeks before its first
/// stay here, and a few more bookings follow its last one.
struct PlannedStay {
    int room;
    int startDay; // relative to the seeding day
    int nights;
    const char* status;
    bool online;   // made by the guest on the web: no employee, "held"
    bool discount; // charged less than the rate's price
    bool debt;     // part of the charge left as a "Pending" debt
};
extern const PlannedStay kToday[14];

} // namespace demotables
