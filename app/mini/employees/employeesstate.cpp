/*
 * Keeps the facility's staff list and turns each employee record into a card with translated level
 * and status texts and an action menu. getData reads the stored employee and its facility, whose
 * "id" ends the refresh path; refreshEmployee fetches the list, and keepEmployees replaces it only
 * on an array answer. A menu choice goes through chooseAction, which stops any action on the
 * owner's phone number and otherwise emits confirmationRequested. The view then calls runAction,
 * and keepActionAnswer reloads the list and shows a notice. actionPath is the one gate for the
 * four accepted action names in both steps.
 */
#include "employeesstate.h"

#include "connection/localstore.h"
#include "format/format.h"
#include "providers/notices.h"

using namespace Qt::StringLiterals;

namespace {

// Every field read as text goes through format::valueText, so request paths, names and the owner
// comparison all share one conversion.
QString textOf(const QJsonObject& object, const QString& key) {
    return format::valueText(object.value(key));
}

// One menu entry in the shape the view reads: an action name that actionPath and confirmationText
// accept, its translated label, and its tone.
QVariantMap menuEntry(const QString& action, const QString& label, const QString& tone) {
    return {{u"action"_s, action}, {u"label"_s, label}, {u"tone"_s, tone}};
}

} // namespace

QVariantList EmployeesState::menuEntries(const QJsonObject& employee) {
    // The dot tests "inactive" and the menu tests "active": a third status gets a green dot
    // and "Unblock Employee".
    const bool active = employee.value(u"status"_s).toString() == u"active"_s;
    // The order is fixed: the block or unblock entry, then reset, then delete. For example, status
    // "inactive" gives unblock (safe), reset (caution), destroy (danger).
    return {active ? menuEntry(u"block"_s, tr("Block Employee"), u"caution"_s)
                   : menuEntry(u"unblock"_s, tr("Unblock Employee"), u"safe"_s),
            menuEntry(u"reset"_s, tr("Reset Password"), u"caution"_s),
            menuEntry(u"destroy"_s, tr("Delete Employee"), u"danger"_s)};
}

// The name is uppercased before it is inserted, so "john doe" appears as "JOHN DOE". An action
// outside the four known ones gives an empty text.
QString EmployeesState::confirmationText(const QString& action, const QString& name) {
    const QString upper = name.toUpper();
    if (action == u"block"_s)
        return tr("Your about to block Employee: %1 this action will block the employee from "
                  "access Tesmor Manager. Are you sure of this action?")
            .arg(upper);
    if (action == u"unblock"_s)
        return tr("Your about to unblock Employee: %1 this action will give the employee access "
                  "to Tesmor Manager. Are you sure of this action?")
            .arg(upper);
    if (action == u"reset"_s)
        return tr("Your about to reset password for Employee: %1 this action will change the "
                  "employee access credentials to Tesmor Manager. Are you sure of this action?")
            .arg(upper);
    if (action == u"destroy"_s)
        return tr("Your about to destroy Employee: %1 this action will delete the employee and "
                  "associated data. Are you sure of this action?")
            .arg(upper);
    return {};
}

// For "reset" this gives "employees/reset/", and runAction appends the id to it. Any other action
// yields an empty path, which chooseAction and runAction both treat as nothing to do.
QString EmployeesState::actionPath(const QString& action) {
    if (action == u"block"_s || action == u"unblock"_s || action == u"reset"_s ||
        action == u"destroy"_s)
        return u"employees/"_s + action + u"/"_s;
    return {};
}

QString EmployeesState::ownerGuardMessage() {
    return tr("You can not DELETE, BLOCK or Reset the owner information!! This action is logged");
}

// Only the three known levels, compared after format::toCapitalized, are translated; any other
// level is shown capitalized but untranslated.
QString EmployeesState::levelText(const QString& level) {
    const QString shown = format::toCapitalized(level);
    if (shown == u"Manager"_s)
        return tr("Manager");
    if (shown == u"Receptionist"_s)
        return tr("Receptionist");
    if (shown == u"Owner"_s)
        return tr("Owner");
    return shown;
}

// Same scheme as levelText for the two known statuses, each with a context for translators.
QString EmployeesState::statusText(const QString& status) {
    const QString shown = format::toCapitalized(status);
    if (shown == u"Active"_s)
        return tr("Active", "an employee who can sign in");
    if (shown == u"Inactive"_s)
        return tr("Inactive", "a blocked employee");
    return shown;
}

