/*
 * Presents one column of a PaymentsState's entries as a list model, where row r holds entry r *
 * columns + column. A reset of the source's list resets this model. A replaced entry sends
 * dataChanged only for the one row that holds it. Changing the source, the column or the column
 * count also resets the model.
 */
#include "paymententrycolumn.h"

void PaymentEntryColumn::setSource(PaymentsState* source) {
    if (m_source == source)
        return;
    // Cuts every connection from the old source, so its later signals no longer reach this model.
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (m_source) {
        connect(m_source, &PaymentsState::entriesReset, this, &PaymentEntryColumn::reset);
        connect(m_source, &PaymentsState::entryChanged, this, &PaymentEntryColumn::onEntryChanged);
    }
    reset();
    Q_EMIT sourceChanged();
}

void PaymentEntryColumn::setColumn(int column) {
    if (m_column == column || column < 0)
        return;
    m_column = column;
    reset();
    Q_EMIT arrangementChanged();
}

void PaymentEntryColumn::setColumns(int columns) {
    if (m_columns == columns || columns < 1)
        return;
    m_columns = columns;
    reset();
    Q_EMIT arrangementChanged();
}

void PaymentEntryColumn::reset() {
    beginResetModel();
    endResetModel();
}

void PaymentEntryColumn::onEntryChanged(int index) {
    // Entries of other columns are ignored. For example, with 3 columns in column 1, entry 7 (7 %
    // 3 = 1) is row 7 / 3 = 2.
    if (index % m_columns != m_column)
        return;
    const QModelIndex changed = this->index(index / m_columns);
    if (changed.isValid())
        Q_EMIT dataChanged(changed, changed);
}

int PaymentEntryColumn::rowCount(const QModelIndex& parent) const {
    // A column number at or beyond the count gives no rows. This can happen because the two
    // setters check their values independently.
    if (parent.isValid() || !m_source || m_column >= m_columns)
        return 0;
    const int count = m_source->count();
    // Counts the entries from position `column` onward, rounded up. For example, 7 entries, 3
    // columns and column 1 give (7 - 1 + 2) / 3 = 2 rows, entries 1 and 4.
    return count > m_column ? (count - m_column + m_columns - 1) / m_columns : 0;
}

QVariant PaymentEntryColumn::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !m_source || index.row() >= rowCount())
        return {};
    const int at = entryIndex(index.row());
    switch (role) {
    case EntryRole:
        return m_source->entry(at).toVariantMap();
    case EntryIndexRole:
        return at;
    }
    return {};
}

QHash<int, QByteArray> PaymentEntryColumn::roleNames() const {
    return {{EntryRole, "entry"}, {EntryIndexRole, "entryIndex"}};
}
