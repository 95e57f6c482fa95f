// The short animated banners (success, warning, error) that announce the outcome of an action.
// A list model: the notice layer draws one banner per row; a row leaves by itself after its
// lifetime, so the layer only animates arrivals and removals.
#pragma once

#include <QAbstractListModel>

class Notices : public QAbstractListModel {
    Q_OBJECT
    /// Number of notices on screen.
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    /// How long a notice stays before it is removed, in milliseconds (8 s in the product).
    Q_PROPERTY(int lifetime READ lifetime WRITE setLifetime NOTIFY lifetimeChanged)

public:
    enum Roles { NoticeIdRole = Qt::UserRole + 1, TextRole, KindRole };
    Q_ENUM(Roles)

    explicit Notices(QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_items.size()); }
    int lifetime() const { return m_lifetime; }
    void setLifetime(int milliseconds);

    /// Shows a notice; `kind` is "success", "warning" or "error" (anything else reads as "error").
    Q_INVOKABLE void show(const QString& text, const QString& kind);
    Q_INVOKABLE void success(const QString& text) { show(text, QStringLiteral("success")); }
    Q_INVOKABLE void warning(const QString& text) { show(text, QStringLiteral("warning")); }
    Q_INVOKABLE void error(const QString& text) { show(text, QStringLiteral("error")); }
    /// Removes a notice before its time (a tap on the banner).
    Q_INVOKABLE void dismiss(int noticeId);

Q_SIGNALS:
    void countChanged();
    void lifetimeChanged();
    /// Emitted once per notice shown.
    void noticeShown(const QString& text, const QString& kind);

private:
    struct Item {
        int id;
        QString text;
        QString kind;
    };
    QList<Item> m_items;
    int m_nextId = 1;
    int m_lifetime = 8000;
};
