// Brings one changed ticket into the shared list after an action on it.
#pragma once

#include <QJsonArray>
#include <QJsonObject>

class LocalStore;
class TicketsData;

/// The list with `ticket` in the place of the first element with the same "id" (ids compared as
/// text), or at the front when none matches.
QJsonArray ticketsWith(const QJsonArray& stored, const QJsonObject& ticket);

/// Puts `ticket` into the current list and hands the result to `holder` and to the store
/// ("tickets"."tickets"), so every change made since sign-in stays listed and the stored copy
/// follows the list the screens show.
void updateTickets(LocalStore& store, TicketsData& holder, const QJsonObject& ticket);
