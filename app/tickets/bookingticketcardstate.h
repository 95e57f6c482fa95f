#pragma once

// Everything a ticket card shows, worked out from the ticket record: the rate's pictures, the
// nights in words, the rate line, the status and the stay's dates.

#include <QJsonObject>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class BookingTicketCardState : public QObject {
    Q_OBJECT
    QML_ELEMENT

    /// The ticket record as the server sent it.
    Q_PROPERTY(QVariantMap ticket READ ticketMap WRITE setTicketMap NOTIFY ticketChanged)
    /// Where server images live: the server address followed by "/public/images/".
    Q_PROPERTY(QString imageBase READ imageBase WRITE setImageBase NOTIFY imageBaseChanged)
    /// The booking code, the card's title.
    Q_PROPERTY(QString identityText READ identityText NOTIFY ticketChanged)
    /// "Three nights", "One night".
    Q_PROPERTY(QString nightsText READ nightsText NOTIFY ticketChanged)
    /// "Deluxe ... - Tsh 120,000": the rate's short name and price per night.
    Q_PROPERTY(QString rateText READ rateText NOTIFY ticketChanged)
    /// The status, title-cased ("Checked-in").
    Q_PROPERTY(QString statusText READ statusText NOTIFY ticketChanged)
    /// "May 01 - May 04".
    Q_PROPERTY(QString datesText READ datesText NOTIFY ticketChanged)
    /// Number of pictures of the rate; 0 leaves the picture place out.
    Q_PROPERTY(int imageCount READ imageCount NOTIFY ticketChanged)
    /// Address of the rate's first picture (file name percent-encoded); empty when it has none.
    Q_PROPERTY(QString firstImage READ firstImage NOTIFY imagesChanged)
    /// Address of the second picture; empty unless the rate has two or more.
    Q_PROPERTY(QString secondImage READ secondImage NOTIFY imagesChanged)

public:
    /// Its texts are announced again after a change of language.
    explicit BookingTicketCardState(QObject* parent = nullptr);

    QJsonObject ticket() const { return m_ticket; }
    void setTicket(const QJsonObject& ticket);
    QVariantMap ticketMap() const { return m_ticket.toVariantMap(); }
    void setTicketMap(const QVariantMap& ticket) { setTicket(QJsonObject::fromVariantMap(ticket)); }
    QString imageBase() const { return m_imageBase; }
    void setImageBase(const QString& base);

    QString identityText() const;
    QString nightsText() const;
    QString rateText() const;
    QString statusText() const;
    QString datesText() const;
    int imageCount() const;
    QString firstImage() const { return imageAddress(0); }
    QString secondImage() const { return imageCount() > 1 ? imageAddress(1) : QString(); }

Q_SIGNALS:
    void ticketChanged();
    void imageBaseChanged();
    void imagesChanged();

private:
    QString imageAddress(int index) const;

    QJsonObject m_ticket;
    QString m_imageBase;
};
