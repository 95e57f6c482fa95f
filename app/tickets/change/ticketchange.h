// What the sheets that change a booking (room, dates, length of stay) share: reading the acting
// employee, applying the server's changed ticket to the shared state, and the room lists they show.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QVariantList>

class AppContext;

namespace ticketchange {

/// The "id" of the stored employee record, as text (read afresh for each request).
QString employeeId(const AppContext& app);

/// The answer of a change becomes the ticket in focus and replaces its copy in the shared list.
void applyChangedTicket(AppContext& app, const QJsonObject& ticket);

/// A room's "availability" in words, title-cased: "available   now" reads "Available Now".
QString availabilityText(const QJsonValue& availability);

/// The entries of a room list as the views draw them: maps of "id", "name", "title"
/// ("Room: " and the name) and "availability" (title-cased).
QVariantList roomEntries(const QJsonArray& rooms);

/// The rate's "name" from the ticket's "rateRaw" (the rate as recorded, JSON text); the name of
/// the ticket's "rate" record when that text cannot be read.
QString recordedRateName(const QJsonObject& ticket);

} // namespace ticketchange
