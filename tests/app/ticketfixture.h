// A ticket record as the facility server sends it, for the tests of the ticket view: a two-night
// stay with a discount, one paid and one pending payment record and a canceled one.
#pragma once

#include <QJsonDocument>
#include <QJsonObject>

inline QJsonObject fixtureTicket() {
    return QJsonDocument::fromJson(R"({
        "id": 41, "facility_id": 1, "identity": "bk7qz", "status": "pending",
        "stayStartDate": "2024-03-05T00:00:00.000", "stayEndDate": "2024-03-07T00:00:00.000",
        "stayDuration": "2", "chargeAmount": "150000.00", "totalCost": "180000.00",
        "rate": {"id": 3, "name": "deluxe double", "price": "90000.00",
                 "images": [{"optimizedImage": "a.jpg"}]},
        "rate_id": 3, "room": {"id": 9, "name": "room 12"}, "room_id": 9,
        "customerName": "Amina Juma", "phoneNumber": "255712345678", "customer_id": 5,
        "from": "Arusha", "to": "None",
        "checkinTime": "waiting", "checkedOutTime": "waiting", "checkoutTime": "10:00",
        "created_at": "2024-03-01T14:07:09.000", "employee": {"name": "Neema Mushi"},
        "tickets": [
            {"id": 1, "identity": "PAY-AAA1", "type": "Room Charge", "charge": "100000.00",
             "status": "Paid", "response": "Paid in cash", "channel": "Cash",
             "created_at": "2024-03-01T14:07:09.000"},
            {"id": 2, "identity": "PAY-AAA2", "type": "Room Charge", "charge": "50000.50",
             "status": "Pending", "response": "Debt", "channel": "Debt",
             "created_at": "2024-03-01T14:07:09.000"},
            {"id": 3, "identity": "PAY-AAA3", "type": "Room Charge", "charge": "7000.00",
             "status": "Canceled", "response": "", "channel": "Card",
             "created_at": "2024-03-01T14:08:00.000"}
        ]
    })")
        .object();
}

/// The stored employee record of the one who prints or acts.
inline QJsonObject fixtureEmployee() {
    return QJsonDocument::fromJson(R"({
        "id": 7, "facility_id": 1, "name": "Neema Mushi", "level": "Receptionist",
        "facility": {"id": 1, "name": "Kilima Lodge", "location": "Moshi, Kilimanjaro"}
    })")
        .object();
}
