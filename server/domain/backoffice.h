#pragma once
// The back office of a facility: the charges still to collect and their collection, the staff
// accounts, and the expense book. The caller has checked the actor's position against the role
// table and that every id the request names in its form is of the actor's facility; ids in a
// path are checked here.

#include "domain/accounts.h"
#include "domain/result.h"

#include <QJsonArray>
#include <QJsonObject>

class Database;
class FacilityClock;

/// A new staff account as the add form sends it (texts as received).
struct NewEmployee {
    QString name;
    QString phone;
    QString email;
    QString level;
};

/// A new expense as the add form sends it (texts as received).
struct NewExpense {
    QString item;
    QString amount;
    QString description;
    QString paymentReference;
    QString date;
};

/// What may be done to another employee's account from the staff list.
enum class StaffAction { Block, Unblock, Reset, Destroy };

class BackOffice {
public:
    /// How far back the employee's own fully paid sales are listed with the charges.
    static constexpr int kOwnSalesDays = 30;

    BackOffice(Database& db, const FacilityClock& clock);

    /// The payments entries {"booking", "tickets"} of the employee named in the path: every
    /// booking of the facility with a "Pending" charge, oldest debt first, then the employee's
    /// own bookings of the last kOwnSalesDays that are fully paid, newest first.
    Outcome<JsonText> charges(const Actor& actor, const QString& employeeIdText);
    /// Collects a "Pending" charge with a split of paid methods; answers its payments entry.
    Outcome<QJsonObject> collect(const Actor& actor, qint64 paymentId, const QString& paymentType);

    /// The facility's staff list: the owner first, then by name.
    QJsonArray staff(const Actor& actor);
    /// Checks a new account; the password is generated and hashed by the caller afterwards.
    std::optional<Refusal> checkNewEmployee(const NewEmployee& employee);
    /// Adds the account with its password hash; answers its list entry.
    Outcome<QJsonObject> addEmployee(const Actor& actor, const NewEmployee& employee,
                                     const QString& passwordHash);
    /// Takes back an account just added whose first password could not be sent: nobody can
    /// sign in with it, and nothing refers to it yet.
    void withdrawNewEmployee(const Actor& actor, qint64 employeeId);
    /// Refuses an action on the employee named in the path: not of the facility, the owner, the
    /// actor themself, or, for a Manager, another Manager.
    std::optional<Refusal> checkStaffAction(const Actor& actor, const QString& employeeIdText,
                                            StaffAction action);
    /// Block, unblock or destroy (after `checkStaffAction`); answers the staff list.
    Outcome<QJsonArray> applyStaffAction(const Actor& actor, qint64 employeeId, StaffAction action);

    /// The facility's expenses of the day meant by `dateText`, newest first.
    Outcome<QJsonArray> expenses(const Actor& actor, const QString& dateText);
    Outcome<QJsonObject> addExpense(const Actor& actor, const NewExpense& expense);
    Outcome<QJsonObject> destroyExpense(const Actor& actor, const QString& expenseIdText);

private:
    Database& m_db;
    const FacilityClock& m_clock;
};
