// Every text of the ticket view's sections for one ticket record: code area, booking info,
// stay, charges, payments and guest. The view binds to these and computes nothing itself.
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class TicketTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The ticket record shown (the ticket in focus).
    Q_PROPERTY(QVariantMap ticket READ ticketMap WRITE setTicketMap NOTIFY ticketChanged)
    /// The booking code as it came (headers, QR code).
    Q_PROPERTY(QString identity READ identity NOTIFY ticketChanged)
    /// The booking code in upper case (code area).
    Q_PROPERTY(QString identityUpper READ identityUpper NOTIFY ticketChanged)
    /// "created_at" as "MMM dd" and as "hh:mm:ss".
    Q_PROPERTY(QString createdDay READ createdDay NOTIFY ticketChanged)
    Q_PROPERTY(QString createdTime READ createdTime NOTIFY ticketChanged)
    /// The employee who made the booking; empty when none did.
    Q_PROPERTY(QString employeeName READ employeeName NOTIFY ticketChanged)
    /// "May 01, 2024 - May 04, 2024".
    Q_PROPERTY(QString stayText READ stayText NOTIFY ticketChanged)
    /// "Three nights".
    Q_PROPERTY(QString nightsText READ nightsText NOTIFY ticketChanged)
    /// "Deluxe Double - Tsh 90,000": the booking's charge, title-cased.
    Q_PROPERTY(QString rateChargeText READ rateChargeText NOTIFY ticketChanged)
    /// The status capitalized ("Checked-in").
    Q_PROPERTY(QString statusText READ statusText NOTIFY ticketChanged)
    /// The room's name capitalized.
    Q_PROPERTY(QString roomText READ roomText NOTIFY ticketChanged)
    /// The stay texts (see ticketview::datesModifiers).
    Q_PROPERTY(QString checkInDate READ checkInDate NOTIFY ticketChanged)
    Q_PROPERTY(QString checkInTime READ checkInTime NOTIFY ticketChanged)
    Q_PROPERTY(QString checkOutDate READ checkOutDate NOTIFY ticketChanged)
    Q_PROPERTY(QString checkOutTime READ checkOutTime NOTIFY ticketChanged)
    /// Where the guest comes from / goes to; empty when "None" (the line is hidden).
    Q_PROPERTY(QString fromText READ fromText NOTIFY ticketChanged)
    Q_PROPERTY(QString toText READ toText NOTIFY ticketChanged)
    /// The charges line (see ticketview::Charges).
    Q_PROPERTY(QString chargeRateText READ chargeRateText NOTIFY ticketChanged)
    Q_PROPERTY(QString durationText READ durationText NOTIFY ticketChanged)
    Q_PROPERTY(bool discounted READ discounted NOTIFY ticketChanged)
    Q_PROPERTY(QString totalCostText READ totalCostText NOTIFY ticketChanged)
    Q_PROPERTY(QString chargeText READ chargeText NOTIFY ticketChanged)
    Q_PROPERTY(QString chargeLabel READ chargeLabel NOTIFY ticketChanged)
    /// One map per payment record (see ticketview::paymentTile), in list order.
    Q_PROPERTY(QVariantList payments READ payments NOTIFY ticketChanged)
    /// False when the guest gave no name: the phone number stands alone.
    Q_PROPERTY(bool hasGuestName READ hasGuestName NOTIFY ticketChanged)
    Q_PROPERTY(QString guestName READ guestName NOTIFY ticketChanged)
    Q_PROPERTY(QString phoneNumber READ phoneNumber NOTIFY ticketChanged)

public:
    /// Its texts are announced again after a change of language.
    explicit TicketTexts(QObject* parent = nullptr);

    QJsonObject ticket() const { return m_ticket; }
    void setTicket(const QJsonObject& ticket);
    QVariantMap ticketMap() const { return m_ticket.toVariantMap(); }
    void setTicketMap(const QVariantMap& ticket) { setTicket(QJsonObject::fromVariantMap(ticket)); }

    QString identity() const;
    QString identityUpper() const { return identity().toUpper(); }
    QString createdDay() const;
    QString createdTime() const;
    QString employeeName() const;
    QString stayText() const;
    QString nightsText() const;
    QString rateChargeText() const;
    QString statusText() const;
    QString roomText() const;
    QString checkInDate() const;
    QString checkInTime() const;
    QString checkOutDate() const;
    QString checkOutTime() const;
    QString fromText() const;
    QString toText() const;
    QString chargeRateText() const;
    QString durationText() const;
    bool discounted() const;
    QString totalCostText() const;
    QString chargeText() const;
    QString chargeLabel() const;
    QVariantList payments() const;
    bool hasGuestName() const;
    QString guestName() const;
    QString phoneNumber() const;

Q_SIGNALS:
    void ticketChanged();

private:
    QJsonObject m_ticket;
};