// The cards are rebuilt from the raw records on every read, so when retranslate emits
// employeesChanged the labels come back in the new language.
QVariantList EmployeesState::employeeCards() const {
    QVariantList cards;
    cards.reserve(m_employees.size());
    for (const QJsonValue& value : m_employees) {
        const QJsonObject employee = value.toObject();
        QVariantMap card = employee.toVariantMap();
        card.insert(u"levelText"_s, levelText(textOf(employee, u"level"_s)));
        card.insert(u"statusText"_s, statusText(textOf(employee, u"status"_s)));
        card.insert(u"activeDot"_s, employee.value(u"status"_s).toString() != u"inactive"_s);
        card.insert(u"menu"_s, menuEntries(employee));
        cards.append(card);
    }
    return cards;
}

// The facility is set before refreshEmployee, because the refresh path ends with its "id".
void EmployeesState::getData() {
    if (!ready())
        return;
    m_employee = app()->store()->getLocalData(u"employee"_s);
    m_facility = m_employee.value(u"facility"_s).toObject();
    Q_EMIT facilityChanged();
    refreshEmployee();
}

void EmployeesState::refreshEmployee() {
    if (!ready())
        return;
    setLoading(true);
    app()->network()->getNetworkData(
        u"employees/refresh/"_s + textOf(m_facility, u"id"_s), this, loadingStatus(),
        [this](const NetworkResult& result) { keepEmployees(result); });
}

void EmployeesState::keepEmployees(const NetworkResult& result) {
    // A refusal or a failure keeps the list that was there.
    if (!result.isData() || !result.data.isArray())
        return;
    // The list is replaced as a whole, and one signal updates both the cards and the count.
    m_employees = result.list();
    Q_EMIT employeesChanged();
}

void EmployeesState::chooseAction(const QVariantMap& employee, const QString& action) {
    if (!ready() || actionPath(action).isEmpty())
        return;
    const QJsonObject entry = QJsonObject::fromVariantMap(employee);
    const QString owner = textOf(m_facility, u"ownersPhoneNumber"_s);
    // The guard applies only when the facility has an owner phone number; an empty one would
    // otherwise match every employee without a phone number.
    if (!owner.isEmpty() && textOf(entry, u"phoneNumber"_s) == owner) {
        app()->notices()->error(ownerGuardMessage());
        return;
    }
    // The id is passed on as a variant of its original type, so runAction can turn it into path
    // text.
    Q_EMIT confirmationRequested(confirmationText(action, textOf(entry, u"name"_s)), action,
                                 entry.value(u"id"_s).toVariant());
}

void EmployeesState::runAction(const QString& action, const QVariant& id) {
    // The path is checked again here, so an unknown action sent straight from the view sends
    // nothing.
    const QString path = actionPath(action);
    if (!ready() || path.isEmpty())
        return;
    // The card shows no loader of its own: the reload that follows covers the page.
    app()->network()->getNetworkData(
        path + format::valueText(id), this, [] {},
        [this, action](const NetworkResult& result) { keepActionAnswer(action, result); });
}

void EmployeesState::keepActionAnswer(const QString& action, const NetworkResult& result) {
    if (!result.isData())
        return; // refused (its dialog is shown) or failed: nothing else happens
    // A reset answers with an object, the other actions with an array. An answer of the other
    // shape is ignored, with no reload and no notice.
    if (action == u"reset"_s) {
        if (!result.data.isObject())
            return;
        refreshEmployee();
        const QString message = result.object().value(u"message"_s).toString();
        // The server's own message is shown only when the object has content and a non-empty
        // "message".
        if (!result.object().isEmpty() && !message.isEmpty())
            app()->notices()->success(message);
        return;
    }
    if (!result.data.isArray())
        return;
    refreshEmployee();
    // When the call comes through runAction, the remaining action is "destroy". It gets a warning
    // rather than a success notice.
    if (action == u"block"_s)
        app()->notices()->success(tr("Employee block was success"));
    else if (action == u"unblock"_s)
        app()->notices()->success(tr("Employee unblock was success"));
    else
        app()->notices()->warning(tr("Employee was destroyed"));
}
