// The booking-data row of the home page: the rooms available and booked now, and the chip that
// opens the first ticket of the shared list.
#pragma once

#include "context/screenstate.h"

#include <QJsonObject>
#include <QVariantMap>

class BookingDataState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    /// The home request's data.
    Q_PROPERTY(QVariantMap homeData READ homeDataMap WRITE setHomeDataMap NOTIFY homeDataChanged)
    /// "desktop" or "mobile": how the chip opens the ticket.
    Q_PROPERTY(QString form READ form WRITE setForm NOTIFY formChanged)
    /// "4 Available".
    Q_PROPERTY(QString availableText READ availableText NOTIFY homeDataChanged)
    /// "2 Booked".
    Q_PROPERTY(QString bookedText READ bookedText NOTIFY homeDataChanged)
    /// Whether the shared list holds a ticket (the chip shows).
    Q_PROPERTY(bool hasChip READ hasChip NOTIFY firstTicketChanged)
    /// The first ticket's room name and code.
    Q_PROPERTY(QString chipRoom READ chipRoom NOTIFY firstTicketChanged)
    Q_PROPERTY(QString chipCode READ chipCode NOTIFY firstTicketChanged)

public:
    explicit BookingDataState(QObject* parent = nullptr);

    QJsonObject homeData() const { return m_homeData; }
    void setHomeData(const QJsonObject& data);
    QVariantMap homeDataMap() const { return m_homeData.toVariantMap(); }
    void setHomeDataMap(const QVariantMap& data) { setHomeData(QJsonObject::fromVariantMap(data)); }
    QString form() const { return m_form; }
    void setForm(const QString& form);

    QString availableText() const;
    QString bookedText() const;
    bool hasChip() const { return !m_first.isEmpty(); }
    QString chipRoom() const;
    QString chipCode() const;

    /// Makes the first ticket the ticket in focus and opens its view.
    Q_INVOKABLE void openFirstTicket();

Q_SIGNALS:
    void homeDataChanged();
    void formChanged();
    void firstTicketChanged();

protected:
    void retranslate() override { Q_EMIT homeDataChanged(); }

private:
    void followTickets();

    QJsonObject m_homeData;
    QString m_form = QStringLiteral("desktop");
    QJsonObject m_first;
    QMetaObject::Connection m_ticketsConnection;
};
