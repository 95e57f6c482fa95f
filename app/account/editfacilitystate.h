// The facility's own details as its owner edits them: name, kind, place, default check-out
// time and whether it is offered online; "facility/update", whose answer the account page's
// facility card shows at once.
#pragma once

#include "accountstate.h"
#include "context/screenstate.h"

#include <QJsonObject>
#include <QPointer>

class EditFacilityState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    /// The account page whose facility is edited and that keeps the answer.
    Q_PROPERTY(AccountState* account READ account WRITE setAccount NOTIFY accountChanged)
    /// The fields' first values, from the account page's facility record.
    Q_PROPERTY(QString nameText READ nameText NOTIFY accountChanged)
    Q_PROPERTY(QString typeText READ typeText NOTIFY accountChanged)
    Q_PROPERTY(QString locationText READ locationText NOTIFY accountChanged)
    Q_PROPERTY(QString checkoutTime READ checkoutTime NOTIFY accountChanged)
    Q_PROPERTY(bool online READ online NOTIFY accountChanged)
    /// The facility's pictures ("images") for the picture strip.
    Q_PROPERTY(QVariantList images READ images NOTIFY accountChanged)
    /// Messages under the fields; empty when valid.
    Q_PROPERTY(QString nameError READ nameError NOTIFY errorsChanged)
    Q_PROPERTY(QString typeError READ typeError NOTIFY errorsChanged)

public:
    using ScreenState::ScreenState;

    AccountState* account() const { return m_account; }
    void setAccount(AccountState* account);
    QString nameText() const;
    QString typeText() const;
    QString locationText() const;
    QString checkoutTime() const;
    bool online() const;
    QVariantList images() const;
    QString nameError() const { return m_nameError; }
    QString typeError() const { return m_typeError; }

    /// "Save": checks the fields and sends "facility/update".
    Q_INVOKABLE void save(const QString& name, const QString& type, const QString& location,
                          const QString& checkoutTime, bool online);

Q_SIGNALS:
    void accountChanged();
    void errorsChanged();
    /// The details were saved: the sheet closes.
    void closeRequested();

private:
    QJsonObject facility() const;

    QPointer<AccountState> m_account;
    /// The record the form was opened with: a later change of the page does not move the fields.
    QJsonObject m_facility;
    QString m_nameError;
    QString m_typeError;
};
