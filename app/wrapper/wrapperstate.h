// The main shell's state: which page the mobile form shows and the bell's notifications.
#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class WrapperState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The page of the mobile form: 0 Home, 1 Report, 2 Account.
    Q_PROPERTY(int pageIndex READ pageIndex WRITE changePage NOTIFY pageIndexChanged)
    /// The page component shown for pageIndex ("Home", "Report" or "Account").
    Q_PROPERTY(QString page READ page NOTIFY pageIndexChanged)
    /// Notifications counted by the bell's badge; nothing adds to it yet.
    Q_PROPERTY(QVariantList notifications READ notifications NOTIFY notificationsChanged)
    /// The badge's number.
    Q_PROPERTY(int notificationCount READ notificationCount NOTIFY notificationsChanged)

public:
    using QObject::QObject;

    int pageIndex() const { return m_pageIndex; }
    QString page() const { return callPage(m_pageIndex); }
    QVariantList notifications() const { return m_notifications; }
    int notificationCount() const { return int(m_notifications.size()); }

    Q_INVOKABLE void changePage(int index);
    /// The page for an index: 1 Report, 2 Account, anything else Home.
    Q_INVOKABLE static QString callPage(int index);

Q_SIGNALS:
    void pageIndexChanged();
    void notificationsChanged();

private:
    int m_pageIndex = 0;
    QVariantList m_notifications;
};
