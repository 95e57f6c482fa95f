// Sign-in, password reset and change, the session check and the facility's record.

#include "domain/facilities.h"
#include "domain/passwords.h"
#include "domain/records.h"
#include "http/endpoints.h"
#include "http/guards.h"
#include "http/routes.h"

#include <QTimer>

namespace {

// The password is checked only after several cheap gates, in this order: required fields, the
// phone's form, free hashing capacity, then beginSignIn, which records the attempt under the phone
// and the peer's address. Any refusal along the way is answered at once and no hashing runs.
void login(ServerContext& c, const Request& r, Respond respond) {
    if (const auto refusal = requireFields(r, {"phoneNumber", "password"}))
        return respond(Reply::refused(*refusal));
    const QString phone = r.field(QStringLiteral("phoneNumber")).trimmed();
    if (!isTanzanianPhone(phone))
        return respond(malformedPhone());
    // A busy answer counts for nothing: it is given before the attempt is counted.
    if (c.hashingFull())
        return respond(busy());
    // beginSignIn either refuses, and the refusal is answered as it stands, or yields a SignIn
    // holding the stored and pending hashes and a delay in milliseconds that decides when
    // checkPassword runs below.
    const auto begun = c.accounts.beginSignIn(phone, r.peer.toString());
    if (const Refusal* refusal = std::get_if<Refusal>(&begun))
        return respond(Reply::refused(*refusal));
    const Accounts::SignIn attempt = std::get<Accounts::SignIn>(begun);
    const QString password = r.field(QStringLiteral("password"));
    const QString device = r.field(QStringLiteral("deviceInfo"));
    // respond, attempt, password and device are captured by value, so the lambda can run after
    // login has returned when the timer fires it. c is captured by reference, so the ServerContext
    // must outlive the delay.
    auto checkPassword = [&c, respond, attempt, password, device] {
        // Capacity is checked again because the delay may have passed since the first check; the
        // begun attempt is handed to abandonSignIn before the busy answer.
        if (c.hashingFull()) {
            c.accounts.abandonSignIn(attempt);
            return respond(busy());
        }
        offThread(
            c, respond,
            [current = attempt.storedHash, pending = attempt.pendingHash, password] {
                // A wrong password always costs two checks, so the time of the answer tells
                // nothing about whether a reset is waiting.
                Accounts::PasswordCheck check;
                check.current = passwords::verify(current, password);
                // The pending hash is tried only when the current one fails, so check.pending is
                // false whenever check.current is true.
                check.pending = !check.current && passwords::verify(pending, password);
                return check;
            },
            [&c, respond, attempt, device](Accounts::PasswordCheck check) {
                // This runs back on the calling side: finishSignIn gets the attempt, both results
                // and the device text, and its outcome becomes the reply, with WelcomeBack as the
                // success text.
                respond(
                    toReply(c.accounts.finishSignIn(attempt, check, device), TextId::WelcomeBack));
            });
    };
    // A positive delayMs runs the check later on c.receiver's thread through a single-shot timer
    // that takes over checkPassword; zero or less runs it now.
    if (attempt.delayMs > 0)
        QTimer::singleShot(attempt.delayMs, &c.receiver, std::move(checkPassword));
    else
        checkPassword();
}

// employee_id is passed to beginChange as sent text together with the actor, the new password and
// the peer's address; the current password is only checked off the thread.
void changePassword(ServerContext& c, const Request& r, const Actor& actor, Respond respond) {
    if (const auto refusal = requireFields(r, {"currentPassword", "newPassword", "employee_id"}))
        return respond(Reply::refused(*refusal));
    const QString current = r.field(QStringLiteral("currentPassword"));
    const QString next = r.field(QStringLiteral("newPassword"));
    // Busy is answered before beginChange, so a busy answer begins no change.
    if (c.hashingFull())
        return respond(busy());
    const auto begun = c.accounts.beginChange(actor, r.field(QStringLiteral("employee_id")), next,
                                              r.peer.toString());
    if (const Refusal* refusal = std::get_if<Refusal>(&begun))
        return respond(Reply::refused(*refusal));
    const Accounts::Change attempt = std::get<Accounts::Change>(begun);
    // The cost is read here and copied into the worker, which does not touch c.
    const PasswordCost cost = c.accounts.passwordCost();
    offThread(
        c, respond,
        [stored = attempt.storedHash, current, next, cost] {
            // The new password is hashed only on a match; otherwise the pair is false with an
            // empty string, and finishChange gets both.
            const bool matches = passwords::verify(stored, current);
            return std::make_pair(matches, matches ? passwords::hash(next, cost) : QString());
        },
        [&c, respond, actor, attempt](std::pair<bool, QString> result) {
            respond(toReply(c.accounts.finishChange(actor, attempt, result.first, result.second),
                            TextId::PasswordChanged));
        });
}

void resetPassword(ServerContext& c, const Request& r, Respond respond) {
    if (const auto refusal = requireFields(r, {"phoneNumber"}))
        return respond(Reply::refused(*refusal));
    const QString phone = r.field(QStringLiteral("phoneNumber")).trimmed();
    if (!isTanzanianPhone(phone))
        return respond(malformedPhone());
    // Checked before the reset is counted, so a busy answer does not use one up.
    if (c.hashingFull())
        return respond(busy());
    const auto begun = c.accounts.beginReset(phone);
    if (const Refusal* refusal = std::get_if<Refusal>(&begun))
        return respond(Reply::refused(*refusal));
    const Accounts::Reset attempt = std::get<Accounts::Reset>(begun);
    // The worker ignores the phone: newPassword runs for every begun reset, whether or not the
    // phone belongs to an account.
    const PasswordCost cost = c.accounts.passwordCost();
    // Unknown phones are hashed too, so both answers take the same time.
    offThread(
        c, respond, [cost] { return newPassword(cost); },
        [&c, respond, attempt, language = languageOf(r)](std::pair<QString, QString> generated) {
            // finishReset receives both strings of the generated pair and answers through its own
            // callback, so the reply goes out when that callback runs, not when finishReset
            // returns.
            c.accounts.finishReset(
                attempt, generated.first, generated.second,
                [respond](Outcome<QJsonObject> done) {
                    respond(toReply(done, TextId::PasswordResetRequested));
                },
                language);
        });
}

} // namespace

