// Selling and changing stays: free rooms, a new booking, extending, rescheduling, another room.

#include "http/endpoints.h"
#include "http/guards.h"
#include "http/routes.h"

namespace {

/// A sold or moved stay: the ticket, or the bookings in the way (409, still a "success" envelope:
/// the list is the answer the desk shows).
Reply stayReply(const Outcome<StayAnswer>& outcome, const Message& done) {
    if (const Refusal* refusal = std::get_if<Refusal>(&outcome))
        return Reply::refused(*refusal);
    // The refusal branch has returned, so the variant holds a StayAnswer and std::get cannot throw
    // here.
    const StayAnswer& answer = std::get<StayAnswer>(outcome);
    // No conflicts means the stay was sold or moved; the reply carries the ticket under the
    // caller's `done` message.
    if (answer.conflicts.isEmpty())
        return Reply::success(done, answer.ticket);
    // Built as a success so the envelope carries the conflict list; only the status is changed
    // afterwards, to 409.
    Reply reply = Reply::success(TextId::RoomAlreadyBooked, JsonText{answer.conflicts});
    reply.status = 409;
    return reply;
}

// Copies the booking form as text without checking it; only the room and rate ids go through
// idField. Fields the create route does not require (customerName, from, to, otherInformation,
// assignment, discount, originalPrice) come through as r.field gives them for a missing field.
NewBooking newBookingOf(const Request& r) {
    NewBooking b;
    b.phone = r.field(QStringLiteral("phoneNumber"));
    b.customerName = r.field(QStringLiteral("customerName"));
    b.from = r.field(QStringLiteral("from"));
    b.to = r.field(QStringLiteral("to"));
    b.otherInformation = r.field(QStringLiteral("otherInformation"));
    b.paymentType = r.field(QStringLiteral("paymentType"));
    b.stayStart = r.field(QStringLiteral("stayStartDate"));
    b.stayEnd = r.field(QStringLiteral("stayEndDate"));
    b.roomId = idField(r, "room_id");
    b.assignment = r.field(QStringLiteral("assignment"));
    b.stayDuration = r.field(QStringLiteral("stayDuration"));
    b.rateId = idField(r, "rate_id");
    // True only for the exact text "true" after trimming; "True", "1" or a missing field all give
    // false.
    b.discount = r.field(QStringLiteral("discount")).trimmed() == u"true";
    b.cost = r.field(QStringLiteral("cost"));
    b.originalPrice = r.field(QStringLiteral("originalPrice"));
    return b;
}

// customer_id stays text, while the booking and room ids go through idField.
NewSchedule newScheduleOf(const Request& r) {
    NewSchedule n;
    n.bookingId = idField(r, "booking_id");
    n.roomId = idField(r, "room_id");
    n.customerId = r.field(QStringLiteral("customer_id"));
    n.stayStart = r.field(QStringLiteral("stayStartDate"));
    n.stayEnd = r.field(QStringLiteral("stayEndDate"));
    n.stayDuration = r.field(QStringLiteral("stayDuration"));
    n.assignment = r.field(QStringLiteral("assignment"));
    return n;
}

} // namespace

void registerSellingRoutes(HttpServer& server, ServerContext& c) {
    const QString api = kApiPrefix;
    server.addRoute(
        "POST", api + "rooms/get/rate/start/end",
        authedReading(
            c, Work::ViewFacility, [&c](const Request& r, const Actor& a, Respond respond) {
                // Each handler checks its required fields first and answers with the refusal, so
                // the front desk is only called once those fields are present. For example,
                // booking/create without "cost" answers with the refusal and sells nothing.
                if (const auto refusal =
                        requireFields(r, {"stayStartDate", "stayEndDate", "rate_id"}))
                    return respond(Reply::refused(*refusal));
                // The free-room lookup is wrapped in authedReading under ViewFacility; the four
                // routes that change stays use authed under HandleBookings.
                respond(toReply(c.frontDesk.freeRooms(a, r.field(QStringLiteral("stayStartDate")),
                                                      r.field(QStringLiteral("stayEndDate")),
                                                      idField(r, "rate_id")),
                                TextId::FreeRooms));
            }));
    server.addRoute(
        "POST", api + "booking/create",
        authed(c, Work::HandleBookings, [&c](const Request& r, const Actor& a, Respond respond) {
            if (const auto refusal =
                    requireFields(r, {"phoneNumber", "paymentType", "stayStartDate", "stayEndDate",
                                      "room_id", "stayDuration", "rate_id", "cost"}))
                return respond(Reply::refused(*refusal));
            // A new booking goes through stayReply, so a clash with other bookings answers 409 and
            // lists the clashing bookings.
            respond(stayReply(c.frontDesk.create(a, newBookingOf(r)), TextId::BookingMade));
        }));
    server.addRoute(
        "POST", api + "booking/extend",
        authed(c, Work::HandleBookings, [&c](const Request& r, const Actor& a, Respond respond) {
            if (const auto refusal = requireFields(r, {"booking_id", "days", "paymentType"}))
                return respond(Reply::refused(*refusal));
            // days and paymentType go on as raw text, and parsing them is left to extend. The
            // outcome goes through toReply, so conflicts get no 409 handling here.
            respond(toReply(c.frontDesk.extend(a, idField(r, "booking_id"),
                                               r.field(QStringLiteral("days")),
                                               r.field(QStringLiteral("paymentType"))),
                            TextId::StayExtended));
        }));
    server.addRoute(
        "POST", api + "booking/reschedule",
        authed(c, Work::HandleBookings, [&c](const Request& r, const Actor& a, Respond respond) {
            if (const auto refusal = requireFields(
                    r, {"booking_id", "room_id", "stayStartDate", "stayEndDate", "stayDuration"}))
                return respond(Reply::refused(*refusal));
            // A reschedule can run into other bookings just as a new booking can, hence stayReply
            // rather than toReply.
            respond(
                stayReply(c.frontDesk.reschedule(a, newScheduleOf(r)), TextId::BookingRescheduled));
        }));
    server.addRoute(
        "POST", api + "booking/change/room",
        authed(c, Work::HandleBookings, [&c](const Request& r, const Actor& a, Respond respond) {
            if (const auto refusal = requireFields(r, {"booking_id", "room_id"}))
                return respond(Reply::refused(*refusal));
            // moveRoom's outcome is mapped by toReply, so no conflict list is treated specially
            // here.
            respond(
                toReply(c.frontDesk.moveRoom(a, idField(r, "booking_id"), idField(r, "room_id")),
                        TextId::RoomChanged));
        }));
}
