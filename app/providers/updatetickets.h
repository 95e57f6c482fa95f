// Brings one changed ticket into the shared list after an action on it.
#pragma once

#include <QJsonArray>
#include <QJsonObject>

class LocalStore;
class TicketsData;

/// The stored list with `ticket` in the place of the first element with the same "id" (ids
/// compared as text), or at the front when none matches.
QJsonArray ticketsWith(const QJsonArray& stored, const QJsonObject& ticket);

/// Reads the stored list ("tickets"."tickets"), puts `ticket` into it and hands the result to
/// `holder`. The store itself is left as it is: it changes only when a list is fetched.
void updateTickets(const LocalStore& store, TicketsData& holder, const QJsonObject& ticket);
