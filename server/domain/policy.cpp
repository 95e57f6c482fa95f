/*
 * Decides who may do what. roleOf maps an employee to a role, and mayDo looks a kind of work up in
 * the constant kPolicy table, one row per work with a flag for each role. notAllowedFor and
 * describeRole give the refusal message and the display name for a role.
 */
#include "domain/policy.h"

namespace {

struct Permission {
    Work work;
    bool owner;
    bool manager;
    bool receptionist;
};

// Keep in step with the table in docs/server-api.md.
constexpr Permission kPolicy[] = {
    {Work::OwnAccount, true, true, true},       {Work::ViewFacility, true, true, true},
    {Work::HandleBookings, true, true, true},   {Work::RecordExpenses, true, true, true},
    {Work::ManageEmployees, true, true, false}, {Work::ManageRates, true, true, false},
    {Work::ManageRooms, true, true, false},     {Work::ManageFacility, true, false, false},
};

} // namespace

Role roleOf(bool isOwner, const QString& level) {
    if (isOwner)
        return Role::Owner;
    // Any level other than "Manager" in some letter case, including an empty one, yields
    // Receptionist. Being the owner wins over any level.
    if (level.compare(QLatin1String("Manager"), Qt::CaseInsensitive) == 0)
        return Role::Manager;
    return Role::Receptionist;
}

bool mayDo(Role role, Work work) {
    // Scans linearly, and the first row for the work decides; a work with no row is refused to
    // every role.
    for (const Permission& p : kPolicy) {
        if (p.work != work)
            continue;
        switch (role) {
        case Role::Owner:
            return p.owner;
        case Role::Manager:
            return p.manager;
        case Role::Receptionist:
            return p.receptionist;
        }
    }
    return false; // work missing from the table: nobody
}

Message notAllowedFor(Role role) {
    switch (role) {
    case Role::Owner:
        return TextId::OwnerNotAllowed;
    case Role::Manager:
        return TextId::ManagerNotAllowed;
    case Role::Receptionist:
        break;
    }
    return TextId::ReceptionistNotAllowed;
}

QString describeRole(Role role) {
    switch (role) {
    case Role::Owner:
        return QStringLiteral("owner");
    case Role::Manager:
        return QStringLiteral("Manager");
    case Role::Receptionist:
        return QStringLiteral("Receptionist");
    }
    // Reached only for a Role value outside the three enumerators, giving an empty string.
    return {};
}
