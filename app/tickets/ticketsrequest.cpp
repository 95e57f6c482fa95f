/*
 * Builds the form body for the facility's ticket request and posts it. When the answer is an
 * array, it is saved in the local store and pushed into the shared TicketsData holder. Only then
 * is it handed to the optional callback.
 */
#include "ticketsrequest.h"

#include "context/appcontext.h"
#include "format/format.h"

using namespace Qt::StringLiterals;

namespace tickets {

FormBody ticketsRequestBody(const QJsonObject& employee, const QString& now) {
    return {{u"date"_s, now}, {u"facility_id"_s, EmployeeData::facilityIdText(employee)}};
}

bool keepTickets(AppContext* app, const NetworkResult& result) {
    // A null app, a non-data result or a non-array payload keeps nothing, so a failed refresh
    // leaves the previous list in place.
    if (!app || !result.isData() || !result.data.isArray())
        return false;
    const QJsonArray list = result.list();
    app->store()->setLocalData(u"tickets"_s, QJsonObject{{u"tickets"_s, list}});
    app->ticketsData()->updateTicketsData(list);
    return true;
}

void requestTickets(AppContext* app, QObject* context, Network::Loading loading,
                    std::function<void(const QJsonArray&)> received) {
    const QJsonObject employee = app->store()->getLocalData(u"employee"_s);
    app->network()->postNetworkData(
        u"booking/all"_s, ticketsRequestBody(employee, format::serverNow()), context,
        std::move(loading), [app, received = std::move(received)](const NetworkResult& result) {
            // An empty callback is skipped, so callers that only want the shared list updated can
            // omit it.
            if (keepTickets(app, result) && received)
                received(result.list());
        });
}

} // namespace tickets
