/*
 * Keeps the express check's code in five boxes and posts it to "booking/search": setText trims
 * input and searches on the change that fills the last box, and keepAnswer turns a hit into the
 * ticket in focus.
 */
#include "idcheckerstate.h"

#include "connection/notifyingproperty.h"

using namespace Qt::StringLiterals;

void IdCheckerState::setForm(const QString& form) {
    assignProperty(this, m_form, form, &IdCheckerState::formChanged);
}

void IdCheckerState::setText(const QString& text) {
    // Only the step from fewer than five characters to five sends a search: pasting "ABCDEFG" into
    // empty boxes keeps "ABCDE" and searches, while typing into full boxes does not.
    const bool wasFull = m_text.size() >= boxCount;
    if (!assignProperty(this, m_text, text.left(boxCount), &IdCheckerState::textChanged))
        return;
    if (!wasFull && m_text.size() == boxCount) {
        Q_EMIT focusReleaseRequested();
        getBooking();
    }
}

int IdCheckerState::activeBox() const {
    // Clamped to the last box, so four characters and five characters both give box 4.
    return std::min(int(m_text.size()), boxCount - 1);
}

QString IdCheckerState::character(int index) const {
    return index >= 0 && index < m_text.size() ? m_text.mid(index, 1) : QString();
}

void IdCheckerState::backspace() {
    if (!m_text.isEmpty())
        setText(m_text.chopped(1));
}

void IdCheckerState::getBooking() {
    if (!ready())
        return;
    setLoading(true);
    // The employee is read again for each search, so the request body follows the stored record.
    m_employee = app()->store()->getLocalData(u"employee"_s);
    const FormBody body{
        {u"search"_s, m_text},
        {u"facility_id"_s, EmployeeData::facilityIdText(m_employee)},
        {u"employee_id"_s, EmployeeData::idText(m_employee)},
    };
    app()->network()->postNetworkData(u"booking/search"_s, body, this, loadingStatus(),
                                      [this](const NetworkResult& result) { keepAnswer(result); });
}

void IdCheckerState::keepAnswer(const NetworkResult& result) {
    const QJsonObject answer = result.hasRecord() ? result.object() : QJsonObject();
    assignProperty(this, m_answer, answer, &IdCheckerState::answerChanged);
    // A miss keeps the code in the boxes for correction.
    if (answer.isEmpty() || !app())
        return;
    // Emptied before the ticket opens; the empty text cannot start another search.
    setText(QString());
    app()->ticketData()->updateTicketData(answer);
    app()->navigator()->openTicket(m_form);
}
