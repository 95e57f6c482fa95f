/*
 * Turns the signed-in employee record from local storage and the facility record from the server
 * into the texts the account page shows. getData must run first: it loads the stored employee, and
 * that employee's facility_id builds the facility request path. A facility can arrive three ways.
 * getFacility shows the loading state. reloadFacility and keepFacility do not, and keepFacility
 * also writes the new facility into the stored employee and the in-memory employee data. Level,
 * status and availability pass through a translation lookup. Every change is announced with
 * employeeChanged or facilityChanged.
 */
#include "accountstate.h"

#include "connection/notifyingproperty.h"
#include "format/format.h"
#include "logging/logging.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Every getter below reads its field through this helper, so they all turn JSON values into text
// the same way.
QString member(const QJsonObject& record, const char* key) {
    return format::valueText(record.value(QLatin1String(key)));
}

// The server's words for a level, a status and the online offer, as the page shows them: the
// known ones in the interface's language, anything else as received.
const char* const shownValues[] = {
    QT_TRANSLATE_NOOP("AccountState", "Owner"),        QT_TRANSLATE_NOOP("AccountState", "Manager"),
    QT_TRANSLATE_NOOP("AccountState", "Receptionist"), QT_TRANSLATE_NOOP("AccountState", "Active"),
    QT_TRANSLATE_NOOP("AccountState", "Inactive"),     QT_TRANSLATE_NOOP("AccountState", "Online"),
    QT_TRANSLATE_NOOP("AccountState", "Offline"),
};

// Compares each table entry in turn, exactly and case-sensitively. A match returns the translation
// for the current language, so "Active" is translated while "active" comes back unchanged. That is
// why status and availability are capitalized before this lookup.
QString shown(const QString& value) {
    for (const char* known : shownValues) {
        if (value == QLatin1String(known))
            return AccountState::tr(known);
    }
    return value;
}

} // namespace

QString AccountState::name() const {
    return member(m_employee, "name");
}

QString AccountState::phoneNumber() const {
    return member(m_employee, "phoneNumber");
}

QString AccountState::email() const {
    return member(m_employee, "email");
}

QString AccountState::level() const {
    return shown(member(m_employee, "level"));
}

QString AccountState::facilityName() const {
    return member(m_facility, "name");
}

QString AccountState::facilityType() const {
    return member(m_facility, "type");
}

QString AccountState::facilityStatus() const {
    return shown(format::toCapitalized(member(m_facility, "status")));
}

QString AccountState::checkoutTime() const {
    return member(m_facility, "defaultCheckoutTime");
}

QString AccountState::onlineAvailability() const {
    return shown(format::toCapitalized(member(m_facility, "onlineAvailability")));
}

int AccountState::imageCount() const {
    // A missing or non-array "images" value gives an empty array, so the count is 0.
    return int(m_facility.value(QStringLiteral("images")).toArray().size());
}

QString AccountState::imageAddress(int index) const {
    const QJsonArray images = m_facility.value(QStringLiteral("images")).toArray();
    // An index past the end, or no application context, gives an empty address. With no pictures,
    // firstImage therefore shows "".
    if (index >= images.size() || !app())
        return {};
    // The picture's "optimizedImage" value is handed to the settings' imageFor, which builds the
    // address the page loads.
    return app()->settings()->imageFor(
        format::valueText(images.at(index).toObject().value(QStringLiteral("optimizedImage"))));
}

bool AccountState::isOwner() const {
    const QString owner = member(m_facility, "ownersPhoneNumber");
    // An empty owner phone never matches, so an employee record without a phone number is not
    // taken for the owner.
    return !owner.isEmpty() && owner == member(m_employee, "phoneNumber");
}

void AccountState::keepFacility(const QJsonObject& facility) {
    // An empty record, or one equal to the current facility, changes nothing and emits nothing.
    if (facility.isEmpty() || facility == m_facility)
        return;
    m_facility = facility;
    Q_EMIT facilityChanged();
    if (!app())
        return;
    // The booking form and the receipts read the facility from the stored employee.
    QJsonObject employee = app()->store()->getLocalData(QStringLiteral("employee"));
    // Without a stored employee there is no copy to update; the card still shows the new facility.
    if (employee.isEmpty())
        return;
    employee.insert(QStringLiteral("facility"), facility);
    app()->store()->setLocalData(QStringLiteral("employee"), employee);
    // Both the store and the in-memory employee data get the same updated employee, so the two
    // copies carry the same facility.
    app()->employeeData()->updateEmployeeData(employee);
}

void AccountState::reloadFacility() {
    if (!ready())
        return;
    // The empty finish callback leaves the loading state untouched. getFacility passes
    // loadingStatus() there instead.
    app()->network()->getNetworkData(
        QStringLiteral("account/facility/") + member(m_employee, "facility_id"), this, [] {},
        [this](const NetworkResult& result) { keepFacility(result.object()); });
}

void AccountState::getData() {
    if (!ready())
        return;
    const QJsonObject employee = app()->store()->getLocalData(QStringLiteral("employee"));
    // The employee must be in place before getFacility, because the request path is built from its
    // facility_id.
    assignProperty(this, m_employee, employee, &AccountState::employeeChanged);
    getFacility();
}

void AccountState::getFacility() {
    if (!ready())
        return;
    setLoading(true);
    app()->network()->getNetworkData(
        QStringLiteral("account/facility/") + member(m_employee, "facility_id"), this,
        loadingStatus(), [this](const NetworkResult& result) {
            const QJsonObject facility = result.object();
            qCInfo(lcApp).noquote()
                << "Facility images:"
                << QString::fromUtf8(
                       QJsonDocument(facility.value(QStringLiteral("images")).toArray())
                           .toJson(QJsonDocument::Compact));
            // Unlike keepFacility, a different answer replaces the facility here even when it is
            // empty, and the stored employee is not updated.
            if (facility == m_facility)
                return;
            m_facility = facility;
            Q_EMIT facilityChanged();
        });
}

void AccountState::logout() {
    if (!ready())
        return;
    app()->endSession();
}
