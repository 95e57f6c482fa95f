/*
 * Helpers shared by the change sheets; they read and write state only through the AppContext
 * passed in and hold none of their own.
 */
#include "ticketchange.h"

#include "context/appcontext.h"
#include "format/format.h"

#include <QCoreApplication>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace ticketchange {

QString employeeId(const AppContext& app) {
    return EmployeeData::idText(app.store()->getLocalData(u"employee"_s));
}

void applyChangedTicket(AppContext& app, const QJsonObject& ticket) {
    app.ticketData()->updateTicketData(ticket);
    app.updateTickets(ticket);
}

QString availabilityText(const QJsonValue& availability) {
    return format::toTitleCaseExtension(format::valueText(availability));
}

QVariantList roomEntries(const QJsonArray& rooms) {
    QVariantList entries;
    entries.reserve(rooms.size());
    for (const QJsonValue& value : rooms) {
        const QJsonObject room = value.toObject();
        const QString name = format::valueText(room.value("name"_L1));
        entries.append(QVariantMap{
            {u"id"_s, room.value("id"_L1).toVariant()},
            {u"name"_s, name},
            {u"title"_s, QCoreApplication::translate("TicketChange", "Room: %1").arg(name)},
            {u"availability"_s, availabilityText(room.value("availability"_L1))}});
    }
    return entries;
}

QString recordedRateName(const QJsonObject& ticket) {
    const QJsonValue raw = ticket.value("rateRaw"_L1);
    QJsonObject rate =
        raw.isObject() ? raw.toObject() : QJsonDocument::fromJson(raw.toString().toUtf8()).object();
    if (!rate.contains("name"_L1))
        rate = ticket.value("rate"_L1).toObject();
    return format::valueText(rate.value("name"_L1));
}

} // namespace ticketchange
