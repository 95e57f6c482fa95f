#include "paymentsstate.h"

#include "connection/localstore.h"
#include "paymententrycolumn.h"
#include "providers/employeedata.h"

using namespace Qt::StringLiterals;

void PaymentsState::getData() {
    if (!ready())
        return;
    m_employee = app()->store()->getLocalData(u"employee"_s);
    Q_EMIT employeeChanged();
    getBookings();
}

void PaymentsState::getBookings() {
    // One list request at a time: a second "Refresh" while one is out adds nothing.
    if (!ready() || loading())
        return;
    setLoading(true);
    app()->network()->getNetworkData(u"tickets/employee/"_s + EmployeeData::idText(m_employee),
                                     this, loadingStatus(),
                                     [this](const NetworkResult& result) { keepEntries(result); });
}

void PaymentsState::keepEntries(const NetworkResult& result) {
    // A refusal or a failure keeps what was there (an empty list on the first load).
    if (!result.isData() || !result.data.isArray())
        return;
    m_entries = result.list();
    Q_EMIT entriesReset();
}

void PaymentsState::refresh(int index, const QVariantMap& entry) {
    if (index < 0 || index >= m_entries.size() || entry.isEmpty())
        return;
    m_entries.replace(index, QJsonObject::fromVariantMap(entry));
    Q_EMIT entryChanged(index);
}

QObject* PaymentsState::columnModel(int column, int columns) {
    if (columns < 1 || column < 0 || column >= columns)
        return nullptr;
    QObject*& model = m_columnModels[{column, columns}];
    if (!model) {
        // A child of the state: QML reads it and never owns it.
        auto* made = new PaymentEntryColumn(this);
        made->setColumns(columns);
        made->setColumn(column);
        made->setSource(this);
        setCppOwnership(made);
        model = made;
    }
    return model;
}
