// What a rate card shows of a rate record: its availability, its name and its price per night.
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class RateCardState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The rate record as the server sent it.
    Q_PROPERTY(QVariantMap rate READ rateMap WRITE setRateMap NOTIFY rateChanged)
    /// "3/5": free rooms of the rate over its active rooms; empty without "roomsData".
    Q_PROPERTY(QString availabilityText READ availabilityText NOTIFY rateChanged)
    /// The name, title-cased.
    Q_PROPERTY(QString nameText READ nameText NOTIFY rateChanged)
    /// "Tsh 45,000".
    Q_PROPERTY(QString priceText READ priceText NOTIFY rateChanged)

public:
    using QObject::QObject;

    QJsonObject rate() const { return m_rate; }
    void setRate(const QJsonObject& rate);
    QVariantMap rateMap() const { return m_rate.toVariantMap(); }
    void setRateMap(const QVariantMap& rate) { setRate(QJsonObject::fromVariantMap(rate)); }

    QString availabilityText() const;
    QString nameText() const;
    QString priceText() const;

Q_SIGNALS:
    void rateChanged();

private:
    QJsonObject m_rate;
};
