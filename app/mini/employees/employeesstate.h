// The employees mini-app's state: the facility's staff accounts, and the block, unblock,
// password reset and delete actions of each card. The facility owner's account is guarded here
// by its phone number before anything is asked or sent; the server decides everything else.
#pragma once

#include "context/screenstate.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QVariantList>
#include <QVariantMap>

class EmployeesState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    /// The employee list entries as received, each with what its card shows added:
    /// "levelText", "statusText", "activeDot" (false only for "inactive") and "menu" (the
    /// action menu's entries {"action", "label", "tone"}).
    Q_PROPERTY(QVariantList employees READ employeeCards NOTIFY employeesChanged)
    /// Number of employees listed.
    Q_PROPERTY(int count READ count NOTIFY employeesChanged)
    /// The signed-in employee's facility ("id", "ownersPhoneNumber").
    Q_PROPERTY(QVariantMap facility READ facilityMap NOTIFY facilityChanged)

public:
    /// The notice for an action on the facility's owner, in the user's language.
    static QString ownerGuardMessage();
    /// An employee's "level" or "status" as the card shows it, in the user's language.
    static QString levelText(const QString& level);
    static QString statusText(const QString& status);

    using ScreenState::ScreenState;

    QJsonArray employees() const { return m_employees; }
    QVariantList employeeCards() const;
    int count() const { return int(m_employees.size()); }
    QJsonObject facility() const { return m_facility; }
    QVariantMap facilityMap() const { return m_facility.toVariantMap(); }

    /// The menu of a card, in order: block or unblock ("active" blocks, any other status
    /// unblocks), reset, delete. "tone" is "caution" (deep orange), "safe" (green) or "danger".
    static QVariantList menuEntries(const QJsonObject& employee);
    /// The confirmation text of `action` ("block", "unblock", "reset", "destroy") for `name`.
    static QString confirmationText(const QString& action, const QString& name);
    /// The request path of `action` before the id.
    static QString actionPath(const QString& action);

    /// Reads the stored employee and its facility, then loads the list.
    Q_INVOKABLE void getData();
    /// Loads the list again (the whole page shows the loader meanwhile).
    Q_INVOKABLE void refreshEmployee();
    /// A menu entry was chosen on a card: the owner guard, else `confirmationRequested`.
    Q_INVOKABLE void chooseAction(const QVariantMap& employee, const QString& action);
    /// "I know, Continue": sends the action for the employee `id`.
    Q_INVOKABLE void runAction(const QString& action, const QVariant& id);
    /// "Add Employee" was pressed: the page opens the add form (`addFormRequested`).
    Q_INVOKABLE void askForAddForm() { Q_EMIT addFormRequested(); }

    /// The answers, as the requests hand them over (public for the tests).
    void keepEmployees(const NetworkResult& result);
    void keepActionAnswer(const QString& action, const NetworkResult& result);

Q_SIGNALS:
    void employeesChanged();
    void facilityChanged();
    /// The view asks with the confirmation dialog; on "I know, Continue" it calls runAction.
    void confirmationRequested(const QString& message, const QString& action, const QVariant& id);
    void addFormRequested();

protected:
    /// After a change of language: the texts made here are read again.
    void retranslate() override { Q_EMIT employeesChanged(); }

private:
    QJsonObject m_employee;
    QJsonObject m_facility;
    QJsonArray m_employees;
};
