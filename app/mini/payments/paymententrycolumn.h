// One column of the payments cards: the entries whose position in the list falls in this
// column (entry i goes to column i % columns), so a masonry of independent columns keeps the
// list order across its rows. A ListView over it makes only the cards it shows; a replaced
// entry redraws its one card.
#pragma once

#include "paymentsstate.h"

#include <QAbstractListModel>
#include <QPointer>

class PaymentEntryColumn : public QAbstractListModel {
    Q_OBJECT
    /// Where the entries come from.
    Q_PROPERTY(PaymentsState* source READ source WRITE setSource NOTIFY sourceChanged)
    /// This column's number, from 0.
    Q_PROPERTY(int column READ column WRITE setColumn NOTIFY arrangementChanged)
    /// How many columns share the list (1 makes a plain list).
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY arrangementChanged)

public:
    enum Roles { EntryRole = Qt::UserRole + 1, EntryIndexRole };

    using QAbstractListModel::QAbstractListModel;

    PaymentsState* source() const { return m_source; }
    void setSource(PaymentsState* source);
    int column() const { return m_column; }
    void setColumn(int column);
    int columns() const { return m_columns; }
    void setColumns(int columns);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void sourceChanged();
    void arrangementChanged();

private:
    void reset();
    void onEntryChanged(int index);
    int entryIndex(int row) const { return row * m_columns + m_column; }

    QPointer<PaymentsState> m_source;
    int m_column = 0;
    int m_columns = 1;
};
