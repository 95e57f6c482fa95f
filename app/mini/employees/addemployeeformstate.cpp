/*
 * Checks the new-employee form and posts it to "employees/create/add": each validator returns an
 * empty text when its field passes and a translated message otherwise. submitEmployeeInformation
 * stores all three messages and sends only when every field passes and a position is chosen, and
 * keepAnswer announces success. reset returns the form to its empty state for the next opening.
 */
#include "addemployeeformstate.h"

#include "connection/notifyingproperty.h"
#include "format/format.h"
#include "logging/logging.h"
#include "providers/notices.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

QString AddEmployeeFormState::validateName(const QString& name) {
    return name.isEmpty()
               ? tr("Something is not right with this field, I think it should not be empty!")
               : QString();
}

QString AddEmployeeFormState::validatePhone(const QString& phone) {
    // Exactly twelve ASCII digits: "255712345678" passes, while a leading "+" or a space fails.
    bool valid = phone.size() == 12;
    for (const QChar c : phone)
        valid = valid && c >= u'0' && c <= u'9';
    return valid ? QString() : tr("Something is not right with this phone number!");
}

QString AddEmployeeFormState::validateEmail(const QString& email) {
    if (email.isEmpty())
        return tr("This field must not be empty");
    static const QRegularExpression pattern(u"\\S+@\\S+\\.\\S+"_s);
    return pattern.match(email).hasMatch() ? QString() : tr("Enter a valid email");
}

void AddEmployeeFormState::setFacility(const QVariantMap& facility) {
    assignProperty(this, m_facility, QJsonObject::fromVariantMap(facility),
                   &AddEmployeeFormState::facilityChanged);
}

void AddEmployeeFormState::setPosition(const QString& position) {
    // Choosing a position leaves the note where it is: only a passing submission removes it.
    if (!positions().contains(position))
        return;
    assignProperty(this, m_position, position, &AddEmployeeFormState::positionChanged);
}

QStringList AddEmployeeFormState::positions() const {
    return {selectPosition, u"Manager"_s, u"Receptionist"_s};
}

QStringList AddEmployeeFormState::positionNames() const {
    // What the chooser shows; "positions" stays what the server is sent.
    return {tr("Select Position"), tr("Manager"), tr("Receptionist")};
}

void AddEmployeeFormState::setErrors(const QString& name, const QString& phone,
                                     const QString& email) {
    // One errorsChanged for all three texts, and none when nothing differs.
    if (m_nameError == name && m_phoneError == phone && m_emailError == email)
        return;
    m_nameError = name;
    m_phoneError = phone;
    m_emailError = email;
    Q_EMIT errorsChanged();
}

void AddEmployeeFormState::reset() {
    setErrors({}, {}, {});
    setPosition(selectPosition);
    assignProperty(this, m_positionNote, false, &AddEmployeeFormState::positionNoteChanged);
    m_lastAnswer = QJsonValue();
}

bool AddEmployeeFormState::submitEmployeeInformation(const QString& name,
                                                     const QString& phoneNumber,
                                                     const QString& email) {
    // A second submission while one is in flight, or one before the state is ready, changes
    // nothing and returns false.
    if (!ready() || loading())
        return false;
    setErrors(validateName(name), validatePhone(phoneNumber), validateEmail(email));
    const bool fieldsValid =
        m_nameError.isEmpty() && m_phoneError.isEmpty() && m_emailError.isEmpty();
    // The note turns on for any failing field as well as for an unchosen position.
    if (!fieldsValid || m_position == selectPosition) {
        assignProperty(this, m_positionNote, true, &AddEmployeeFormState::positionNoteChanged);
        return false;
    }
    assignProperty(this, m_positionNote, false, &AddEmployeeFormState::positionNoteChanged);
    setLoading(true);
    const QString facilityId = format::valueText(m_facility.value(u"id"_s));
    qCInfo(lcApp).noquote() << "New employee:" << name << phoneNumber << email << m_position
                            << "facility" << facilityId;
    const FormBody body{{u"name"_s, name},
                        {u"phoneNumber"_s, phoneNumber},
                        {u"email"_s, email},
                        {u"level"_s, m_position},
                        {u"facility_id"_s, facilityId}};
    app()->network()->postNetworkData(u"employees/create/add"_s, body, this, loadingStatus(),
                                      [this](const NetworkResult& result) { keepAnswer(result); });
    // True once the request is sent; the answer arrives later through keepAnswer.
    return true;
}

void AddEmployeeFormState::keepAnswer(const NetworkResult& result) {
    // Kept for every answer, refused or not; reset clears it.
    m_lastAnswer = result.data;
    // A refusal or a failure leaves the sheet open with what was typed.
    if (!result.hasRecord())
        return;
    app()->notices()->success(addedMessage);
    Q_EMIT added();
}
