// The facility's employees: the list, adding one (the password goes by SMS), blocking,
// unblocking, deleting and a manager's password reset.

#include "domain/ids.h"
#include "http/endpoints.h"
#include "http/guards.h"
#include "http/routes.h"
#include "sms/smsgateway.h"

namespace {

// Registers a GET route that takes the employee from r.argument. The steps run in order: notAnId,
// then checkStaffAction on the raw argument, then applyStaffAction, so *parseId is used only after
// notAnId has let the argument pass.
void addStaffAction(HttpServer& server, ServerContext& c, const QString& path, StaffAction action,
                    const Message& done) {
    server.addRoute(
        "GET", kApiPrefix + path,
        authed(c, Work::ManageEmployees,
               [&c, action, done](const Request& r, const Actor& a, Respond respond) {
                   if (const auto refusal = notAnId(r))
                       return respond(*refusal);
                   if (const auto refusal = c.backOffice.checkStaffAction(a, r.argument, action))
                       return respond(Reply::refused(*refusal));
                   respond(toReply(c.backOffice.applyStaffAction(a, *parseId(r.argument), action),
                                   done));
               }),
        true);
}

void addEmployee(ServerContext& c, const Request& r, const Actor& actor, Respond respond) {
    NewEmployee e;
    e.name = r.field(QStringLiteral("name"));
    e.phone = r.field(QStringLiteral("phoneNumber"));
    e.email = r.field(QStringLiteral("email"));
    e.level = r.field(QStringLiteral("level"));
    // The form is checked before any hashing, so an invalid form never takes a place in the pool.
    if (const auto refusal = c.backOffice.checkNewEmployee(e))
        return respond(Reply::refused(*refusal));
    // Answers busy once the shared queue reaches maxHashingQueue (64 unless the config sets it),
    // before any work is handed to the pool.
    if (c.hashingFull())
        return respond(busy());
    // The cost is read on this thread and captured by value, because the first lambda runs on the
    // pool.
    const PasswordCost cost = c.accounts.passwordCost();
    // newPassword runs on the pool and the second lambda gets its pair: `.second` is stored with
    // the account, `.first` is what gets sent by SMS.
    offThread(
        c, respond, [cost] { return newPassword(cost); },
        [&c, respond, actor, e](std::pair<QString, QString> generated) {
            const Outcome<QJsonObject> added = c.backOffice.addEmployee(actor, e, generated.second);
            if (isRefusal(added))
                return respond(toReply(added, QString()));
            // The password goes to the new employee's phone alone: never into the answer or a
            // log. An account whose password could not be sent is taken back.
            const qint64 id = std::get<QJsonObject>(added).value(QStringLiteral("id")).toInteger();
            c.accounts.deliverPassword(
                actor.facilityId, e.phone.trimmed(), generated.first,
                QStringLiteral("new-employee"), [&c, respond, actor, added, id](bool delivered) {
                    // waitsForRelay picks the message that says whether the SMS has gone out or is
                    // still waiting to be relayed.
                    if (delivered)
                        return respond(toReply(added, c.sms.waitsForRelay()
                                                          ? TextId::EmployeeAddedSpool
                                                          : TextId::EmployeeAdded));
                    // Withdrawing can throw; that failure answers as a server fault instead of the
                    // 502 below.
                    try {
                        c.backOffice.withdrawNewEmployee(actor, id);
                    } catch (const std::exception& failure) {
                        return respond(Reply::serverFault(failure, QStringLiteral("withdrawing a "
                                                                                  "new employee")));
                    }
                    // Reached only after the account has been withdrawn, so the 502 means no
                    // employee was added.
                    respond(Reply::failed(502, TextId::EmployeeNotAdded));
                });
        });
}

// Every check (the id, the permission, pool room, beginManagerReset) runs before hashing, so a
// refused reset costs no hash.
void resetEmployee(ServerContext& c, const Request& r, const Actor& actor, Respond respond) {
    if (const auto refusal = notAnId(r))
        return respond(*refusal);
    if (const auto refusal = c.backOffice.checkStaffAction(actor, r.argument, StaffAction::Reset))
        return respond(Reply::refused(*refusal));
    if (c.hashingFull())
        return respond(busy());
    const auto begun = c.accounts.beginManagerReset(actor, r.argument);
    if (const Refusal* refusal = std::get_if<Refusal>(&begun))
        return respond(Reply::refused(*refusal));
    const Accounts::ManagerReset reset = std::get<Accounts::ManagerReset>(begun);
    const PasswordCost cost = c.accounts.passwordCost();
    offThread(
        c, respond, [cost] { return newPassword(cost); },
        [&c, respond, reset, language = languageOf(r)](std::pair<QString, QString> generated) {
            c.accounts.finishManagerReset(
                reset, generated.first, generated.second,
                [respond](Outcome<QJsonObject> done) {
                    // finishManagerReset reports through this callback, and the outcome is mapped
                    // under PasswordWasReset.
                    respond(toReply(done, TextId::PasswordWasReset));
                },
                language);
        });
}

} // namespace

// The list route checks notOwnFacility and uses authedReading with ViewFacility. Block, unblock
// and destroy share addStaffAction, while adding and resetting hash a password off the thread.
void registerStaffRoutes(HttpServer& server, ServerContext& c) {
    const QString api = kApiPrefix;
    server.addRoute("GET", api + "employees/refresh/",
                    authedReading(c, Work::ViewFacility,
                                  [&c](const Request& r, const Actor& a, Respond respond) {
                                      if (const auto refusal = notOwnFacility(r, a))
                                          return respond(*refusal);
                                      respond(
                                          Reply::success(TextId::Employees, c.backOffice.staff(a)));
                                  }),
                    true);
    server.addRoute(
        "POST", api + "employees/create/add",
        authed(c, Work::ManageEmployees, [&c](const Request& r, const Actor& a, Respond respond) {
            // respond is moved into the helper, which answers on every path, including after the
            // hashing finishes.
            addEmployee(c, r, a, std::move(respond));
        }));
    addStaffAction(server, c, QStringLiteral("employees/block/"), StaffAction::Block,
                   TextId::EmployeeBlocked);
    addStaffAction(server, c, QStringLiteral("employees/unblock/"), StaffAction::Unblock,
                   TextId::EmployeeUnblocked);
    addStaffAction(server, c, QStringLiteral("employees/destroy/"), StaffAction::Destroy,
                   TextId::EmployeeDeleted);
    server.addRoute("GET", api + "employees/reset/",
                    authed(c, Work::ManageEmployees,
                           [&c](const Request& r, const Actor& a, Respond respond) {
                               resetEmployee(c, r, a, std::move(respond));
                           }),
                    true);
}
