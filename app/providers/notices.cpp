/*
 * Keeps the notices as a list of id, text and kind. show appends a row and starts a single-shot
 * timer that dismisses that row by id after the lifetime. dismiss removes the matching row with
 * the model's remove signals. Ids only grow, so a timer firing after a tap already removed its
 * notice finds no row and does nothing.
 */
#include "notices.h"

#include "connection/notifyingproperty.h"

#include <QTimer>

Notices::Notices(QObject* parent)
    : QAbstractListModel(parent) {}

int Notices::rowCount(const QModelIndex& parent) const {
    // A flat list: any valid parent has no rows.
    return parent.isValid() ? 0 : count();
}

QVariant Notices::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count())
        return {};
    const Item& item = m_items.at(index.row());
    switch (role) {
    case NoticeIdRole:
        return item.id;
    case TextRole:
    // The display role gives the text as well, so plain views show it too.
    case Qt::DisplayRole:
        return item.text;
    case KindRole:
        return item.kind;
    default:
        return {};
    }
}

QHash<int, QByteArray> Notices::roleNames() const {
    return {{NoticeIdRole, "noticeId"}, {TextRole, "text"}, {KindRole, "kind"}};
}

void Notices::setLifetime(int milliseconds) {
    assignProperty(this, m_lifetime, milliseconds, &Notices::lifetimeChanged);
}

void Notices::show(const QString& text, const QString& kind) {
    static const QStringList kinds{QStringLiteral("success"), QStringLiteral("warning"),
                                   QStringLiteral("error")};
    const QString checkedKind = kinds.contains(kind) ? kind : QStringLiteral("error");
    const int id = m_nextId++;
    beginInsertRows({}, count(), count());
    m_items.append({id, text, checkedKind});
    endInsertRows();
    Q_EMIT countChanged();
    Q_EMIT noticeShown(text, checkedKind);
    // The lifetime is read when the notice is shown, so a later setLifetime leaves running timers
    // alone; the context object drops the timer if the model is destroyed first.
    QTimer::singleShot(m_lifetime, this, [this, id] { dismiss(id); });
}

void Notices::dismiss(int noticeId) {
    for (qsizetype row = 0; row < m_items.size(); ++row) {
        if (m_items.at(row).id != noticeId)
            continue;
        beginRemoveRows({}, int(row), int(row));
        m_items.removeAt(row);
        endRemoveRows();
        Q_EMIT countChanged();
        return;
    }
}
