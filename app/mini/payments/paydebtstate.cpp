#include "paydebtstate.h"

#include "connection/localstore.h"
#include "format/format.h"
#include "payment/paymentsplit.h"
#include "providers/employeedata.h"
#include "providers/notices.h"
#include "stay/staychoice.h"

using namespace Qt::StringLiterals;

QString PayDebtState::amountText() const {
    return format::fc(m_amount);
}

void PayDebtState::begin(const QVariantMap& record, int entryIndex) {
    m_record = QJsonObject::fromVariantMap(record);
    m_entryIndex = entryIndex;
    m_amount = stay::parseDecimal(m_record.value(u"charge"_s).toVariant()).value_or(0.0);
    m_lastAnswer = QJsonValue();
    Q_EMIT recordChanged();
    if (!m_paymentOptions.isEmpty()) {
        m_paymentOptions.clear();
        Q_EMIT paymentOptionsChanged();
    }
}

void PayDebtState::addToPaymentOptions(const QVariantMap& split) {
    m_paymentOptions = split;
    Q_EMIT paymentOptionsChanged();
}

void PayDebtState::collectPayment() {
    if (!ready() || loading())
        return;
    if (m_paymentOptions.isEmpty()) {
        // Announced in the success style on purpose: it is a hint, not a fault.
        app()->notices()->success(noOptionMessage);
        return;
    }
    setLoading(true);
    const QJsonObject employee = app()->store()->getLocalData(u"employee"_s);
    const FormBody body{{u"employee_id"_s, EmployeeData::idText(employee)},
                        {u"ticket_id"_s, format::valueText(m_record.value(u"id"_s))},
                        {u"paymentType"_s, payment::splitText(m_paymentOptions)}};
    app()->network()->postNetworkData(
        u"tickets/mark/paid"_s, body, this, loadingStatus(),
        [this, index = m_entryIndex](const NetworkResult& result) { keepAnswer(index, result); });
}

void PayDebtState::keepAnswer(int entryIndex, const NetworkResult& result) {
    m_lastAnswer = result.data;
    // A refusal (its dialog shown) or a failure leaves the card and the open sheet as they are.
    if (!result.hasRecord())
        return;
    Q_EMIT collected(entryIndex, result.object().toVariantMap());
    app()->notices()->success(collectedMessage);
    // A sheet opened on another charge meanwhile stays open.
    if (entryIndex == m_entryIndex)
        Q_EMIT closeRequested();
}
