// What a payments card shows, worked out from its entry: the booking panel's texts and one box
// per payment record, "Pending" (exactly so written) marking a charge that can be collected.
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class PaymentInfoCardState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The payments entry: {"booking": ticket record, "tickets": payment records}.
    Q_PROPERTY(QVariantMap entry READ entryMap WRITE setEntryMap NOTIFY entryChanged)
    /// The booking record (for the status dot).
    Q_PROPERTY(QVariantMap booking READ booking NOTIFY entryChanged)
    /// The booking code.
    Q_PROPERTY(QString identityText READ identityText NOTIFY entryChanged)
    /// "Two nights".
    Q_PROPERTY(QString nightsText READ nightsText NOTIFY entryChanged)
    /// "Tsh 90,000".
    Q_PROPERTY(QString chargeText READ chargeText NOTIFY entryChanged)
    /// The booking's status, title-cased.
    Q_PROPERTY(QString statusText READ statusText NOTIFY entryChanged)
    /// "May 01 - May 03".
    Q_PROPERTY(QString datesText READ datesText NOTIFY entryChanged)
    /// One map per payment record, in order: "record" (as received), "type", "amountText"
    /// ("TZS" is drawn before it), "identity", "status", "response", "pending".
    Q_PROPERTY(QVariantList records READ records NOTIFY entryChanged)

public:
    using QObject::QObject;

    QJsonObject entry() const { return m_entry; }
    void setEntry(const QJsonObject& entry);
    QVariantMap entryMap() const { return m_entry.toVariantMap(); }
    void setEntryMap(const QVariantMap& entry) { setEntry(QJsonObject::fromVariantMap(entry)); }

    QVariantMap booking() const;
    QString identityText() const;
    QString nightsText() const;
    QString chargeText() const;
    QString statusText() const;
    QString datesText() const;
    QVariantList records() const;

    /// Whether a payment record can be collected: its status is exactly "Pending".
    static bool isCollectable(const QJsonObject& record);

Q_SIGNALS:
    void entryChanged();

private:
    QJsonObject m_entry;
};
