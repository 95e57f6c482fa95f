// The front desk's views and status actions: rooms tonight, rates, the bookings list and search,
// check-in, check-out, cancelling, and a booking's activities.

#include "domain/ids.h"
#include "domain/ownership.h"
#include "http/endpoints.h"
#include "http/guards.h"
#include "http/routes.h"

namespace {

/// Registers a status action: POST with "booking_id" (of the facility, checked by `authed`).
void addStatusAction(HttpServer& server, ServerContext& c, const QString& path,
                     Outcome<QJsonObject> (FrontDesk::*action)(const Actor&, qint64),
                     const Message& done) {
    // authed checks the session, the HandleBookings work and, through its id checks, that
    // booking_id belongs to the signed-in facility before this lambda runs; `done` is the message
    // for success.
    server.addRoute("POST", kApiPrefix + path,
                    authed(c, Work::HandleBookings,
                           [&c, action, done](const Request& r, const Actor& a, Respond respond) {
                               if (const auto refusal = requireFields(r, {"booking_id"}))
                                   return respond(Reply::refused(*refusal));
                               // The dereference is reached only with a parsed id: requireFields
                               // makes booking_id given, and authed has already answered 404 to a
                               // given id that does not parse.
                               const qint64 id =
                                   *parseId(r.field(QStringLiteral("booking_id")).trimmed());
                               // The member pointer selects the FrontDesk action (checkIn,
                               // checkOut or cancel) for the actor and booking.
                               respond(toReply((c.frontDesk.*action)(a, id), done));
                           }));
}

} // namespace

void registerFrontDeskRoutes(HttpServer& server, ServerContext& c) {
    const QString api = kApiPrefix;
    server.addRoute(
        "GET", api + "home/",
        authedReading(c, Work::ViewFacility,
                      [&c](const Request& r, const Actor& a, Respond respond) {
                          // The path's last part must be the signed-in facility's id: a part that
                          // is not an id gets 400, and another facility's id gets 403.
                          if (const auto refusal = notOwnFacility(r, a))
                              return respond(*refusal);
                          respond(Reply::success(TextId::RoomsTonight, c.frontDesk.home(a)));
                      }),
        true);
    server.addRoute("GET", api + "rates/get/",
                    authedReading(c, Work::ViewFacility,
                                  [&c](const Request& r, const Actor& a, Respond respond) {
                                      if (const auto refusal = notOwnFacility(r, a))
                                          return respond(*refusal);
                                      respond(Reply::success(TextId::Rates, c.frontDesk.rates(a)));
                                  }),
                    true);
    server.addRoute(
        "POST", api + "booking/all",
        authedReading(c, Work::ViewFacility,
                      [&c](const Request& r, const Actor& a, Respond respond) {
                          // facility_id is required though the handler does not read it: authed
                          // has refused it unless it is the actor's own, so the request must name
                          // its own facility.
                          if (const auto refusal = requireFields(r, {"facility_id", "date"}))
                              return respond(Reply::refused(*refusal));
                          respond(toReply(c.frontDesk.upcoming(a, r.field(QStringLiteral("date"))),
                                          TextId::Bookings));
                      }));
    server.addRoute(
        "POST", api + "booking/search",
        authedReading(c, Work::ViewFacility,
                      [&c](const Request& r, const Actor& a, Respond respond) {
                          // As with the list, facility_id must be given and be the actor's; the
                          // search text itself is optional here.
                          if (const auto refusal = requireFields(r, {"facility_id"}))
                              return respond(Reply::refused(*refusal));
                          respond(toReply(c.frontDesk.search(a, r.field(QStringLiteral("search"))),
                                          TextId::BookingFound));
                      }));
    addStatusAction(server, c, QStringLiteral("booking/checked"), &FrontDesk::checkIn,
                    TextId::GuestCheckedIn);
    addStatusAction(server, c, QStringLiteral("booking/checkout"), &FrontDesk::checkOut,
                    TextId::GuestCheckedOut);
    addStatusAction(server, c, QStringLiteral("booking/cancel"), &FrontDesk::cancel,
                    TextId::BookingCanceled);
    server.addRoute(
        "GET", api + "booking/activities/",
        authedReading(c, Work::ViewFacility,
                      [&c](const Request& r, const Actor& a, Respond respond) {
                          // The booking id comes from the path, not the form, so authed's id
                          // checks do not see it, and ownership is checked here instead.
                          if (const auto refusal = notAnId(r))
                              return respond(*refusal);
                          const qint64 id = *parseId(r.argument);
                          // A booking of another facility answers the same 404 as one that does
                          // not exist.
                          if (!isOfFacility(c.db, OwnedRecord::Booking, id, a.facilityId))
                              return respond(Reply::failed(
                                  404, Message(TextId::NoSuchRecord, {QStringLiteral("booking")})));
                          respond(
                              Reply::success(TextId::Activities, c.frontDesk.activities(a, id)));
                      }),
        true);
}
