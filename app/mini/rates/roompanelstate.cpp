/*
 * Keeps one room record for QML and derives from it a heading and the block chosen under the form;
 * every property notifies through roomChanged, which a language change also emits.
 */
#include "roompanelstate.h"

#include "format/format.h"
#include "language/languagechanges.h"
#include "rateinfocardstate.h"

using namespace Qt::StringLiterals;

RoomPanelState::RoomPanelState(QObject* parent)
    : QObject(parent) {
    connect(LanguageChanges::instance(), &LanguageChanges::changed, this,
            &RoomPanelState::roomChanged);
}

void RoomPanelState::setRoom(const QVariantMap& room) {
    if (!m_room.isEmpty() || room.isEmpty())
        return;
    m_room = QJsonObject::fromVariantMap(room);
    Q_EMIT roomChanged();
}

QString RoomPanelState::title() const {
    return tr("Room: %1").arg(format::valueText(m_room.value(u"name"_s)));
}

QString RoomPanelState::content() const {
    // The name's text decides "none" before activity is looked at, so an unnamed active room still
    // shows nothing.
    if (format::valueText(m_room.value(u"name"_s)).isEmpty())
        return u"none"_s;
    return RateInfoCardState::isActive(m_room) ? u"calendar"_s : u"activate"_s;
}
