#pragma once
// What serving needs before it listens, in one process or in the workers of
// `serve --workers N`: the refusals, the connection limits, the stop signals, the first line.

#include "http/guardedtcpserver.h"

#include <QString>

struct ServerConfig;
class Database;

/// Why the server must not listen as configured (beyond loopback without TLS), or empty.
QString refuseWithoutTls(const ServerConfig& config);
/// False with `error` when the database is damaged: serving it would answer 500 to everyone.
bool refuseDamaged(const ServerConfig& config, Database& db, QString* error);
/// The connection limits of `config`, within what the open-files limit lets the server keep.
ServerLimits limitsFor(const ServerConfig& config);
/// Turns SIGINT and SIGTERM into a byte to read from the returned descriptor; -1 on failure.
int catchStopSignals();
/// The line that says where the server listens ("listening on https://127.0.0.1:8443").
QString listeningLine(const ServerConfig& config, quint16 port);
/// A worker of `serve --workers` ends with its parent: the kernel sends SIGTERM when the parent
/// dies, and a parent that died before that was asked for is found here. False when the parent
/// is gone already.
bool watchParent();
