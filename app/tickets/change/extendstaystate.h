// The extend-stay sheet's state: extra days for a checked-in guest, priced at the booked rate,
// the payment split of that amount, and the extension sent with it. Any change of the days
// empties the split, so a split is always one chosen for the total shown.
#pragma once

#include "context/screenstate.h"

#include <QJsonObject>
#include <QVariantMap>

class ExtendStayState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    /// The booking whose stay is extended: the ticket in focus when the sheet opened.
    Q_PROPERTY(QVariantMap ticket READ ticketMap WRITE setTicketMap NOTIFY ticketChanged)
    /// Extra days asked for: 1 at first, never fewer.
    Q_PROPERTY(int days READ days NOTIFY daysChanged)
    /// Days × the rate's price per night.
    Q_PROPERTY(double total READ total NOTIFY totalChanged)
    /// The total as an amount ("135,000").
    Q_PROPERTY(QString totalText READ totalText NOTIFY totalChanged)
    /// The booked rate's "name".
    Q_PROPERTY(QString rateName READ rateName NOTIFY ticketChanged)
    /// The rate's price per night as an amount ("45,000").
    Q_PROPERTY(QString priceText READ priceText NOTIFY ticketChanged)
    /// The chosen payment split; empty while none is chosen for the current total.
    Q_PROPERTY(
        QVariantMap paymentSplit READ paymentSplit WRITE setPaymentSplit NOTIFY paymentSplitChanged)
    /// True while "booking/extend" is out.
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)

public:
    using ScreenState::ScreenState;

    QJsonObject ticket() const { return m_ticket; }
    void setTicket(const QJsonObject& ticket);
    QVariantMap ticketMap() const { return ticket().toVariantMap(); }
    void setTicketMap(const QVariantMap& ticket) { setTicket(QJsonObject::fromVariantMap(ticket)); }
    int days() const { return m_days; }
    double total() const;
    QString totalText() const;
    QString rateName() const;
    QString priceText() const;
    QVariantMap paymentSplit() const { return m_split; }
    void setPaymentSplit(const QVariantMap& split);
    bool sending() const { return m_sending; }

    /// The rate's price per night; 0 when the ticket's rate has none that reads as a number.
    double price() const;

    /// One more day; the split is emptied.
    Q_INVOKABLE void plus();
    /// One day fewer, down to 1; the split is emptied only when the days change.
    Q_INVOKABLE void minus();
    /// Sends the extension; without a split only the warning notice.
    Q_INVOKABLE void extendTheStay();

Q_SIGNALS:
    void ticketChanged();
    void daysChanged();
    void totalChanged();
    void paymentSplitChanged();
    void sendingChanged();
    /// The extension went through: the sheet closes.
    void closeRequested();

private:
    void setDays(int days);
    void setSending(bool sending);

    QJsonObject m_ticket;
    int m_days = 1;
    QVariantMap m_split;
    bool m_sending = false;
};
