// Setting the facility up: new rates and runs of rooms, a room moved to another rate, rates and
// rooms taken out of service or put back, and the facility's own details.

#include "domain/facilities.h"
#include "http/endpoints.h"
#include "http/guards.h"
#include "http/routes.h"

// Each route is a POST behind authed with its own kind of Work. Each one checks its required
// fields, calls a single service and maps the outcome with toReply under its own success text.
void registerFacilitySetupRoutes(HttpServer& server, ServerContext& c) {
    const QString api = kApiPrefix;
    server.addRoute(
        "POST", api + "rate/create",
        authed(c, Work::ManageRates, [&c](const Request& r, const Actor& a, Respond respond) {
            // description is not required; createRate gets whatever r.field returns when it is
            // missing.
            if (const auto refusal = requireFields(r, {"name", "price"}))
                return respond(Reply::refused(*refusal));
            respond(toReply(c.frontDesk.createRate(a, r.field(QStringLiteral("name")),
                                                   r.field(QStringLiteral("price")),
                                                   r.field(QStringLiteral("description"))),
                            TextId::RateAdded));
        }));
    server.addRoute(
        "POST", api + "rooms/create",
        authed(c, Work::ManageRooms, [&c](const Request& r, const Actor& a, Respond respond) {
            // "last" is not required, so a request with only "first" reaches createRooms with
            // "last" as r.field returns it, and createRooms decides what that means.
            if (const auto refusal = requireFields(r, {"rate_id", "first"}))
                return respond(Reply::refused(*refusal));
            respond(toReply(c.frontDesk.createRooms(a, idField(r, "rate_id"),
                                                    r.field(QStringLiteral("first")),
                                                    r.field(QStringLiteral("last"))),
                            TextId::RoomsAdded));
        }));
    server.addRoute(
        "POST", api + "room/move",
        authed(c, Work::ManageRooms, [&c](const Request& r, const Actor& a, Respond respond) {
            if (const auto refusal = requireFields(r, {"room_id", "rate_id"}))
                return respond(Reply::refused(*refusal));
            // Both ids are parsed by idField; the check above ensures only that the fields are
            // present.
            respond(
                toReply(c.frontDesk.moveRoomToRate(a, idField(r, "room_id"), idField(r, "rate_id")),
                        TextId::RoomMoved));
        }));
    server.addRoute(
        "POST", api + "room/deactivate",
        authed(c, Work::ManageRooms, [&c](const Request& r, const Actor& a, Respond respond) {
            if (const auto refusal = requireFields(r, {"room_id"}))
                return respond(Reply::refused(*refusal));
            // Rooms have only a deactivate route in this group, while rates get both directions
            // through the loop below.
            respond(toReply(c.frontDesk.deactivateRoom(a, idField(r, "room_id")),
                            TextId::RoomOutOfServiceNow));
        }));
    // One handler makes two routes: false registers rate/deactivate and true registers
    // rate/activate. inService is captured by value, so each lambda keeps its own flag and its own
    // success text.
    for (const bool inService : {false, true}) {
        server.addRoute(
            "POST", api + (inService ? "rate/activate" : "rate/deactivate"),
            authed(c, Work::ManageRates,
                   [&c, inService](const Request& r, const Actor& a, Respond respond) {
                       if (const auto refusal = requireFields(r, {"rate_id"}))
                           return respond(Reply::refused(*refusal));
                       respond(toReply(
                           c.frontDesk.setRateInService(a, idField(r, "rate_id"), inService),
                           inService ? TextId::RateInServiceAgain : TextId::RateOutOfServiceNow));
                   }));
    }
    server.addRoute(
        "POST", api + "facility/update",
        authed(c, Work::ManageFacility, [&c](const Request& r, const Actor& a, Respond respond) {
            if (const auto refusal = requireFields(
                    r, {"name", "type", "default_checkout_time", "online_availability"}))
                return respond(Reply::refused(*refusal));
            // The initialiser follows FacilityDetails' member order, so swapping two fields here
            // would silently swap their values; location is not required.
            const setup::FacilityDetails details{r.field(QStringLiteral("name")),
                                                 r.field(QStringLiteral("type")),
                                                 r.field(QStringLiteral("location")),
                                                 r.field(QStringLiteral("default_checkout_time")),
                                                 r.field(QStringLiteral("online_availability"))};
            // Unlike the other routes, this one calls updateFacility on the database directly,
            // limited to the actor's own facility id.
            respond(
                toReply(updateFacility(c.db, a.facilityId, details), TextId::FacilityDetailsSaved));
        }));
    // Picture routes are registered last, with this group, in the order given in routes.h.
    registerPictureRoutes(server, c);
}
