#pragma once
// The relay of the SMS spool: sends the messages the serving process wrote to the spool through
// the provider's http interface, oldest first, one at a time. A sent message's file is removed
// (it holds a password, which should not outlive its delivery on disk). One the provider did not
// take stays, and its attempts and the time of its next try are kept in a small state file
// beside it (NAME.state); after the last attempt both move to the spool's failed/ folder.

#include "config/smssettings.h"

#include <QList>
#include <QString>
#include <functional>

class HttpSmsGateway;

/// A message file of the spool or of its failed/ folder, with its state.
struct SpoolEntry {
    QString name;         // NAME.sms
    QString phone;        // empty when the file is not a message
    qint64 writtenMs = 0; // when the server wrote it
    int attempts = 0;
    qint64 nextMs = 0; // not tried again before this instant
    QString problem;   // why the last attempt failed
};

/// What one pass over the spool did.
struct RelayPass {
    int sent = 0;
    int retrying = 0; // failed now, tried again later
    int failed = 0;   // moved to failed/
    int waiting = 0;  // not due yet
};

class SmsRelay {
public:
    using Clock = std::function<qint64()>; // milliseconds since the epoch

    SmsRelay(QString folder, SmsRelaySettings settings, HttpSmsGateway& gateway, Clock now);

    /// Sends every message that is due, oldest first, and waits for each answer.
    RelayPass runOnce();
    /// The messages waiting in the spool, or those in failed/, oldest first.
    QList<SpoolEntry> entries(bool failed) const;
    QString failedFolder() const;
    /// The wait after the `attempts`-th failed attempt: the base, doubled for each further
    /// attempt, at most the cap.
    static qint64 backoffSeconds(const SmsRelaySettings& settings, int attempts);

private:
    QString m_folder;
    SmsRelaySettings m_settings;
    HttpSmsGateway& m_gateway;
    Clock m_now;
    bool m_running = false;
};
