#pragma once
// What the request handlers work with: the domain services of one serving thread, and what the
// serving threads of one process share.

#include "config/serverconfig.h"
#include "domain/accounts.h"
#include "domain/backoffice.h"
#include "domain/clock.h"
#include "domain/frontdesk.h"
#include "domain/onlinebooking.h"
#include "domain/reports.h"

#include <QMutex>
#include <QObject>
#include <QThreadPool>
#include <atomic>

class Database;
class SmsGateway;

/// What the serving threads of one process share.
struct SharedServing {
    explicit SharedServing(const ServerConfig& config);

    /// Runs the password hashing so the event loops keep serving meanwhile.
    QThreadPool hashing;
    /// Hashes handed to the pool and not finished yet, and how many may be.
    std::atomic<int> hashingQueued{0};
    int maxHashingQueue = 64;
    ChecksUnderWay passwordChecks;
    /// Held by each write transaction of the threads' SQLite connections.
    QMutex sqliteWrites;
};

/// Everything a handler needs: one per serving thread, made on that thread.
struct ServerContext {
    ServerContext(const ServerConfig& config, Database& db, SmsGateway& sms, SharedServing& shared);

    const ServerConfig& config;
    Database& db;
    FacilityClock clock;
    SmsGateway& sms;
    SharedServing& shared;
    Accounts accounts;
    Reports reports;
    FrontDesk frontDesk;
    BackOffice backOffice;
    online::OnlineDesk online;
    bool hashingFull() const { return shared.hashingQueued >= shared.maxHashingQueue; }
    QObject receiver; // answers from the hashing pool come back on its thread
};
