// Rates with their rooms, changes of a rate or a room, and a room's month.

#include "http/endpoints.h"
#include "http/guards.h"
#include "http/routes.h"

void registerRatesAndRoomsRoutes(HttpServer& server, ServerContext& c) {
    const QString api = kApiPrefix;
    // A prefix route: the single segment after "rates/rooms/" becomes r.argument. notOwnFacility
    // gets the whole request, and its result is sent as a ready Reply, unlike the requireFields
    // refusals below, which need Reply::refused.
    server.addRoute("GET", api + "rates/rooms/",
                    authedReading(c, Work::ViewFacility,
                                  [&c](const Request& r, const Actor& a, Respond respond) {
                                      if (const auto refusal = notOwnFacility(r, a))
                                          return respond(*refusal);
                                      respond(Reply::success(TextId::RatesAndRooms,
                                                             c.frontDesk.ratesWithRooms(a)));
                                  }),
                    true);
    server.addRoute(
        "POST", api + "rate/update",
        authed(c, Work::ManageRates, [&c](const Request& r, const Actor& a, Respond respond) {
            // Only rate_id is required; a missing name, price or description reaches updateRate as
            // an empty string, because field returns an empty QString for an absent key.
            if (const auto refusal = requireFields(r, {"rate_id"}))
                return respond(Reply::refused(*refusal));
            respond(toReply(c.frontDesk.updateRate(a, idField(r, "rate_id"),
                                                   r.field(QStringLiteral("name")),
                                                   r.field(QStringLiteral("price")),
                                                   r.field(QStringLiteral("description"))),
                            TextId::RateUpdated));
        }));
    server.addRoute(
        "POST", api + "room/activate/update",
        authed(c, Work::ManageRooms, [&c](const Request& r, const Actor& a, Respond respond) {
            // Only room_id is required; an absent name is passed on as an empty string.
            if (const auto refusal = requireFields(r, {"room_id"}))
                return respond(Reply::refused(*refusal));
            respond(toReply(
                c.frontDesk.updateRoom(a, idField(r, "room_id"), r.field(QStringLiteral("name"))),
                TextId::RoomUpdated));
        }));
    // A read served over POST, so the room and the date arrive in the form body, which
    // handleRequest decodes only for POST.
    server.addRoute(
        "POST", api + "room/calendar",
        authedReading(c, Work::ViewFacility,
                      [&c](const Request& r, const Actor& a, Respond respond) {
                          if (const auto refusal = requireFields(r, {"room_id", "date"}))
                              return respond(Reply::refused(*refusal));
                          respond(toReply(c.frontDesk.roomCalendar(a, idField(r, "room_id"),
                                                                   r.field(QStringLiteral("date"))),
                                          TextId::RoomsMonth));
                      }));
}
