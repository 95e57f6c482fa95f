/*
 * Builds every text of one rate card from a single stored rate record: the header, the two tab
 * lines, one entry per room, the service state and the pictures. The record is written once
 * through setRate, and each getter derives its value from it on every read, so one rateChanged
 * signal refreshes them all. A language change emits the same signal, so the translated texts are
 * read again.
 */
#include "rateinfocardstate.h"

#include "format/format.h"
#include "language/languagechanges.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

RateInfoCardState::RateInfoCardState(QObject* parent)
    : QObject(parent) {
    connect(LanguageChanges::instance(), &LanguageChanges::changed, this,
            &RateInfoCardState::rateChanged);
}

void RateInfoCardState::setRate(const QVariantMap& rate) {
    // The map overload only converts, so the keep-the-first-record rule of the JSON overload holds
    // for both.
    setRate(QJsonObject::fromVariantMap(rate));
}

void RateInfoCardState::setRate(const QJsonObject& rate) {
    // A card shows the record it was made for; later writes (a list redrawn under it) are no
    // concern of it.
    if (!m_rate.isEmpty() || rate.isEmpty())
        return;
    m_rate = rate;
    Q_EMIT rateChanged();
}

QString RateInfoCardState::priceAmount() const {
    // A price that is no number is shown as it came; a missing one is left out.
    return format::fc(m_rate.value(u"price"_s).toVariant());
}

QString RateInfoCardState::headerText() const {
    const QString name = format::valueText(m_rate.value(u"name"_s));
    const QString price = priceAmount();
    // With a name "Deluxe" and no price the header is "Deluxe" alone, with no dangling " - Tsh ".
    return price.isEmpty() ? name : name + u" - Tsh "_s + price;
}

QString RateInfoCardState::tabTitle() const {
    return format::toTitleCase(format::valueText(m_rate.value(u"name"_s)));
}

QString RateInfoCardState::tabPrice() const {
    const QString price = priceAmount();
    return price.isEmpty() ? QString() : u"Tsh "_s + price;
}

bool RateInfoCardState::isActive(const QJsonObject& room) {
    // An exact match: a room without "status" reads as an empty string and so counts as not
    // active, unlike a rate.
    return room.value(u"status"_s).toString() == u"active"_s;
}

QString RateInfoCardState::roomStatusText(const QJsonObject& room) {
    const QString status = room.value(u"status"_s).toString();
    if (status == u"active"_s)
        return tr("Active", "a room in service");
    if (status == u"inactive"_s)
        return tr("Inactive", "a room out of service");
    // Any other status, including a missing one, goes through valueText and is capitalized, so an
    // unknown server value still shows.
    return format::toCapitalized(format::valueText(room.value(u"status"_s)));
}

QVariantMap RateInfoCardState::roomEntry(const QJsonObject& room) {
    return {
        {u"record"_s, room.toVariantMap()},
        {u"title"_s, format::toCapitalized(format::valueText(room.value(u"name"_s)))},
        {u"availabilityText"_s,
         format::toCapitalized(format::valueText(room.value(u"availability"_s)))},
        {u"statusText"_s, roomStatusText(room)},
        {u"active"_s, isActive(room)},
    };
}

QVariantList RateInfoCardState::rooms() const {
    // A rate without a "rooms" list shows its header alone.
    QVariantList entries;
    // Entries that are not objects are skipped, so the list can be shorter than the "rooms" array.
    for (const QJsonValue& room : m_rate.value(u"rooms"_s).toArray())
        if (room.isObject())
            entries.append(roomEntry(room.toObject()));
    return entries;
}

bool RateInfoCardState::isRateActive(const QJsonObject& rate) {
    // Only "inactive" takes a rate out; a missing or any other status keeps it in service.
    return rate.value(u"status"_s).toString() != u"inactive"_s;
}

QString RateInfoCardState::serviceActionText() const {
    // Follows active(): a rate in service offers to be taken out, one out of service to come back.
    return active() ? tr("Take Out of Service") : tr("Bring Back into Service");
}

QVariantList RateInfoCardState::pictures() const {
    return m_rate.value(u"images"_s).toArray().toVariantList();
}
