#include "http/endpoints.h"

#include "domain/facilities.h"
#include "domain/ids.h"
#include "domain/passwords.h"
#include "domain/records.h"
#include "http/files.h"
#include "http/httpserver.h"
#include "store/database.h"

#include <QFuture>
#include <QTimer>
#include <QtConcurrent>

namespace {

ServerContext* ctxOf(ServerContext& c) {
    return &c;
}

Refusal missingField(const QString& key) {
    return {400, QStringLiteral("The request is missing \"%1\".").arg(key)};
}

/// The first required key that is absent or blank, as a refusal.
std::optional<Refusal> requireFields(const Request& r, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        const QString k = QString::fromLatin1(key);
        if (!r.form.contains(k) || r.form.value(k).trimmed().isEmpty())
            return missingField(k);
    }
    return std::nullopt;
}

/// An id of a form (blanks around it are forgiven) or of a path (plain digits only).
bool sameId(const QString& text, qint64 id) {
    return parseId(text.trimmed()) == id;
}

Reply busy() {
    return Reply::failed(503, QStringLiteral("The server is busy. Please try again in a moment."));
}

/// Refuses a path whose last part is not an id at all.
std::optional<Reply> notAnId(const Request& r) {
    if (parseId(r.argument))
        return std::nullopt;
    return Reply::failed(400, QStringLiteral("The address must end in an id made of digits only."));
}

/// Ids that a request may name, with the table that says which facility owns them.
struct OwnedKey {
    const char* key;
    const char* query;
};
constexpr OwnedKey kOwnedKeys[] = {
    {"booking_id", "SELECT facility_id FROM bookings WHERE id = :id"},
    {"rate_id", "SELECT facility_id FROM rates WHERE id = :id"},
    {"room_id", "SELECT facility_id FROM rooms WHERE id = :id"},
    {"ticket_id", "SELECT facility_id FROM payments WHERE id = :id"},
    {"expense_id", "SELECT facility_id FROM expenses WHERE id = :id"},
};

/// A key that is absent, empty or only blanks: not given. Where it is needed, the handler
/// answers that it is missing.
bool given(const Request& r, const QString& key) {
    return r.form.contains(key) && !r.form.value(key).trimmed().isEmpty();
}

/// Refuses ids of another facility (or of nobody) and an "employee_id" that is not the
/// signed-in employee's. Blank ids are not given (see `given`).
std::optional<Refusal> checkIds(ServerContext& c, const Actor& actor, const Request& r) {
    if (given(r, QStringLiteral("facility_id")) &&
        !sameId(r.field(QStringLiteral("facility_id")), actor.facilityId))
        return Refusal{403,
                       QStringLiteral("You can only work with the records of your own facility.")};
    if (given(r, QStringLiteral("employee_id")) &&
        !sameId(r.field(QStringLiteral("employee_id")), actor.employeeId))
        return Refusal{403, QStringLiteral("Requests can only be made in your own name.")};
    for (const OwnedKey& owned : kOwnedKeys) {
        const QString key = QString::fromLatin1(owned.key);
        if (!given(r, key))
            continue;
        const auto id = parseId(r.field(key).trimmed());
        bool ours = false;
        if (id) {
            Sql q(c.db, QString::fromLatin1(owned.query));
            q.bind(QStringLiteral(":id"), *id).exec();
            ours = q.next() && q.value(0).toLongLong() == actor.facilityId;
        }
        if (!ours)
            return Refusal{
                404, QStringLiteral("No such record was found in your facility (%1).").arg(key)};
    }
    return std::nullopt;
}

using AuthedHandler = std::function<void(const Request&, const Actor&, Respond)>;

/// Answers a refusal of the session, the role or the request's ids, or hands over to `handler`.
void serveActor(ServerContext& c, Work work, const AuthedHandler& handler, const Request& r,
                const Outcome<Actor>& actor, Respond respond) {
    if (const Refusal* refusal = std::get_if<Refusal>(&actor))
        return respond(Reply::refused(*refusal));
    const Actor& a = std::get<Actor>(actor);
    if (!mayDo(a.role, work))
        return respond(Reply::failed(
            403,
            QStringLiteral("Your position (%1) does not allow this.").arg(describeRole(a.role))));
    if (const auto refusal = checkIds(c, a, r))
        return respond(Reply::refused(*refusal));
    handler(r, a, std::move(respond));
}

