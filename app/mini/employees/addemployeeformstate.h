// The add-employee form's state: the checks of its fields, the position chosen, the note under
// the position chooser, and "employees/create/add". The new employee's password is made by the
// server and sent to their phone; nothing here sees it.
#pragma once

#include "context/screenstate.h"

#include <QJsonObject>
#include <QStringList>
#include <QVariantMap>

class AddEmployeeFormState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    /// The signed-in employee's facility: its "id" is sent as "facility_id".
    Q_PROPERTY(QVariantMap facility READ facilityMap WRITE setFacility NOTIFY facilityChanged)
    /// The chooser's value: "Select Position" until one is chosen.
    Q_PROPERTY(QString position READ position WRITE setPosition NOTIFY positionChanged)
    /// "Select Position", "Manager", "Receptionist".
    Q_PROPERTY(QStringList positions READ positions CONSTANT)
    /// The same positions as the chooser shows them, in the user's language.
    Q_PROPERTY(QStringList positionNames READ positionNames NOTIFY positionNamesChanged)
    /// Whether "Please select position" stands under the chooser.
    Q_PROPERTY(bool positionNote READ positionNote NOTIFY positionNoteChanged)
    /// Messages under the fields; empty when valid.
    Q_PROPERTY(QString nameError READ nameError NOTIFY errorsChanged)
    Q_PROPERTY(QString phoneError READ phoneError NOTIFY errorsChanged)
    Q_PROPERTY(QString emailError READ emailError NOTIFY errorsChanged)

public:
    static inline const QString selectPosition = QStringLiteral("Select Position");
    static inline const QString addedMessage =
        QStringLiteral("Your information was successfully uploaded, Please continue to give more "
                       "details about your property rates");

    using ScreenState::ScreenState;

    static QString validateName(const QString& name);
    static QString validatePhone(const QString& phone);
    static QString validateEmail(const QString& email);

    QVariantMap facilityMap() const { return m_facility.toVariantMap(); }
    void setFacility(const QVariantMap& facility);
    QString position() const { return m_position; }
    void setPosition(const QString& position);
    QStringList positions() const;
    QStringList positionNames() const;
    bool positionNote() const { return m_positionNote; }
    QString nameError() const { return m_nameError; }
    QString phoneError() const { return m_phoneError; }
    QString emailError() const { return m_emailError; }
    QJsonValue lastAnswer() const { return m_lastAnswer; }

    /// The sheet opens afresh: no messages, no note, "Select Position".
    Q_INVOKABLE void reset();
    /// "Continue": checks every field and the position, then sends the new employee. Returns
    /// whether the request went out.
    Q_INVOKABLE bool submitEmployeeInformation(const QString& name, const QString& phoneNumber,
                                               const QString& email);

    /// The answer of "employees/create/add" (public for the tests).
    void keepAnswer(const NetworkResult& result);

Q_SIGNALS:
    void facilityChanged();
    void positionChanged();
    void positionNoteChanged();
    void errorsChanged();
    void positionNamesChanged();
    /// The employee was added: the page reloads its list and the sheet closes.
    void added();

protected:
    void retranslate() override { Q_EMIT positionNamesChanged(); }

private:
    void setErrors(const QString& name, const QString& phone, const QString& email);

    QJsonObject m_facility;
    QString m_position = selectPosition;
    bool m_positionNote = false;
    QString m_nameError;
    QString m_phoneError;
    QString m_emailError;
    QJsonValue m_lastAnswer;
};
