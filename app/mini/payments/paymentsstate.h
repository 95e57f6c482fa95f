// The payments mini-app's state: the signed-in employee's payments entries ({"booking",
// "tickets"}) as the server lists them, fetched once per opening. A collection replaces one
// entry (`refresh`) and tells only the card that shows it.
#pragma once

#include "context/screenstate.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QVariantMap>

class PaymentsState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    /// Number of entries.
    Q_PROPERTY(int count READ count NOTIFY entriesReset)
    /// The stored employee record, read when the mini-app opens.
    Q_PROPERTY(QVariantMap employee READ employeeMap NOTIFY employeeChanged)

public:
    using ScreenState::ScreenState;

    int count() const { return int(m_entries.size()); }
    QJsonArray entries() const { return m_entries; }
    QJsonObject entry(int index) const { return m_entries.at(index).toObject(); }
    QVariantMap employeeMap() const { return m_employee.toVariantMap(); }

    /// Reads the stored employee and fetches the list (the loading flag is on meanwhile).
    Q_INVOKABLE void getData();
    /// "tickets/employee/" + the employee's id; a list answer becomes the entries. Also the
    /// mini-app's "Refresh"; nothing while a list request is out.
    Q_INVOKABLE void getBookings();
    /// The model of one column of `columns` (a PaymentEntryColumn the state keeps): entry i is
    /// in column i % columns.
    Q_INVOKABLE QObject* columnModel(int column, int columns);
    /// A card's entry after a collection: replaces entry `index` and tells its card only.
    Q_INVOKABLE void refresh(int index, const QVariantMap& entry);

    /// The answer of the list request (public for the tests).
    void keepEntries(const NetworkResult& result);

Q_SIGNALS:
    void employeeChanged();
    /// The whole list was replaced.
    void entriesReset();
    /// Entry `index` was replaced.
    void entryChanged(int index);

private:
    QHash<QPair<int, int>, QObject*> m_columnModels;
    QJsonObject m_employee;
    QJsonArray m_entries;
};
