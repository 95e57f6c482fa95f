// The account page's state: the signed-in employee, the facility and sign-out. Every text the
// user card and the property card show is decided here.
#pragma once

#include "context/screenstate.h"

#include <QJsonObject>
#include <QVariantMap>

class AccountState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    /// The stored employee record.
    Q_PROPERTY(QVariantMap employee READ employeeMap NOTIFY employeeChanged)
    /// The facility record of the account request; empty until it arrives or when refused.
    Q_PROPERTY(QVariantMap facility READ facilityMap NOTIFY facilityChanged)

    /// User card: name, phone number, e-mail and level, as stored.
    Q_PROPERTY(QString name READ name NOTIFY employeeChanged)
    Q_PROPERTY(QString phoneNumber READ phoneNumber NOTIFY employeeChanged)
    Q_PROPERTY(QString email READ email NOTIFY employeeChanged)
    Q_PROPERTY(QString level READ level NOTIFY employeeChanged)

    /// Property card: name, type, capitalized status, check-out time, capitalized availability.
    Q_PROPERTY(QString facilityName READ facilityName NOTIFY facilityChanged)
    Q_PROPERTY(QString facilityType READ facilityType NOTIFY facilityChanged)
    Q_PROPERTY(QString facilityStatus READ facilityStatus NOTIFY facilityChanged)
    Q_PROPERTY(QString checkoutTime READ checkoutTime NOTIFY facilityChanged)
    Q_PROPERTY(QString onlineAvailability READ onlineAvailability NOTIFY facilityChanged)
    /// Number of facility pictures, and the addresses of the first two ("" when absent).
    Q_PROPERTY(int imageCount READ imageCount NOTIFY facilityChanged)
    Q_PROPERTY(QString firstImage READ firstImage NOTIFY facilityChanged)
    Q_PROPERTY(QString secondImage READ secondImage NOTIFY facilityChanged)
    /// Whether the signed-in employee owns the facility (its phone is the owner's): only the
    /// owner edits the facility's details.
    Q_PROPERTY(bool isOwner READ isOwner NOTIFY facilityChanged)

public:
    using ScreenState::ScreenState;

    QJsonObject employee() const { return m_employee; }
    QJsonObject facility() const { return m_facility; }
    QVariantMap employeeMap() const { return m_employee.toVariantMap(); }
    QVariantMap facilityMap() const { return m_facility.toVariantMap(); }
    QString name() const;
    QString phoneNumber() const;
    QString email() const;
    QString level() const;
    QString facilityName() const;
    QString facilityType() const;
    QString facilityStatus() const;
    QString checkoutTime() const;
    QString onlineAvailability() const;
    int imageCount() const;
    QString firstImage() const { return imageAddress(0); }
    QString secondImage() const { return imageCount() >= 2 ? imageAddress(1) : QString(); }

    bool isOwner() const;
    /// A facility record the server sent after a change: the card shows it at once, and the
    /// stored employee's facility follows it.
    void keepFacility(const QJsonObject& facility);
    /// Fetches the facility again without covering the page (its pictures changed).
    Q_INVOKABLE void reloadFacility();
    /// "Edit" of the property card: asks the page to open the facility's sheet.
    Q_INVOKABLE void editFacility() { Q_EMIT editFacilityRequested(); }

    /// Reads the stored employee, then requests the facility.
    Q_INVOKABLE void getData();
    Q_INVOKABLE void getFacility();
    /// Forgets the signed-in employee (the ticket list stays) and goes back to the splash.
    Q_INVOKABLE void logout();
    /// Asks the page to open the change-password sheet.
    Q_INVOKABLE void changePassword() { Q_EMIT changePasswordRequested(); }

Q_SIGNALS:
    void employeeChanged();
    void facilityChanged();
    void changePasswordRequested();
    void editFacilityRequested();

protected:
    void retranslate() override {
        Q_EMIT employeeChanged();
        Q_EMIT facilityChanged();
    }

private:
    QString imageAddress(int index) const;

    QJsonObject m_employee;
    QJsonObject m_facility;
};
