/*
 * Builds the hashing pool that all serving threads of a process share, and one thread's handler
 * context. The domain services are built from the context's own `clock` member, so `clock` must
 * stay declared before them in ServerContext, since members are initialised in declaration order.
 */
#include "http/servercontext.h"

#include <QThread>

SharedServing::SharedServing(const ServerConfig& config) {
    // A workerThreads of zero or less sizes the pool to QThread::idealThreadCount().
    hashing.setMaxThreadCount(config.workerThreads > 0 ? config.workerThreads
                                                       : QThread::idealThreadCount());
    maxHashingQueue = config.hashingQueue;
}

ServerContext::ServerContext(const ServerConfig& config_, Database& db_, SmsGateway& sms_,
                             SharedServing& shared_)
    : config(config_)
    , db(db_)
    , clock(config_.timezone)
    , sms(sms_)
    , shared(shared_)
    , accounts(db_, clock, config_, sms_, &shared_.passwordChecks)
    , reports(db_, clock)
    , frontDesk(db_, clock)
    , backOffice(db_, clock)
    , online(db_, clock, config_.online) {}
