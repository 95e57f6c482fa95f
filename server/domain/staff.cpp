// The staff accounts of a facility. Nobody acts here on the owner's account, on their own, or
// on another facility's; a Manager does not act on another Manager. Blocking and deleting end
// the employee's sessions at once. Deleting keeps the account's row, so every booking, payment,
// expense and activity it recorded keeps its author's name; the account no longer signs in or
// appears in the list, and its phone is free for a new account.

#include "domain/backoffice.h"
#include "domain/clock.h"
#include "domain/facilities.h"
#include "domain/ids.h"
#include "domain/records.h"
#include "store/database.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

/// "You cannot block your own account." and the like.
TextId ownAccountRefusal(StaffAction action) {
    // Destroy leaves the switch and takes the final return, which gives the delete refusal.
    switch (action) {
    case StaffAction::Block:
        return TextId::CannotBlockSelf;
    case StaffAction::Unblock:
        return TextId::CannotUnblockSelf;
    case StaffAction::Reset:
        return TextId::CannotResetSelf;
    case StaffAction::Destroy:
        break;
    }
    return TextId::CannotDeleteSelf;
}

/// "A Manager cannot block another Manager. Please ask the owner." and the like.
TextId otherManagerRefusal(StaffAction action) {
    switch (action) {
    case StaffAction::Block:
        return TextId::ManagerCannotBlock;
    case StaffAction::Unblock:
        return TextId::ManagerCannotUnblock;
    case StaffAction::Reset:
        return TextId::ManagerCannotReset;
    case StaffAction::Destroy:
        break;
    }
    return TextId::ManagerCannotDelete;
}

// Deletes every session row of the employee, whatever device it came from.
void endSessions(Database& db, qint64 employeeId) {
    Sql(db, QStringLiteral("DELETE FROM sessions WHERE employee_id = :id"))
        .bind(QStringLiteral(":id"), employeeId)
        .exec();
}

} // namespace

// Lists the facility's employees that are not deleted. The owner's account is recognised by its
// phone matching the facility's `owners_phone`. The owner comes first, then the others by name
// ignoring case, with ties broken by id. So the owner "Zed" with "amy" and "Bob" lists as Zed,
// amy, Bob.
QJsonArray BackOffice::staff(const Actor& actor) {
    struct Entry {
        bool owner;
        QString name;
        qint64 id;
        QJsonObject record;
    };
    QList<Entry> entries;
    Sql q(m_db, QStringLiteral("SELECT e.id, e.facility_id, e.name, e.phone, e.email, e.level, "
                               "e.status, f.owners_phone FROM employees e JOIN facilities f ON "
                               "f.id = e.facility_id WHERE e.facility_id = :f AND e.deleted_at "
                               "IS NULL"));
    q.bind(QStringLiteral(":f"), actor.facilityId).exec();
    while (q.next()) {
        const qint64 id = q.value(0).toLongLong();
        const QString name = q.value(2).toString();
        entries.append({q.value(3).toString() == q.value(7).toString(), name, id,
                        QJsonObject{
                            {QStringLiteral("id"), id},
                            {QStringLiteral("facility_id"), q.value(1).toLongLong()},
                            {QStringLiteral("name"), name},
                            {QStringLiteral("phoneNumber"), q.value(3).toString()},
                            {QStringLiteral("email"), q.value(4).toString()},
                            {QStringLiteral("level"), q.value(5).toString()},
                            {QStringLiteral("status"), q.value(6).toString()},
                        }});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // When exactly one of the two is the owner, returning `a.owner` puts the owner first.
        if (a.owner != b.owner)
            return a.owner;
        const int byName = a.name.compare(b.name, Qt::CaseInsensitive);
        if (byName != 0)
            return byName < 0;
        return a.id < b.id;
    });
    QJsonArray out;
    for (const Entry& e : entries)
        out.append(e.record);
    return out;
}

std::optional<Refusal> BackOffice::checkNewEmployee(const NewEmployee& e) {
    // The checks run in order: name, phone, email presence, email form, level, then phone
    // uniqueness. The first failure is returned.
    if (e.name.trimmed().isEmpty())
        return Refusal{400, TextId::EmployeeNameRequired};
    if (!isTanzanianPhone(e.phone.trimmed()))
        return Refusal{400, TextId::MalformedPhone};
    // The same check as the add form's.
    static const QRegularExpression email(QStringLiteral("\\S+@\\S+\\.\\S+"));
    if (e.email.trimmed().isEmpty())
        return Refusal{400, TextId::EmployeeEmailRequired};
    if (!email.match(e.email).hasMatch())
        return Refusal{400, Message(TextId::EmailInvalid, {e.email.left(80)})};
    if (e.level != u"Manager" && e.level != u"Receptionist")
        return Refusal{400, TextId::PositionInvalid};
    // The phone is looked up across every facility. Deleted accounts no longer hold their old
    // phone, because Destroy replaces it, so a deleted employee's phone is reported free.
    Sql taken(m_db, QStringLiteral("SELECT 1 FROM employees WHERE phone = :p"));
    taken.bind(QStringLiteral(":p"), e.phone.trimmed()).exec();
    if (taken.next())
        return Refusal{409, Message(TextId::PhoneTaken, {e.phone.trimmed()})};
    return std::nullopt;
}

