#pragma once
// Who may do what: one table of the facility's positions against the kinds of work.

#include "texts/message.h"

#include <QString>

enum class Work {
    OwnAccount,      // own record, password, sign-in check
    ViewFacility,    // facility record, rates, rooms, bookings, reports
    HandleBookings,  // create, check in and out, extend, move, cancel, collect payments
    RecordExpenses,  // add and delete own expenses
    ManageEmployees, // add, block, unblock, reset, delete employees
    ManageRates,     // change rates and their pictures
    ManageRooms,     // activate, deactivate and change rooms
    ManageFacility,  // the facility's own details and pictures
};

enum class Role { Owner, Manager, Receptionist };

/// The owner is the employee whose phone is the facility's owner phone; the others by "level".
Role roleOf(bool isOwner, const QString& level);
bool mayDo(Role role, Work work);
QString describeRole(Role role);
/// The refusal of work that `role` may not do: "Your position (Manager) does not allow this."
Message notAllowedFor(Role role);
