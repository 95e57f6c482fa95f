// The bookings of a day and the report of a day.

#include "http/endpoints.h"
#include "http/guards.h"
#include "http/routes.h"

void registerReportRoutes(HttpServer& server, ServerContext& c) {
    const QString api = kApiPrefix;
    // Both reports are reads under authedReading but use POST, so their fields arrive as a form;
    // facility_id must be present, yet only the actor and the date reach the report call.
    server.addRoute(
        "POST", api + "reports/get/bookings",
        authedReading(
            c, Work::ViewFacility, [&c](const Request& r, const Actor& a, Respond respond) {
                if (const auto refusal = requireFields(r, {"facility_id", "date"}))
                    return respond(Reply::refused(*refusal));
                respond(toReply(c.reports.bookingsOfDay(a, r.field(QStringLiteral("date"))),
                                TextId::BookingsOfTheDay));
            }));
    server.addRoute(
        "POST", api + "reports/rates",
        authedReading(c, Work::ViewFacility,
                      [&c](const Request& r, const Actor& a, Respond respond) {
                          if (const auto refusal = requireFields(r, {"facility_id", "date"}))
                              return respond(Reply::refused(*refusal));
                          // The same checks as the day's bookings; dayReport gets the date text as
                          // the client sent it.
                          respond(toReply(c.reports.dayReport(a, r.field(QStringLiteral("date"))),
                                          TextId::ReportOfTheDay));
                      }));
}
