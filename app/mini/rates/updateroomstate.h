// The room update form's state: the name check, the request "room/activate/update" (which also
// puts a room out of service back in service) and the reload of the rates page. The form keeps
// working on the record the server answered, so a second update sends that record's id.
#pragma once

#include "context/screenstate.h"
#include "ratesstate.h"

#include <QJsonObject>
#include <QPointer>
#include <QVariantMap>

class UpdateRoomState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    /// The room record the form works on: the caller's at first, the server's answer after a
    /// successful update. Only the first non-empty record written from outside is kept.
    Q_PROPERTY(QVariantMap room READ roomMap WRITE setRoom NOTIFY roomChanged)
    /// The rates page that reloads after a successful update.
    Q_PROPERTY(RatesState* refresh READ refresh WRITE setRefresh NOTIFY refreshChanged)
    /// The field's first value: the room's "name", empty when it has none.
    Q_PROPERTY(QString nameText READ nameText NOTIFY initialNameChanged)
    /// Message under the field; empty when valid.
    Q_PROPERTY(QString nameError READ nameError NOTIFY nameErrorChanged)

public:
    using ScreenState::ScreenState;

    QJsonObject room() const { return m_room; }
    QVariantMap roomMap() const { return m_room.toVariantMap(); }
    void setRoom(const QVariantMap& room);
    RatesState* refresh() const { return m_refresh; }
    void setRefresh(RatesState* refresh);
    QString nameText() const { return m_initialName; }
    QString nameError() const { return m_nameError; }

    /// "Update": checks the name and sends "room/activate/update".
    Q_INVOKABLE void updateRoomName(const QString& name);

    /// The answer, as the request hands it over (public for the tests).
    void keepAnswer(const NetworkResult& result);

Q_SIGNALS:
    void roomChanged();
    void refreshChanged();
    void initialNameChanged();
    void nameErrorChanged();

private:
    QJsonObject m_room;
    QString m_initialName;
    QPointer<RatesState> m_refresh;
    QString m_nameError;
};