void registerAccountRoutes(HttpServer& server, ServerContext& c) {
    const QString api = kApiPrefix;
    server.addRoute("POST", api + "authentication/login",
                    [&c](const Request& r, Respond respond) { login(c, r, std::move(respond)); });
    server.addRoute("POST", api + "authentication/reset", [&c](const Request& r, Respond respond) {
        resetPassword(c, r, std::move(respond));
    });
    // The path's last part must be an id before check is called with it; the guard is asked to
    // bring both the session and the record.
    server.addRoute("GET", api + "authentication/check/",
                    authedReading(
                        c, Work::OwnAccount,
                        [&c](const Request& r, const Actor& a, Respond respond) {
                            if (const auto refusal = notAnId(r))
                                return respond(*refusal);
                            respond(toReply(c.accounts.check(a, r.argument), TextId::SignedIn));
                        },
                        Accounts::Bring::SessionAndRecord),
                    true);
    server.addRoute(
        "POST", api + "account/change/password",
        authed(c, Work::OwnAccount, [&c](const Request& r, const Actor& a, Respond respond) {
            changePassword(c, r, a, std::move(respond));
        }));
    server.addRoute(
        "GET", api + "account/facility/",
        authedReading(c, Work::ViewFacility,
                      [&c](const Request& r, const Actor& a, Respond respond) {
                          if (const auto refusal = notAnId(r))
                              return respond(*refusal);
                          // Only the actor's own facility is shown: any other id in the path gets
                          // 403 before the record is read.
                          if (!sameId(r.argument, a.facilityId))
                              return respond(Reply::failed(403, TextId::OwnFacilityOnly));
                          respond(Reply::success(TextId::FacilityRecord,
                                                 records::facility(c.db, a.facilityId)));
                      }),
        true);
}
