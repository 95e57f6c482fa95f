/*
 * Keeps the state of the sheet that extends a booking by whole days: the ticket, the day count and
 * the chosen payment split. The total is the rate's price times the days. plus and minus change
 * the days and clear the split. extendTheStay posts booking/extend, and on a record it applies the
 * returned ticket, shows a notice and requests closing.
 */
#include "extendstaystate.h"

#include "connection/notifyingproperty.h"
#include "format/format.h"
#include "payment/paymentsplit.h"
#include "stay/staychoice.h"
#include "ticketchange.h"

#include <QJsonDocument>
#include <QPointer>

using namespace Qt::StringLiterals;

void ExtendStayState::setTicket(const QJsonObject& ticket) {
    // assignProperty reports a change, and total depends on the ticket's price, so totalChanged
    // follows.
    if (assignProperty(this, m_ticket, ticket, &ExtendStayState::ticketChanged))
        Q_EMIT totalChanged();
}

double ExtendStayState::price() const {
    // A missing or non-numeric price counts as 0, which makes the total 0.
    return format::toNumber(m_ticket.value("rate"_L1).toObject().value("price"_L1).toVariant())
        .value_or(0.0);
}

double ExtendStayState::total() const {
    return price() * m_days;
}

QString ExtendStayState::totalText() const {
    return format::fc(total());
}

QString ExtendStayState::rateName() const {
    return format::valueText(m_ticket.value("rate"_L1).toObject().value("name"_L1));
}

QString ExtendStayState::priceText() const {
    return format::fc(price());
}

void ExtendStayState::setPaymentSplit(const QVariantMap& split) {
    assignProperty(this, m_split, split, &ExtendStayState::paymentSplitChanged);
}

void ExtendStayState::setDays(int days) {
    if (assignProperty(this, m_days, days, &ExtendStayState::daysChanged))
        Q_EMIT totalChanged();
}

void ExtendStayState::setSending(bool sending) {
    // Loading follows sending only when sending really changed.
    if (assignProperty(this, m_sending, sending, &ExtendStayState::sendingChanged))
        setLoading(sending);
}

void ExtendStayState::plus() {
    setDays(m_days + 1);
    // The split is cleared because it was chosen for the old total and must be chosen again.
    setPaymentSplit({});
}

void ExtendStayState::minus() {
    // Days never go below 1, and at 1 the split is left as it is.
    if (m_days == 1)
        return;
    setDays(m_days - 1);
    setPaymentSplit({});
}

void ExtendStayState::extendTheStay() {
    // While a request runs, further taps send nothing.
    if (!ready() || m_sending)
        return;
    AppContext* services = app();
    // With no split chosen, nothing is sent and sending stays false.
    if (m_split.isEmpty()) {
        services->notices()->warning(tr("One or more payment options must be selected"));
        return;
    }
    setSending(true);
    const FormBody body{
        {u"employee_id"_s, ticketchange::employeeId(*services)},
        {u"booking_id"_s, format::valueText(m_ticket.value("id"_L1))},
        // Whole days, written as the default text of a decimal number: 3 days are "3.0".
        {u"days"_s, stay::decimalText(m_days)},
        {u"paymentType"_s, payment::splitText(m_split)},
    };
    // The extension is applied even when the sheet was closed meanwhile: the server has made it.
    QPointer<ExtendStayState> self(this);
    // The context is guarded too; if it is gone, the answer is dropped.
    QPointer<AppContext> context(services);
    services->network()->postNetworkData(
        u"booking/extend"_s, body, services,
        [self] {
            // Sending is cleared only if the sheet still exists.
            if (self)
                self->setSending(false);
        },
        [self, context](const NetworkResult& result) {
            // An answer without a record applies nothing and shows no notice.
            if (!context || !result.hasRecord())
                return;
            ticketchange::applyChangedTicket(*context, result.object());
            context->notices()->success(
                tr("Stay was successfully extended, collect the difference in payment it will be "
                   "applied to the cash automatically"));
            // Closing is requested only from a sheet that still exists.
            if (self)
                Q_EMIT self->closeRequested();
        });
}