/// Wraps a handler that needs a signed-in employee allowed to do `work`.
Handler authed(ServerContext& c, Work work, AuthedHandler handler) {
    return [&c, work, handler = std::move(handler)](const Request& r, Respond respond) {
        serveActor(c, work, handler, r, c.accounts.authenticate(r.bearerToken), std::move(respond));
    };
}

/// `authed` for a handler that only reads: the session look-up, the checks and the handler
/// share one read of the database (one snapshot, one transaction on SQLite). What the look-up
/// found due for the session is written afterwards; the answer does not wait on it.
Handler authedReading(ServerContext& c, Work work, AuthedHandler handler) {
    return [&c, work, handler = std::move(handler)](const Request& r, Respond respond) {
        Accounts::SessionLookUp lookUp;
        c.db.read([&] {
            lookUp = c.accounts.lookUpSession(r.bearerToken);
            serveActor(c, work, handler, r, lookUp.outcome, std::move(respond));
        });
        try {
            c.accounts.settleSession(lookUp);
        } catch (const StoreError& e) {
            qCWarning(lcHttp) << "the session could not be updated:" << e.what();
        }
    };
}

/// Runs `work` on the hashing pool and `then` with its result back on the server's thread. The
/// caller has made sure that the pool takes more work (`hashingFull`).
template <typename Work, typename Then>
void offThread(ServerContext& c, const Respond& respond, Work work, Then then) {
    using Result = std::invoke_result_t<Work>;
    ++c.shared.hashingQueued;
    QtConcurrent::run(&c.shared.hashing, std::move(work))
        .then(&c.receiver, [cp = ctxOf(c), respond, then = std::move(then)](Result result) {
            --cp->shared.hashingQueued;
            try {
                then(std::move(result));
            } catch (const std::exception& e) {
                respond(Reply::serverFault(e, QStringLiteral("a request after password hashing")));
            }
        });
}

Reply malformedPhone() {
    return Reply::failed(400, QStringLiteral("The phone number must have 12 digits and start with "
                                             "255."));
}

void login(ServerContext& c, const Request& r, Respond respond) {
    if (const auto refusal = requireFields(r, {"phoneNumber", "password"}))
        return respond(Reply::refused(*refusal));
    const QString phone = r.field(QStringLiteral("phoneNumber")).trimmed();
    if (!isTanzanianPhone(phone))
        return respond(malformedPhone());
    // A busy answer counts for nothing: it is given before the attempt is counted.
    if (c.hashingFull())
        return respond(busy());
    const auto begun = c.accounts.beginSignIn(phone, r.peer.toString());
    if (const Refusal* refusal = std::get_if<Refusal>(&begun))
        return respond(Reply::refused(*refusal));
    const Accounts::SignIn attempt = std::get<Accounts::SignIn>(begun);
    const QString password = r.field(QStringLiteral("password"));
    const QString device = r.field(QStringLiteral("deviceInfo"));
    auto checkPassword = [&c, respond, attempt, password, device] {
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
                check.pending = !check.current && passwords::verify(pending, password);
                return check;
            },
            [&c, respond, attempt, device](Accounts::PasswordCheck check) {
                respond(toReply(c.accounts.finishSignIn(attempt, check, device),
                                QStringLiteral("Welcome back.")));
            });
    };
    if (attempt.delayMs > 0)
        QTimer::singleShot(attempt.delayMs, &c.receiver, std::move(checkPassword));
    else
        checkPassword();
}

