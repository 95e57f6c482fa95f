// What the card of one rate shows, and its mobile tab: the header ("Deluxe - Tsh 45,000"), the
// tab's two lines and one entry per room with the texts of its room card. The card keeps the
// record it was first given; a refresh makes new cards.
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class RateInfoCardState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The rate record; only the first non-empty record written is kept.
    Q_PROPERTY(QVariantMap rate READ rateMap WRITE setRate NOTIFY rateChanged)
    /// The name as stored, " - Tsh " and the price as an amount.
    Q_PROPERTY(QString headerText READ headerText NOTIFY rateChanged)
    /// The name title-cased (the mobile tab's first line).
    Q_PROPERTY(QString tabTitle READ tabTitle NOTIFY rateChanged)
    /// "Tsh " and the price as an amount (the mobile tab's second line).
    Q_PROPERTY(QString tabPrice READ tabPrice NOTIFY rateChanged)
    /// One map per room: "record" (the room record), "title", "availabilityText", "statusText"
    /// and "active".
    Q_PROPERTY(QVariantList rooms READ rooms NOTIFY rateChanged)
    /// The rate's "id", as the pictures send it back.
    Q_PROPERTY(QVariant rateId READ rateId NOTIFY rateChanged)
    /// Whether the rate is in service (its "status" is not "inactive").
    Q_PROPERTY(bool active READ active NOTIFY rateChanged)
    /// The entry of the card's menu that changes the rate's service.
    Q_PROPERTY(QString serviceActionText READ serviceActionText NOTIFY rateChanged)
    /// The rate's pictures ("images"), each {"id", "image", "optimizedImage"}.
    Q_PROPERTY(QVariantList pictures READ pictures NOTIFY rateChanged)

public:
    /// Its texts are announced again after a change of language.
    explicit RateInfoCardState(QObject* parent = nullptr);

    QVariantMap rateMap() const { return m_rate.toVariantMap(); }
    void setRate(const QVariantMap& rate);
    void setRate(const QJsonObject& rate);

    QString headerText() const;
    QString tabTitle() const;
    QString tabPrice() const;
    QVariantList rooms() const;

    /// The texts of one room card (see `rooms`).
    static QVariantMap roomEntry(const QJsonObject& room);
    /// "Active" or "Inactive" in the user's language; another status capitalized as it came.
    static QString roomStatusText(const QJsonObject& room);
    /// Whether a room is in service: its "status" is exactly "active".
    static bool isActive(const QJsonObject& room);
    /// Whether a rate is in service: a rate without "status" (an older server) is.
    static bool isRateActive(const QJsonObject& rate);

    bool active() const { return isRateActive(m_rate); }
    QVariant rateId() const { return m_rate.value(QStringLiteral("id")).toVariant(); }
    QString serviceActionText() const;
    QVariantList pictures() const;

Q_SIGNALS:
    void rateChanged();

private:
    QString priceAmount() const;

    QJsonObject m_rate;
};
