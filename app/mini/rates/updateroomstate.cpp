/*
 * Backs the room update form: the room record is set once from QML, updateRoomName checks the name
 * and posts it with the room's id, and keepAnswer takes the server's record, announces success and
 * reloads the rates page. A new request starts only when ready() holds and no earlier one is
 * loading.
 */
#include "updateroomstate.h"

#include "connection/notifyingproperty.h"
#include "format/format.h"
#include "updateratestate.h"

using namespace Qt::StringLiterals;

void UpdateRoomState::setRoom(const QVariantMap& room) {
    if (!m_room.isEmpty() || room.isEmpty())
        return;
    m_room = QJsonObject::fromVariantMap(room);
    // Captured once here, so the field's first value stays the caller's name even after keepAnswer
    // replaces m_room.
    m_initialName = format::valueText(m_room.value(u"name"_s));
    Q_EMIT roomChanged();
    Q_EMIT initialNameChanged();
}

void UpdateRoomState::setRefresh(RatesState* refresh) {
    if (m_refresh == refresh)
        return;
    m_refresh = refresh;
    Q_EMIT refreshChanged();
}

void UpdateRoomState::updateRoomName(const QString& name) {
    if (!ready() || loading())
        return;
    assignProperty(this, m_nameError, UpdateRateState::validateRequired(name),
                   &UpdateRoomState::nameErrorChanged);
    // An empty name stops here, with its message set, before any request is sent.
    if (!m_nameError.isEmpty())
        return;
    setLoading(true);
    const FormBody body{{u"name"_s, name},
                        {u"room_id"_s, format::valueText(m_room.value(u"id"_s))}};
    app()->network()->postNetworkData(u"room/activate/update"_s, body, this, loadingStatus(),
                                      [this](const NetworkResult& result) { keepAnswer(result); });
}

void UpdateRoomState::keepAnswer(const NetworkResult& result) {
    if (!result.hasRecord())
        return; // refused (its dialog is shown) or failed: the typed name stays
    // The answer replaces the record, so the next update sends the id the server returned.
    m_room = result.object();
    Q_EMIT roomChanged();
    app()->notices()->success(tr("The room information was successful updated"));
    // Last: on a desktop the reload makes the page, and this form, anew.
    if (m_refresh)
        m_refresh->getRates();
}