void changePassword(ServerContext& c, const Request& r, const Actor& actor, Respond respond) {
    if (const auto refusal = requireFields(r, {"currentPassword", "newPassword", "employee_id"}))
        return respond(Reply::refused(*refusal));
    const QString current = r.field(QStringLiteral("currentPassword"));
    const QString next = r.field(QStringLiteral("newPassword"));
    if (c.hashingFull())
        return respond(busy());
    const auto begun = c.accounts.beginChange(actor, r.field(QStringLiteral("employee_id")), next,
                                              r.peer.toString());
    if (const Refusal* refusal = std::get_if<Refusal>(&begun))
        return respond(Reply::refused(*refusal));
    const Accounts::Change attempt = std::get<Accounts::Change>(begun);
    const PasswordCost cost = c.accounts.passwordCost();
    offThread(
        c, respond,
        [stored = attempt.storedHash, current, next, cost] {
            const bool matches = passwords::verify(stored, current);
            return std::make_pair(matches, matches ? passwords::hash(next, cost) : QString());
        },
        [&c, respond, actor, attempt](std::pair<bool, QString> result) {
            respond(toReply(c.accounts.finishChange(actor, attempt, result.first, result.second),
                            QStringLiteral("Your password was changed.")));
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
    const PasswordCost cost = c.accounts.passwordCost();
    // Unknown phones are hashed too, so both answers take the same time.
    offThread(
        c, respond,
        [cost] {
            const QString password = passwords::generate();
            return std::make_pair(password, passwords::hash(password, cost));
        },
        [&c, respond, attempt](std::pair<QString, QString> generated) {
            c.accounts.finishReset(attempt, generated.first, generated.second,
                                   [respond](Outcome<QJsonObject> done) {
                                       respond(toReply(done, QStringLiteral("Password reset "
                                                                            "requested.")));
                                   });
        });
}

/// Refuses a path that does not end in the signed-in employee's facility id.
std::optional<Reply> notOwnFacility(const Request& r, const Actor& actor) {
    if (const auto refusal = notAnId(r))
        return refusal;
    if (!sameId(r.argument, actor.facilityId))
        return Reply::failed(403, QStringLiteral("You can only see your own facility."));
    return std::nullopt;
}

/// Registers a status action: POST with "booking_id" (of the facility, checked by `authed`).
void addStatusAction(HttpServer& server, ServerContext& c, const QString& path,
                     Outcome<QJsonObject> (FrontDesk::*action)(const Actor&, qint64),
                     const QString& done) {
    server.addRoute("POST", kApiPrefix + path,
                    authed(c, Work::HandleBookings,
                           [&c, action, done](const Request& r, const Actor& a, Respond respond) {
                               if (const auto refusal = requireFields(r, {"booking_id"}))
                                   return respond(Reply::refused(*refusal));
                               const qint64 id =
                                   *parseId(r.field(QStringLiteral("booking_id")).trimmed());
                               respond(toReply((c.frontDesk.*action)(a, id), done));
                           }));
}

/// A sold or moved stay: the ticket, or the bookings in the way (409, still a "success" envelope:
/// the list is the answer the desk shows).
Reply stayReply(const Outcome<StayAnswer>& outcome, const QString& done) {
    if (const Refusal* refusal = std::get_if<Refusal>(&outcome))
        return Reply::refused(*refusal);
    const StayAnswer& answer = std::get<StayAnswer>(outcome);
    if (answer.conflicts.isEmpty())
        return Reply::success(done, answer.ticket);
    Reply reply = Reply::success(QStringLiteral("The room and date specified already has a pre "
                                                "existing booking. Please change room or specify "
                                                "new booking dates."),
                                 JsonText{answer.conflicts});
    reply.status = 409;
    return reply;
}

qint64 idField(const Request& r, const char* key) {
    return parseId(r.field(QString::fromLatin1(key)).trimmed()).value_or(0);
}

void registerSelling(HttpServer& server, ServerContext& c) {
    const QString api = kApiPrefix;
    server.addRoute(
        "POST", api + "rooms/get/rate/start/end",
        authedReading(
            c, Work::ViewFacility, [&c](const Request& r, const Actor& a, Respond respond) {
                if (const auto refusal =
                        requireFields(r, {"stayStartDate", "stayEndDate", "rate_id"}))
                    return respond(Reply::refused(*refusal));
                respond(toReply(c.frontDesk.freeRooms(a, r.field(QStringLiteral("stayStartDate")),
                                                      r.field(QStringLiteral("stayEndDate")),
                                                      idField(r, "rate_id")),
                                QStringLiteral("Free rooms.")));
            }));
    server.addRoute(
        "POST", api + "booking/create",
        authed(c, Work::HandleBookings, [&c](const Request& r, const Actor& a, Respond respond) {
            if (const auto refusal =
                    requireFields(r, {"phoneNumber", "paymentType", "stayStartDate", "stayEndDate",
                                      "room_id", "stayDuration", "rate_id", "cost"}))
                return respond(Reply::refused(*refusal));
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
            b.discount = r.field(QStringLiteral("discount")).trimmed() == u"true";
            b.cost = r.field(QStringLiteral("cost"));
            b.originalPrice = r.field(QStringLiteral("originalPrice"));
            respond(stayReply(c.frontDesk.create(a, b), QStringLiteral("The booking was made.")));
        }));
    server.addRoute(
        "POST", api + "booking/extend",
        authed(c, Work::HandleBookings, [&c](const Request& r, const Actor& a, Respond respond) {
            if (const auto refusal = requireFields(r, {"booking_id", "days", "paymentType"}))
                return respond(Reply::refused(*refusal));
            respond(toReply(c.frontDesk.extend(a, idField(r, "booking_id"),
                                               r.field(QStringLiteral("days")),
                                               r.field(QStringLiteral("paymentType"))),
                            QStringLiteral("The stay was extended.")));
        }));
    server.addRoute(
        "POST", api + "booking/reschedule",
        authed(c, Work::HandleBookings, [&c](const Request& r, const Actor& a, Respond respond) {
            if (const auto refusal = requireFields(
                    r, {"booking_id", "room_id", "stayStartDate", "stayEndDate", "stayDuration"}))
                return respond(Reply::refused(*refusal));
            NewSchedule n;
            n.bookingId = idField(r, "booking_id");
            n.roomId = idField(r, "room_id");
            n.customerId = r.field(QStringLiteral("customer_id"));
            n.stayStart = r.field(QStringLiteral("stayStartDate"));
            n.stayEnd = r.field(QStringLiteral("stayEndDate"));
            n.stayDuration = r.field(QStringLiteral("stayDuration"));
            n.assignment = r.field(QStringLiteral("assignment"));
            respond(stayReply(c.frontDesk.reschedule(a, n),
                              QStringLiteral("The booking was rescheduled.")));
        }));
    server.addRoute(
        "POST", api + "booking/change/room",
        authed(c, Work::HandleBookings, [&c](const Request& r, const Actor& a, Respond respond) {
            if (const auto refusal = requireFields(r, {"booking_id", "room_id"}))
                return respond(Reply::refused(*refusal));
            respond(
                toReply(c.frontDesk.moveRoom(a, idField(r, "booking_id"), idField(r, "room_id")),
                        QStringLiteral("The room was changed.")));
        }));
}

void registerFrontDesk(HttpServer& server, ServerContext& c) {
    const QString api = kApiPrefix;
    server.addRoute("GET", api + "home/",
                    authedReading(c, Work::ViewFacility,
                                  [&c](const Request& r, const Actor& a, Respond respond) {
                                      if (const auto refusal = notOwnFacility(r, a))
                                          return respond(*refusal);
                                      respond(Reply::success(QStringLiteral("Rooms tonight."),
                                                             c.frontDesk.home(a)));
                                  }),
                    true);
    server.addRoute(
        "GET", api + "rates/get/",
        authedReading(c, Work::ViewFacility,
                      [&c](const Request& r, const Actor& a, Respond respond) {
                          if (const auto refusal = notOwnFacility(r, a))
                              return respond(*refusal);
                          respond(Reply::success(QStringLiteral("Rates."), c.frontDesk.rates(a)));
                      }),
        true);
    server.addRoute(
        "POST", api + "booking/all",
        authedReading(c, Work::ViewFacility,
                      [&c](const Request& r, const Actor& a, Respond respond) {
                          if (const auto refusal = requireFields(r, {"facility_id", "date"}))
                              return respond(Reply::refused(*refusal));
                          respond(toReply(c.frontDesk.upcoming(a, r.field(QStringLiteral("date"))),
                                          QStringLiteral("Bookings.")));
                      }));
    server.addRoute(
        "POST", api + "booking/search",
        authedReading(c, Work::ViewFacility,
                      [&c](const Request& r, const Actor& a, Respond respond) {
                          if (const auto refusal = requireFields(r, {"facility_id"}))
                              return respond(Reply::refused(*refusal));
                          respond(toReply(c.frontDesk.search(a, r.field(QStringLiteral("search"))),
                                          QStringLiteral("Booking found.")));
                      }));
    addStatusAction(server, c, QStringLiteral("booking/checked"), &FrontDesk::checkIn,
                    QStringLiteral("The guest was checked in."));
    addStatusAction(server, c, QStringLiteral("booking/checkout"), &FrontDesk::checkOut,
                    QStringLiteral("The guest was checked out."));
    addStatusAction(server, c, QStringLiteral("booking/cancel"), &FrontDesk::cancel,
                    QStringLiteral("The booking was canceled."));
    server.addRoute(
        "GET", api + "booking/activities/",
        authedReading(c, Work::ViewFacility,
                      [&c](const Request& r, const Actor& a, Respond respond) {
                          if (const auto refusal = notAnId(r))
                              return respond(*refusal);
                          const qint64 id = *parseId(r.argument);
                          Sql q(c.db,
                                QStringLiteral("SELECT facility_id FROM bookings WHERE id = :id"));
                          q.bind(QStringLiteral(":id"), id).exec();
                          if (!q.next() || q.value(0).toLongLong() != a.facilityId)
                              return respond(Reply::failed(
                                  404, QStringLiteral("No such record was found in your facility "
                                                      "(booking).")));
                          respond(Reply::success(QStringLiteral("Activities."),
                                                 c.frontDesk.activities(a, id)));
                      }),
        true);
}

void addStaffAction(HttpServer& server, ServerContext& c, const QString& path, StaffAction action,
                    const QString& done) {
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
    if (const auto refusal = c.backOffice.checkNewEmployee(e))
        return respond(Reply::refused(*refusal));
    if (c.hashingFull())
        return respond(busy());
    const PasswordCost cost = c.accounts.passwordCost();
    offThread(
        c, respond,
        [cost] {
            const QString password = passwords::generate();
            return std::make_pair(password, passwords::hash(password, cost));
        },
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
                    if (delivered)
                        return respond(toReply(added, QStringLiteral("The employee was added; a "
                                                                     "password was sent to their "
                                                                     "phone by SMS.")));
                    try {
                        c.backOffice.withdrawNewEmployee(actor, id);
                    } catch (const std::exception& failure) {
                        return respond(Reply::serverFault(failure, QStringLiteral("withdrawing a "
                                                                                  "new employee")));
                    }
                    respond(Reply::failed(502, QStringLiteral("The employee was not added: their "
                                                              "password could not be sent by "
                                                              "SMS. Please try again later.")));
                });
        });
}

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
        c, respond,
        [cost] {
            const QString password = passwords::generate();
            return std::make_pair(password, passwords::hash(password, cost));
        },
        [&c, respond, reset](std::pair<QString, QString> generated) {
            c.accounts.finishManagerReset(reset, generated.first, generated.second,
                                          [respond](Outcome<QJsonObject> done) {
                                              respond(toReply(done, QStringLiteral("The password "
                                                                                   "was reset.")));
                                          });
        });
}

