// The facility's ticket list ("booking/all"), fetched the same way by the home page and the
// bookings page: the answer replaces the stored list and the shared holder, so every list redraws.
#pragma once

#include "connection/network.h"

#include <QJsonArray>
#include <functional>

class AppContext;

namespace tickets {

/// The body of "booking/all": "date" (the current local date and time, server form) and
/// "facility_id" (the stored employee's facility).
FormBody ticketsRequestBody(const QJsonObject& employee, const QString& now);

/// Keeps a "booking/all" answer: a list is stored under "tickets" as {"tickets": list} and put
/// into TicketsData; anything else (refusal, failure, not a list) changes nothing. Returns
/// whether the answer was kept.
bool keepTickets(AppContext* app, const NetworkResult& result);

/// Sends "booking/all"; `loading` runs when it ends whatever the outcome, then a kept list is
/// handed to `received`.
void requestTickets(AppContext* app, QObject* context, Network::Loading loading,
                    std::function<void(const QJsonArray&)> received = {});

} // namespace tickets
