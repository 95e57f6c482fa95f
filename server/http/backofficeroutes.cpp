// The back office's money: charges and their collection, and expenses.

#include "http/endpoints.h"
#include "http/guards.h"
#include "http/routes.h"

// Each route runs behind authed or authedReading with the Work it needs; the GET routes read an id
// from the rest of the path, checked by notAnId, and the POST routes read fields from the body.
void registerBackOfficeRoutes(HttpServer& server, ServerContext& c) {
    const QString api = kApiPrefix;
    server.addRoute(
        "GET", api + "tickets/employee/",
        authedReading(c, Work::HandleBookings,
                      [&c](const Request& r, const Actor& a, Respond respond) {
                          if (const auto refusal = notAnId(r))
                              return respond(*refusal);
                          respond(toReply(c.backOffice.charges(a, r.argument), TextId::Charges));
                      }),
        true);
    server.addRoute(
        "POST", api + "tickets/mark/paid",
        authed(c, Work::HandleBookings, [&c](const Request& r, const Actor& a, Respond respond) {
            // idField is read only after requireFields has seen both fields; paymentType goes on
            // to collect as raw text.
            if (const auto refusal = requireFields(r, {"ticket_id", "paymentType"}))
                return respond(Reply::refused(*refusal));
            respond(toReply(c.backOffice.collect(a, idField(r, "ticket_id"),
                                                 r.field(QStringLiteral("paymentType"))),
                            TextId::ChargeCollected));
        }));
    server.addRoute(
        "POST", api + "expense/expenses",
        authedReading(c, Work::RecordExpenses,
                      [&c](const Request& r, const Actor& a, Respond respond) {
                          // employee_id must be present, yet only the actor and the date reach
                          // expenses; the date is passed as sent text.
                          if (const auto refusal = requireFields(r, {"employee_id", "date"}))
                              return respond(Reply::refused(*refusal));
                          respond(toReply(c.backOffice.expenses(a, r.field(QStringLiteral("date"))),
                                          TextId::Expenses));
                      }));
    server.addRoute(
        "POST", api + "expense/create",
        authed(c, Work::RecordExpenses, [&c](const Request& r, const Actor& a, Respond respond) {
            if (const auto refusal = requireFields(r, {"date"}))
                return respond(Reply::refused(*refusal));
            // Only date is required; item, amount, description and paymentReference go to
            // addExpense as the sent text, the amount unparsed, and may be empty.
            NewExpense e;
            e.item = r.field(QStringLiteral("item"));
            e.amount = r.field(QStringLiteral("amount"));
            e.description = r.field(QStringLiteral("description"));
            e.paymentReference = r.field(QStringLiteral("paymentReference"));
            e.date = r.field(QStringLiteral("date"));
            respond(toReply(c.backOffice.addExpense(a, e), TextId::ExpenseRecorded));
        }));
    // Deletion is a GET with the expense id as the path's last part, checked by notAnId before
    // destroyExpense is called.
    server.addRoute("GET", api + "expense/destroy/",
                    authed(c, Work::RecordExpenses,
                           [&c](const Request& r, const Actor& a, Respond respond) {
                               if (const auto refusal = notAnId(r))
                                   return respond(*refusal);
                               respond(toReply(c.backOffice.destroyExpense(a, r.argument),
                                               TextId::ExpenseDeleted));
                           }),
                    true);
}