void registerRatesAndRooms(HttpServer& server, ServerContext& c) {
    const QString api = kApiPrefix;
    server.addRoute("GET", api + "rates/rooms/",
                    authedReading(c, Work::ViewFacility,
                                  [&c](const Request& r, const Actor& a, Respond respond) {
                                      if (const auto refusal = notOwnFacility(r, a))
                                          return respond(*refusal);
                                      respond(Reply::success(QStringLiteral("Rates and rooms."),
                                                             c.frontDesk.ratesWithRooms(a)));
                                  }),
                    true);
    server.addRoute(
        "POST", api + "rate/update",
        authed(c, Work::ManageRates, [&c](const Request& r, const Actor& a, Respond respond) {
            if (const auto refusal = requireFields(r, {"rate_id"}))
                return respond(Reply::refused(*refusal));
            respond(toReply(c.frontDesk.updateRate(a, idField(r, "rate_id"),
                                                   r.field(QStringLiteral("name")),
                                                   r.field(QStringLiteral("price")),
                                                   r.field(QStringLiteral("description"))),
                            QStringLiteral("The rate was updated.")));
        }));
    server.addRoute(
        "POST", api + "room/activate/update",
        authed(c, Work::ManageRooms, [&c](const Request& r, const Actor& a, Respond respond) {
            if (const auto refusal = requireFields(r, {"room_id"}))
                return respond(Reply::refused(*refusal));
            respond(toReply(
                c.frontDesk.updateRoom(a, idField(r, "room_id"), r.field(QStringLiteral("name"))),
                QStringLiteral("The room was updated.")));
        }));
    server.addRoute(
        "POST", api + "room/calendar",
        authedReading(c, Work::ViewFacility,
                      [&c](const Request& r, const Actor& a, Respond respond) {
                          if (const auto refusal = requireFields(r, {"room_id", "date"}))
                              return respond(Reply::refused(*refusal));
                          respond(toReply(c.frontDesk.roomCalendar(a, idField(r, "room_id"),
                                                                   r.field(QStringLiteral("date"))),
                                          QStringLiteral("The room's month.")));
                      }));
}

