#pragma once
// The demo facility: a small lodge in Tanzania with staff, rates with pictures, rooms, about
// forty bookings around today with their payments and activities, and two weeks of expenses.

#include <QString>

struct ServerConfig;
class Database;
class FacilityClock;

/// Creates the demo facility unless it exists; redraws missing pictures either way. False with
/// a one-line `error` when it cannot.
bool seedDemo(const ServerConfig& config, Database& db, const FacilityClock& clock, QString* report,
              QString* error);
