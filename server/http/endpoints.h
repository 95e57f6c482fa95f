#pragma once
// The API endpoints: each handler decodes the request, checks who asks and what ids they
// name, calls the domain and encodes the answer.

#include "config/serverconfig.h"
#include "domain/accounts.h"
#include "domain/backoffice.h"
#include "domain/clock.h"
#include "domain/frontdesk.h"
#include "domain/reports.h"

#include <QObject>
#include <QThreadPool>

class Database;
class HttpServer;
class SmsGateway;

/// Everything a handler needs, created once by `serve`.
struct ServerContext {
    ServerContext(const ServerConfig& config, Database& db, SmsGateway& sms);

    const ServerConfig& config;
    Database& db;
    FacilityClock clock;
    SmsGateway& sms;
    Accounts accounts;
    Reports reports;
    FrontDesk frontDesk;
    BackOffice backOffice;
    /// Runs the password hashing so the event loop keeps serving meanwhile.
    QThreadPool hashing;
    /// Hashes handed to the pool and not finished yet, and how many may be.
    int hashingQueued = 0;
    int maxHashingQueue = 64;
    bool hashingFull() const { return hashingQueued >= maxHashingQueue; }
    QObject receiver; // answers from the workers come back on its thread
};

inline const QString kApiPrefix = QStringLiteral("/app/facility/api/v1/");

void registerEndpoints(HttpServer& server, ServerContext& context);