void registerBackOffice(HttpServer& server, ServerContext& c) {
    const QString api = kApiPrefix;
    server.addRoute("GET", api + "tickets/employee/",
                    authedReading(c, Work::HandleBookings,
                                  [&c](const Request& r, const Actor& a, Respond respond) {
                                      if (const auto refusal = notAnId(r))
                                          return respond(*refusal);
                                      respond(toReply(c.backOffice.charges(a, r.argument),
                                                      QStringLiteral("Charges.")));
                                  }),
                    true);
    server.addRoute(
        "POST", api + "tickets/mark/paid",
        authed(c, Work::HandleBookings, [&c](const Request& r, const Actor& a, Respond respond) {
            if (const auto refusal = requireFields(r, {"ticket_id", "paymentType"}))
                return respond(Reply::refused(*refusal));
            respond(toReply(c.backOffice.collect(a, idField(r, "ticket_id"),
                                                 r.field(QStringLiteral("paymentType"))),
                            QStringLiteral("The charge was collected.")));
        }));
    server.addRoute("GET", api + "employees/refresh/",
                    authedReading(c, Work::ViewFacility,
                                  [&c](const Request& r, const Actor& a, Respond respond) {
                                      if (const auto refusal = notOwnFacility(r, a))
                                          return respond(*refusal);
                                      respond(Reply::success(QStringLiteral("Employees."),
                                                             c.backOffice.staff(a)));
                                  }),
                    true);
    server.addRoute(
        "POST", api + "employees/create/add",
        authed(c, Work::ManageEmployees, [&c](const Request& r, const Actor& a, Respond respond) {
            addEmployee(c, r, a, std::move(respond));
        }));
    addStaffAction(server, c, QStringLiteral("employees/block/"), StaffAction::Block,
                   QStringLiteral("The employee was blocked."));
    addStaffAction(server, c, QStringLiteral("employees/unblock/"), StaffAction::Unblock,
                   QStringLiteral("The employee was unblocked."));
    addStaffAction(server, c, QStringLiteral("employees/destroy/"), StaffAction::Destroy,
                   QStringLiteral("The employee was deleted."));
    server.addRoute("GET", api + "employees/reset/",
                    authed(c, Work::ManageEmployees,
                           [&c](const Request& r, const Actor& a, Respond respond) {
                               resetEmployee(c, r, a, std::move(respond));
                           }),
                    true);
    server.addRoute(
        "POST", api + "expense/expenses",
        authedReading(c, Work::RecordExpenses,
                      [&c](const Request& r, const Actor& a, Respond respond) {
                          if (const auto refusal = requireFields(r, {"employee_id", "date"}))
                              return respond(Reply::refused(*refusal));
                          respond(toReply(c.backOffice.expenses(a, r.field(QStringLiteral("date"))),
                                          QStringLiteral("Expenses.")));
                      }));
    server.addRoute(
        "POST", api + "expense/create",
        authed(c, Work::RecordExpenses, [&c](const Request& r, const Actor& a, Respond respond) {
            if (const auto refusal = requireFields(r, {"date"}))
                return respond(Reply::refused(*refusal));
            NewExpense e;
            e.item = r.field(QStringLiteral("item"));
            e.amount = r.field(QStringLiteral("amount"));
            e.description = r.field(QStringLiteral("description"));
            e.paymentReference = r.field(QStringLiteral("paymentReference"));
            e.date = r.field(QStringLiteral("date"));
            respond(toReply(c.backOffice.addExpense(a, e),
                            QStringLiteral("The expense was recorded.")));
        }));
    server.addRoute("GET", api + "expense/destroy/",
                    authed(c, Work::RecordExpenses,
                           [&c](const Request& r, const Actor& a, Respond respond) {
                               if (const auto refusal = notAnId(r))
                                   return respond(*refusal);
                               respond(toReply(c.backOffice.destroyExpense(a, r.argument),
                                               QStringLiteral("The expense was deleted.")));
                           }),
                    true);
}

