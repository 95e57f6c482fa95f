/*
 * Builds the guards that routes wrap their handlers in. authed and authedReading turn an
 * AuthedHandler into a Handler. That Handler authenticates the bearer token, and serveActor then
 * refuses a bad session, a role not allowed the work, or form ids that are not of the actor's
 * facility, before calling the handler. authedReading runs the look-up, the checks and the handler
 * inside one database read, and writes what the session needs afterwards. The smaller helpers read
 * form fields and path ids for the same checks.
 */
#include "http/guards.h"

#include "domain/ids.h"
#include "domain/ownership.h"
#include "domain/passwords.h"
#include "store/database.h"
#include "texts/catalogue.h"

namespace {

/// Ids that a request may name, with the kind of record they name.
struct OwnedKey {
    const char* key;
    OwnedRecord record;
};
// Each given key is parsed and looked up in its own kind of record, so a key added here is checked
// on every authed route.
constexpr OwnedKey kOwnedKeys[] = {
    {"booking_id", OwnedRecord::Booking}, {"rate_id", OwnedRecord::Rate},
    {"room_id", OwnedRecord::Room},       {"ticket_id", OwnedRecord::Payment},
    {"expense_id", OwnedRecord::Expense}, {"picture_id", OwnedRecord::Picture},
};

/// A key that is absent, empty or only blanks: not given. Where it is needed, the handler
/// answers that it is missing.
bool given(const Request& r, const QString& key) {
    // A blank value counts as not given, so checkIds skips it and a handler's requireFields
    // reports it missing instead.
    return r.form.contains(key) && !r.form.value(key).trimmed().isEmpty();
}

/// Refuses ids of another facility (or of nobody) and an "employee_id" that is not the
/// signed-in employee's. Blank ids are not given (see `given`).
std::optional<Refusal> checkIds(ServerContext& c, const Actor& actor, const Request& r) {
    if (given(r, QStringLiteral("facility_id")) &&
        !sameId(r.field(QStringLiteral("facility_id")), actor.facilityId))
        return Refusal{403, TextId::OtherFacilityRecords};
    if (given(r, QStringLiteral("employee_id")) &&
        !sameId(r.field(QStringLiteral("employee_id")), actor.employeeId))
        return Refusal{403, TextId::NotInOwnName};
    for (const OwnedKey& owned : kOwnedKeys) {
        const QString key = QString::fromLatin1(owned.key);
        if (!given(r, key))
            continue;
        const auto id = parseId(r.field(key).trimmed());
        // An id that does not parse and one of another facility both give 404, so the answer does
        // not say which.
        if (!id || !isOfFacility(c.db, owned.record, *id, actor.facilityId))
            return Refusal{404, Message(TextId::NoSuchRecord, {key})};
    }
    return std::nullopt;
}

/// Answers a refusal of the session, the role or the request's ids, or hands over to `handler`.
void serveActor(ServerContext& c, Work work, const AuthedHandler& handler, const Request& r,
                const Outcome<Actor>& actor, Respond respond) {
    if (const Refusal* refusal = std::get_if<Refusal>(&actor))
        return respond(Reply::refused(*refusal));
    const Actor& a = std::get<Actor>(actor);
    // The session is judged before the role, and the role before the ids, so a request without a
    // valid session or allowed role never reaches the ownership queries of checkIds.
    if (!mayDo(a.role, work))
        return respond(Reply::failed(403, notAllowedFor(a.role)));
    if (const auto refusal = checkIds(c, a, r))
        return respond(Reply::refused(*refusal));
    handler(r, a, std::move(respond));
}

} // namespace

std::optional<Refusal> requireFields(const Request& r, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        const QString k = QString::fromLatin1(key);
        if (!r.form.contains(k) || r.form.value(k).trimmed().isEmpty())
            return Refusal{400, Message(TextId::MissingField, {k})};
    }
    return std::nullopt;
}

bool sameId(const QString& text, qint64 id) {
    // A text that is not an id parses to an empty optional, which compares unequal to every id, so
    // it never matches.
    return parseId(text.trimmed()) == id;
}

qint64 idField(const Request& r, const char* key) {
    // 0 stands for a field that is absent or not an id.
    return parseId(r.field(QString::fromLatin1(key)).trimmed()).value_or(0);
}

Reply busy() {
    return Reply::failed(503, TextId::ServerBusy);
}

Reply malformedPhone() {
    return Reply::failed(400, TextId::MalformedPhone);
}

std::optional<Reply> notAnId(const Request& r) {
    if (parseId(r.argument))
        return std::nullopt;
    return Reply::failed(400, TextId::NotAnIdPath);
}

std::optional<Reply> notOwnFacility(const Request& r, const Actor& actor) {
    if (const auto refusal = notAnId(r))
        return refusal;
    if (!sameId(r.argument, actor.facilityId))
        return Reply::failed(403, TextId::OwnFacilityOnly);
    return std::nullopt;
}

texts::Language languageOf(const Request& r) {
    return texts::languageFor(r.acceptLanguage);
}

Handler authed(ServerContext& c, Work work, AuthedHandler handler) {
    return [&c, work, handler = std::move(handler)](const Request& r, Respond respond) {
        serveActor(c, work, handler, r,
                   c.accounts.authenticate(r.bearerToken, texts::languageCode(languageOf(r))),
                   std::move(respond));
    };
}

Handler authedReading(ServerContext& c, Work work, AuthedHandler handler, Accounts::Bring bring) {
    return [&c, work, bring, handler = std::move(handler)](const Request& r, Respond respond) {
        Accounts::SessionLookUp lookUp;
        // The session look-up, the checks and the handler all run inside this one read, so they
        // see one state of the database.
        c.db.read([&] {
            lookUp =
                c.accounts.lookUpSession(r.bearerToken, texts::languageCode(languageOf(r)), bring);
            serveActor(c, work, handler, r, lookUp.outcome, std::move(respond));
        });
        // settleSession runs after the read has ended, so its write is not made inside the read; a
        // store failure there is only logged, since the handler has already been served.
        try {
            c.accounts.settleSession(lookUp);
        } catch (const StoreError& e) {
            qCWarning(lcHttp) << "the session could not be updated:" << e.what();
        }
    };
}

std::pair<QString, QString> newPassword(PasswordCost cost) {
    // The plain password is returned beside its hash, so the caller can hand it out while storing
    // only the hash.
    const QString password = passwords::generate();
    return std::make_pair(password, passwords::hash(password, cost));
}