Outcome<QJsonObject> BackOffice::addEmployee(const Actor& actor, const NewEmployee& e,
                                             const QString& passwordHash) {
    try {
        return m_db.write([&]() -> Outcome<QJsonObject> {
            // Checked again inside the write: another request may have taken the phone while
            // the password was hashed.
            if (const auto refusal = checkNewEmployee(e))
                return *refusal;
            // A new employee always starts 'active'. The answer is the stored row read back by its
            // new id.
            Sql insert(m_db, QStringLiteral("INSERT INTO employees (facility_id, name, phone, "
                                            "email, level, status, password_hash, created_at) "
                                            "VALUES (:f, :n, :p, :e, :l, 'active', :h, :at) "
                                            "RETURNING id"));
            insert.bind(QStringLiteral(":f"), actor.facilityId)
                .bind(QStringLiteral(":n"), e.name.trimmed())
                .bind(QStringLiteral(":p"), e.phone.trimmed())
                .bind(QStringLiteral(":e"), e.email.trimmed())
                .bind(QStringLiteral(":l"), e.level)
                .bind(QStringLiteral(":h"), passwordHash)
                .bind(QStringLiteral(":at"), m_clock.nowMs())
                .exec();
            return records::employeeEntry(m_db, insert.insertedId());
        });
    } catch (const StoreError& error) {
        // Another server process added the phone between our check and our write.
        if (!error.isDuplicate())
            throw;
        return Refusal{409, Message(TextId::PhoneTaken, {e.phone.trimmed()})};
    }
}

void BackOffice::withdrawNewEmployee(const Actor& actor, qint64 employeeId) {
    m_db.write([&] {
        // Unlike Destroy, this removes the row itself. The facility condition makes an id from
        // another facility delete nothing.
        Sql(m_db, QStringLiteral("DELETE FROM employees WHERE id = :id AND facility_id = :f"))
            .bind(QStringLiteral(":id"), employeeId)
            .bind(QStringLiteral(":f"), actor.facilityId)
            .exec();
    });
}

std::optional<Refusal> BackOffice::checkStaffAction(const Actor& actor,
                                                    const QString& employeeIdText,
                                                    StaffAction action) {
    const auto id = parseId(employeeIdText);
    Sql q(m_db, QStringLiteral("SELECT e.phone, e.level, f.owners_phone FROM employees e JOIN "
                               "facilities f ON f.id = e.facility_id WHERE e.id = :id AND "
                               "e.facility_id = :f AND e.deleted_at IS NULL"));
    // `value_or(0)` lets the query run even when the id cannot be read. The `!id` test below then
    // turns that case into the same 404 as a missing employee.
    q.bind(QStringLiteral(":id"), id.value_or(0))
        .bind(QStringLiteral(":f"), actor.facilityId)
        .exec();
    if (!id || !q.next())
        return Refusal{404, TextId::NoSuchEmployee};
    // The owner is recognised by phone, as in the list. Even a Manager's own owner account is
    // refused here, before the self check.
    if (q.value(0).toString() == q.value(2).toString())
        return Refusal{403, TextId::OwnerAccountUntouchable};
    if (*id == actor.employeeId)
        return Refusal{403, ownAccountRefusal(action)};
    if (actor.role == Role::Manager && roleOf(false, q.value(1).toString()) == Role::Manager)
        return Refusal{403, otherManagerRefusal(action)};
    return std::nullopt;
}

Outcome<QJsonArray> BackOffice::applyStaffAction(const Actor& actor, qint64 employeeId,
                                                 StaffAction action) {
    return m_db.write([&]() -> Outcome<QJsonArray> {
        // The id is checked again inside the write, turned back into text, so the employee's state
        // cannot change between the check and the update.
        if (const auto refusal = checkStaffAction(actor, QString::number(employeeId), action))
            return *refusal;
        switch (action) {
        // Blocking also ends the employee's sessions. Unblocking leaves sessions alone, so the
        // employee must sign in again.
        case StaffAction::Block:
            Sql(m_db, QStringLiteral("UPDATE employees SET status = 'inactive' WHERE id = :id"))
                .bind(QStringLiteral(":id"), employeeId)
                .exec();
            endSessions(m_db, employeeId);
            break;
        case StaffAction::Unblock:
            Sql(m_db, QStringLiteral("UPDATE employees SET status = 'active' WHERE id = :id"))
                .bind(QStringLiteral(":id"), employeeId)
                .exec();
            break;
        case StaffAction::Destroy:
            // The phone moves aside so that it can sign up again; the row stays for the history.
            Sql(m_db, QStringLiteral("UPDATE employees SET deleted_at = :now, deleted_phone = "
                                     "phone, phone = :freed WHERE id = :id"))
                .bind(QStringLiteral(":now"), m_clock.nowMs())
                .bind(QStringLiteral(":freed"), QStringLiteral("deleted-%1").arg(employeeId))
                .bind(QStringLiteral(":id"), employeeId)
                .exec();
            endSessions(m_db, employeeId);
            // Pending password rows of the deleted account are removed along with its sessions.
            Sql(m_db, QStringLiteral("DELETE FROM pending_passwords WHERE employee_id = :id"))
                .bind(QStringLiteral(":id"), employeeId)
                .exec();
            break;
        case StaffAction::Reset:
            // A reset is refused with a 500 from this method.
            return Refusal{500, TextId::ResetNotHere};
        }
        // The list is read inside the same write, so it already reflects the change just made.
        return staff(actor);
    });
}