void registerReports(HttpServer& server, ServerContext& c) {
    const QString api = kApiPrefix;
    server.addRoute(
        "POST", api + "reports/rates",
        authedReading(c, Work::ViewFacility,
                      [&c](const Request& r, const Actor& a, Respond respond) {
                          if (const auto refusal = requireFields(r, {"facility_id", "date"}))
                              return respond(Reply::refused(*refusal));
                          respond(toReply(c.reports.dayReport(a, r.field(QStringLiteral("date"))),
                                          QStringLiteral("Report of the day.")));
                      }));
}

} // namespace

SharedServing::SharedServing(const ServerConfig& config) {
    hashing.setMaxThreadCount(config.workerThreads > 0 ? config.workerThreads
                                                       : QThread::idealThreadCount());
    maxHashingQueue = config.hashingQueue;
}

ServerContext::ServerContext(const ServerConfig& config_, Database& db_, SmsGateway& sms_,
                             SharedServing& shared_)
    : config(config_)
    , db(db_)
    , clock(config_.timezone)
    , sms(sms_)
    , shared(shared_)
    , accounts(db_, clock, config_, sms_, &shared_.passwordChecks)
    , reports(db_, clock)
    , frontDesk(db_, clock)
    , backOffice(db_, clock) {}

void registerEndpoints(HttpServer& server, ServerContext& c) {
    const QString api = kApiPrefix;
    server.addRoute("POST", api + "authentication/login",
                    [&c](const Request& r, Respond respond) { login(c, r, std::move(respond)); });
    server.addRoute("POST", api + "authentication/reset", [&c](const Request& r, Respond respond) {
        resetPassword(c, r, std::move(respond));
    });
    server.addRoute("GET", api + "authentication/check/",
                    authedReading(c, Work::OwnAccount,
                                  [&c](const Request& r, const Actor& a, Respond respond) {
                                      if (const auto refusal = notAnId(r))
                                          return respond(*refusal);
                                      respond(toReply(c.accounts.check(a, r.argument),
                                                      QStringLiteral("Signed in.")));
                                  }),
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
                          if (!sameId(r.argument, a.facilityId))
                              return respond(Reply::failed(
                                  403, QStringLiteral("You can only see your own facility.")));
                          respond(Reply::success(QStringLiteral("Facility."),
                                                 records::facility(c.db, a.facilityId)));
                      }),
        true);
    server.addRoute(
        "POST", api + "reports/get/bookings",
        authedReading(
            c, Work::ViewFacility, [&c](const Request& r, const Actor& a, Respond respond) {
                if (const auto refusal = requireFields(r, {"facility_id", "date"}))
                    return respond(Reply::refused(*refusal));
                respond(toReply(c.reports.bookingsOfDay(a, r.field(QStringLiteral("date"))),
                                QStringLiteral("Bookings of the day.")));
            }));
    registerReports(server, c);
    registerFrontDesk(server, c);
    registerSelling(server, c);
    registerBackOffice(server, c);
    registerRatesAndRooms(server, c);
    registerFileRoutes(server, c.config.imagesDir, c.shared.hashing.maxThreadCount());
}
