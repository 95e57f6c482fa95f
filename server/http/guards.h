#pragma once
// What the routes check before the domain is asked: required fields, the ids of the path and of
// the form, the session and the employee's position; and password hashing run off the event
// thread so that the server keeps answering meanwhile.

#include "domain/policy.h"
#include "http/httpserver.h"
#include "http/reply.h"
#include "http/servercontext.h"

#include <QtConcurrent>
#include <exception>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <utility>

/// The first required key that is absent or blank, as a refusal.
std::optional<Refusal> requireFields(const Request& r, std::initializer_list<const char*> keys);
/// An id of a form (blanks around it are forgiven) or of a path (plain digits only).
bool sameId(const QString& text, qint64 id);
/// The id in form field `key`, or 0 when it is not one.
qint64 idField(const Request& r, const char* key);

/// The answer when the hashing pool has no room for more work.
Reply busy();
/// The language the request asks for (Accept-Language).
texts::Language languageOf(const Request& r);

Reply malformedPhone();
/// Refuses a path whose last part is not an id at all.
std::optional<Reply> notAnId(const Request& r);
/// Refuses a path that does not end in the signed-in employee's facility id.
std::optional<Reply> notOwnFacility(const Request& r, const Actor& actor);

using AuthedHandler = std::function<void(const Request&, const Actor&, Respond)>;

/// Wraps a handler that needs a signed-in employee allowed to do `work`. Ids of another facility
/// (or of nobody) in the form, and an "employee_id" that is not the signed-in employee's, are
/// refused before the handler runs.
Handler authed(ServerContext& c, Work work, AuthedHandler handler);
/// `authed` for a handler that only reads: the session look-up, the checks and the handler
/// share one read of the database (one snapshot, one transaction on SQLite). What the look-up
/// found due for the session is written afterwards; the answer does not wait on it.
/// With `Accounts::Bring::SessionAndRecord` the look-up brings the signed-in record along
/// (`Actor::record`), in the same statement.
Handler authedReading(ServerContext& c, Work work, AuthedHandler handler,
                      Accounts::Bring bring = Accounts::Bring::Session);

/// A new random password and its hash: the work `offThread` runs where a password is made.
std::pair<QString, QString> newPassword(PasswordCost cost);

/// Runs `work` on the hashing pool and `then` with its result back on the server's thread. The
/// caller has made sure that the pool takes more work (`hashingFull`).
template <typename Work, typename Then>
void offThread(ServerContext& c, const Respond& respond, Work work, Then then) {
    using Result = std::invoke_result_t<Work>;
    ++c.shared.hashingQueued;
    QtConcurrent::run(&c.shared.hashing, std::move(work))
        .then(&c.receiver, [cp = &c, respond, then = std::move(then)](Result result) {
            --cp->shared.hashingQueued;
            try {
                then(std::move(result));
            } catch (const std::exception& e) {
                respond(Reply::serverFault(e, QStringLiteral("a request after password hashing")));
            }
        });
}
