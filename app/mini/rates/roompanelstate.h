// What the room page (phone) and the room panel (desktop) show under their update form, for
// the room record they were made for: its calendar when the room is active, the request to
// activate it otherwise, nothing for a room without a name.
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class RoomPanelState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The room record; only the first non-empty record written is kept.
    Q_PROPERTY(QVariantMap room READ roomMap WRITE setRoom NOTIFY roomChanged)
    /// "Room: " and the room's name as stored.
    Q_PROPERTY(QString title READ title NOTIFY roomChanged)
    /// "calendar", "activate" or "none".
    Q_PROPERTY(QString content READ content NOTIFY roomChanged)

public:
    /// Its texts are announced again after a change of language.
    explicit RoomPanelState(QObject* parent = nullptr);

    QVariantMap roomMap() const { return m_room.toVariantMap(); }
    void setRoom(const QVariantMap& room);
    QString title() const;
    QString content() const;

Q_SIGNALS:
    void roomChanged();

private:
    QJsonObject m_room;
};
